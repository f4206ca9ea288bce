#include "grille/key_forms.h"

#include "grille/key_format.h"
#include "grille/key_turn_forms.h"

#include <algorithm>
#include <set>
#include <vector>

namespace zilmarin {

namespace {
using Fault = KeyFormProblem::Fault;

bool IsDigit(char16_t ch) {
    return ch >= u'0' && ch <= u'9';
}
bool IsHoleMark(char16_t ch) {
    return ch == u'#' || ch == u'X' || ch == u'x' || ch == u'\u25CB';
}
bool IsCoverMark(char16_t ch) {
    return ch == u'.' || ch == u'O' || ch == u'o' || ch == u'\u2588';
}

KeyFormReading Refused(KeyForm form, KeyFormProblem problem) {
    problem.form = form;
    return {std::nullopt, form, std::move(problem), std::nullopt};
}

KeyFormReading BadCharacter(KeyForm form, std::u16string_view text, std::size_t index) {
    KeyFormProblem problem;
    problem.fault = Fault::kBadCharacter;
    problem.character = CodePointAt(text, index);
    problem.position = index + 1;
    return Refused(form, problem);
}

KeyFormReading SideDiffers(KeyForm form, int key_side, int side) {
    KeyFormProblem problem;
    problem.fault = Fault::kSideDiffers;
    problem.count = static_cast<std::size_t>(key_side);
    problem.side = side;
    return Refused(form, problem);
}

int SideOfCellCount(std::size_t cells) {
    for (int side = kMinGrilleSide; side <= kMaxGrilleSide; ++side) {
        if (cells == static_cast<std::size_t>(side * side)) {
            return side;
        }
    }
    return 0;
}

// Only 0, 1 and white space, in tokens of one length (one line, spaced
// digits, a grid) or in side² digits: today's key. Any other text of digits
// is a list of numbers.
// With the side known, digits that are not side² in number are a key of digits
// only as one run that makes another side's key; otherwise ("1", "1 100") they
// are a list of hole numbers.
bool LooksLikeDigits(std::u16string_view text, int side) {
    std::size_t digits = 0;
    std::set<std::size_t> token_lengths;
    std::size_t token = 0;
    for (const char16_t ch : text) {
        if (ch == u'0' || ch == u'1') {
            ++digits;
            ++token;
        } else if (IsKeyWhiteSpace(ch)) {
            if (token != 0) {
                token_lengths.insert(token);
            }
            token = 0;
        } else if (IsDigit(ch)) {
            return false;
        }
    }
    if (token != 0) {
        token_lengths.insert(token);
    }
    if (side != 0 && digits != static_cast<std::size_t>(side) * static_cast<std::size_t>(side)) {
        // One run of another side's key is that key, refused for its side;
        // anything else is a list.
        return token_lengths.size() <= 1 && SideOfCellCount(digits) != 0;
    }
    return token_lengths.size() <= 1 || SideOfCellCount(digits) != 0;
}

KeyFormReading ReadDigits(std::u16string_view text, int side) {
    KeyDigits digits = ReadKeyDigits(text);
    if (digits.bad_character) {
        return BadCharacter(KeyForm::kDigits, text, *digits.bad_character);
    }
    const int key_side = SideOfCellCount(digits.holes.size());
    if (key_side == 0) {
        KeyFormProblem problem;
        problem.fault = Fault::kWrongCount;
        problem.count = digits.holes.size();
        return Refused(KeyForm::kDigits, problem);
    }
    if (side != 0 && side != key_side) {
        return SideDiffers(KeyForm::kDigits, key_side, side);
    }
    return {Stencil{key_side, std::move(digits.holes)}, KeyForm::kDigits, {}, std::nullopt};
}

KeyFormReading ReadDrawing(std::u16string_view text, int side) {
    std::vector<std::vector<bool>> rows;  // true for a hole mark
    bool in_row = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char16_t ch = text[index];
        if (ch == u'\n') {
            in_row = false;
        } else if (IsHoleMark(ch) || IsCoverMark(ch)) {
            if (!in_row) {
                rows.emplace_back();
                in_row = true;
            }
            rows.back().push_back(IsHoleMark(ch));
        } else if (!IsKeyWhiteSpace(ch)) {
            return BadCharacter(KeyForm::kDrawing, text, index);
        }
    }
    const auto key_side = static_cast<int>(rows.size());
    if (key_side < kMinGrilleSide || key_side > kMaxGrilleSide) {
        KeyFormProblem problem;
        problem.fault = Fault::kSideOutOfRange;
        problem.count = rows.size();
        return Refused(KeyForm::kDrawing, problem);
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].size() != rows.size()) {
            KeyFormProblem problem;
            problem.fault = Fault::kRaggedRow;
            problem.count = row + 1;
            problem.cells = rows[row].size();
            return Refused(KeyForm::kDrawing, problem);
        }
    }
    if (side != 0 && side != key_side) {
        return SideDiffers(KeyForm::kDrawing, key_side, side);
    }
    Stencil stencil{key_side, {}};
    for (const auto& row : rows) {
        stencil.holes.insert(stencil.holes.end(), row.begin(), row.end());
    }
    // Marks the other way round when only that gives the side's count of holes.
    const auto holes = std::count(stencil.holes.begin(), stencil.holes.end(), 1);
    const auto cells = static_cast<long>(stencil.holes.size());
    if (holes != HoleCount(key_side) && cells - holes == HoleCount(key_side)) {
        for (std::uint8_t& hole : stencil.holes) {
            hole = hole != 0 ? 0 : 1;
        }
    }
    return {std::move(stencil), KeyForm::kDrawing, {}, std::nullopt};
}

// One entry of a list: its numbers (one or a row,column pair) and where it is.
struct Entry {
    std::size_t first = 0;
    std::size_t second = 0;
    std::size_t position = 0;  // from 1
    std::u16string text;
};

// Reads a number at `at`; nothing when there is no digit there. Large numbers
// stop growing past any board's reach, so that they cannot overflow.
std::optional<std::size_t> NumberAt(std::u16string_view text, std::size_t& at) {
    if (at >= text.size() || !IsDigit(text[at])) {
        return std::nullopt;
    }
    std::size_t value = 0;
    while (at < text.size() && IsDigit(text[at])) {
        value = std::min<std::size_t>(value * 10 + (text[at] - u'0'), 1000000);
        ++at;
    }
    return value;
}

// Spaces and tabs within an entry: "3, 4".
void SkipBlanks(std::u16string_view text, std::size_t& at) {
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t')) {
        ++at;
    }
}

KeyFormReading BadEntry(KeyForm form, std::u16string_view text, std::size_t start, Fault fault,
                        int side) {
    std::size_t end = start;
    while (end < text.size() && !IsKeyWhiteSpace(text[end]) && text[end] != u';') {
        ++end;
    }
    KeyFormProblem problem;
    problem.fault = fault;
    problem.position = start + 1;
    problem.entry = std::u16string(text.substr(start, std::max<std::size_t>(end - start, 1)));
    problem.side = side;
    return Refused(form, problem);
}

// The side of a list's key when none is asked: from the smallest board that
// holds every entry, the first whose turning grille has as many holes as the
// list has entries, else that smallest board.
int SideOfList(const std::vector<Entry>& entries, bool pairs) {
    std::size_t needed = kMinGrilleSide;
    for (const Entry& entry : entries) {
        std::size_t least = pairs ? std::max(entry.first, entry.second) : 0;
        while (!pairs && least * least < entry.first) {
            ++least;
        }
        needed = std::max(needed, least);
    }
    const int smallest = static_cast<int>(std::min<std::size_t>(needed, kMaxGrilleSide));
    for (int candidate = smallest; candidate <= kMaxGrilleSide; ++candidate) {
        if (static_cast<std::size_t>(HoleCount(candidate)) == entries.size()) {
            return candidate;
        }
    }
    return smallest;
}

KeyFormReading ReadList(std::u16string_view text, KeyForm form, int side) {
    const bool pairs = form == KeyForm::kPositions;
    std::vector<Entry> entries;
    std::size_t at = 0;
    for (;;) {
        while (at < text.size() && (IsKeyWhiteSpace(text[at]) || text[at] == u';')) {
            ++at;
        }
        if (at >= text.size()) {
            break;
        }
        Entry entry;
        entry.position = at + 1;
        const std::size_t start = at;
        const auto first = NumberAt(text, at);
        // A number alone counts as the pair's column 1, so that one test finds
        // a zero in either form.
        std::size_t second = 1;
        bool whole = first.has_value();
        if (whole && pairs) {
            SkipBlanks(text, at);
            whole = at < text.size() && text[at] == u',';
            if (whole) {
                SkipBlanks(text, ++at);
                const auto column = NumberAt(text, at);
                whole = column.has_value();
                second = column.value_or(0);
            }
        }
        whole = whole && (at >= text.size() || IsKeyWhiteSpace(text[at]) || text[at] == u';');
        if (!whole) {
            return BadEntry(form, text, start, Fault::kBadEntry, side);
        }
        entry.first = *first;
        entry.second = second;
        entry.text = std::u16string(text.substr(start, at - start));
        if (entry.first == 0 || entry.second == 0) {
            return BadEntry(form, text, start, Fault::kBadEntry, side);
        }
        entries.push_back(std::move(entry));
    }
    const int key_side = side != 0 ? side : SideOfList(entries, pairs);
    Stencil stencil{key_side,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(key_side) * key_side, 0)};
    for (const Entry& entry : entries) {
        const std::size_t cells = stencil.holes.size();
        const std::size_t limit = static_cast<std::size_t>(key_side);
        const bool inside =
            pairs ? entry.first <= limit && entry.second <= limit : entry.first <= cells;
        if (!inside) {
            return BadEntry(form, text, entry.position - 1, Fault::kOutside, key_side);
        }
        const std::size_t cell =
            pairs ? (entry.first - 1) * limit + (entry.second - 1) : entry.first - 1;
        if (stencil.holes[cell] != 0) {
            return BadEntry(form, text, entry.position - 1, Fault::kRepeated, key_side);
        }
        stencil.holes[cell] = 1;
    }
    return {std::move(stencil), form, {}, std::nullopt};
}
}  // namespace

std::optional<std::size_t> RowCells(std::u16string_view line) {
    std::size_t digits = 0;
    std::size_t marks = 0;
    for (const char16_t ch : line) {
        // 0 to 4: the digits of a key, and of its turns.
        if (ch >= u'0' && ch <= u'4') {
            ++digits;
        } else if (IsHoleMark(ch) || IsCoverMark(ch)) {
            ++marks;
        } else if (ch != u' ' && ch != u'\t' && ch != u'\r') {
            return std::nullopt;
        }
    }
    if (digits != 0 && marks != 0) {
        return std::nullopt;
    }
    return digits + marks;
}

KeyFormReading ReadKeyForms(std::u16string_view text, int side) {
    const std::size_t first = static_cast<std::size_t>(
        std::find_if(text.begin(), text.end(), [](char16_t ch) { return !IsKeyWhiteSpace(ch); }) -
        text.begin());
    if (first == text.size()) {
        return Refused(KeyForm::kDigits, {});
    }
    if (side != 0 && (side < kMinGrilleSide || side > kMaxGrilleSide)) {
        KeyFormProblem problem;
        problem.fault = Fault::kSideOutOfRange;
        problem.count = static_cast<std::size_t>(side);
        return Refused(KeyForm::kDigits, problem);
    }
    const char16_t lead = text[first];
    if (IsHoleMark(lead) || IsCoverMark(lead)) {
        return ReadDrawing(text, side);
    }
    if (IsDigit(lead)) {
        if (text.find(u',') != std::u16string_view::npos) {
            return ReadList(text, KeyForm::kPositions, side);
        }
        const bool only_digits = std::all_of(text.begin(), text.end(), [](char16_t ch) {
            return IsDigit(ch) || IsKeyWhiteSpace(ch) || ch == u';';
        });
        if (only_digits && LooksLikeTurnDigits(text)) {
            // Of no count or shape of those forms: a list of numbers ("104", "10 12 14 23").
            KeyFormReading turns = ReadTurnDigits(text, side);
            if (turns.stencil || turns.problem.fault != Fault::kWrongCount) {
                return turns;
            }
        }
        if (only_digits && !LooksLikeDigits(text, side)) {
            return ReadList(text, KeyForm::kNumbers, side);
        }
    }
    // Today's digits, which also name a character that fits no form.
    return ReadDigits(text, side);
}

std::u16string KeyFormText(const Stencil& stencil, KeyLayout layout, TurnDirection turn) {
    if (layout == KeyLayout::kTurns) {
        return TurnsText(stencil, turn);
    }
    if (layout == KeyLayout::kQuarters) {
        return QuartersText(stencil);
    }
    if (layout == KeyLayout::kDigits) {
        return KeyText(stencil);
    }
    if (layout == KeyLayout::kGrid) {
        return KeyGrid(stencil);
    }
    std::u16string text;
    const auto side = static_cast<std::size_t>(stencil.side);
    for (std::size_t cell = 0; cell < stencil.holes.size(); ++cell) {
        const bool hole = stencil.holes[cell] != 0;
        const std::size_t row = cell / side + 1;
        const std::size_t column = cell % side + 1;
        switch (layout) {
            case KeyLayout::kDrawing:
                text += hole ? u'#' : u'.';
                break;
            case KeyLayout::kPositions:
                if (hole) {
                    const std::string pair = std::to_string(row) + "," + std::to_string(column);
                    if (!text.empty()) {
                        text += u' ';
                    }
                    text.append(pair.begin(), pair.end());
                }
                break;
            case KeyLayout::kNumbers:
                if (hole) {
                    const std::string number = std::to_string(cell + 1);
                    if (!text.empty()) {
                        text += u' ';
                    }
                    text.append(number.begin(), number.end());
                }
                break;
            default:  // written whole above
                break;
        }
        const bool row_ends = column == side;
        if (row_ends && layout == KeyLayout::kDrawing) {
            text += u'\n';
        }
    }
    return text;
}

}  // namespace zilmarin
