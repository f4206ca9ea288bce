#include "analysis/language/model_builder.h"

#include "analysis/language/long_contexts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace zilmarin::analysis {

namespace {

constexpr std::size_t kHeldOutEvery = 20;
constexpr std::size_t kCalibrationPiece = 100;
// Orders 5 and 6 of the longer contexts.
constexpr std::size_t kLettersOnlyLongOrders = 2;

// Appends a document's classes, white space runs as one space, and one space
// after it; or, letters only, its letters alone, and after them a mark and a
// space. A letters-only text has neither, but the model thus learns how a text
// begins after the end of another, which is how a stencil's readings are
// weighed (a message starts as a sentence does): without it the four cyclic
// orders of a block's chunks differ only at their joins.
void AppendDocument(Language language, Writing writing, std::u16string_view text,
                    std::vector<SymbolClass>& stream) {
    if (writing == Writing::kLettersOnly) {
        const std::size_t before = stream.size();
        for (const char16_t unit : text) {
            const SymbolClass symbol = ClassOf(language, unit);
            if (symbol != kSpaceClass && symbol <= LetterCount(language)) {
                stream.push_back(symbol);
            }
        }
        if (stream.size() > before) {
            stream.push_back(PunctuationClass(language));
            stream.push_back(kSpaceClass);
        }
        return;
    }
    for (const char16_t unit : text) {
        const SymbolClass symbol = ClassOf(language, unit);
        if (symbol == kSpaceClass && !stream.empty() && stream.back() == kSpaceClass) {
            continue;
        }
        stream.push_back(symbol);
    }
    if (!stream.empty() && stream.back() != kSpaceClass) {
        stream.push_back(kSpaceClass);
    }
}

// Witten-Bell: P(w | h) = (c(h w) + T(h) P(w | h')) / (c(h) + T(h)), with T(h)
// the number of distinct symbols seen after h and h' the context one shorter.
void Interpolate(std::size_t contexts, std::size_t classes,
                 const std::vector<std::uint32_t>& counts, const std::vector<double>& lower,
                 std::size_t lower_contexts, std::vector<double>& out) {
    out.assign(contexts * classes, 0.0);
    for (std::size_t context = 0; context < contexts; ++context) {
        const std::uint32_t* row = &counts[context * classes];
        double total = 0;
        double types = 0;
        for (std::size_t w = 0; w < classes; ++w) {
            total += row[w];
            types += row[w] != 0 ? 1 : 0;
        }
        const double* fallback = &lower[(context % lower_contexts) * classes];
        for (std::size_t w = 0; w < classes; ++w) {
            out[context * classes + w] =
                total == 0 ? fallback[w] : (row[w] + types * fallback[w]) / (total + types);
        }
    }
}

std::uint64_t NextRandom(std::uint64_t& state) {
    // splitmix64: the same shuffles on every platform.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

void MeanAndSpread(const std::vector<double>& values, double* mean, double* spread) {
    if (values.empty()) {
        *mean = 0;
        *spread = 0;
        return;
    }
    const double n = static_cast<double>(values.size());
    *mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
    double squares = 0;
    for (const double value : values) {
        squares += (value - *mean) * (value - *mean);
    }
    *spread = std::sqrt(squares / n);
}

ModelCalibration Calibrate(const LanguageModel& model, const std::vector<SymbolClass>& held_out) {
    std::vector<double> plain;
    std::vector<double> shuffled;
    std::uint64_t state = 20240601;
    for (std::size_t start = 0; start + kCalibrationPiece <= held_out.size();
         start += kCalibrationPiece) {
        std::vector<SymbolClass> piece(
            held_out.begin() + static_cast<std::ptrdiff_t>(start),
            held_out.begin() + static_cast<std::ptrdiff_t>(start + kCalibrationPiece));
        plain.push_back(model.ScorePerCharacter(piece));
        for (std::size_t i = piece.size() - 1; i > 0; --i) {
            std::swap(piece[i], piece[NextRandom(state) % (i + 1)]);
        }
        shuffled.push_back(model.ScorePerCharacter(piece));
    }
    ModelCalibration calibration;
    MeanAndSpread(plain, &calibration.language_mean, &calibration.language_spread);
    MeanAndSpread(shuffled, &calibration.shuffled_mean, &calibration.shuffled_spread);
    return calibration;
}

}  // namespace

std::vector<std::u16string> SplitFortunes(std::u16string_view file_text) {
    std::vector<std::u16string> documents;
    std::u16string current;
    std::size_t line_start = 0;
    while (line_start < file_text.size()) {
        std::size_t line_end = file_text.find(u'\n', line_start);
        if (line_end == std::u16string_view::npos) {
            line_end = file_text.size();
        }
        std::u16string_view line = file_text.substr(line_start, line_end - line_start);
        if (!line.empty() && line.back() == u'\r') {
            line.remove_suffix(1);
        }
        if (line == u"%") {
            if (!current.empty()) {
                documents.push_back(std::move(current));
            }
            current.clear();
        } else {
            current.append(line);
            current.push_back(u'\n');
        }
        line_start = line_end + 1;
    }
    if (!current.empty()) {
        documents.push_back(std::move(current));
    }
    return documents;
}

std::vector<std::u16string> ProseParagraphs(Language language, std::u16string_view file_text) {
    std::vector<std::u16string> paragraphs;
    std::u16string current;
    const auto keep_current = [&] {
        std::size_t latin = 0;
        std::size_t cyrillic = 0;
        std::size_t spaces = 0;
        bool accented = false;
        for (const char16_t unit : current) {
            const bool is_latin = IsLatinLetter(unit);
            latin += is_latin ? 1 : 0;
            cyrillic += IsCyrillicLetter(unit) ? 1 : 0;
            spaces += unit == u' ' || unit == u'\n' ? 1 : 0;
            accented = accented || (is_latin && unit >= 0x80);
        }
        // Written in the language: French has its accents, which no paragraph
        // left in English holds; Russian text may name a command or an option,
        // but a paragraph of them is no Russian prose.
        const bool in_language =
            language == Language::kRussian ? cyrillic > 0 && latin * 10 <= cyrillic : accented;
        // Nine tenths letters and spaces: the punctuation of prose, no more.
        if (in_language && (latin + cyrillic + spaces) * 10 >= current.size() * 9) {
            paragraphs.push_back(std::move(current));
        }
        current.clear();
    };
    std::size_t line_start = 0;
    while (line_start < file_text.size()) {
        std::size_t line_end = file_text.find(u'\n', line_start);
        if (line_end == std::u16string_view::npos) {
            line_end = file_text.size();
        }
        std::u16string_view line = file_text.substr(line_start, line_end - line_start);
        if (line.find_first_not_of(u" \t\r") == std::u16string_view::npos) {
            keep_current();
        } else {
            current.append(line);
            current.push_back(u'\n');
        }
        line_start = line_end + 1;
    }
    keep_current();
    return paragraphs;
}

LanguageModel BuildModel(Language language, const std::vector<std::u16string>& documents,
                         Writing writing) {
    std::vector<SymbolClass> training;
    std::vector<SymbolClass> held_out;
    for (std::size_t i = 0; i < documents.size(); ++i) {
        AppendDocument(language, writing, documents[i],
                       i % kHeldOutEvery == kHeldOutEvery - 1 ? held_out : training);
    }

    const std::size_t c = static_cast<std::size_t>(ClassCount(language));
    std::vector<std::uint32_t> unigrams(c), bigrams(c * c), trigrams(c * c * c),
        quadgrams(c * c * c * c);
    for (std::size_t i = 0; i < training.size(); ++i) {
        const std::size_t d = training[i];
        ++unigrams[d];
        if (i >= 1) {
            ++bigrams[training[i - 1] * c + d];
        }
        if (i >= 2) {
            ++trigrams[(training[i - 2] * c + training[i - 1]) * c + d];
        }
        if (i >= 3) {
            ++quadgrams[((training[i - 3] * c + training[i - 2]) * c + training[i - 1]) * c + d];
        }
    }

    const double total = static_cast<double>(training.size());
    std::vector<double> p1(c);
    for (std::size_t w = 0; w < c; ++w) {
        p1[w] = (unigrams[w] + 1.0) / (total + static_cast<double>(c));
    }
    std::vector<double> p2, p3, p4;
    Interpolate(c, c, bigrams, p1, 1, p2);
    Interpolate(c * c, c, trigrams, p2, c, p3);
    Interpolate(c * c * c, c, quadgrams, p3, c * c, p4);

    const auto to_units = [](const std::vector<double>& probabilities) {
        std::vector<std::int16_t> units(probabilities.size());
        for (std::size_t i = 0; i < probabilities.size(); ++i) {
            const double value =
                std::round(std::log(probabilities[i]) * LanguageModel::kUnitsPerNat);
            units[i] = static_cast<std::int16_t>(std::clamp(value, -32000.0, 0.0));
        }
        return units;
    };
    std::vector<std::int16_t> shorter = to_units(p1);
    for (const std::vector<double>* order : {&p2, &p3}) {
        const std::vector<std::int16_t> units = to_units(*order);
        shorter.insert(shorter.end(), units.begin(), units.end());
    }
    std::vector<std::int16_t> table = to_units(p4);
    const LanguageModel uncalibrated(language, writing, table, shorter, {}, {}, training.size());
    const ModelCalibration calibration = Calibrate(uncalibrated, held_out);
    LongContextTables long_contexts = BuildLongContexts(training, static_cast<int>(c), p4);
    // A letters-only model is each language's second: its longest contexts, the
    // largest of its tables, are left out to keep the installed models small;
    // up to five letters of context still weigh a stencil's readings.
    if (writing == Writing::kLettersOnly && long_contexts.orders.size() > kLettersOnlyLongOrders) {
        long_contexts.orders.resize(kLettersOnlyLongOrders);
    }
    LanguageModel calibrated(language, writing, std::move(table), std::move(shorter),
                             std::move(long_contexts), calibration, training.size());
    return calibrated;
}

}  // namespace zilmarin::analysis
