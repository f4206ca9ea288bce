#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/language/alphabet.h"
#include "grille/convention.h"

// What solver_bench is asked to measure, read from its command line.
namespace zilmarin::bench {

struct Settings {
    std::vector<analysis::Language> languages = {analysis::Language::kRussian,
                                                 analysis::Language::kEnglish};
    bool letters_only = false;
    bool detect = false;
    std::vector<int> sizes = {4, 5, 6, 8, 10, 15};
    int count = 12;
    double seconds = 300;
    int threads = 0;
    std::uint64_t seed = 1;
    std::string texts = ZILMARIN_HELDOUT_DIR;
    bool verbose = false;
    // Messages of this share of the block, in per cent; none for full blocks.
    int short_from = 0;
    int short_to = 0;
    bool own_letters_fill = false;
    // The English interface's fill (Latin letters and digits) for --sentences
    // and --held-out, in place of the Cyrillic one.
    bool latin_fill = false;
    bool sentences = false;
    // Sentences of one's own, one a line in DIR/<language>.txt, every one of
    // 15 to 60 characters that fits a block: instead of data/sentences.
    std::string sentence_dir;
    int known_percent = 0;
    bool crib = false;
    // The way the texts are written; odd: on sides 2N + 1.
    GrilleConvention convention;
    bool odd = false;
    bool other_convention = false;
    bool auto_conventions = false;
};

// False for a call it does not understand.
bool ParseSettings(int argc, char** argv, Settings* settings);

}  // namespace zilmarin::bench
