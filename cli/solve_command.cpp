// solve: ciphertext-only cryptanalysis on the command line.
#include "cli/solve_command.h"

#include <sysexits.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>
#include <vector>

#include "analysis/solve.h"
#include "cli/messages.h"
#include "cli/solve_json.h"
#include "cli/text_input.h"
#include "cli/translation.h"
#include "common/input_bounds.h"
#include "common/solve_words.h"
#include "common/utf8.h"

namespace zilmarin::cli {

namespace {

constexpr std::size_t kProgressTextLength = 40;

// One line on the terminal, rewritten in place: the time, the best score and
// the start of the best text, its control characters shown by their codes.
void ShowProgress(const analysis::SolveProgress& progress, double limit) {
    std::u16string start = progress.text.substr(0, kProgressTextLength);
    if (!start.empty() && start.back() >= 0xD800 && start.back() <= 0xDBFF) {
        start.pop_back();
    }
    if (progress.text.size() > start.size()) {
        start += u'…';
    }
    const InterfaceLanguage language = ChosenLanguage();
    std::cerr << "\r\x1b[K" << Words(ProgressLine(progress.seconds, limit), language) << "  "
              << Format(Tr("%1 нат/знак"),
                        {DecimalWords(progress.score_per_character, 3, language)})
              << "  " << ShownText(start) << std::flush;
}

void ClearProgress() {
    std::cerr << "\r\x1b[K" << std::flush;
}

void AppendLine(std::u16string_view text, std::string& output) {
    AppendUtf8(text, output);
    // A text ending in CR gets CR LF, so that a reader does not take the CR for
    // part of the break.
    output += text.ends_with(u'\r') ? "\r\n" : "\n";
}

std::string KnownCellsRefusal(const analysis::KnownCellsProblem& problem) {
    using Kind = analysis::KnownCellsProblem::Kind;
    std::string cells;
    for (const auto& [row, column] : problem.orbit_cells) {
        cells += (cells.empty() ? "" : ", ") + std::string("(") + std::to_string(row) + ", " +
                 std::to_string(column) + ")";
    }
    switch (problem.kind) {
        case Kind::kBadCharacter:
            return Format(Tr("--known: на месте %1 не 1, 0 и не ?"),
                          {std::to_string(problem.position)});
        case Kind::kWrongCount:
            return Format(Tr("--known: клеток %1, а нужно 4N² при N от 2 до 15 (16, 36, 64, …, "
                             "900)"),
                          {std::to_string(problem.cells)});
        case Kind::kTwoHoles:
            return Format(Tr("--known: две известные дырки в одной четвёрке клеток %1 — поворотом "
                             "их не совместить"),
                          {cells});
        case Kind::kNoHoleLeft:
            return Format(Tr("--known: все клетки четвёрки %1 закрыты — её отверстию негде "
                             "быть"),
                          {cells});
    }
    return {};
}

std::string KnownCellsMismatch(const analysis::SolveRefusal& refusal) {
    const std::size_t block = 4 * static_cast<std::size_t>(refusal.known_size) *
                              static_cast<std::size_t>(refusal.known_size);
    return Format(Tr("--known: трафарет N = %1, а длина криптограммы (%2) не кратна его блоку %3"),
                  {std::to_string(refusal.known_size), std::to_string(refusal.length),
                   std::to_string(block)});
}

// A refusal as the window words it, its two parts on one line.
std::string RefusalWords(const analysis::SolveRefusal& refusal) {
    if (refusal.kind == analysis::SolveRefusal::Kind::kKnownCells) {
        return KnownCellsRefusal(refusal.known);
    }
    if (refusal.kind == analysis::SolveRefusal::Kind::kKnownCellsMismatch) {
        return KnownCellsMismatch(refusal);
    }
    std::string words = Words(*RefusalLine(refusal), ChosenLanguage());
    std::replace(words.begin(), words.end(), '\r', ' ');
    return words;
}

int RefusalCode(const analysis::SolveRefusal& refusal) {
    return refusal.kind == analysis::SolveRefusal::Kind::kModelMissing ? EX_OSFILE : EX_DATAERR;
}

}  // namespace

Outcome SolveCryptogram(const SolveCommandOptions& options) {
    // --seconds bounds the whole command: what reading and preparing took is
    // taken off the search's time.
    const auto start = std::chrono::steady_clock::now();
    TextInput input = ReadTextInput(options.input, kSolveInputBound);
    if (!input.ok()) {
        return input.outcome;
    }
    if (options.groups) {
        input.text = WithoutWhiteSpace(std::move(input.text));
    }
    if (input.text.empty()) {
        return Refusal(EX_DATAERR, messages::EmptyCryptogram());
    }
    analysis::SolveRequest request;
    request.cryptogram = std::move(input.text);
    if (options.language != "auto") {
        request.language = analysis::LanguageFromCode(options.language).value();
    }
    request.grilles = options.variants == "auto" ? analysis::GrilleChoice::kEveryFitting
                                                 : analysis::GrilleChoice::kWindowOnly;
    request.seconds = options.seconds;
    request.seed = options.seed;
    request.give_up_when_nothing_reads = !options.keep_searching;
    request.known_cells = DecodeUtf8(options.known).text;
    for (const std::string& word : options.cribs) {
        request.known_words.push_back(DecodeUtf8(word).text);
    }
    request.known_start = DecodeUtf8(options.starts_with).text;
    analysis::SolvePreparation preparation = analysis::PrepareSolve(std::move(request));
    if (!preparation.ready) {
        return Refusal(RefusalCode(*preparation.refusal), RefusalWords(*preparation.refusal));
    }
    analysis::PreparedSolve& prepared = *preparation.ready;
    if (options.seconds > 0) {
        const double spent =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Never 0, which would mean no limit at all.
        prepared.options.seconds = std::max(options.seconds - spent, 0.001);
    }
    // Said before the search, which may take its whole time on such a message.
    if (prepared.short_message) {
        std::cerr << "zilmarin-cli: "
                  << Words(ShortMessageLine(*prepared.short_message), ChosenLanguage())
                  << std::endl;
    }
    const bool show_progress = isatty(STDERR_FILENO) == 1;
    analysis::ProgressCallback progress;
    if (show_progress) {
        progress = [limit = options.seconds](const analysis::SolveProgress& report) {
            ShowProgress(report, limit);
        };
    }
    analysis::SolveReport report = analysis::RunSolve(prepared, {}, progress);
    if (show_progress) {
        ClearProgress();
    }
    if (!report.result) {
        return Refusal(RefusalCode(*report.refusal), RefusalWords(*report.refusal));
    }
    const analysis::SolveResult& result = *report.result;
    Outcome outcome;
    outcome.messages = Words(VerdictLines(result, prepared.short_message), ChosenLanguage());
    if (options.json) {
        outcome.output = SolveResultJson(result);
    } else {
        AppendLine(result.key, outcome.output);
        AppendLine(result.text, outcome.output);
    }
    return outcome;
}

}  // namespace zilmarin::cli
