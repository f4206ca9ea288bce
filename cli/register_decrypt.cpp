/*
 * Describes the decrypt command to the parser and returns it with a closure that does the work.
 * Registration only binds variables, which parsing fills later, so checks on their values wait
 * until main runs the closure.
 */
#include <sysexits.h>

#include <memory>

#include "cli/command_line.h"
#include "cli/translation.h"

namespace zilmarin::cli {

namespace {
// Shared between the parser's bindings and the closure, because both need it after RegisterDecrypt
// has returned.
struct DecryptLine {
    DecryptOptions options;
    ChoiceWords words;
};
}  // namespace

RegisteredCommand RegisterDecrypt(CLI::App& app, std::string& output_path) {
    auto line = std::make_shared<DecryptLine>();
    DecryptOptions& decrypt = line->options;
    CLI::App* command = app.add_subcommand("decrypt", Tr("расшифровать криптограмму ключом"));
    command->add_option("FILE", decrypt.input,
                        Tr("файл с криптограммой («-» — стандартный ввод; по умолчанию — "
                           "строки файла ключа после ключа или стандартный ввод)"));
    CLI::Option* key = command->add_option("--key", decrypt.key, Tr("ключ"));
    CLI::Option* key_file =
        command->add_option("--key-file", decrypt.key_file, Tr("файл с ключом"));
    // Giving both is a parse error; giving neither passes the parser and is caught in the closure.
    key->excludes(key_file);
    command->add_flag("--spaces", decrypt.spaces, Tr("вернуть пробелы на место «_»"));
    command->add_flag("--json", decrypt.json, Tr("вывести один объект JSON"));
    AddConvention(command, decrypt.convention, line->words);
    command->add_flag("--groups", decrypt.groups,
                      Tr("криптограмма группами: пробелы и переводы строк в ней не знаки"));
    AddOutput(command, output_path);
    return {command, [line, &output_path] {
                // Tests the values and not whether the options were typed, so an empty --key
                // counts as no key.
                if (line->options.key.empty() && line->options.key_file.empty()) {
                    Say(Tr("decrypt: нужен --key или --key-file"));
                    return EX_USAGE;
                }
                // The words typed for the convention become settings here, which has to happen
                // before Decrypt reads them.
                if (const auto refusal = ApplyChoices(line->words, line->options.convention)) {
                    return UsageRefusal(*refusal);
                }
                return Finish(Decrypt(line->options), output_path);
            }};
}

}  // namespace zilmarin::cli
