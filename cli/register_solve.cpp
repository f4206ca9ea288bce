/*
 * Joins the solve command's arguments, bound to options that the returned closure keeps alive, to
 * the search and to the output main asked for.
 */
#include <memory>

#include "cli/command_line.h"
#include "cli/solve_arguments.h"

namespace zilmarin::cli {

RegisteredCommand RegisterSolve(CLI::App& app, std::string& output_path) {
    auto solve = std::make_shared<SolveCommandOptions>();
    CLI::App* command = AddSolveCommand(app, *solve);
    AddOutput(command, output_path);
    return {command,
            [solve, &output_path] { return Finish(SolveCryptogram(*solve), output_path); }};
}

}  // namespace zilmarin::cli
