/*
 * Describes the encrypt command to the parser and returns it with a closure that runs the
 * encryption. The closure shares ownership of the bound variables, so they outlive registration
 * and still hold the parsed values when main calls it.
 */
#include <cstdint>
#include <memory>

#include "cli/command_line.h"
#include "cli/translation.h"

namespace zilmarin::cli {

namespace {
struct EncryptLine {
    EncryptOptions options;
    ChoiceWords words;
    // Bound in place of options.seed, which is set only if the user gave a seed.
    std::uint64_t seed = 0;
    CLI::Option* seed_option = nullptr;
};
}  // namespace

RegisteredCommand RegisterEncrypt(CLI::App& app, std::string& output_path) {
    auto line = std::make_shared<EncryptLine>();
    EncryptOptions& encrypt = line->options;
    CLI::App* command = app.add_subcommand(
        "encrypt", Tr("зашифровать текст; выводит ключ первой строкой и криптограмму второй"));
    command->add_option("FILE", encrypt.input, Tr("файл с текстом («-» — стандартный ввод)"));
    command
        ->add_option(
            "--size", encrypt.size,
            Tr("размер N малой решётки, 2–15 (по умолчанию — наименьший, при котором текст "
               "помещается в один блок, или 15)"))
        ->type_name("N")
        ->check(InRange(2, 15));
    // Either source of the key will do, but not both; with neither the command still goes ahead,
    // unlike decrypt.
    CLI::Option* key =
        command->add_option("--key", encrypt.key, Tr("ключ: 4N² цифр 0 и 1 по строкам"));
    CLI::Option* key_file =
        command->add_option("--key-file", encrypt.key_file, Tr("файл с ключом"));
    key->excludes(key_file);
    line->seed_option = command->add_option(
        "--seed", line->seed,
        Tr("начальное число случайного источника: тот же ключ и то же дополнение"));
    command->add_flag("--json", encrypt.json, Tr("вывести один объект JSON"));
    AddConvention(command, encrypt.convention, line->words);
    command->add_flag(
        "--letters-only", encrypt.letters_only,
        Tr("как писали криптограммы: только буквы, прописные, без пробелов и знаков; дополнение "
           "— из букв самого текста"));
    command->add_flag("--groups", encrypt.groups,
                      Tr("вывести криптограмму группами по пять знаков"));
    AddOutput(command, output_path);
    // The output path is held by reference: it belongs to main and is filled by parsing, after
    // this closure is made.
    return {command, [line, &output_path] {
                if (const auto refusal = ApplyChoices(line->words, line->options.convention)) {
                    return UsageRefusal(*refusal);
                }
                // Asks the option and not the number, since a typed --seed 0 looks the same as the
                // default 0.
                if (line->seed_option->count() > 0) {
                    line->options.seed = line->seed;
                }
                return Finish(Encrypt(line->options), output_path);
            }};
}

}  // namespace zilmarin::cli
