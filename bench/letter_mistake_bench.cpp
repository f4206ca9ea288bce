// Cryptograms a letter or two short or over, as people copy them: how many
// are read, how many have their mistake named, how many are called sure while
// wrong, and how long a verdict takes beside the same block without the
// mistake. The set is made by bench/letter_mistakes.py (its own reference of
// the cipher, its own held-out prose):
//
//     bench/letter_mistakes.py > set.tsv
//     build/default/bench/letter_mistake_bench set.tsv [--seconds 60] [--threads 4] [--count 12]
//
// "Read": the text holds 95 % of the block's characters in order (the longest
// common subsequence). "Named": the mistake's kind, and a place where mending
// it gives back the faultless cryptogram (where a letter was doubled, either
// copy). Each line of the table is one language and N; the solve is the
// product's, the language and the grille not told.
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/search/letter_mistakes.h"
#include "analysis/solve.h"

namespace {

using namespace zilmarin;
using namespace zilmarin::analysis;

struct Case {
    std::string language;
    int size = 0;
    std::string kind;
    std::size_t place = 0;
    std::u16string block, faultless, mistaken;
};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) {
        fields.push_back(field);
    }
    return fields;
}

std::size_t CommonInOrder(std::u16string_view a, std::u16string_view b) {
    std::vector<std::size_t> row(b.size() + 1, 0);
    for (const char16_t x : a) {
        std::size_t diagonal = 0;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = x == b[j - 1] ? diagonal + 1 : std::max(row[j], row[j - 1]);
            diagonal = above;
        }
    }
    return row[b.size()];
}

bool Reads(const SolveResult& result, const std::u16string& block) {
    return 20 * CommonInOrder(result.text, block) >= 19 * block.size();
}

bool Named(const SolveResult& result, const Case& c) {
    if (!result.mistake) {
        return false;
    }
    const WritingMistake& mistake = *result.mistake;
    const bool missing = mistake.kind == WritingMistake::Kind::kLetterMissing;
    const bool two = c.kind.ends_with('2');
    if (missing != c.kind.starts_with("missing") || two != mistake.second_place.has_value() ||
        (!missing && mistake.kind != WritingMistake::Kind::kLetterExtra)) {
        return false;
    }
    // The places as Repaired takes them: a second mark's cell comes after the first.
    MistakePlaces places{mistake.place};
    if (two) {
        places.push_back(*mistake.second_place + (missing ? 1 : 0));
    }
    const int off = (missing ? -1 : +1) * static_cast<int>(places.size());
    std::u16string mended = Repaired(c.mistaken, off, places);
    for (const std::size_t place : places) {
        if (missing && place < mended.size() && place < c.faultless.size()) {
            mended[place] = c.faultless[place];
        }
    }
    return mended == c.faultless;
}

struct Cell {
    int count = 0, read = 0, named = 0, sure_wrong = 0, faultless_read = 0,
        faultless_sure_wrong = 0;
    std::vector<double> seconds, faultless_seconds;
};

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

SolveResult SolveOnce(const std::u16string& cryptogram, double seconds, int threads) {
    SolveRequest request;
    request.cryptogram = cryptogram;
    request.seconds = seconds;
    request.threads = threads;
    SolveReport report = Solve(std::move(request));
    return report.result.value_or(SolveResult{});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: letter_mistake_bench SET.tsv [--seconds S] [--threads T] "
                     "[--count K]\n");
        return 64;
    }
    double seconds = 60;
    int threads = 4;
    int count = 12;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seconds") {
            seconds = std::stod(argv[i + 1]);
        } else if (option == "--threads") {
            threads = std::stoi(argv[i + 1]);
        } else if (option == "--count") {
            count = std::stoi(argv[i + 1]);
        }
    }
    std::ifstream file(argv[1]);
    std::map<std::tuple<std::string, int, bool>, Cell> cells;
    std::string line;
    while (std::getline(file, line)) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() != 7) {
            continue;
        }
        Case c{fields[0],
               std::stoi(fields[1]),
               fields[2],
               std::stoul(fields[3]),  // the first place, where there are two
               utf8::utf8to16(fields[4]),
               utf8::utf8to16(fields[5]),
               utf8::utf8to16(fields[6])};
        Cell& cell = cells[{c.language, c.size, c.kind.ends_with('2')}];
        if (cell.count >= count) {
            continue;
        }
        ++cell.count;
        const SolveResult plain = SolveOnce(c.faultless, seconds, threads);
        const SolveResult result = SolveOnce(c.mistaken, seconds, threads);
        const bool read = Reads(result, c.block);
        const bool named = Named(result, c);
        cell.read += read;
        cell.named += named;
        cell.sure_wrong += !read && Convincing(result);
        cell.faultless_read += Reads(plain, c.block);
        cell.faultless_sure_wrong += !Reads(plain, c.block) && Convincing(plain);
        cell.seconds.push_back(result.seconds);
        cell.faultless_seconds.push_back(plain.seconds);
        std::fprintf(
            stderr, "%s N=%d %s at %zu: %s%s, confidence %.2f, %.2f s (faultless %.2f s)\n",
            c.language.c_str(), c.size, c.kind.c_str(), c.place, read ? "read" : "NOT READ",
            named ? ", named" : "", result.confidence, result.seconds, plain.seconds);
    }
    std::printf(
        "| language | N | letters | read | named | sure and wrong | faultless read | faultless "
        "sure and wrong | median | faultless median | × |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& [key, cell] : cells) {
        const double median = Median(cell.seconds);
        const double faultless = Median(cell.faultless_seconds);
        std::printf("| %s | %d | %d | %d of %d | %d | %d | %d | %d | %.2f s | %.2f s | %.1f |\n",
                    std::get<0>(key).c_str(), std::get<1>(key), std::get<2>(key) ? 2 : 1, cell.read,
                    cell.count, cell.named, cell.sure_wrong, cell.faultless_read,
                    cell.faultless_sure_wrong, median, faultless,
                    faultless > 0 ? median / faultless : 0);
    }
    return 0;
}
