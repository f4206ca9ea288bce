#pragma once

#include <CLI/CLI.hpp>

#include "cli/classroom_commands.h"
#include "cli/translation.h"

namespace zilmarin::cli {

// The classroom's two commands and their options on the program's command line;
// the words of --kind and --language are read after parsing, so that a wrong
// one is refused in the user's language.
inline CLI::App* AddWorksheetCommand(CLI::App& app, WorksheetOptions& options) {
    CLI::App* command = app.add_subcommand(
        "worksheet", Tr("составить задания для класса: каждому ученику свой трафарет и своя "
                        "криптограмма; выводит коды, ключи и ответы"));
    command
        ->add_option("--kind", options.kind,
                     Tr("вид задания: decrypt — расшифровать (по умолчанию), encrypt — "
                        "зашифровать, break — взломать без трафарета по известному слову"))
        ->type_name("decrypt|encrypt|break");
    command->add_option("--size", options.size, Tr("размер N, 2–8 (по умолчанию 4)"))
        ->type_name("N")
        ->check(CLI::Range(2, 8).description(""));
    command->add_option("--count", options.count, Tr("сколько учеников, 1–60 (по умолчанию 30)"))
        ->check(CLI::Range(1, 60).description(""));
    command
        ->add_option("--sentences", options.sentences,
                     Tr("файл своих предложений, UTF-8, по одному в строке (по умолчанию — "
                        "встроенные)"))
        ->type_name(Tr("ФАЙЛ"));
    command
        ->add_option("--language", options.language,
                     Tr("язык предложений: ru (по умолчанию) или en"))
        ->type_name("ru|en");
    command
        ->add_option("--seed", options.seed,
                     Tr("номер набора, 0–4194303: с тем же номером — те же задания (по умолчанию "
                        "случайный)"))
        ->check(CLI::Range(0, 4194303).description(""));
    command->add_flag("--json", options.json,
                      Tr("вывести файл набора (JSON): его читают zilmarin --export-worksheet и "
                         "check --set"));
    return command;
}

inline CLI::App* AddCheckCommand(CLI::App& app, CheckOptions& options) {
    CLI::App* command = app.add_subcommand(
        "check", Tr("проверить ответ ученика по коду задания; код выхода 0 — верно, 1 — неверно"));
    command->add_option("CODE", options.code, Tr("код задания с листа, например 4K7Q-2MXR"))
        ->required()
        ->type_name("");
    command
        ->add_option("ANSWER", options.answer,
                     Tr("ответ ученика (по умолчанию — со стандартного ввода)"))
        ->type_name("");
    command
        ->add_option("--set", options.set,
                     Tr("файл набора: нужен, когда задания составлены из своих предложений"))
        ->type_name(Tr("ФАЙЛ"));
    return command;
}

}  // namespace zilmarin::cli
