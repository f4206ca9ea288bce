/*
 * Lays out text without font metrics and turns points on the page. WrapText breaks text by a count
 * of characters that comes from AdvanceEm, so its widths are estimates, not measurements.
 * Characters counts code points rather than bytes, so a Cyrillic letter of two bytes takes the
 * room of one.
 */
#include "common/paper/drawing.h"

#include <cmath>
#include <numbers>

namespace zilmarin::paper {

namespace {
std::size_t Characters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8) {
        // Every character has one byte that is no continuation byte.
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}
}  // namespace

std::string_view FamilyOf(Typeface face) {
    return face == Typeface::kMono ? "DejaVu Sans Mono" : "DejaVu Sans";
}

double AdvanceEm(Typeface face) {
    switch (face) {
        case Typeface::kSans:
            return 0.62;
        case Typeface::kSansBold:
            return 0.70;
        case Typeface::kMono:
            return 0.602;
    }
    return 0.7;
}

std::vector<std::string> WrapText(std::string_view text, double width_mm, double size_mm,
                                  Typeface face) {
    const double advance = AdvanceEm(face) * size_mm;
    // At least one character goes on a line, however narrow it is. Sans text of 3.5 mm in 150 mm:
    // 0.62 * 3.5 = 2.17 and 150 / 2.17 = 69.1, so 69 characters.
    const auto per_line =
        advance > 0 ? static_cast<std::size_t>(std::max(1.0, std::floor(width_mm / advance))) : 1;
    std::vector<std::string> lines;
    std::string line;
    std::size_t line_characters = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t space = text.find(' ', at);
        const std::string_view word =
            text.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
        at = space == std::string_view::npos ? text.size() : space + 1;
        // A leading or doubled space gives an empty word; skipping it folds a run of spaces into
        // one.
        if (word.empty()) {
            continue;
        }
        const std::size_t word_characters = Characters(word);
        // The 1 is the space that would join the word on. The first test keeps an overlong word
        // from pushing an empty line ahead of it.
        if (line_characters > 0 && line_characters + 1 + word_characters > per_line) {
            lines.push_back(std::move(line));
            // A moved-from string has no promised content, so it is emptied before it is used
            // again.
            line.clear();
            line_characters = 0;
        }
        if (line_characters > 0) {
            line += ' ';
            ++line_characters;
        }
        line += word;
        line_characters += word_characters;
    }
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

Point Turned(Point point, Point centre, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    // y grows downwards, so a positive angle turns clockwise on the page.
    return {centre.x + dx * cosine - dy * sine, centre.y + dx * sine + dy * cosine};
}

}  // namespace zilmarin::paper
