#include "analysis/reading/certainty.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "analysis/language/filler.h"
#include "analysis/shared/turns.h"
#include "grille/blocks.h"

namespace zilmarin::analysis {

namespace {

bool IsLetter(char16_t unit) {
    return IsCyrillicLetter(unit) || IsLatinLetter(unit);
}

// A message begins with a capital letter far more often than a letter picked
// anywhere in it is one: the log of that likelihood ratio for the text's first
// character, as a bonus for an order that begins where a sentence does. Zero
// when the cryptogram's letters are all of one case, or the text does not
// begin with a letter.
std::int64_t CapitalStartUnits(std::u16string_view cryptogram, std::u16string_view text) {
    constexpr double kCapitalAtStart = 0.9;
    std::size_t letters = 0;
    std::size_t capitals = 0;
    for (const char16_t unit : cryptogram) {
        letters += IsLetter(unit) ? 1 : 0;
        capitals += LetterCaseModel::IsCapital(unit) ? 1 : 0;
    }
    if (text.empty() || !IsLetter(text.front()) || capitals == 0 || capitals == letters) {
        return 0;
    }
    const double anywhere =
        std::clamp(static_cast<double>(capitals) / static_cast<double>(letters), 0.01, 0.99);
    const double ratio = LetterCaseModel::IsCapital(text.front())
                             ? kCapitalAtStart / anywhere
                             : (1 - kCapitalAtStart) / (1 - anywhere);
    return std::llround(std::log(ratio) * LanguageModel::kUnitsPerNat);
}

}  // namespace

std::size_t MessageStart(const LanguageModel& model, const PaddingModel& padding,
                         std::u16string_view text, std::size_t block_length,
                         const LetterCaseModel* letter_case) {
    const std::u16string_view first_block = text.substr(0, block_length);
    return first_block.size() - BestStart(model, padding, first_block, letter_case).message_length;
}

bool IsCloseOrder(double margin, Writing writing) {
    return margin <
           (writing == Writing::kLettersOnly ? kCloseOrderMarginLettersOnly : kCloseOrderMargin);
}

namespace {

// Key bits over what each character tells beyond the `symbol_bits` of a choice
// among the symbols: the bits by which the model's entropy falls short of it.
std::size_t UnicityLength(const LanguageModel& model, double key_bits, double symbol_bits) {
    const double language_bits = -model.calibration().language_mean / std::log(2.0);
    const double redundancy = std::max(0.5, symbol_bits - language_bits);
    return static_cast<std::size_t>(std::ceil(std::max(0.0, key_bits) / redundancy));
}

}  // namespace

std::size_t ShortestUniqueMessage(const LanguageModel& model, int size) {
    return UnicityLength(model, 2.0 * (static_cast<double>(size) * size - 1),
                         std::log2(static_cast<double>(model.class_count())));
}

std::size_t ShortestUniqueMessageFor(const LanguageModel& model, double open_key_bits) {
    const std::span<const std::int16_t> unigram =
        model.shorter().first(static_cast<std::size_t>(model.class_count()));
    double letter_bits = 0;
    for (const std::int16_t units : unigram) {
        const double p = std::exp(static_cast<double>(units) / LanguageModel::kUnitsPerNat);
        letter_bits -= p * std::log2(p);
    }
    return UnicityLength(model, open_key_bits, letter_bits);
}

double OwnScriptShare(Language language, std::u16string_view text) {
    std::size_t letters = 0;
    std::size_t own = 0;
    for (const char16_t unit : text) {
        const bool cyrillic = IsCyrillicLetter(unit);
        const bool latin = IsLatinLetter(unit);
        letters += cyrillic || latin ? 1 : 0;
        own += (language == Language::kRussian ? cyrillic : latin) ? 1 : 0;
    }
    return letters == 0 ? 1.0 : static_cast<double>(own) / static_cast<double>(letters);
}

namespace {

// What it costs a message followed by fill to end where it does: a message
// ends where a word does, so the character after its last three is a word
// space or a mark, by the quadgram table (the likelier of the two). Without
// it, the end was wherever a letter read worse than a draw of the fill (the
// "ок" of "…на_каток", rare in the model's texts, read as fill). `classes`
// begins with the two classes a message is read after, so the message's last
// three are those before `end` + 2.
std::int64_t MessageEndUnits(const LanguageModel& model, std::span<const SymbolClass> classes,
                             std::size_t end) {
    if (end == 0) {
        return 0;
    }
    const SymbolClass a = classes[end - 1];
    const SymbolClass b = classes[end];
    const SymbolClass c = classes[end + 1];
    return std::max(model.Units(a, b, c, kSpaceClass),
                    model.Units(a, b, c, PunctuationClass(model.language())));
}

// How a text reads with its message from `start` to `end`, the rest fill: the
// message in its long contexts as a sentence's continuation, its case (or its
// capital start) and its letters, the words its dictionary knows, and the
// fill's draws.
std::int64_t ReadingUnits(const LanguageModel& model, std::u16string_view cryptogram,
                          const PaddingModel* padding, const LetterCaseModel* letter_case,
                          std::u16string_view text, std::size_t start, std::size_t end) {
    const std::u16string_view message = text.substr(start, end - start);
    // A message starts as a sentence does, so the text is read as if it
    // followed the end of one.
    std::vector<SymbolClass> classes = {PunctuationClass(model.language()), kSpaceClass};
    std::int64_t letter_units = 0;
    for (const char16_t unit : message) {
        classes.push_back(ClassOf(model.language(), unit));
        letter_units += WithinClassUnits(model.language(), unit);
    }
    std::int64_t fill_units = 0;
    const std::u16string_view before = text.substr(0, start);
    const std::u16string_view after = text.substr(end);
    if (padding != nullptr) {
        for (const std::u16string_view fill : {before, after}) {
            for (const char16_t unit : fill) {
                fill_units += DrawUnits(*padding, model.language(), unit);
            }
        }
    } else {
        const std::u16string_view alphabet = ProgramFillAlphabet(cryptogram);
        fill_units = FillUnits(before, alphabet) + FillUnits(after, alphabet);
    }
    const std::int64_t case_units = letter_case != nullptr ? letter_case->MessageUnits(message)
                                                           : CapitalStartUnits(cryptogram, message);
    // The n-grams know a language's common words; its dictionary knows the
    // rest («туман», «подоконник»), which a wrong stencil's near-words beat.
    // A message that its fill follows ends with a whole word: its last word
    // counts as the others do.
    const bool ended = padding != nullptr && end < text.size();
    if (ended) {
        classes.push_back(kSpaceClass);
    }
    const std::int64_t word_units = KnownWordUnits(model.words(), model.language(), classes);
    if (ended) {
        classes.pop_back();
    }
    const std::int64_t end_units = ended ? MessageEndUnits(model, classes, message.size()) : 0;
    return model.LongTextUnits(classes) + fill_units + case_units + letter_units + word_units +
           end_units;
}

// What the dictionary's words add to a reading of the message that ends
// before classes[end] when its fill follows it, word space and all
// (ReadingUnits), for every end in one pass: the words that end before the
// last run of letters, and that run when the dictionary knows it.
class LastWordUnits {
public:
    LastWordUnits(const LanguageModel& model, std::span<const SymbolClass> classes)
        : model_(model),
          classes_(classes),
          before_(classes.size() + 1, 0),
          run_start_(classes.size() + 1, 0) {
        std::size_t start = 0;
        for (std::size_t end = 0; end < classes.size(); ++end) {
            before_[end + 1] = before_[end];
            if (!IsLetterClass(classes[end])) {
                before_[end + 1] += RunUnits(start, end);
                start = end + 1;
            }
            run_start_[end + 1] = start;
        }
    }

    std::int64_t At(std::size_t end) const { return before_[end] + RunUnits(run_start_[end], end); }

private:
    bool IsLetterClass(SymbolClass symbol) const {
        return symbol != kSpaceClass &&
               symbol <= static_cast<SymbolClass>(LetterCount(model_.language()));
    }
    // The run classes_[start, end) followed by a space, as KnownWordUnits reads it.
    std::int64_t RunUnits(std::size_t start, std::size_t end) const {
        if (start == 0 || end <= start) {
            return 0;
        }
        std::vector<SymbolClass> word(classes_.begin() + static_cast<std::ptrdiff_t>(start - 1),
                                      classes_.begin() + static_cast<std::ptrdiff_t>(end));
        word.push_back(kSpaceClass);
        return KnownWordUnits(model_.words(), model_.language(), word);
    }

    const LanguageModel& model_;
    std::span<const SymbolClass> classes_;
    std::vector<std::int64_t> before_;
    std::vector<std::size_t> run_start_;
};

// Where the message that its fill follows ends, in the text's last block, by
// the score the reading is rated by (ReadingUnits), every end in one pass: the
// quadgram boundary alone let a fill letter into a message that the long
// contexts then read at a loss ("…подсказать_мнев").
std::size_t ReadingMessageEnd(const LanguageModel& model, std::u16string_view cryptogram,
                              const PaddingModel& padding, const LetterCaseModel* letter_case,
                              std::u16string_view text, std::size_t block_length) {
    const std::size_t n = text.size();
    std::vector<SymbolClass> classes = {PunctuationClass(model.language()), kSpaceClass};
    for (const char16_t unit : text) {
        classes.push_back(ClassOf(model.language(), unit));
    }
    const std::vector<std::int64_t> language = model.LongTextPrefixUnits(classes);
    std::vector<std::int64_t> draws_after(n + 1, 0);
    for (std::size_t i = n; i-- > 0;) {
        draws_after[i] = draws_after[i + 1] + DrawUnits(padding, model.language(), text[i]);
    }
    const std::size_t first_end = n - std::min(n, block_length);
    const LastWordUnits last_word(model, classes);
    std::int64_t message_units = 0;  // the case and letters of text[0, end)
    std::size_t best_end = n;
    std::int64_t best = std::numeric_limits<std::int64_t>::min();
    const std::int64_t start_units =
        letter_case == nullptr ? CapitalStartUnits(cryptogram, text) : 0;
    for (std::size_t end = 0; end <= n; ++end) {
        if (end >= first_end) {
            const std::int64_t units =
                language[end + 2] + draws_after[end] + message_units + (end > 0 ? start_units : 0) +
                (end < n ? MessageEndUnits(model, classes, end) + last_word.At(end + 2) : 0);
            if (units > best) {
                best = units;
                best_end = end;
            }
        }
        if (end < n) {
            message_units += WithinClassUnits(model.language(), text[end]);
            if (letter_case != nullptr) {
                const std::uint8_t cell = LetterCaseModel::CellOf(text[end]);
                message_units +=
                    end == 0 ? letter_case->StartUnits(cell)
                             : letter_case->Units(end >= 2 ? LetterCaseModel::CellOf(text[end - 2])
                                                           : LetterCaseModel::CellOf(u' '),
                                                  LetterCaseModel::CellOf(text[end - 1]), cell);
            }
        }
    }
    return best_end;
}

}  // namespace

OrderChoice ChooseReading(const LanguageModel& model, std::u16string_view cryptogram,
                          const PaddingModel* padding, std::size_t block_length,
                          const std::function<std::optional<std::u16string>(int)>& read,
                          bool fill_first) {
    // Without a padding model, the old reading: this program's fill after the
    // last character that the fill cannot hold.
    const bool filled = padding == nullptr && MayHoldFiller(cryptogram);
    // A message of one block is read with its case: where it begins, where its
    // words begin, and what the fill cannot hold.
    const std::optional<LetterCaseModel> letter_case =
        padding != nullptr && cryptogram.size() == block_length
            ? LetterCaseModel::For(model.language(), cryptogram)
            : std::nullopt;
    const LetterCaseModel* case_model = letter_case ? &*letter_case : nullptr;
    OrderChoice best;
    std::int64_t second = std::numeric_limits<std::int64_t>::min();
    best.score = std::numeric_limits<std::int64_t>::min();
    for (int rotation = 0; rotation < 4; ++rotation) {
        std::optional<std::u16string> read_text = read(rotation);
        if (!read_text) {
            continue;
        }
        std::u16string text = std::move(*read_text);
        // A short message is followed by its fill (or follows it): the message
        // is read as language, the rest as the fill's draws.
        std::size_t start = 0;
        std::size_t end = text.size();
        std::int64_t score = 0;
        if (padding != nullptr && !fill_first) {
            end = ReadingMessageEnd(model, cryptogram, *padding, case_model, text, block_length);
            score = ReadingUnits(model, cryptogram, padding, case_model, text, start, end);
        } else if (padding != nullptr) {
            // The message's start read back, then the starts beside it by the
            // reading's own score.
            const std::size_t found = MessageStart(model, *padding, text, block_length, case_model);
            score = std::numeric_limits<std::int64_t>::min();
            const std::size_t last = std::min({found + 3, block_length, text.size()});
            for (std::size_t candidate = found > 3 ? found - 3 : 0; candidate <= last;
                 ++candidate) {
                const std::int64_t units =
                    ReadingUnits(model, cryptogram, padding, case_model, text, candidate, end);
                if (units > score) {
                    score = units;
                    start = candidate;
                }
            }
        } else {
            if (filled) {
                const std::u16string_view alphabet = ProgramFillAlphabet(cryptogram);
                (fill_first ? start : end) =
                    fill_first ? MessageStart(text, alphabet) : MessageLength(text, alphabet);
            }
            score = ReadingUnits(model, cryptogram, padding, case_model, text, start, end);
        }
        if (score > best.score) {
            second = best.score;
            best.rotation = rotation;
            best.text = std::move(text);
            best.score = score;
            best.message_start = start;
            best.message_length = end - start;
        } else if (score > second) {
            second = score;
        }
    }
    best.margin = static_cast<double>(best.score - second) / LanguageModel::kUnitsPerNat;
    return best;
}

bool KeepsKnownTurns(std::span<const std::uint8_t> turns, int rotation,
                     std::span<const std::uint8_t> allowed_turns) {
    for (std::size_t orbit = 0; orbit < allowed_turns.size() && orbit < turns.size(); ++orbit) {
        if (((allowed_turns[orbit] >> ((turns[orbit] + rotation) & 3)) & 1) == 0) {
            return false;
        }
    }
    return true;
}

OrderChoice ChooseOrder(const LanguageModel& model, int size, std::span<const std::uint8_t> turns,
                        std::u16string_view cryptogram, const PaddingModel* padding,
                        std::span<const std::uint8_t> allowed_turns) {
    return ChooseReading(model, cryptogram, padding, BlockLength(size),
                         [&](int rotation) -> std::optional<std::u16string> {
                             if (!KeepsKnownTurns(turns, rotation, allowed_turns)) {
                                 return std::nullopt;
                             }
                             return DecryptBlocks(StencilOfTurns(size, turns, rotation),
                                                  cryptogram);
                         });
}

}  // namespace zilmarin::analysis
