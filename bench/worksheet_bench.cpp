// How long a class's worksheets take: a set of 60 students at N = 8 made, laid
// out and written as PDF, each stage timed over five runs (median and worst).
// Usage: QT_QPA_PLATFORM=offscreen worksheet_bench [KIND]
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/classroom/exercise_set.h"
#include "common/classroom/set_file.h"
#include "common/paper/worksheet_pages.h"
#include "window/classroom/worksheet_output.h"

namespace {
using Clock = std::chrono::steady_clock;

// Takes its own copy to sort, leaving the caller's order alone. Five runs give index 2, the third
// smallest, as the median; the list must not be empty.
void Report(const char* stage, std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    std::printf("%-28s median %7.3f s   worst %7.3f s\n", stage, seconds[seconds.size() / 2],
                seconds.back());
}

// Runs the work once on a clock that is not adjusted; results leave through what the lambda
// captures.
double Timed(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}
}  // namespace

int main(int argc, char* argv[]) {
    // Qt needs the application object before fonts and text layout can be used.
    QGuiApplication application(argc, argv);
    using namespace zilmarin;
    const auto kind = classroom::KindOfWord(argc > 1 ? argv[1] : "decrypt");
    if (!kind) {
        std::fprintf(stderr, "usage: %s [decrypt|encrypt|break]\n", argv[0]);
        return 2;
    }
    const classroom::SetRequest request{*kind, 8,   60, classroom::SentenceSource::kBuiltInRussian,
                                        {},    2027};
    constexpr int kRuns = 5;
    std::vector<double> making, laying_out, writing, whole;
    std::size_t pages = 0;
    qsizetype bytes = 0;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<classroom::Exercise> set;
        // If MakeSet returns its other alternative, std::get throws and the bench ends instead of
        // timing a failure.
        making.push_back(
            Timed([&] { set = std::get<std::vector<classroom::Exercise>>(MakeSet(request)); }));
        laying_out.push_back(
            Timed([&] { pages = paper::WorksheetPages(set, InterfaceLanguage::kRussian).size(); }));
        // Given the set and not the pages, so this stage lays them out again; adding the three
        // stages up would count the layout twice.
        writing.push_back(Timed([&] { bytes = WorksheetPdf(set).size(); }));
        // Makes the set afresh, so this corresponds to the first and third stages together.
        whole.push_back(Timed([&] {
            const auto again = std::get<std::vector<classroom::Exercise>>(MakeSet(request));
            bytes = WorksheetPdf(again).size();
        }));
    }
    // Students and N are written out here and must match the request above. Pages and bytes are
    // those of the last run.
    std::printf("60 students, N = 8, %s: %zu pages, PDF of %lld bytes\n",
                std::string(classroom::KindWord(*kind)).c_str(), pages,
                static_cast<long long>(bytes));
    Report("set made", making);
    Report("pages laid out", laying_out);
    Report("PDF written (with layout)", writing);
    Report("set and PDF, in all", whole);
    return 0;
}
