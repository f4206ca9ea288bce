// The solver on held-out prose: for each language and size, texts of one full
// block each, beginning at the start of a sentence, under random stencils as
// the window draws them, solved with no knowledge of the answer.
//   solver_bench [--lang ru,en,de,fr|both|all] [--sizes 4,5,6,8,10,15] [--count 12]
//                [--seconds 300] [--threads 0] [--seed 1] [--texts DIR] [--verbose]
//                [--short FROM-TO] [--pad program|own|latin] [--known PERCENT] [--crib]
//                [--convention cw,ccw,backwards,odd,centre] [--auto] [--letters] [--detect]
// --lang: a list of languages; both is ru,en and all is every one.
// --letters: the texts written as historical cryptograms were, letters only in
// capitals (each block the first letters from a sentence's start), solved with
// the letters-only model; short messages are then filled with their own letters.
// --detect: the solver is not told the language either: it plans and tries the
// languages as the command line does, and a text counts as recovered only when
// read in its own language.
// --short 40-75: messages of 40 to 75 per cent of the block instead, cut at a
// word's end and filled up as the window fills them (--pad program), or with
// letters drawn from the message's own letters (--pad own), as other tools and
// clerks pad (--pad latin: the English interface's fill of Latin letters and
// digits, for sentences); --sentences: the everyday sentences of data/sentences that fill a
// sixth to a half of the block, as a class writes them, with the program's fill
// (--held-out DIR: one's own sentences in DIR/<language>.txt, 15 to 60 characters);
// such a message counts as recovered when the text found begins with
// it whole, since stencils that differ only where the fill lies read alike.
// --known 75: that share of the key's cells is given to the solver
// (the rest "?"), picked at random. --crib: the message's first word of six
// letters or more is given as a known word. --convention: the texts are written
// turning clockwise as the window does (cw, to try --auto on them), counter-clockwise (ccw), from
// their ends (backwards), on the odd side 2N + 1 for each N of --sizes (odd; its centre empty, or
// written last with centre), or any of these together, and the solver is told the convention; with
// --auto it is not, and tries every convention that fits, in AutoConventions' order.
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "analysis/language/alphabet.h"
#include "analysis/language/model_files.h"
#include "analysis/language/word_filter.h"
#include "analysis/reading/result_reading.h"
#include "analysis/search/search_state.h"
#include "analysis/search/solve_policy.h"
#include "analysis/search/solver.h"
#include "analysis/shared/conventions.h"
#include "analysis/shared/known_cells.h"
#include "analysis/shared/turns.h"
#include "bench/solver_bench_miss.h"
#include "bench/solver_bench_settings.h"
#include "bench/solver_bench_texts.h"
#include "grille/blocks.h"
#include "grille/convention.h"
#include "grille/key_format.h"
#include "grille/letters.h"
#include "grille/marks.h"
#include "grille/random_source.h"

namespace {

using namespace zilmarin;
using namespace zilmarin::analysis;
using zilmarin::bench::ParseSettings;
using zilmarin::bench::Settings;
using namespace zilmarin::bench;

// How many of the message's words its language's dictionary does not know (-1
// without a dictionary): what tells a near-miss reading from the true one.
int UnknownWordsRead(const SolveResult& result) {
    static std::map<Language, std::optional<LanguageModel>> models;
    auto [entry, added] = models.try_emplace(result.language);
    if (added) {
        ModelError error;
        entry->second = LoadModel(result.language, Writing::kProse, &error);
    }
    if (!entry->second) {
        return -1;
    }
    const std::optional<std::size_t> count = UnknownWordCount(
        entry->second->words(), result.language, ClassesOf(result.language, MessageOf(result)));
    return count ? static_cast<int>(*count) : -1;
}

// The stencil found is the true one up to a quarter turn.
bool SameStencilUpToTurns(const std::u16string& key, const Stencil& stencil, TurnDirection turn) {
    const std::optional<std::vector<std::uint8_t>> turns = TurnsOf(stencil, turn);
    for (int rotation = 0; rotation < 4 && turns; ++rotation) {
        std::vector<std::uint8_t> rotated = *turns;
        for (std::uint8_t& t : rotated) {
            t = static_cast<std::uint8_t>((t + rotation) & 3);
        }
        const Stencil candidate = StencilFromTurns(stencil.side, rotated, turn);
        std::u16string candidate_key;
        for (const std::uint8_t hole : candidate.holes) {
            candidate_key += hole != 0 ? u'1' : u'0';
        }
        if (candidate_key == key) {
            return true;
        }
    }
    return false;
}

// The text read back is the plaintext with its four chunks in some cyclic order.
bool SameChunksInCyclicOrder(const std::u16string& found, const std::u16string& plain) {
    const std::size_t chunk = plain.size() / 4;
    for (std::size_t shift = 0; shift < 4; ++shift) {
        const std::size_t cut = shift * chunk;
        if (found == plain.substr(cut) + plain.substr(0, cut)) {
            return true;
        }
    }
    return false;
}

std::string MachineDescription() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    std::string model = "unknown processor";
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    }
    return model + ", " + std::to_string(std::thread::hardware_concurrency()) + " cores";
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five;
    in >> one >> five;
    return one + " " + five;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!ParseSettings(argc, argv, &settings)) {
        std::cerr << "usage: solver_bench [--lang ru,en,de,fr|both|all] [--sizes 4,5,...] "
                     "[--count K] [--seconds S] [--threads T] [--seed S] [--texts DIR] "
                     "[--verbose] [--letters] [--detect] (see the source's head for more)\n";
        return 64;
    }
    std::printf("Machine: %s; load average at start %s\n", MachineDescription().c_str(),
                LoadAverage().c_str());
    if (settings.known_percent > 0) {
        std::printf("%d %% of the key's cells known\n", settings.known_percent);
    }
    if (settings.short_from > 0) {
        std::printf("Messages of %d-%d %% of the block, filled with %s\n", settings.short_from,
                    settings.short_to,
                    settings.own_letters_fill ? "their own letters" : "the program's fill");
    }
    if (settings.letters_only) {
        std::printf("Letters only, in capitals%s\n",
                    settings.detect ? "; the language not told" : "");
    } else if (settings.detect) {
        std::printf("The language not told\n");
    }
    if (settings.other_convention) {
        std::printf("Written %s, %s%s\n",
                    settings.convention.turn == TurnDirection::kClockwise ? "clockwise"
                                                                          : "counter-clockwise",
                    settings.convention.backwards ? "backwards" : "forwards",
                    !settings.odd ? ""
                    : settings.convention.centre == CentreCell::kLastCharacter
                        ? ", odd sides 2N + 1, centre written last"
                        : ", odd sides 2N + 1, centre empty");
    }
    std::printf("| language | N | recovered | exact | median | worst |\n");
    std::printf("|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    for (const Language language : settings.languages) {
        ModelError error;
        const auto load_start = std::chrono::steady_clock::now();
        const std::optional<LanguageModel> model = LoadModel(
            language, settings.letters_only ? Writing::kLettersOnly : Writing::kProse, &error);
        const double load_seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - load_start).count();
        if (!model) {
            std::cerr << error.Text() << '\n';
            return 66;
        }
        std::fprintf(stderr, "Model %s loaded in %.1f ms\n",
                     std::string(LanguageCode(language)).c_str(), load_seconds * 1000);
        const Prose prose =
            ReadProse(settings.texts + "/" + std::string(LanguageCode(language)) + ".txt",
                      settings.letters_only);
        for (const int size : settings.sizes) {
            GrilleConvention convention = settings.convention;
            convention.side = settings.odd ? 2 * size + 1 : 2 * size;
            const std::size_t block = BlockLength(convention);
            int recovered = 0;
            int exact = 0;
            std::vector<double> times;
            std::size_t next_start = 0;
            const std::vector<std::u16string> sentences =
                !settings.sentence_dir.empty()
                    ? HeldOutSentences(settings.sentence_dir + "/" +
                                           std::string(LanguageCode(language)) + ".txt",
                                       block)
                : settings.sentences
                    ? ClassSentences(std::string(ZILMARIN_SENTENCES_DIR) + "/" +
                                         std::string(LanguageCode(language)) + ".txt",
                                     block)
                    : std::vector<std::u16string>{};
            const int count = settings.sentences
                                  ? std::min(settings.count, static_cast<int>(sentences.size()))
                                  : settings.count;
            for (int i = 0; i < count; ++i) {
                const std::size_t start = SentenceStart(prose, next_start, block);
                next_start = start + block;
                const auto random =
                    MakeRandomSource(settings.seed * 1000 + static_cast<std::uint64_t>(i));
                // As the window makes it: the stencil drawn first, then the fill.
                const Stencil square = RandomStencilOfSide(convention.side, *random);
                const Stencil stencil = EvenStencilOf(square).value_or(Stencil{});
                const double share =
                    (settings.short_from +
                     (settings.short_to - settings.short_from) * (i + 0.5) / settings.count) /
                    100.0;
                std::size_t message_length = block;
                std::u16string plain;
                if (settings.sentences) {
                    plain = sentences[static_cast<std::size_t>(i)];
                    message_length = plain.size();
                    FillToLength(plain, block, *random,
                                 settings.latin_fill ? kLatinFillerAlphabet : kFillerAlphabet);
                } else {
                    plain = settings.short_from > 0
                                ? ShortMessage(prose.text, start, block, share,
                                               settings.own_letters_fill, *random, &message_length)
                                : prose.text.substr(start, block);
                }
                // A backwards message is read back after its fill.
                PlaceFill(plain, message_length, convention);
                const std::size_t message_start = block - message_length;
                const std::u16string cryptogram = EncryptBlocks(square, convention, plain);
                SolveOptions options;
                options.seconds = settings.seconds;
                options.seed = settings.seed + static_cast<std::uint64_t>(i);
                options.threads = settings.threads;
                if (settings.other_convention) {
                    options.conventions = settings.auto_conventions
                                              ? AutoConventions(cryptogram.size())
                                              : std::vector<GrilleConvention>{convention};
                }
                if (settings.crib) {
                    options.cribs.words.push_back(FirstLongWord(plain));
                }
                if (settings.known_percent > 0 && !settings.odd) {
                    std::u16string pattern = KeyText(stencil);
                    for (char16_t& cell : pattern) {
                        if (random->Uniform(100) >= settings.known_percent) {
                            cell = u'?';
                        }
                    }
                    options.allowed_turns = ReadKnownCells(pattern).cells->allowed_turns;
                }
                SolveOutcome outcome;
                if (settings.detect) {
                    const LanguagePlan plan = PlanLanguages(cryptogram, std::nullopt);
                    if (plan.missing_model) {
                        std::cerr << plan.missing_model->Text() << '\n';
                        return 66;
                    }
                    outcome = SolveInLanguages(cryptogram, plan.models, options);
                } else {
                    outcome = Solve(cryptogram, *model, options);
                }
                if (!outcome.result) {
                    std::cerr << outcome.error->message << '\n';
                    return 65;
                }
                const SolveResult& result = *outcome.result;
                // A short message is read when its text is: stencils that differ
                // only where the fill lies read alike.
                const bool short_message = settings.short_from > 0 || settings.sentences;
                const bool message_read =
                    convention.backwards
                        ? result.text.compare(message_start, message_length, plain, message_start,
                                              message_length) == 0
                        : result.text.compare(0, message_length, plain, 0, message_length) == 0;
                const bool found =
                    result.language == language &&
                    (settings.other_convention
                         ? result.convention == convention &&
                               (short_message
                                    ? message_read
                                    : SameStencilUpToTurns(result.key, square, convention.turn))
                     : short_message ? message_read
                                     : SameChunksInCyclicOrder(result.text, plain));
                recovered += found ? 1 : 0;
                exact += result.language == language && result.text == plain ? 1 : 0;
                times.push_back(result.seconds);
                if (settings.verbose) {
                    std::printf(
                        "  %s N=%d text %d: %s%s %.3f s, %d restarts (%d agree), %.3f "
                        "nats/char, confidence %.2f, order margin %.1f, unknown words %d, message "
                        "read %zu, length %zu, unique %zu, %s\n",
                        std::string(LanguageCode(language)).c_str(), convention.side / 2, i,
                        found ? "recovered" : "missed", result.text == plain ? ", exact" : "",
                        result.seconds, result.restarts, result.agreeing_restarts,
                        result.score_per_character, result.confidence, result.order_margin,
                        UnknownWordsRead(result), result.message_length, message_length,
                        result.shortest_unique_message,
                        std::string(LanguageCode(result.language)).c_str());
                    // Read, but told from its fill elsewhere than it ends.
                    if (found && short_message && result.message_length != message_length) {
                        std::printf("    its message read as %zu characters\n",
                                    result.message_length);
                    }
                    if (!found) {
                        std::printf(
                            "    read in %s as side %d, %s, %s\n",
                            std::string(LanguageCode(result.language)).c_str(),
                            result.convention.side,
                            result.convention.turn == TurnDirection::kClockwise ? "cw" : "ccw",
                            result.convention.backwards ? "backwards" : "forwards");
                        std::printf("    found: %s\n    truth: %s\n",
                                    utf8::utf16to8(result.text).c_str(),
                                    utf8::utf16to8(plain).c_str());
                        bench::PrintWhyMissed(*model, convention, cryptogram, square, result);
                    }
                    std::fflush(stdout);
                }
            }
            std::printf("| %s | %d | %d of %d | %d | %.2f s | %.2f s |\n",
                        std::string(LanguageCode(language)).c_str(), size, recovered, count, exact,
                        Median(times), *std::max_element(times.begin(), times.end()));
            std::fflush(stdout);
        }
    }
    std::printf("Load average at end %s\n", LoadAverage().c_str());
    return 0;
}
