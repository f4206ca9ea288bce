#include "common/key_file.h"

#include <algorithm>

#include "grille/key_size.h"

namespace zilmarin {

namespace {
bool IsBlank(std::u16string_view line) {
    return line.find_first_not_of(u" \t\r\f\v") == std::u16string_view::npos;
}

// The line that starts at `start`, without its line break, and where the next
// line starts.
std::pair<std::u16string_view, std::size_t> LineAt(std::u16string_view text, std::size_t start) {
    const std::size_t end = std::min(text.find(u'\n', start), text.size());
    return {text.substr(start, end - start), end == text.size() ? end : end + 1};
}

// Where a grid of `side` rows of `side` cells starting at `start` ends, or
// nothing when the lines are no such grid.
std::optional<std::size_t> GridEnd(std::u16string_view text, std::size_t start, std::size_t side) {
    std::size_t at = start;
    for (std::size_t row = 0; row < side; ++row) {
        if (at >= text.size()) {
            return std::nullopt;
        }
        const auto [line, next] = LineAt(text, at);
        if (RowCells(line) != side) {
            return std::nullopt;
        }
        at = next;
    }
    return at;
}

// A line of digits is a grid's first row when the next line has as many.
bool StartsAGrid(std::u16string_view text, std::u16string_view line, std::size_t next) {
    const std::optional<std::size_t> cells = RowCells(line);
    return cells && *cells > 0 && next < text.size() && RowCells(LineAt(text, next).first) == cells;
}

constexpr std::u16string_view kRulePrefix = u"rule:";

// A rule line's words, each known, or nothing.
std::optional<GrilleRule> ReadRuleLine(std::u16string_view line) {
    if (!line.starts_with(kRulePrefix)) {
        return std::nullopt;
    }
    line.remove_prefix(kRulePrefix.size());
    GrilleRule rule;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(u" \t\r");
        if (start == std::u16string_view::npos) {
            break;
        }
        line.remove_prefix(start);
        const std::size_t end = std::min(line.find_first_of(u" \t\r"), line.size());
        const std::u16string_view word = line.substr(0, end);
        line.remove_prefix(end);
        if (word == u"cw" || word == u"ccw") {
            rule.turn =
                word == u"cw" ? TurnDirection::kClockwise : TurnDirection::kCounterClockwise;
        } else if (word == u"forwards" || word == u"backwards") {
            rule.backwards = word == u"backwards";
        } else if (word == u"centre-empty" || word == u"centre-letter") {
            rule.centre = word == u"centre-empty" ? CentreCell::kEmpty : CentreCell::kLastCharacter;
        } else {
            return std::nullopt;
        }
    }
    return rule;
}

// What follows `start`, less one final line break, taken out of the text.
std::optional<std::u16string> Rest(std::u16string& text, std::size_t start) {
    if (start >= text.size()) {
        return std::nullopt;
    }
    std::u16string rest = std::move(text);
    rest.erase(0, start);
    rest.resize(WithoutFinalLineBreak(rest).size());
    return rest.empty() ? std::nullopt : std::optional(std::move(rest));
}
}  // namespace

namespace {
std::size_t SkipBlankLines(std::u16string_view text, std::size_t start) {
    while (start < text.size() && IsBlank(LineAt(text, start).first)) {
        start = LineAt(text, start).second;
    }
    return start;
}

// A key found, and where the text after it starts.
struct FoundKey {
    KeyFormReading key;
    std::size_t after = 0;
};

// The key whose text starts at `start`, in the shapes a file holds it.
std::optional<FoundKey> KeyAt(std::u16string_view text, std::size_t start, int side) {
    const auto [first_line, after_first] = LineAt(text, start);
    // The whole key on one line, as saving writes it.
    if (ParseKey(first_line).stencil) {
        if (KeyFormReading whole = ReadKeyForms(first_line); whole.stencil) {
            return FoundKey{std::move(whole), after_first};
        }
    }
    // A grid: as many lines as the first has cells, a blank line after it optional.
    if (const std::optional<std::size_t> cells = RowCells(first_line); cells && *cells >= 2) {
        if (const std::optional<std::size_t> end = GridEnd(text, start, *cells)) {
            KeyFormReading key = ReadKeyForms(text.substr(start, *end - start), side);
            if (key.stencil) {
                const bool blank_after = *end < text.size() && IsBlank(LineAt(text, *end).first);
                return FoundKey{std::move(key), blank_after ? LineAt(text, *end).second : *end};
            }
        }
    }
    // Any other key on one line: a list, or digits of another side. A list
    // counts only with the side's number of holes, so that a text whose first
    // line is a number or two is not taken for a key, unless a side is asked.
    if (!StartsAGrid(text, first_line, after_first)) {
        if (KeyFormReading key = ReadKeyForms(first_line, side); key.stencil) {
            const bool list = key.form == KeyForm::kPositions || key.form == KeyForm::kNumbers;
            const auto holes = std::count(key.stencil->holes.begin(), key.stencil->holes.end(), 1);
            if (side != 0 || !list || holes == HoleCount(key.stencil->side)) {
                return FoundKey{std::move(key), after_first};
            }
        }
    }
    return std::nullopt;
}

KeyFileReading Accept(KeyFileReading reading, FoundKey found, std::u16string& text) {
    reading.grille = std::move(found.key.stencil);
    reading.turn = found.key.turn;
    if (reading.rule) {
        reading.rule->odd_side = HasCentre(reading.grille->side);
        if (!reading.rule->odd_side) {
            reading.rule->centre = CentreCell::kEmpty;
        }
        reading.turn = reading.turn.value_or(reading.rule->turn);
    }
    if (const auto even = EvenStencilOf(*reading.grille);
        even && even->Size() >= kMinGrilleSize && even->Size() <= kMaxGrilleSize) {
        reading.stencil = even;
    }
    reading.cryptogram = Rest(text, found.after);
    return reading;
}
}  // namespace

KeyFileReading ReadKeyFileText(std::u16string text, int side) {
    KeyFileReading reading;
    std::size_t start = SkipBlankLines(text, 0);
    if (start < text.size()) {
        if (std::optional<GrilleRule> rule = ReadRuleLine(LineAt(text, start).first)) {
            reading.rule = rule;
            start = SkipBlankLines(text, LineAt(text, start).second);
        }
    }
    if (start >= text.size()) {
        reading.no_key = true;
        return reading;
    }
    reading.key_offset = start;
    if (std::optional<FoundKey> found = KeyAt(text, start, side)) {
        return Accept(std::move(reading), std::move(*found), text);
    }
    // No key: the text up to the first blank line tells what is wrong with it.
    std::size_t end = start;
    while (end < text.size() && !IsBlank(LineAt(text, end).first)) {
        end = LineAt(text, end).second;
    }
    const std::u16string_view key_text = std::u16string_view(text).substr(start, end - start);
    KeyFormReading key = ReadKeyForms(key_text, side);
    if (key.stencil) {  // a key broken over lines some other way
        const std::size_t after = end < text.size() ? LineAt(text, end).second : end;
        return Accept(std::move(reading), FoundKey{std::move(key), after}, text);
    }
    reading.problem = ParseKey(key_text).problem;
    reading.form_problem = key.problem;
    return reading;
}

std::u16string KeyFileText(std::u16string_view key, std::u16string_view cryptogram,
                           const GrilleRule& rule) {
    std::u16string text;
    text.reserve(key.size() + cryptogram.size() + 40);
    if (!rule.IsWindows()) {
        text += kRulePrefix;
        text += rule.turn == TurnDirection::kClockwise ? u" cw" : u" ccw";
        text += rule.backwards ? u" backwards" : u" forwards";
        if (rule.odd_side) {
            text += rule.centre == CentreCell::kEmpty ? u" centre-empty" : u" centre-letter";
        }
        text += u'\n';
    }
    text += key;
    text += u'\n';
    text += cryptogram;
    text += cryptogram.ends_with(u'\r') ? u"\r\n" : u"\n";
    return text;
}

}  // namespace zilmarin
