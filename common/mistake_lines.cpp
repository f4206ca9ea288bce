// The verdict's line on a mistake in writing the cryptogram, and on a text
// that reads in some positions of the stencil only.
#include <algorithm>

#include "common/solve_words.h"

namespace zilmarin {

namespace {

using analysis::SolveResult;
using analysis::WritingMistake;

long long FromOne(long long value) {
    return value + 1;
}

// Passes k and k + 1 swapped, the others in place: the stencil turned the
// wrong way before position k + 1 (counted from 1) and back after it.
std::optional<int> WrongTurnBefore(const WritingMistake& mistake) {
    // Only k = 1 and k = 2 are tried, so a swap of the first two passes is not taken for a wrong
    // turn. Positions {0, 2, 1, 3} match k = 1 and give 2, {0, 1, 3, 2} give 3, and {1, 0, 2, 3}
    // give nothing.
    for (int k = 1; k + 1 < 4; ++k) {
        bool swapped = true;
        for (int pass = 0; pass < 4; ++pass) {
            const int expected = pass == k ? k + 1 : pass == k + 1 ? k : pass;
            swapped = swapped && mistake.positions[static_cast<std::size_t>(pass)] == expected;
        }
        if (swapped) {
            return k + 1;
        }
    }
    return std::nullopt;
}

Phrase InLanguage(analysis::Language language) {
    switch (language) {
        case analysis::Language::kRussian:
            return Phrase::kInRussian;
        case analysis::Language::kEnglish:
            return Phrase::kInEnglish;
        case analysis::Language::kGerman:
            return Phrase::kInGerman;
        case analysis::Language::kFrench:
            return Phrase::kInFrench;
    }
    // Reached only by a value outside the cases above. With no default in the switch, a compiler
    // can warn when a language is added and not handled.
    return Phrase::kInRussian;
}

}  // namespace

std::optional<SolveLine> MistakeBlockLine(const SolveResult& result) {
    // With a single block there is nothing to tell apart, so a mistake alone does not bring this
    // line.
    if (!result.mistake || result.blocks <= 1) {
        return std::nullopt;
    }
    return SolveLine{Phrase::kMistakeInBlock,
                     {FromOne(result.mistake->block), static_cast<long long>(result.blocks)}};
}

std::optional<SolveLine> MistakeLine(const SolveResult& result) {
    // This goes first: when positions_reading is set, the mistake is not looked at.
    if (result.positions_reading) {
        // The positions that read, then those that do not, then the language.
        std::vector<long long> order;
        // Two sweeps in rising order put every position in exactly once, so order ends with four
        // entries. Flags {true, false, true, false} give 1, 3, 2, 4.
        for (const bool reads : {true, false}) {
            for (std::size_t i = 0; i < 4; ++i) {
                if ((*result.positions_reading)[i] == reads) {
                    order.push_back(static_cast<long long>(i) + 1);
                }
            }
        }
        const auto reading =
            std::count(result.positions_reading->begin(), result.positions_reading->end(), true);
        // The count picks the phrase, because the four numbers alone do not show where the
        // positions that read end.
        const Phrase phrase = reading == 1   ? Phrase::kPositionReadsOne
                              : reading == 2 ? Phrase::kPositionsReadTwo
                                             : Phrase::kPositionsReadThree;
        return SolveLine{phrase,
                         {order[0], order[1], order[2], order[3], InLanguage(result.language)}};
    }
    if (!result.mistake) {
        return std::nullopt;
    }
    const WritingMistake& mistake = *result.mistake;
    const auto position = [&](std::size_t pass) -> PhraseValue {
        return FromOne(mistake.positions[pass]);
    };
    using Kind = WritingMistake::Kind;
    switch (mistake.kind) {
        case Kind::kPassesOutOfOrder:
            // The wrong turn is the more exact account, so it is tried before the general line.
            if (const std::optional<int> before = WrongTurnBefore(mistake)) {
                return SolveLine{Phrase::kMistakeWrongTurn,
                                 {static_cast<long long>(*before), position(0), position(1),
                                  position(2), position(3)}};
            }
            return SolveLine{Phrase::kMistakePassesOutOfOrder,
                             {position(0), position(1), position(2), position(3)}};
        case Kind::kPassInPreviousOrder:
            // The pass is held from 0, so as it stands it is already the number, counted from 1,
            // of the pass before: 2 gives 3 and 2.
            return SolveLine{Phrase::kMistakePassInPreviousOrder,
                             {FromOne(mistake.pass), static_cast<long long>(mistake.pass)}};
        case Kind::kRowTwice:
            // Row 1 is shown as rows 2 and 3, the row itself and the next one.
            return SolveLine{Phrase::kMistakeRowTwice,
                             {FromOne(mistake.row), FromOne(mistake.row + 1),
                              static_cast<long long>(mistake.cells.size())}};
        case Kind::kRowLeftOut:
            return SolveLine{Phrase::kMistakeRowLeftOut,
                             {FromOne(mistake.row), static_cast<long long>(mistake.cells.size())}};
        case Kind::kNeighboursSwapped:
            return SolveLine{Phrase::kMistakeNeighboursSwapped,
                             {FromOne(static_cast<long long>(mistake.place)),
                              FromOne(static_cast<long long>(mistake.place) + 1)}};
        // Letters left out or extra also end here: AppendMistakeLines words those.
        default:
            return std::nullopt;
    }
}

}  // namespace zilmarin
