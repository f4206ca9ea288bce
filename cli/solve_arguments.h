#pragma once

#include <CLI/CLI.hpp>

#include "cli/solve_command.h"
#include "cli/translation.h"

namespace zilmarin::cli {

// The solve subcommand and its options on the program's command line.
inline CLI::App* AddSolveCommand(CLI::App& app, SolveCommandOptions& options) {
    CLI::App* command = app.add_subcommand(
        "solve",
        Tr("взломать криптограмму без ключа: подобрать трафарет по статистике языка; выводит "
           "ключ первой строкой и текст второй"));
    command->add_option("FILE", options.input,
                        Tr("файл с криптограммой («-» — стандартный ввод, он же по умолчанию)"));
    command
        ->add_option("--lang", options.language,
                     Tr("язык текста: auto (по буквам криптограммы, по умолчанию), ru, en, de "
                        "или fr"))
        ->type_name(Tr("ЯЗЫК"))
        ->check(CLI::IsMember({"auto", "ru", "en", "de", "fr"}));
    command
        ->add_option("--seconds", options.seconds,
                     Tr("предел времени поиска в секундах (по умолчанию 120; 0 — без предела)"))
        ->type_name(Tr("СЕКУНДЫ"))
        ->check(CLI::NonNegativeNumber);
    command->add_option("--seed", options.seed,
                        Tr("начальное число поиска: с тем же числом — тот же результат (по "
                           "умолчанию 1)"));
    command->add_flag("--json", options.json, Tr("вывести один объект JSON"));
    command->add_flag("--keep-searching", options.keep_searching,
                      Tr("искать до предела времени, даже если после первого взгляда текст не "
                         "читается ни на одном языке"));
    command->add_flag("--groups", options.groups,
                      Tr("криптограмма группами: пробелы и переводы строк в ней не знаки"));
    command
        ->add_option("--known", options.known,
                     Tr("известная часть трафарета: 4N² клеток по строкам, 1 — отверстие, 0 — "
                        "закрыто, ? — неизвестно (пробелы и переводы строк не считаются)"))
        ->type_name(Tr("КЛЕТКИ"));
    command
        ->add_option("--crib", options.cribs,
                     Tr("слово, которое есть в сообщении (можно несколько раз)"))
        ->type_name(Tr("СЛОВО"))
        // One word each time, so that the file named after it stays the file.
        ->allow_extra_args(false);
    command->add_option("--starts-with", options.starts_with, Tr("известное начало сообщения"))
        ->type_name(Tr("ТЕКСТ"));
    command
        ->add_option("--variants", options.variants,
                     Tr("какие решётки пробовать: auto — все, что подходят к длине (по умолчанию; "
                        "сначала чётная сторона по часовой стрелке), default — только её"))
        ->type_name(Tr("ВИД"))
        ->check(CLI::IsMember({"auto", "default"}));
    return command;
}

}  // namespace zilmarin::cli
