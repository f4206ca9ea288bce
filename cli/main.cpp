// zilmarin-cli: the turning grille on the command line.
#include <sysexits.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/help_formatter.h"
#include "cli/messages.h"
#include "cli/translation.h"
#include "common/quoting.h"

namespace {

using namespace zilmarin::cli;

// The argument parser's refusal, which carries what was typed: each of its
// lines quoted, and one that quotes a long argument cut.
std::string ParserFailure(const CLI::App* app, const CLI::Error& error) {
    const std::string message = CLI::FailureMessage::simple(app, error);
    std::string shown;
    std::size_t start = 0;
    while (start < message.size()) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        shown += zilmarin::QuotedBytes(std::string_view(message).substr(start, end - start));
        shown += '\n';
        start = end + 1;
    }
    return shown;
}

// The help or the version, printed: a failure to write it (a full disk, a
// closed pipe) is an input/output error, not a success.
template <typename Print>
int Printed(const Print& print) {
    errno = 0;
    const int exit_code = print();
    std::cout.flush();
    if (!std::cout) {
        const int error = errno != 0 ? errno : EIO;
        std::cerr << kProgram << ": " << messages::CannotWrite("-", std::strerror(error)) << '\n';
        return EX_IOERR;
    }
    return exit_code;
}

}  // namespace

int main(int argc, char** argv) {
    SetUpTranslation(zilmarin::LanguageFromEnvironment());
    CLI::App app{
        Tr("Поворотная решётка в командной строке: шифрует и расшифровывает тексты любой длины\n"
           "блок за блоком, создаёт и показывает трафареты. Текст — UTF-8; длины считаются в\n"
           "16-битных знаках, как в окне программы «Зильмарин»."),
        kProgram};
    UseLocalHelp(app);
    app.failure_message(ParserFailure);
    // Before the help and version flags, which take the group of the options.
    app.option_defaults()->group(Tr("Параметры"));
    app.set_help_flag("-h,--help", Tr("показать справку и выйти"));
    app.set_version_flag("--version", std::string(kProgram) + " " ZILMARIN_VERSION,
                         Tr("показать версию и выйти"));
    app.require_subcommand(1);

    std::string output_path;
    const std::vector<RegisteredCommand> commands{RegisterEncrypt(app, output_path),
                                                  RegisterDecrypt(app, output_path),
                                                  RegisterKeygen(app, output_path),
                                                  RegisterShow(app, output_path),
                                                  RegisterSolve(app, output_path),
                                                  RegisterWorksheet(app, output_path),
                                                  RegisterCheck(app)};

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return Printed([&] { return app.exit(help); });
    } catch (const CLI::CallForVersion& version) {
        return Printed([&] { return app.exit(version); });
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return EX_USAGE;
    }
    // The parser requires one command, so one of them was given.
    const auto given = std::find_if(commands.begin(), commands.end(),
                                    [](const RegisteredCommand& c) { return c.command->parsed(); });
    return given != commands.end() ? given->run() : EX_USAGE;
}
