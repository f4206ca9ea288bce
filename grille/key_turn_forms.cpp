#include "grille/key_turn_forms.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "grille/key_format.h"

namespace zilmarin {

namespace {
using Fault = KeyFormProblem::Fault;

// The position (1 to 4) in which the stencil, turned in `turn`, opens the
// cell, or 0 for none: the stencil turned p times covers a cell exactly when
// the stencil as laid covers the cell turned back p times.
int OpenedIn(const Stencil& stencil, CellPosition cell, TurnDirection turn) {
    if (HasCentre(stencil.side) && cell == CentreOf(stencil.side)) {
        return 0;
    }
    const TurnDirection back = Opposite(turn);
    CellPosition laid = cell;
    for (int position = 1; position <= 4; ++position) {
        if (stencil.IsHole(laid)) {
            return position;
        }
        laid = TurnedCell(laid, stencil.side, back);
    }
    return 0;
}

KeyFormReading Refused(KeyForm form, KeyFormProblem problem) {
    problem.form = form;
    return {std::nullopt, form, std::move(problem), std::nullopt};
}

// Turns: the 1s are the holes; every other digit must be where the stencil
// opens that cell, turned one way or the other. Refused with the first wrong
// cell, and in `cells` how many are wrong the way fewer are.
KeyFormReading ReadTurns(const std::vector<int>& digits, int side) {
    Stencil stencil{side, {}};
    for (const int digit : digits) {
        stencil.holes.push_back(digit == 1 ? 1 : 0);
    }
    std::size_t fewest_wrong = digits.size() + 1;
    std::size_t first_wrong = 0;
    for (const TurnDirection turn : {TurnDirection::kClockwise, TurnDirection::kCounterClockwise}) {
        std::size_t wrong = 0;
        std::size_t first = 0;
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const std::size_t index = CellIndex({column, row}, side);
                if (OpenedIn(stencil, {column, row}, turn) != digits[index]) {
                    first = wrong == 0 ? index : first;
                    ++wrong;
                }
            }
        }
        if (wrong == 0) {
            KeyFormReading reading{std::move(stencil), KeyForm::kTurns, {}, turn};
            return reading;
        }
        if (wrong < fewest_wrong) {
            fewest_wrong = wrong;
            first_wrong = first;
        }
    }
    KeyFormProblem problem;
    problem.fault = Fault::kTurnsDisagree;
    problem.position = first_wrong + 1;
    problem.cells = fewest_wrong;
    problem.side = side;
    return Refused(KeyForm::kTurns, problem);
}

KeyFormReading ReadQuarters(const std::vector<int>& digits, int side) {
    std::vector<std::uint8_t> turns;
    turns.reserve(digits.size());
    for (std::size_t orbit = 0; orbit < digits.size(); ++orbit) {
        if (digits[orbit] < 1 || digits[orbit] > 4) {
            KeyFormProblem problem;
            problem.fault = Fault::kBadCharacter;
            problem.character = static_cast<char32_t>(U'0' + digits[orbit]);
            problem.position = orbit + 1;
            return Refused(KeyForm::kQuarters, problem);
        }
        turns.push_back(static_cast<std::uint8_t>(digits[orbit] - 1));
    }
    return {StencilFromTurns(side, turns), KeyForm::kQuarters, {}, std::nullopt};
}

// A digit typed wrong in turns puts at most this many cells out of place: a 1
// typed for another digit adds a hole, which opens the cells of its orbit again.
constexpr std::size_t kCellsASlipMakesWrong = 4;

// The side whose board has `count` cells, or whose quarter has; 0 for none.
int SideOfTurns(std::size_t count, int side) {
    // Sides from 3 when the side is not asked: four digits are a quarter.
    for (int candidate = side == 0 ? 3 : kMinGrilleSide; candidate <= kMaxGrilleSide; ++candidate) {
        if ((side == 0 || side == candidate) &&
            count == static_cast<std::size_t>(candidate) * static_cast<std::size_t>(candidate)) {
            return candidate;
        }
    }
    return 0;
}
int SideOfQuarters(std::size_t count, int side) {
    // Sides from 4 when the side is not asked: a digit or two is a list.
    for (int candidate = side == 0 ? 4 : kMinGrilleSide; candidate <= kMaxGrilleSide; ++candidate) {
        if ((side == 0 || side == candidate) &&
            count == static_cast<std::size_t>(OrbitCount(candidate))) {
            return candidate;
        }
    }
    return 0;
}
}  // namespace

bool LooksLikeTurnDigits(std::u16string_view text) {
    bool beyond_one = false;
    std::size_t zeros = 0;
    std::set<std::size_t> token_lengths;
    std::size_t token = 0;
    for (const char16_t ch : text) {
        if (ch >= u'0' && ch <= u'4') {
            beyond_one = beyond_one || ch >= u'2';
            zeros += ch == u'0' ? 1 : 0;
            ++token;
        } else if (IsKeyWhiteSpace(ch)) {
            if (token != 0) {
                token_lengths.insert(token);
            }
            token = 0;
        } else {
            return false;
        }
    }
    if (token != 0) {
        token_lengths.insert(token);
    }
    // Spaced single digits are a list of hole numbers; zeros beyond an odd
    // side's centre, a key of 0s and 1s with a slip.
    return beyond_one && zeros <= 1 && token_lengths.size() == 1 && *token_lengths.begin() >= 2;
}

KeyFormReading ReadTurnDigits(std::u16string_view text, int side) {
    std::vector<int> digits;
    std::vector<std::size_t> rows;  // the digits of each line that has any
    bool spaced = false;            // a line of more than one run: a list of numbers
    bool line_has_digits = false;
    bool in_run = false;
    for (const char16_t ch : text) {
        const bool digit = ch >= u'0' && ch <= u'9';
        if (digit) {
            digits.push_back(ch - u'0');
            if (!line_has_digits) {
                rows.push_back(0);
            } else if (!in_run) {
                spaced = true;
            }
            ++rows.back();
            line_has_digits = true;
        } else if (ch == u'\n') {
            line_has_digits = false;
        }
        in_run = digit;
    }
    // One run on one line, or a run on each line for each row of the board
    // (turns) or of the quarter (quarters).
    const auto shaped = [&](int row_count, int row_length) {
        return !spaced &&
               (rows.size() == 1 || (rows.size() == static_cast<std::size_t>(row_count) &&
                                     std::all_of(rows.begin(), rows.end(), [&](std::size_t length) {
                                         return length == static_cast<std::size_t>(row_length);
                                     })));
    };
    int turns_side = SideOfTurns(digits.size(), side);
    if (turns_side != 0 && !shaped(turns_side, turns_side)) {
        turns_side = 0;
    }
    int quarters_side = SideOfQuarters(digits.size(), side);
    if (quarters_side != 0 && !shaped(quarters_side / 2, (quarters_side + 1) / 2)) {
        quarters_side = 0;
    }
    std::optional<KeyFormReading> turns;
    std::optional<KeyFormReading> quarters;
    if (turns_side != 0) {
        turns = ReadTurns(digits, turns_side);
    }
    if (quarters_side != 0) {
        quarters = ReadQuarters(digits, quarters_side);
    }
    // Turns that make a turning grille are turns: by chance, a quarters key
    // almost never has their shape, and hardly comes near it (about three
    // cells in four disagree). Near turns, of a count that quarters fit as
    // well, could be either: turns with a slip, or quarters.
    if (turns && turns->stencil) {
        return std::move(*turns);
    }
    const bool quarters_read = quarters && quarters->stencil;
    if (turns && quarters_read && turns->problem.cells > kCellsASlipMakesWrong) {
        return std::move(*quarters);
    }
    if (turns && quarters_read) {
        KeyFormProblem problem;
        problem.fault = Fault::kAmbiguous;
        problem.count = static_cast<std::size_t>(turns_side);
        problem.side = quarters_side;
        return Refused(KeyForm::kTurns, problem);
    }
    if (turns) {
        return std::move(*turns);
    }
    if (quarters) {
        return std::move(*quarters);
    }
    KeyFormProblem problem;
    problem.fault = Fault::kWrongCount;
    problem.count = digits.size();
    return Refused(KeyForm::kTurns, problem);
}

std::u16string TurnsText(const Stencil& stencil, TurnDirection turn) {
    std::u16string text;
    for (int row = 0; row < stencil.side; ++row) {
        for (int column = 0; column < stencil.side; ++column) {
            text += static_cast<char16_t>(u'0' + OpenedIn(stencil, {column, row}, turn));
        }
        text += u'\n';
    }
    return text;
}

std::u16string QuartersText(const Stencil& stencil) {
    std::u16string text;
    for (int orbit = 0; orbit < OrbitCount(stencil.side); ++orbit) {
        const std::optional<std::uint8_t> place = HolePlace(stencil, orbit);
        text += static_cast<char16_t>(place ? u'1' + *place : u'0');
    }
    return text;
}

}  // namespace zilmarin
