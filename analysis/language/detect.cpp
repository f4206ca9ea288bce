#include "analysis/language/detect.h"

#include <algorithm>

#include "analysis/language/filler.h"
#include "grille/blocks.h"
#include "grille/key_size.h"
#include "grille/marks.h"

namespace zilmarin::analysis {

namespace {

// Letters of the minority script from which it is worth a try of its own.
constexpr std::size_t kLettersWorthATry = 16;

struct ScriptCounts {
    std::size_t cyrillic = 0;
    std::size_t latin = 0;
    std::size_t digits = 0;
    std::size_t fillable_cyrillic = 0;  // letters this program's Cyrillic fill also writes
    std::size_t fillable_latin = 0;     // letters its Latin fill also writes
};

ScriptCounts CountScripts(std::u16string_view text) {
    ScriptCounts counts;
    for (const char16_t unit : text) {
        const bool cyrillic = IsCyrillicLetter(unit);
        counts.cyrillic += cyrillic ? 1 : 0;
        counts.latin += IsLatinLetter(unit) ? 1 : 0;
        counts.digits += unit >= u'0' && unit <= u'9' ? 1 : 0;
        counts.fillable_cyrillic +=
            cyrillic && kFillerAlphabet.find(unit) != std::u16string_view::npos ? 1 : 0;
        counts.fillable_latin += unit >= u'a' && unit <= u'z' ? 1 : 0;
    }
    return counts;
}

// The Cyrillic letters that tell of a Russian message. This program fills a
// short message from kFillerAlphabet, 29 Cyrillic letters to 10 digits, so the
// fill's digits say about how many of the Cyrillic letters it may have written:
// those are no sign of the message's language, and would put a Latin message
// amid the fill under Russian first.
double MessageCyrillic(const ScriptCounts& counts) {
    const double fill_letters = std::min(static_cast<double>(counts.fillable_cyrillic),
                                         static_cast<double>(counts.digits) * 29.0 / 10.0);
    return static_cast<double>(counts.cyrillic) - fill_letters;
}

// The same of the Latin letters, when the fill is the English interface's:
// 26 Latin letters to 10 digits.
double MessageLatin(const ScriptCounts& counts) {
    const double fill_letters = std::min(static_cast<double>(counts.fillable_latin),
                                         static_cast<double>(counts.digits) * 26.0 / 10.0);
    return static_cast<double>(counts.latin) - fill_letters;
}

}  // namespace

Language DetectLanguage(std::u16string_view text) {
    return CandidateLanguages(text).front();
}

std::optional<Language> MarkedLatinLanguage(std::u16string_view text) {
    std::size_t latin = 0;
    std::size_t german = 0;
    std::size_t french = 0;
    for (const char16_t unit : text) {
        if (!IsLatinLetter(unit)) {
            continue;
        }
        ++latin;
        // Lowered: the capitals of Latin-1 lie 0x20 below their small letters.
        const char16_t lower =
            unit >= u'\u00C0' && unit <= u'\u00DE' ? static_cast<char16_t>(unit + 0x20) : unit;
        if (std::u16string_view(u"äöüß\u1E9E").find(lower) != std::u16string_view::npos) {
            ++german;
        } else if (std::u16string_view(u"éèêëàâçîïôûùœŒÿŸ").find(lower) !=
                   std::u16string_view::npos) {
            ++french;
        }
    }
    const std::size_t marks = std::max(german, french);
    if (german == french || marks < 2 || marks * 200 < latin) {
        return std::nullopt;
    }
    return german > french ? Language::kGerman : Language::kFrench;
}

std::vector<Language> CandidateLanguages(std::u16string_view text) {
    const ScriptCounts counts = CountScripts(text);
    std::vector<Language> latin;
    const std::optional<Language> marked = MarkedLatinLanguage(text);
    if (marked) {
        latin.push_back(*marked);
    }
    for (const Language language : kLatinLanguages) {
        if (language != marked) {
            latin.push_back(language);
        }
    }
    std::vector<Language> languages;
    const bool latin_fill = ProgramFillAlphabet(text) == kLatinFillerAlphabet;
    const double message_latin =
        latin_fill ? MessageLatin(counts) : static_cast<double>(counts.latin);
    const double message_cyrillic =
        latin_fill ? static_cast<double>(counts.cyrillic) : MessageCyrillic(counts);
    if (message_latin > message_cyrillic) {
        languages = latin;
        if (counts.cyrillic >= kLettersWorthATry) {
            languages.push_back(Language::kRussian);
        }
        return languages;
    }
    languages.push_back(Language::kRussian);
    if (counts.latin >= kLettersWorthATry) {
        languages.insert(languages.end(), latin.begin(), latin.end());
    }
    return languages;
}

bool LooksLettersOnly(std::u16string_view text) {
    std::size_t others = 0;
    for (const char16_t unit : text) {
        // White space and "_" are the space class of every language.
        if (ClassOf(Language::kRussian, unit) == kSpaceClass) {
            return false;
        }
        others += IsCyrillicLetter(unit) || IsLatinLetter(unit) ? 0 : 1;
    }
    return !text.empty() && others * 50 <= text.size();
}

std::optional<int> SizeForCryptogramLength(std::size_t length) {
    for (int size = kMaxGrilleSize; size >= kMinGrilleSize; --size) {
        if (length > 0 && length % BlockLength(size) == 0) {
            return size;
        }
    }
    return std::nullopt;
}

}  // namespace zilmarin::analysis
