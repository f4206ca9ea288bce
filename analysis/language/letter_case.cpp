#include "analysis/language/letter_case.h"

#include <cmath>

#include "analysis/language/language_model.h"

namespace zilmarin::analysis {

namespace {

enum Kind : std::uint8_t { kLetter = 0, kSpace = 1, kSentenceEnd = 2, kOtherMark = 3 };
enum Case : std::uint8_t { kCaseless = 0, kLower = 1, kUpper = 2 };

// How often a letter is a capital, by what stands before it. Counted on the
// texts the models are built from (the fortunes, the French manuals), with
// line breaks read as spaces.
struct CapitalShares {
    double inside_word;     // after a letter
    double after_space;     // after a space that follows no sentence end
    double after_sentence;  // after ". ", "! ", "? "
    double after_mark;      // after a dash, a quote, a digit, a stop without a space
};

CapitalShares SharesOf(Language language) {
    switch (language) {
        case Language::kRussian:
            return {0.010, 0.19, 0.90, 0.75};
        case Language::kEnglish:
            return {0.004, 0.14, 0.95, 0.34};
        case Language::kGerman:
            return {0.003, 0.34, 0.92, 0.67};
        case Language::kFrench:
            return {0.009, 0.075, 0.97, 0.09};
    }
    return {0.01, 0.15, 0.9, 0.5};
}

// A message begins with a capital about as often as a sentence does.
constexpr double kCapitalAtStart = 0.9;

Case CaseOf(char16_t unit) {
    if ((unit >= u'A' && unit <= u'Z') || (unit >= u'\u0410' && unit <= u'\u042F') ||
        unit == u'\u0401' || (unit >= u'\u00C0' && unit <= u'\u00DE' && unit != u'\u00D7') ||
        unit == u'\u0152' || unit == u'\u1E9E') {
        return kUpper;
    }
    if ((unit >= u'a' && unit <= u'z') || (unit >= u'\u0430' && unit <= u'\u044F') ||
        unit == u'\u0451' || (unit >= u'\u00DF' && unit <= u'\u00FF' && unit != u'\u00F7') ||
        unit == u'\u0153') {
        return kLower;
    }
    return kCaseless;
}

Kind KindOf(char16_t unit) {
    if (CaseOf(unit) != kCaseless || IsCyrillicLetter(unit) || IsLatinLetter(unit)) {
        return kLetter;
    }
    switch (unit) {
        case u' ':
        case u'\n':
        case u'\t':
        case u'\r':
        case u'_':
            return kSpace;
        case u'.':
        case u'!':
        case u'?':
        case u'\u2026':
            return kSentenceEnd;
        default:
            return kOtherMark;
    }
}

std::int16_t UnitsOf(double probability) {
    return static_cast<std::int16_t>(
        std::lround(std::log(probability) * LanguageModel::kUnitsPerNat));
}

void SetShare(std::array<std::int16_t, 4>& units, double capital_share) {
    units[kCaseless] = 0;
    units[kLower] = UnitsOf(1 - capital_share);
    units[kUpper] = UnitsOf(capital_share);
}

}  // namespace

std::uint8_t LetterCaseModel::CellOf(char16_t unit) {
    return static_cast<std::uint8_t>(KindOf(unit) | (CaseOf(unit) << 2));
}

bool LetterCaseModel::IsCapital(char16_t unit) {
    return CaseOf(unit) == kUpper;
}

std::vector<std::uint8_t> LetterCaseModel::CellsOf(std::u16string_view text) {
    std::vector<std::uint8_t> cells;
    cells.reserve(text.size());
    for (const char16_t unit : text) {
        cells.push_back(CellOf(unit));
    }
    return cells;
}

std::optional<LetterCaseModel> LetterCaseModel::For(Language language,
                                                    std::u16string_view cryptogram) {
    std::size_t lower = 0;
    std::size_t upper = 0;
    for (const char16_t unit : cryptogram) {
        lower += CaseOf(unit) == kLower ? 1 : 0;
        upper += CaseOf(unit) == kUpper ? 1 : 0;
    }
    if (lower == 0 || upper == 0 || upper >= lower) {
        return std::nullopt;
    }
    const CapitalShares shares = SharesOf(language);
    LetterCaseModel model;
    for (int before_previous = 0; before_previous < 4; ++before_previous) {
        for (int previous = 0; previous < 4; ++previous) {
            double share = shares.after_mark;
            if (previous == kLetter) {
                share = shares.inside_word;
            } else if (previous == kSpace) {
                share =
                    before_previous == kSentenceEnd ? shares.after_sentence : shares.after_space;
            }
            std::array<std::int16_t, 4> units{};
            SetShare(units, share);
            for (int current = 0; current < 4; ++current) {
                model.units_[static_cast<std::size_t>((before_previous * 4 + previous) * 4 +
                                                      current)] =
                    units[static_cast<std::size_t>(current)];
            }
        }
    }
    SetShare(model.start_units_, kCapitalAtStart);
    return model;
}

std::int64_t LetterCaseModel::MessageUnits(std::u16string_view message) const {
    std::int64_t units = 0;
    std::uint8_t before_previous = CellOf(u' ');
    std::uint8_t previous = CellOf(u' ');
    for (std::size_t i = 0; i < message.size(); ++i) {
        const std::uint8_t cell = CellOf(message[i]);
        units += i == 0 ? StartUnits(cell) : Units(before_previous, previous, cell);
        before_previous = previous;
        previous = cell;
    }
    return units;
}

std::int16_t WithinClassUnits(Language language, char16_t unit) {
    constexpr double kYoShare = 0.0143;
    if (language != Language::kRussian) {
        return 0;
    }
    const auto units = [](double share) {
        return static_cast<std::int16_t>(
            std::lround(std::log(share) * LanguageModel::kUnitsPerNat));
    };
    if (unit == u'ё' || unit == u'Ё') {
        return units(kYoShare);
    }
    if (unit == u'е' || unit == u'Е') {
        return units(1 - kYoShare);
    }
    return 0;
}

}  // namespace zilmarin::analysis
