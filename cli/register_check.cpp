/*
 * Registers the command that checks an answer and keeps its options alive in the closure that main
 * runs after parsing.
 */
#include <memory>

#include "cli/classroom_arguments.h"
#include "cli/command_line.h"
#include "cli/translation.h"

namespace zilmarin::cli {

RegisteredCommand RegisterCheck(CLI::App& app) {
    auto check = std::make_shared<CheckOptions>();
    CLI::App* command = AddCheckCommand(app, *check);
    command->group(Tr("Команды"));
    command->get_help_ptr()->group(Tr("Параметры"));
    return {command, [check] {
                // A wrong answer is said too, though its exit code is 1.
                Outcome outcome = Check(*check);
                // Finish is given 0 so that it reports the outcome as it would a success; the 1 is
                // then returned to main directly.
                if (outcome.exit_code == 1) {
                    outcome.exit_code = 0;
                    Finish(outcome, "");
                    return 1;
                }
                return Finish(outcome, "");
            }};
}

}  // namespace zilmarin::cli
