#pragma once

// A page drawn as shapes in millimetres, without any painting library: the
// paper layouts build these once, and each front end draws them with its own
// means (the window with QPainter, the page and every SVG file through
// svg_drawing.h), so that a sheet is the same sheet everywhere.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zilmarin::paper {

// An sRGB colour, 0xRRGGBB.
struct Colour {
    std::uint32_t rgb = 0;
    friend bool operator==(Colour, Colour) = default;
};
inline constexpr Colour kInk{0x000000};
inline constexpr Colour kPaper{0xffffff};

struct Point {
    double x = 0;
    double y = 0;
};

// What fills a shape and what outlines it; either may be absent.
struct Paint {
    std::optional<Colour> fill;
    std::optional<Colour> stroke;
    double stroke_mm = 0;
};

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    Paint paint;
};

// Straight segments through the points; `closed` joins the last to the first.
struct Polyline {
    std::vector<Point> points;
    bool closed = false;
    Paint paint;
};

enum class Typeface { kSans, kSansBold, kMono };
enum class Anchor { kStart, kMiddle, kEnd };

// One line of text in UTF-8. Its baseline starts at `at` (or is centred on it,
// or ends there), and it is turned clockwise by `degrees` about `at`.
struct Label {
    Point at;
    std::string text;
    double size_mm = 0;  // the font's em
    Typeface face = Typeface::kSans;
    Anchor anchor = Anchor::kStart;
    double degrees = 0;
    Colour colour = kInk;
};

using Shape = std::variant<Box, Polyline, Label>;

struct Drawing {
    double width_mm = 0;
    double height_mm = 0;
    std::vector<Shape> shapes;
};

// The typefaces' family names, as the window and SVG ask for them.
std::string_view FamilyOf(Typeface face);

// How far one character of a typeface advances, as a share of its em: for the
// sans faces a little more than the average of their letters, for the
// monospaced face its one advance. The page and an SVG file have no font
// metrics to ask before they are drawn, so text is laid out by this rule.
double AdvanceEm(Typeface face);
// The distance from one baseline to the next, as a share of the em.
inline constexpr double kLineSpacingEm = 1.25;

// The text broken at its spaces into lines no wider than `width_mm` by that
// rule; a word wider than a line stands on a line of its own.
std::vector<std::string> WrapText(std::string_view text, double width_mm, double size_mm,
                                  Typeface face);

// `point` turned clockwise by `degrees` about `centre`.
Point Turned(Point point, Point centre, double degrees);

}  // namespace zilmarin::paper
