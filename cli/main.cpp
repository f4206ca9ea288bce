// zilmarin-cli: the turning grille on the command line.
#include <sysexits.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "cli/classroom_arguments.h"
#include "cli/commands.h"
#include "cli/help_formatter.h"
#include "cli/io_files.h"
#include "cli/messages.h"
#include "cli/solve_arguments.h"
#include "cli/translation.h"
#include "common/quoting.h"

namespace {

using namespace zilmarin::cli;

constexpr const char* kProgram = "zilmarin-cli";

// Every message goes out by the one quoting rule, whatever its parts were:
// each part the user gave is quoted where it is put in, and this holds what
// was missed, the argument parser's own messages included.
void Say(std::string_view message) {
    std::cerr << kProgram << ": " << zilmarin::SafeLine(message) << '\n';
}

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

// Prints the messages, then writes the result where it belongs.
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

// A range whose bounds the option's description gives in words: the
// library's own description of it ("INT in [2 - 15]") is English.
CLI::Validator InRange(int low, int high) {
    return CLI::Range(low, high).description("");
}

// The words of the options that name a choice, as typed; read after parsing,
// so that a wrong word is refused in the user's language.
struct ChoiceWords {
    std::string turn = "cw";
    std::string centre = "empty";
    std::string layout;
};

std::optional<std::string> ApplyChoices(const ChoiceWords& words, ConventionOptions& convention) {
    if (words.turn != "cw" && words.turn != "ccw") {
        return messages::BadChoice("--turn", words.turn, "cw, ccw");
    }
    if (words.centre != "empty" && words.centre != "letter") {
        return messages::BadChoice("--centre", words.centre, "empty, letter");
    }
    convention.turn = words.turn == "cw" ? zilmarin::TurnDirection::kClockwise
                                         : zilmarin::TurnDirection::kCounterClockwise;
    convention.centre = words.centre == "empty" ? zilmarin::CentreCell::kEmpty
                                                : zilmarin::CentreCell::kLastCharacter;
    return std::nullopt;
}

std::optional<std::string> ApplyLayout(const std::string& word,
                                       std::optional<zilmarin::KeyLayout>& layout) {
    using zilmarin::KeyLayout;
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

// A refusal of the command line itself, after parsing.
int UsageRefusal(const std::string& message) {
    Say(message);
    return EX_USAGE;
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
    const auto add_output = [&](CLI::App* command) {
        command->group(Tr("Команды"));
        command->get_help_ptr()->group(Tr("Параметры"));
        command->add_option("-o,--output", output_path,
                            Tr("записать результат в файл (целиком или никак) вместо вывода"));
    };

    const auto add_convention = [](CLI::App* command, ConventionOptions& convention,
                                   ChoiceWords& words) {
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
    };

    EncryptOptions encrypt;
    ChoiceWords encrypt_words;
    std::uint64_t encrypt_seed = 0;
    CLI::App* encrypt_command = app.add_subcommand(
        "encrypt", Tr("зашифровать текст; выводит ключ первой строкой и криптограмму второй"));
    encrypt_command->add_option("FILE", encrypt.input,
                                Tr("файл с текстом («-» — стандартный ввод)"));
    encrypt_command
        ->add_option(
            "--size", encrypt.size,
            Tr("размер N малой решётки, 2–15 (по умолчанию — наименьший, при котором текст "
               "помещается в один блок, или 15)"))
        ->type_name("N")
        ->check(InRange(2, 15));
    CLI::Option* encrypt_key =
        encrypt_command->add_option("--key", encrypt.key, Tr("ключ: 4N² цифр 0 и 1 по строкам"));
    CLI::Option* encrypt_key_file =
        encrypt_command->add_option("--key-file", encrypt.key_file, Tr("файл с ключом"));
    encrypt_key->excludes(encrypt_key_file);
    CLI::Option* encrypt_seed_option = encrypt_command->add_option(
        "--seed", encrypt_seed,
        Tr("начальное число случайного источника: тот же ключ и то же дополнение"));
    encrypt_command->add_flag("--json", encrypt.json, Tr("вывести один объект JSON"));
    add_convention(encrypt_command, encrypt.convention, encrypt_words);
    encrypt_command->add_flag(
        "--letters-only", encrypt.letters_only,
        Tr("как писали криптограммы: только буквы, прописные, без пробелов и знаков; дополнение "
           "— из букв самого текста"));
    encrypt_command->add_flag("--groups", encrypt.groups,
                              Tr("вывести криптограмму группами по пять знаков"));
    add_output(encrypt_command);

    DecryptOptions decrypt;
    ChoiceWords decrypt_words;
    CLI::App* decrypt_command =
        app.add_subcommand("decrypt", Tr("расшифровать криптограмму ключом"));
    decrypt_command->add_option("FILE", decrypt.input,
                                Tr("файл с криптограммой («-» — стандартный ввод; по умолчанию — "
                                   "строки файла ключа после ключа или стандартный ввод)"));
    CLI::Option* decrypt_key = decrypt_command->add_option("--key", decrypt.key, Tr("ключ"));
    CLI::Option* decrypt_key_file =
        decrypt_command->add_option("--key-file", decrypt.key_file, Tr("файл с ключом"));
    decrypt_key->excludes(decrypt_key_file);
    decrypt_command->add_flag("--spaces", decrypt.spaces, Tr("вернуть пробелы на место «_»"));
    decrypt_command->add_flag("--json", decrypt.json, Tr("вывести один объект JSON"));
    add_convention(decrypt_command, decrypt.convention, decrypt_words);
    decrypt_command->add_flag("--groups", decrypt.groups,
                              Tr("криптограмма группами: пробелы и переводы строк в ней не знаки"));
    add_output(decrypt_command);

    KeygenOptions keygen;
    std::uint64_t keygen_seed = 0;
    CLI::App* keygen_command =
        app.add_subcommand("keygen", Tr("создать случайные трафареты, как их создаёт окно"));
    keygen_command->add_option("--size", keygen.size, Tr("размер N, 2–15 (по умолчанию 5)"))
        ->type_name("N")
        ->check(InRange(2, 15));
    CLI::Option* keygen_seed_option = keygen_command->add_option(
        "--seed", keygen_seed, Tr("начальное число случайного источника"));
    keygen_command
        ->add_option("--count", keygen.count, Tr("сколько ключей, 1–100000 (по умолчанию 1)"))
        ->check(InRange(1, 100000));
    keygen_command->add_flag("--grid", keygen.grid, Tr("каждый ключ — 2N строк по 2N цифр"));
    keygen_command
        ->add_option("--side", keygen.side,
                     Tr("сторона доски, 2–30, чётная или нечётная (вместо --size)"))
        ->type_name("S")
        ->check(InRange(2, 30));
    std::string keygen_layout;
    keygen_command
        ->add_option("--as", keygen_layout,
                     Tr("как записать ключ: digits — цифры одной строкой, grid — цифры по строкам, "
                        "drawing — рисунок из # и ., positions — пары «строка,столбец», numbers — "
                        "номера клеток, turns — в каждой клетке положение, в котором она открыта, "
                        "quarters — в каждой клетке четверти четверть её отверстия"))
        ->type_name("digits|grid|drawing|positions|numbers|turns|quarters");
    keygen_command->add_flag("--json", keygen.json, Tr("вывести один объект JSON"));
    add_output(keygen_command);

    ShowOptions show;
    ChoiceWords show_words;
    CLI::App* show_command = app.add_subcommand(
        "show", Tr("показать трафарет ключа и положения, в которых открыта клетка"));
    show_command->add_option("KEY", show.key, Tr("ключ"))->required();
    show_command->add_flag("--json", show.json, Tr("вывести один объект JSON"));
    add_convention(show_command, show.convention, show_words);
    show_command
        ->add_option("--as", show_words.layout,
                     Tr("записать ключ в этой форме вместо картинки: digits, grid, drawing, "
                        "positions, numbers, turns, quarters"))
        ->type_name("digits|grid|drawing|positions|numbers|turns|quarters");
    add_output(show_command);

    SolveCommandOptions solve;
    CLI::App* solve_command = AddSolveCommand(app, solve);
    add_output(solve_command);

    WorksheetOptions worksheet;
    CLI::App* worksheet_command = AddWorksheetCommand(app, worksheet);
    add_output(worksheet_command);
    CheckOptions check;
    CLI::App* check_command = AddCheckCommand(app, check);
    check_command->group(Tr("Команды"));
    check_command->get_help_ptr()->group(Tr("Параметры"));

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

    if (encrypt_command->parsed()) {
        if (const auto refusal = ApplyChoices(encrypt_words, encrypt.convention)) {
            return UsageRefusal(*refusal);
        }
        if (encrypt_seed_option->count() > 0) {
            encrypt.seed = encrypt_seed;
        }
        return Finish(Encrypt(encrypt), output_path);
    }
    if (decrypt_command->parsed()) {
        if (decrypt.key.empty() && decrypt.key_file.empty()) {
            Say(Tr("decrypt: нужен --key или --key-file"));
            return EX_USAGE;
        }
        if (const auto refusal = ApplyChoices(decrypt_words, decrypt.convention)) {
            return UsageRefusal(*refusal);
        }
        return Finish(Decrypt(decrypt), output_path);
    }
    if (keygen_command->parsed()) {
        if (const auto refusal = ApplyLayout(keygen_layout, keygen.layout)) {
            return UsageRefusal(*refusal);
        }
        if (keygen_seed_option->count() > 0) {
            keygen.seed = keygen_seed;
        }
        return Finish(Keygen(keygen), output_path);
    }
    if (solve_command->parsed()) {
        return Finish(SolveCryptogram(solve), output_path);
    }
    if (worksheet_command->parsed()) {
        return Finish(Worksheet(worksheet), output_path);
    }
    if (check_command->parsed()) {
        // A wrong answer is said too, though its exit code is 1.
        Outcome outcome = Check(check);
        if (outcome.exit_code == 1) {
            outcome.exit_code = 0;
            Finish(outcome, "");
            return 1;
        }
        return Finish(outcome, "");
    }
    if (const auto refusal = ApplyChoices(show_words, show.convention)) {
        return UsageRefusal(*refusal);
    }
    if (const auto refusal = ApplyLayout(show_words.layout, show.layout)) {
        return UsageRefusal(*refusal);
    }
    return Finish(Show(show), output_path);
}
