#include "cli/command_line.h"

#include <sysexits.h>

#include <iostream>
#include <utility>

#include "cli/io_files.h"
#include "cli/messages.h"
#include "cli/translation.h"
#include "common/quoting.h"

namespace zilmarin::cli {

void Say(std::string_view message) {
    std::cerr << kProgram << ": " << SafeLine(message) << '\n';
}

int Finish(const Outcome& outcome, const std::string& output_path) {
    for (const std::string& message : outcome.messages) {
        Say(message);
    }
    if (outcome.exit_code != 0) {
        return outcome.exit_code;
    }
    if (const auto failure = WriteOutput(output_path, outcome)) {
        Say(failure->message);
        return failure->exit_code;
    }
    return 0;
}

int UsageRefusal(const std::string& message) {
    Say(message);
    return EX_USAGE;
}

CLI::Validator InRange(int low, int high) {
    return CLI::Range(low, high).description("");
}

void AddOutput(CLI::App* command, std::string& output_path) {
    command->group(Tr("Команды"));
    command->get_help_ptr()->group(Tr("Параметры"));
    command->add_option("-o,--output", output_path,
                        Tr("записать результат в файл (целиком или никак) вместо вывода"));
}

void AddConvention(CLI::App* command, ConventionOptions& convention, ChoiceWords& words) {
    command
        ->add_option("--side", convention.side,
                     Tr("сторона доски, 2–30, чётная или нечётная (по умолчанию — по ключу)"))
        ->type_name("S")
        ->check(InRange(2, 30));
    command
        ->add_option("--turn", words.turn,
                     Tr("куда поворачивать трафарет: cw — по часовой стрелке (по умолчанию), "
                        "ccw — против"))
        ->type_name("cw|ccw");
    command->add_flag("--backwards", convention.backwards,
                      Tr("сообщение пишется с конца целиком, затем делится на блоки; "
                         "заполнитель — в его начале"));
    command
        ->add_option("--centre", words.centre,
                     Tr("центр доски нечётной стороны: empty — остаётся пуст (по умолчанию), "
                        "letter — в него пишется последний знак блока"))
        ->type_name("empty|letter");
}

std::optional<std::string> ApplyChoices(const ChoiceWords& words, ConventionOptions& convention) {
    if (words.turn != "cw" && words.turn != "ccw") {
        return messages::BadChoice("--turn", words.turn, "cw, ccw");
    }
    if (words.centre != "empty" && words.centre != "letter") {
        return messages::BadChoice("--centre", words.centre, "empty, letter");
    }
    convention.turn =
        words.turn == "cw" ? TurnDirection::kClockwise : TurnDirection::kCounterClockwise;
    convention.centre = words.centre == "empty" ? CentreCell::kEmpty : CentreCell::kLastCharacter;
    return std::nullopt;
}

std::optional<std::string> ApplyLayout(const std::string& word, std::optional<KeyLayout>& layout) {
    const std::pair<const char*, KeyLayout> names[] = {
        {"digits", KeyLayout::kDigits},    {"grid", KeyLayout::kGrid},
        {"drawing", KeyLayout::kDrawing},  {"positions", KeyLayout::kPositions},
        {"numbers", KeyLayout::kNumbers},  {"turns", KeyLayout::kTurns},
        {"quarters", KeyLayout::kQuarters}};
    if (word.empty()) {
        return std::nullopt;
    }
    for (const auto& [name, value] : names) {
        if (word == name) {
            layout = value;
            return std::nullopt;
        }
    }
    return messages::BadChoice("--as", word,
                               "digits, grid, drawing, positions, numbers, turns, quarters");
}

}  // namespace zilmarin::cli
