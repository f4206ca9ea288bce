// The one catalogue, Russian and English side by side.
//
// Written here rather than in each front end's translation files: the command
// line's gettext, the window's Qt Linguist and the page's own table would each
// need a copy, and the copies drifted apart.
#include <array>
#include <cstdio>

#include "common/phrases.h"
#include "common/quoting.h"

namespace zilmarin {

namespace {

struct Entry {
    Phrase phrase;
    const char* russian;
    const char* english;
};

// clang-format off
constexpr std::array kCatalogue{
#include "common/catalogue/solve.inc"
#include "common/catalogue/paper.inc"
#include "common/catalogue/classroom.inc"
#include "common/catalogue/page.inc"
#include "common/catalogue/run.inc"
};
// clang-format on

constexpr bool InCatalogueOrder() {
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (static_cast<std::size_t>(kCatalogue[i].phrase) != i) {
            return false;
        }
    }
    return kCatalogue.size() == static_cast<std::size_t>(Phrase::kCount);
}
static_assert(InCatalogueOrder(), "one entry for every phrase, in the enum's order");

std::string ValueWords(const PhraseValue& value, InterfaceLanguage language) {
    if (const auto* number = std::get_if<long long>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* decimal = std::get_if<Decimal>(&value)) {
        return DecimalWords(decimal->value, decimal->places, language);
    }
    if (const auto* quote = std::get_if<Quote>(&value)) {
        return QuotedText(quote->text);
    }
    return std::string(PhrasePattern(std::get<Phrase>(value), language));
}

}  // namespace

std::string ShownText(std::u16string_view text) {
    return QuotedText(text);
}

std::string_view PhrasePattern(Phrase phrase, InterfaceLanguage language) {
    const Entry& entry = kCatalogue.at(static_cast<std::size_t>(phrase));
    return language == InterfaceLanguage::kEnglish ? entry.english : entry.russian;
}

std::string DecimalWords(double value, int places, InterfaceLanguage language) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    std::string text = buffer;
    // The window's toolkit sets the C library's locale from the environment,
    // under which printf may write a comma; without grouping, a comma here can
    // only be the decimal sign.
    if (const std::size_t comma = text.find(','); comma != std::string::npos) {
        text[comma] = '.';
    }
    if (text.starts_with("-") && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);  // no "−0,0"
    }
    if (language == InterfaceLanguage::kRussian) {
        if (const std::size_t point = text.find('.'); point != std::string::npos) {
            text[point] = ',';
        }
        if (text.starts_with("-")) {
            text.replace(0, 1, "\u2212");
        }
    }
    return text;
}

std::string Words(const PhraseLine& line, InterfaceLanguage language) {
    const std::string_view pattern = PhrasePattern(line.phrase, language);
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
            pattern[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
            if (index < line.values.size()) {
                text += ValueWords(line.values[index], language);
            }
            ++at;
            continue;
        }
        text += pattern[at];
    }
    return text;
}

std::vector<std::string> Words(const std::vector<PhraseLine>& lines, InterfaceLanguage language) {
    std::vector<std::string> words;
    words.reserve(lines.size());
    for (const PhraseLine& line : lines) {
        words.push_back(Words(line, language));
    }
    return words;
}

}  // namespace zilmarin
