/*
 * Describes the keygen command to the parser and returns it with a closure that makes the keys.
 * Ranges are checked while parsing, but the word for the layout is kept as text and turned into a
 * setting when the closure runs.
 */
#include <cstdint>
#include <memory>

#include "cli/command_line.h"
#include "cli/translation.h"

namespace zilmarin::cli {

namespace {
// Holds what the parser writes to and the closure reads; the closure's shared pointer keeps it in
// being between the two.
struct KeygenLine {
    KeygenOptions options;
    std::uint64_t seed = 0;
    CLI::Option* seed_option = nullptr;
    std::string layout;
};
}  // namespace

RegisteredCommand RegisterKeygen(CLI::App& app, std::string& output_path) {
    auto line = std::make_shared<KeygenLine>();
    KeygenOptions& keygen = line->options;
    CLI::App* command =
        app.add_subcommand("keygen", Tr("создать случайные трафареты, как их создаёт окно"));
    // A value outside the range fails the parse, so Keygen is not reached with it.
    command->add_option("--size", keygen.size, Tr("размер N, 2–15 (по умолчанию 5)"))
        ->type_name("N")
        ->check(InRange(2, 15));
    line->seed_option =
        command->add_option("--seed", line->seed, Tr("начальное число случайного источника"));
    command->add_option("--count", keygen.count, Tr("сколько ключей, 1–100000 (по умолчанию 1)"))
        ->check(InRange(1, 100000));
    command->add_flag("--grid", keygen.grid, Tr("каждый ключ — 2N строк по 2N цифр"));
    command
        ->add_option("--side", keygen.side,
                     Tr("сторона доски, 2–30, чётная или нечётная (вместо --size)"))
        ->type_name("S")
        ->check(InRange(2, 30));
    // The list in type_name is only shown in the help and checks nothing; a word added to it must
    // also be known to ApplyLayout.
    command
        ->add_option("--as", line->layout,
                     Tr("как записать ключ: digits — цифры одной строкой, grid — цифры по строкам, "
                        "drawing — рисунок из # и ., positions — пары «строка,столбец», numbers — "
                        "номера клеток, turns — в каждой клетке положение, в котором она открыта, "
                        "quarters — в каждой клетке четверти четверть её отверстия"))
        ->type_name("digits|grid|drawing|positions|numbers|turns|quarters");
    command->add_flag("--json", keygen.json, Tr("вывести один объект JSON"));
    AddOutput(command, output_path);
    return {command, [line, &output_path] {
                // A bad layout word ends the command before any key is made.
                if (const auto refusal = ApplyLayout(line->layout, line->options.layout)) {
                    return UsageRefusal(*refusal);
                }
                // Copied only when --seed was typed, so that a seed of 0 can be told from none.
                if (line->seed_option->count() > 0) {
                    line->options.seed = line->seed;
                }
                return Finish(Keygen(line->options), output_path);
            }};
}

}  // namespace zilmarin::cli
