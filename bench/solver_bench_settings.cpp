#include "bench/solver_bench_settings.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "analysis/language/alphabet.h"

namespace zilmarin::bench {

using namespace zilmarin::analysis;

bool ParseSettings(int argc, char** argv, Settings* settings) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--verbose") {
            settings->verbose = true;
            continue;
        }
        if (flag == "--sentences") {
            settings->sentences = true;
            continue;
        }
        if (flag == "--crib") {
            settings->crib = true;
            continue;
        }
        if (flag == "--letters") {
            settings->letters_only = true;
            settings->own_letters_fill = true;
            continue;
        }
        if (flag == "--detect") {
            settings->detect = true;
            continue;
        }
        if (flag == "--auto") {
            settings->auto_conventions = true;
            settings->other_convention = true;
            continue;
        }
        if (i + 1 >= argc) {
            return false;
        }
        const std::string value = argv[++i];
        if (flag == "--lang") {
            settings->languages.clear();
            const std::string list = value == "both"  ? "ru,en"
                                     : value == "all" ? "ru,en,de,fr"
                                                      : value;
            std::stringstream items(list);
            for (std::string item; std::getline(items, item, ',');) {
                const std::optional<Language> language = LanguageFromCode(item);
                if (!language) {
                    return false;
                }
                settings->languages.push_back(*language);
            }
        } else if (flag == "--sizes") {
            settings->sizes.clear();
            std::stringstream list(value);
            for (std::string item; std::getline(list, item, ',');) {
                settings->sizes.push_back(std::stoi(item));
            }
        } else if (flag == "--count") {
            settings->count = std::stoi(value);
        } else if (flag == "--seconds") {
            settings->seconds = std::stod(value);
        } else if (flag == "--threads") {
            settings->threads = std::stoi(value);
        } else if (flag == "--seed") {
            settings->seed = std::stoull(value);
        } else if (flag == "--held-out") {
            settings->sentences = true;
            settings->sentence_dir = value;
        } else if (flag == "--texts") {
            settings->texts = value;
        } else if (flag == "--short") {
            const std::size_t dash = value.find('-');
            settings->short_from = std::stoi(value.substr(0, dash));
            settings->short_to = dash == std::string::npos ? settings->short_from
                                                           : std::stoi(value.substr(dash + 1));
        } else if (flag == "--known") {
            settings->known_percent = std::stoi(value);
        } else if (flag == "--pad") {
            settings->own_letters_fill = value == "own";
            settings->latin_fill = value == "latin";
        } else if (flag == "--convention") {
            settings->other_convention = true;
            std::stringstream list(value);
            for (std::string item; std::getline(list, item, ',');) {
                if (item == "cw") {
                    settings->convention.turn = TurnDirection::kClockwise;
                } else if (item == "ccw") {
                    settings->convention.turn = TurnDirection::kCounterClockwise;
                } else if (item == "backwards") {
                    settings->convention.backwards = true;
                } else if (item == "odd") {
                    settings->odd = true;
                } else if (item == "centre") {
                    settings->convention.centre = CentreCell::kLastCharacter;
                } else {
                    return false;
                }
            }
        } else {
            return false;
        }
    }
    return !settings->languages.empty() && !settings->sizes.empty() && settings->count > 0;
}

}  // namespace zilmarin::bench
