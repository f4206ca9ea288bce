/*
 * Describes the show command to the parser and returns it with a closure that draws the key or
 * writes it in another form. The words typed for the choices are turned into settings in the
 * closure, before Show runs.
 */
#include <memory>

#include "cli/command_line.h"
#include "cli/translation.h"

namespace zilmarin::cli {

namespace {
struct ShowLine {
    ShowOptions options;
    ChoiceWords words;
};
}  // namespace

RegisteredCommand RegisterShow(CLI::App& app, std::string& output_path) {
    auto line = std::make_shared<ShowLine>();
    ShowOptions& show = line->options;
    CLI::App* command = app.add_subcommand(
        "show", Tr("показать трафарет ключа и положения, в которых открыта клетка"));
    // Being required, a missing key already fails in the parser, so the closure has no check for
    // it.
    command->add_option("KEY", show.key, Tr("ключ"))->required();
    command->add_flag("--json", show.json, Tr("вывести один объект JSON"));
    AddConvention(command, show.convention, line->words);
    command
        ->add_option("--as", line->words.layout,
                     Tr("записать ключ в этой форме вместо картинки: digits, grid, drawing, "
                        "positions, numbers, turns, quarters"))
        ->type_name("digits|grid|drawing|positions|numbers|turns|quarters");
    AddOutput(command, output_path);
    return {command, [line, &output_path] {
                // The convention is settled before the layout, so when both are wrong the user
                // hears of the convention first.
                if (const auto refusal = ApplyChoices(line->words, line->options.convention)) {
                    return UsageRefusal(*refusal);
                }
                if (const auto refusal = ApplyLayout(line->words.layout, line->options.layout)) {
                    return UsageRefusal(*refusal);
                }
                return Finish(Show(line->options), output_path);
            }};
}

}  // namespace zilmarin::cli
