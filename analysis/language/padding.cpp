#include "analysis/language/padding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "analysis/language/filler.h"
#include "grille/marks.h"

namespace zilmarin::analysis {

namespace {

// What a character the fill cannot hold costs: as much as the table's scale allows.
constexpr std::int16_t kImpossible = -32000;

std::int16_t ToUnits(double probability) {
    if (probability <= 0) {
        return kImpossible;
    }
    return static_cast<std::int16_t>(std::max<long>(
        kImpossible, std::lround(std::log(probability) * LanguageModel::kUnitsPerNat)));
}

// The draws of the character's class in the character's case: the model
// tells classes apart and the case model cases, but nothing finer, so the
// fill is read no finer either (under an English model every lowercase
// Cyrillic letter of the fill is one "other"), but for "е" and "ё", which
// the message tells apart too.
std::int16_t ProgramFillDrawUnits(std::u16string_view alphabet, Language language, char16_t unit) {
    const SymbolClass symbol = ClassOf(language, unit);
    const bool capital = LetterCaseModel::IsCapital(unit);
    const bool exact = WithinClassUnits(language, unit) != 0;
    const auto draws = std::count_if(alphabet.begin(), alphabet.end(), [&](char16_t drawn) {
        return ClassOf(language, drawn) == symbol && LetterCaseModel::IsCapital(drawn) == capital &&
               (!exact || drawn == unit);
    });
    return ToUnits(static_cast<double>(draws) / static_cast<double>(alphabet.size()));
}

bool IsLetterClass(const LanguageModel& model, SymbolClass symbol) {
    return symbol != kSpaceClass && symbol <= LetterCount(model.language());
}

// The language's own share of each symbol class, from the model's unigrams.
double LanguageShare(const LanguageModel& model, SymbolClass symbol) {
    return std::exp(static_cast<double>(model.shorter()[symbol]) / LanguageModel::kUnitsPerNat);
}

}  // namespace

PaddingModel ProgramFillPadding(const LanguageModel& model, std::u16string_view alphabet) {
    PaddingModel padding;
    padding.kind = PaddingKind::kProgramFill;
    padding.fill_alphabet = alphabet;
    std::vector<double> draws(static_cast<std::size_t>(model.class_count()));
    for (const char16_t unit : alphabet) {
        draws[ClassOf(model.language(), unit)] += 1.0;
    }
    for (const double count : draws) {
        padding.units.push_back(ToUnits(count / static_cast<double>(alphabet.size())));
    }
    return padding;
}

PaddingModel OwnLettersPadding(const LanguageModel& model) {
    // The letters in the shares the language has them. Not the cryptogram's own
    // counts: over one short block those fit its letters so closely that any
    // stretch of the text would read cheaper as fill than as language.
    PaddingModel padding;
    padding.kind = PaddingKind::kOwnLetters;
    double letters = 0;
    for (int symbol = 0; symbol < model.class_count(); ++symbol) {
        if (IsLetterClass(model, static_cast<SymbolClass>(symbol))) {
            letters += LanguageShare(model, static_cast<SymbolClass>(symbol));
        }
    }
    for (int symbol = 0; symbol < model.class_count(); ++symbol) {
        const auto as_class = static_cast<SymbolClass>(symbol);
        padding.units.push_back(IsLetterClass(model, as_class)
                                    ? ToUnits(LanguageShare(model, as_class) / letters)
                                    : kImpossible);
    }
    return padding;
}

PaddingModel NullLetterPadding(const LanguageModel& model, char16_t letter) {
    PaddingModel padding;
    padding.kind = PaddingKind::kNullLetter;
    padding.null_letter = letter;
    const SymbolClass null_class = ClassOf(model.language(), letter);
    for (int symbol = 0; symbol < model.class_count(); ++symbol) {
        // Now and then a letter of the text's own, as a careful clerk varies the null.
        padding.units.push_back(ToUnits(symbol == null_class ? 0.95 : 0.05 / model.class_count()));
    }
    return padding;
}

std::optional<PaddingModel> ChoosePadding(const LanguageModel& model,
                                          std::u16string_view last_block) {
    if (last_block.empty()) {
        return std::nullopt;
    }
    // A character at five times the share the language gives its class, and at
    // least a tenth of the text: a null letter. Letters drawn from a short
    // message's own can bring one of its common letters to three times its share.
    std::vector<std::pair<char16_t, std::size_t>> counts;
    for (const char16_t unit : last_block) {
        auto found = std::find_if(counts.begin(), counts.end(),
                                  [unit](const auto& entry) { return entry.first == unit; });
        if (found == counts.end()) {
            counts.emplace_back(unit, 1);
        } else {
            ++found->second;
        }
    }
    const auto length = static_cast<double>(last_block.size());
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const double share = static_cast<double>(most->second) / length;
    const SymbolClass most_class = ClassOf(model.language(), most->first);
    if (most_class != kSpaceClass && share >= 0.1 &&
        share >= 5 * LanguageShare(model, most_class)) {
        return NullLetterPadding(model, most->first);
    }
    const auto digits = std::count_if(last_block.begin(), last_block.end(),
                                      [](char16_t unit) { return unit >= u'0' && unit <= u'9'; });
    // Ten of either fill's characters are digits.
    const std::u16string_view fill_alphabet = ProgramFillAlphabet(last_block);
    if (digits >= 4 && static_cast<double>(digits) * FillPerDigit(fill_alphabet) >= 0.15 * length) {
        return ProgramFillPadding(model, fill_alphabet);
    }
    // A letters-only text has no word spaces to miss: a full block of it reads
    // whole.
    if (model.writing() == Writing::kLettersOnly) {
        return std::nullopt;
    }
    // Word spaces, which letters for fill never are: under 82 % of the
    // language's share of them, a good part of the block may be fill. A message
    // of three quarters of the block keeps about three quarters of them (at
    // 70 %, two English ones of twelve at N = 8 were read as whole prose, and
    // lost); a full block of prose falls that low now and then, and reads
    // whole all the same, its spaces no fill.
    const auto spaces = std::count_if(last_block.begin(), last_block.end(), [&](char16_t unit) {
        return ClassOf(model.language(), unit) == kSpaceClass;
    });
    const double space_share = static_cast<double>(spaces) / length;
    if (spaces == 0 || space_share < 0.82 * LanguageShare(model, kSpaceClass)) {
        return OwnLettersPadding(model);
    }
    return std::nullopt;
}

std::string_view PaddingName(PaddingKind kind) {
    switch (kind) {
        case PaddingKind::kProgramFill:
            return "program";
        case PaddingKind::kOwnLetters:
            return "own-letters";
        case PaddingKind::kNullLetter:
            return "null-letter";
    }
    return "own-letters";
}

MessageBoundary BestStart(const LanguageModel& model, const PaddingModel& padding,
                          std::u16string_view text, const LetterCaseModel* letter_case) {
    const std::vector<SymbolClass> classes = ClassesOf(model.language(), text);
    const std::vector<std::uint8_t> cells = LetterCaseModel::CellsOf(text);
    const std::size_t n = text.size();
    // All fill, then the message's start moved back one character at a time.
    // `units` holds the windows that lie within the message, which score all
    // but its first three characters; those are scored apart, as the message
    // begins a sentence (after a full stop and a space), with their case. Else
    // a fill character put before the message would be read for nothing.
    const SymbolClass stop = PunctuationClass(model.language());
    const auto classes_count = static_cast<std::size_t>(model.class_count());
    const std::span<const std::int16_t> shorter = model.shorter();
    const auto after_stop = [&](SymbolClass symbol) -> std::int64_t {
        const std::size_t trigrams = classes_count + classes_count * classes_count;
        return shorter[trigrams + (stop * classes_count + kSpaceClass) * classes_count + symbol];
    };
    std::int64_t units = 0;
    for (const char16_t unit : text) {
        units += DrawUnits(padding, model.language(), unit);
    }
    MessageBoundary best{0, units};
    for (std::size_t start = n; start-- > 0;) {
        units -= DrawUnits(padding, model.language(), text[start]);
        units += WithinClassUnits(model.language(), text[start]);
        if (start + 3 < n) {
            units += model.Units(classes[start], classes[start + 1], classes[start + 2],
                                 classes[start + 3]);
        }
        std::int64_t opening = after_stop(classes[start]);
        if (start + 1 < n) {
            opening += model.Units(stop, kSpaceClass, classes[start], classes[start + 1]);
        }
        if (start + 2 < n) {
            opening +=
                model.Units(kSpaceClass, classes[start], classes[start + 1], classes[start + 2]);
        }
        if (letter_case != nullptr) {
            if (start + 2 < n) {
                units += letter_case->Units(cells[start], cells[start + 1], cells[start + 2]);
            }
            opening += letter_case->StartUnits(cells[start]);
            if (start + 1 < n) {
                opening += letter_case->Units(LetterCaseModel::CellOf(u' '), cells[start],
                                              cells[start + 1]);
            }
        }
        if (units + opening > best.units) {
            best = {n - start, units + opening};
        }
    }
    return best;
}

std::int16_t DrawUnits(const PaddingModel& padding, Language language, char16_t unit) {
    // A message's letter is read as its class and, for "е" and "ё", the letter
    // within it; letters drawn as the language has them are read alike.
    if (padding.kind == PaddingKind::kOwnLetters) {
        return static_cast<std::int16_t>(padding.UnitsOf(ClassOf(language, unit)) +
                                         WithinClassUnits(language, unit));
    }
    if (padding.kind != PaddingKind::kProgramFill) {
        return padding.UnitsOf(ClassOf(language, unit));
    }
    // Read for every fill character of every reading the search tries: counted
    // once for each character of the alphabets the models know.
    constexpr char16_t kTabled = 0x0500;
    if (unit >= kTabled) {
        return ProgramFillDrawUnits(padding.fill_alphabet, language, unit);
    }
    using Tables = std::array<std::array<std::int16_t, kTabled>, 4>;
    const auto tabled = [](std::u16string_view alphabet) {
        Tables by_language{};
        for (const Language each :
             {Language::kRussian, Language::kEnglish, Language::kGerman, Language::kFrench}) {
            auto& table = by_language[static_cast<std::size_t>(each)];
            for (char16_t character = 0; character < kTabled; ++character) {
                table[character] = ProgramFillDrawUnits(alphabet, each, character);
            }
        }
        return by_language;
    };
    static const Tables cyrillic = tabled(kFillerAlphabet);
    static const Tables latin = tabled(kLatinFillerAlphabet);
    if (padding.fill_alphabet != kFillerAlphabet && padding.fill_alphabet != kLatinFillerAlphabet) {
        return ProgramFillDrawUnits(padding.fill_alphabet, language, unit);
    }
    const Tables& tables = padding.fill_alphabet == kLatinFillerAlphabet ? latin : cyrillic;
    return tables[static_cast<std::size_t>(language)][unit];
}

}  // namespace zilmarin::analysis
