#pragma once

// What the registration of each of the tool's commands shares: the parser's
// parts that every command uses alike, and how a command's result is given.

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace zilmarin::cli {

inline constexpr const char* kProgram = "zilmarin-cli";

// A command on the parser, and what it does once it was the one given: the
// program's exit code. Its options' values live as long as `run`.
struct RegisteredCommand {
    CLI::App* command = nullptr;
    std::function<int()> run;
};

// Every message goes out by the one quoting rule, whatever its parts were:
// each part the user gave is quoted where it is put in, and this holds what
// was missed, the argument parser's own messages included.
void Say(std::string_view message);

// Prints the messages, then writes the result where it belongs.
int Finish(const Outcome& outcome, const std::string& output_path);

// A refusal of the command line itself, after parsing.
int UsageRefusal(const std::string& message);

// A range whose bounds the option's description gives in words: the
// library's own description of it ("INT in [2 - 15]") is English.
CLI::Validator InRange(int low, int high);

// The command among the others in the help, with -o FILE.
void AddOutput(CLI::App* command, std::string& output_path);

// The words of the options that name a choice, as typed; read after parsing,
// so that a wrong word is refused in the user's language.
struct ChoiceWords {
    std::string turn = "cw";
    std::string centre = "empty";
    std::string layout;
};

// --side, --turn, --backwards and --centre.
void AddConvention(CLI::App* command, ConventionOptions& convention, ChoiceWords& words);
std::optional<std::string> ApplyChoices(const ChoiceWords& words, ConventionOptions& convention);
std::optional<std::string> ApplyLayout(const std::string& word, std::optional<KeyLayout>& layout);

// Each command, added to the parser in the order the help lists them; each
// writes its result to `output_path` (-o), which outlives the run.
RegisteredCommand RegisterEncrypt(CLI::App& app, std::string& output_path);
RegisteredCommand RegisterDecrypt(CLI::App& app, std::string& output_path);
RegisteredCommand RegisterKeygen(CLI::App& app, std::string& output_path);
RegisteredCommand RegisterShow(CLI::App& app, std::string& output_path);
RegisteredCommand RegisterSolve(CLI::App& app, std::string& output_path);
RegisteredCommand RegisterWorksheet(CLI::App& app, std::string& output_path);
RegisteredCommand RegisterCheck(CLI::App& app);

}  // namespace zilmarin::cli
