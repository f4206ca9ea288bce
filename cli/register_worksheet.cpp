/*
 * Registers the worksheet command: parsing fills options owned by the closure, which later makes
 * the sheet and hands it to Finish.
 */
#include <memory>

#include "cli/classroom_arguments.h"
#include "cli/command_line.h"

namespace zilmarin::cli {

RegisteredCommand RegisterWorksheet(CLI::App& app, std::string& output_path) {
    auto worksheet = std::make_shared<WorksheetOptions>();
    CLI::App* command = AddWorksheetCommand(app, *worksheet);
    AddOutput(command, output_path);
    return {command,
            [worksheet, &output_path] { return Finish(Worksheet(*worksheet), output_path); }};
}

}  // namespace zilmarin::cli
