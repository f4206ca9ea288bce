/*
 * Lays out two pages of one size, the stencil and its board, as shapes in millimetres, and joins
 * them into one SVG picture. The constructor fixes the sizes and the page methods only read them,
 * so both pages put their cells at the same GridCorner. Shapes are painted in the order they are
 * pushed, so fills go in before what must show on top of them. The constructor reserves the height
 * by the same steps that AddKeyAndInstructions later draws with, and the two must change together.
 */
#include "common/paper/stencil_sheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/paper/svg_drawing.h"
#include "common/utf8.h"
#include "grille/key_forms.h"

namespace zilmarin::paper {

namespace {
constexpr double kHeaderMm = 5;  // the em of the page's heading
constexpr double kTextMm = 3.5;  // of the notes under the stencil
constexpr double kKeyMm = 3;     // of the key's digits
constexpr double kMinTextWidthMm = 150;
constexpr double kGapMm = 5;
// A baseline's depth under the top of its line, as a share of the em.
constexpr double kAscentEm = 0.95;

constexpr Colour kCard{0xbdbdbd};  // the stencil's material: light on toner
constexpr Colour kGridLine{0x808080};

Paint Filled(Colour colour) {
    return {colour, std::nullopt, 0};
}
Paint Outlined(Colour colour, double width_mm) {
    return {std::nullopt, colour, width_mm};
}

std::string Say(Phrase phrase, std::vector<PhraseValue> values, InterfaceLanguage language) {
    return Words(PhraseLine{phrase, std::move(values)}, language);
}

// A triangle pointing up, its base centred under (x, y).
std::vector<Point> UpwardTriangle(double x, double y, double side) {
    // The height of an equilateral triangle is about 0.87 of its side.
    return {{x, y - side * 0.87}, {x - side / 2, y}, {x + side / 2, y}};
}

// The centre of an odd side, crossed out: no turn opens it.
void CrossOutCentre(Drawing& page, Point grid, int side, double cell_mm) {
    if (side % 2 == 0) {
        return;
    }
    // Integer division finds the middle cell: side 7 gives 3, with three cells before it and three
    // after. One offset serves both x and y, as that cell lies on the diagonal.
    const double at = (side / 2) * cell_mm;
    const Point corner{grid.x + at, grid.y + at};
    page.shapes.push_back(
        Polyline{{corner, {corner.x + cell_mm, corner.y + cell_mm}}, false, Outlined(kInk, 0.3)});
    page.shapes.push_back(Polyline{{{corner.x + cell_mm, corner.y}, {corner.x, corner.y + cell_mm}},
                                   false,
                                   Outlined(kInk, 0.3)});
}

// Three quarters of a circle with its head, in the rim's top right corner,
// pointing the way a counter-clockwise stencil turns.
void CounterClockwiseArrow(Drawing& page, double frame_right, double frame_top, double band_mm) {
    // The circle stands in the middle of the rim's corner square, so a radius of 0.3 of the band
    // leaves 0.2 of it free on each side.
    const double radius = band_mm * 0.3;
    const Point centre{frame_right - band_mm / 2, frame_top + band_mm / 2};
    Polyline arc{{}, false, Outlined(kInk, 0.3)};
    // From 60° below the right-hand side, anticlockwise on the page, to the left.
    constexpr int kSteps = 24;
    // The last step is included: 25 points make 24 segments of 10 degrees, from -60 to 180.
    for (int step = 0; step <= kSteps; ++step) {
        const double degrees = -60.0 + 240.0 * step / kSteps;
        const double radians = degrees * std::numbers::pi / 180;
        // The sine is subtracted because y grows downwards, so a growing angle runs anticlockwise
        // on the page.
        arc.points.push_back(
            {centre.x + radius * std::cos(radians), centre.y - radius * std::sin(radians)});
    }
    page.shapes.push_back(std::move(arc));
    // The head at the arc's end, on its left, pointing down.
    const Point tip{centre.x - radius, centre.y + radius * 0.5};
    // The head's base lies 0.6 of the radius above its tip, which is 0.1 above the arc's end, so
    // the filled head covers the end of the line.
    page.shapes.push_back(Polyline{{tip,
                                    {tip.x - radius * 0.45, tip.y - radius * 0.6},
                                    {tip.x + radius * 0.45, tip.y - radius * 0.6}},
                                   true,
                                   {kInk, kInk, 0.3}});
}

// Cuts at a fixed length instead of at spaces. The length is in bytes, so the text must be of
// one-byte characters. At 150 mm, 150 / (0.602 * 3) = 83.05 gives 83 digits a line.
std::vector<std::string> KeyLines(const std::string& digits, double width_mm) {
    const auto per_line = static_cast<std::size_t>(
        std::max(1.0, std::floor(width_mm / (AdvanceEm(Typeface::kMono) * kKeyMm))));
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < digits.size(); start += per_line) {
        lines.push_back(digits.substr(start, per_line));
    }
    return lines;
}

// An even side turned clockwise has one phrase of its own. The others are put together from the
// hole count and the direction, then for an odd side the note on its centre, then the reading of
// the board. The constructor measures these words and AddKeyAndInstructions draws them, so both
// must get the same text for the reserved height to fit.
std::string Instructions(int side, TurnDirection turn, InterfaceLanguage language) {
    if (side % 2 == 0 && turn == TurnDirection::kClockwise) {
        return Say(Phrase::kSheetHowWindow, {}, language);
    }
    const Phrase turning = turn == TurnDirection::kClockwise ? Phrase::kSheetClockwise
                                                             : Phrase::kSheetCounterClockwise;
    std::vector<PhraseValue> values;
    values.emplace_back(static_cast<long long>(HoleCount(side)));
    values.emplace_back(turning);
    std::string words = Say(Phrase::kSheetHow, std::move(values), language);
    if (side % 2 == 1) {
        words += ' ' + Say(Phrase::kSheetCentre, {}, language);
    }
    return words + ' ' + Say(Phrase::kSheetBoardRead, {}, language);
}

// Measures with side * side zeros in place of a key, so the height is known before there is a
// stencil. Side 10 at 150 mm: 100 digits, 83 to a line, make 2 lines, and 2 * 1.25 * 3 = 7.5 mm.
// The cast comes first so that the product is not taken as an int.
double KeyBlockMm(int side, double width_mm) {
    const std::string any_key(static_cast<std::size_t>(side) * side, '0');
    return static_cast<double>(KeyLines(any_key, width_mm).size()) * kLineSpacingEm * kKeyMm;
}
}  // namespace

// The rim follows the cell size but is held between 8 and 12 mm, since the marks on it are sized
// from it. FrameMm() reads the side, the cell and the rim, which are set before the body runs.
// Side 10 with cells of 10 mm: the frame is 10 * 10 + 2 * 10 = 120 mm, so the content is widened
// to 150.
StencilSheet::StencilSheet(int side, double cell_mm, TurnDirection turn, InterfaceLanguage language)
    : side_(side),
      cell_mm_(cell_mm),
      band_mm_(std::clamp(cell_mm, 8.0, 12.0)),
      turn_(turn),
      language_(language) {
    content_width_mm_ = std::max(FrameMm(), kMinTextWidthMm);
    // The content width must be settled before this, as the text is wrapped to it.
    const auto instructions = WrapText(Instructions(side_, turn_, language_), content_width_mm_,
                                       kTextMm, Typeface::kSans);
    // Term by term, this is how far AddKeyAndInstructions moves down: the caption, the key's
    // lines, half a gap and the instructions.
    const double notes_mm = kTextMm * 1.5 + KeyBlockMm(side_, content_width_mm_) + kGapMm / 2 +
                            static_cast<double>(instructions.size()) * kLineSpacingEm * kTextMm;
    content_height_mm_ = kHeaderMm * 1.5 + kGapMm + FrameMm() + kGapMm + notes_mm;
}

// The page grows instead of the content being scaled down, which would spoil the true size:
// content 200 mm wide gives 200 + 2 * 15 = 230.
Point StencilSheet::PageMm() const {
    return {std::max(210.0, content_width_mm_ + 2 * kPageMarginMm),
            std::max(297.0, content_height_mm_ + 2 * kPageMarginMm)};
}

std::string StencilSheet::Title() const {
    return side_ % 2 == 0
               ? Say(Phrase::kSheetTitleHalf, {static_cast<long long>(side_ / 2)}, language_)
               : Say(Phrase::kSheetTitleSide, {static_cast<long long>(side_)}, language_);
}

// The frame is centred across the content, under the heading and a gap. A frame of 120 mm in 150
// with a rim of 10 gives x = 15 + 10 = 25 and y = 7.5 + 5 + 10 = 22.5.
Point StencilSheet::GridCorner() const {
    return {(content_width_mm_ - FrameMm()) / 2 + band_mm_, kHeaderMm * 1.5 + kGapMm + band_mm_};
}

// The window's grilles are named by N; others by their side.
void StencilSheet::AddHeading(Drawing& page, Phrase what) const {
    std::string heading =
        side_ % 2 == 0
            ? Say(Phrase::kSheetHeadingHalf, {what, static_cast<long long>(side_ / 2)}, language_)
            : Say(Phrase::kSheetHeadingSide, {what, static_cast<long long>(side_)}, language_);
    // A label's y is its baseline, so the heading is let down by 5 * 0.95 = 4.75 mm to keep its
    // top within the content.
    page.shapes.push_back(
        Label{{0, kHeaderMm * kAscentEm}, std::move(heading), kHeaderMm, Typeface::kSansBold});
}

Drawing StencilSheet::StencilPage(const Stencil& stencil, std::string_view rim_note) const {
    Drawing page{content_width_mm_, content_height_mm_, {}};
    AddHeading(page, Phrase::kSheetStencil);
    // The card must come before the turn marks, or its fill would cover them.
    AddCard(page, stencil, rim_note);
    AddTurnMarks(page);
    AddKeyAndInstructions(page, stencil);
    return page;
}

void StencilSheet::AddCard(Drawing& page, const Stencil& stencil, std::string_view rim_note) const {
    const Point grid = GridCorner();
    const double frame_left = grid.x - band_mm_;
    const double frame_top = grid.y - band_mm_;
    // The card with its rim, its covered cells lined, its holes white.
    page.shapes.push_back(Box{frame_left, frame_top, FrameMm(), FrameMm(), Filled(kCard)});
    // Hands over each cell as a box without paint; the callers take it by value and paint their
    // own copy.
    const auto each_cell = [&](auto&& add) {
        for (int row = 0; row < side_; ++row) {
            for (int column = 0; column < side_; ++column) {
                add(stencil.IsHole({column, row}), Box{grid.x + column * cell_mm_,
                                                       grid.y + row * cell_mm_,
                                                       cell_mm_,
                                                       cell_mm_,
                                                       {}});
            }
        }
    };
    each_cell([&](bool hole, Box cell) {
        cell.paint = hole ? Filled(kPaper) : Outlined(kGridLine, 0.15);
        page.shapes.push_back(cell);
    });
    // Each hole outlined boldly after the grid lines, so no line crosses it.
    each_cell([&](bool hole, Box cell) {
        if (hole) {
            cell.paint = Outlined(kInk, 0.5);
            page.shapes.push_back(cell);
        }
    });
    CrossOutCentre(page, grid, side_, cell_mm_);
    page.shapes.push_back(Box{frame_left, frame_top, FrameMm(), FrameMm(), Outlined(kInk, 0.4)});
    if (turn_ == TurnDirection::kCounterClockwise) {
        CounterClockwiseArrow(page, frame_left + FrameMm(), frame_top, band_mm_);
    }
    if (!rim_note.empty()) {
        // The note is sized to stay on the rim: its em is at most 0.3 of the band, and its
        // baseline lies 0.3 of the band above the lower edge. A rim of 8 mm gives 2.4 mm, one of
        // 12 mm gives 2.5.
        const double note_mm = std::min(2.5, band_mm_ * 0.3);
        page.shapes.push_back(Label{{frame_left + 1, frame_top + FrameMm() - band_mm_ * 0.3},
                                    std::string(rim_note),
                                    note_mm,
                                    Typeface::kMono});
    }
}

void StencilSheet::AddTurnMarks(Drawing& page) const {
    const Point grid = GridCorner();
    const double frame_left = grid.x - band_mm_;
    const double frame_top = grid.y - band_mm_;
    // The turns: 1 at the top edge, then 2, 3, 4 at the edges that come to the
    // top as the stencil turns, each upright when its edge is at the top.
    const Point centre{frame_left + FrameMm() / 2, frame_top + FrameMm() / 2};
    const double mark_mm = band_mm_ * 0.45;
    const double digit_mm = mark_mm * 1.1;
    for (int quarter = 0; quarter < 4; ++quarter) {
        // A clockwise turn brings the left edge to the top next, so mark 2 is the top mark turned
        // by -90 degrees; counter-clockwise it is the right edge, at 90.
        const double degrees = (turn_ == TurnDirection::kClockwise ? -90.0 : 90.0) * quarter;
        const double middle_y = frame_top + band_mm_ / 2;
        Polyline mark{{}, true, {}};
        // Each mark is worked out at the top edge and then turned about the frame's centre, so one
        // set of offsets serves all four edges. The triangle stands left of the edge's middle, and
        // the digit starts at the middle.
        for (const Point corner :
             UpwardTriangle(centre.x - mark_mm, middle_y + mark_mm * 0.45, mark_mm)) {
            mark.points.push_back(Turned(corner, centre, degrees));
        }
        // The starting edge's mark is filled: that edge goes up first.
        mark.paint = {quarter == 0 ? std::optional(kInk) : std::nullopt, kInk, 0.3};
        page.shapes.push_back(std::move(mark));
        // Both turns are needed: turning the point carries the digit to its edge, and the label's
        // own degrees tilt it to match.
        page.shapes.push_back(Label{Turned({centre.x, middle_y + 0.36 * digit_mm}, centre, degrees),
                                    std::to_string(quarter + 1), digit_mm, Typeface::kSansBold,
                                    Anchor::kStart, degrees});
    }
}

void StencilSheet::AddKeyAndInstructions(Drawing& page, const Stencil& stencil) const {
    const double frame_top = GridCorner().y - band_mm_;
    // Under the stencil: the key and how to use the stencil.
    double y = frame_top + FrameMm() + kGapMm;
    const long long holes = HoleCount(side_);
    page.shapes.push_back(Label{
        {0, y + kTextMm * kAscentEm},
        side_ % 2 == 0
            ? Say(Phrase::kSheetKeyHalf, {static_cast<long long>(side_ / 2), holes}, language_)
            : Say(Phrase::kSheetKeySide, {static_cast<long long>(side_), holes}, language_),
        kTextMm});
    // From here y goes from the top of one line to the top of the next, and each baseline lies
    // kAscentEm of its em below y.
    y += kTextMm * 1.5;
    // The vector is a temporary that lives as long as the loop, so its lines can be moved out.
    for (std::string& line :
         KeyLines(EncodeUtf8(KeyFormText(stencil, KeyLayout::kDigits)), content_width_mm_)) {
        page.shapes.push_back(
            Label{{0, y + kKeyMm * kAscentEm}, std::move(line), kKeyMm, Typeface::kMono});
        y += kLineSpacingEm * kKeyMm;
    }
    y += kGapMm / 2;
    // The width, size and typeface must be those the constructor wrapped with, or the number of
    // lines could differ from the height reserved.
    for (std::string& line : WrapText(Instructions(side_, turn_, language_), content_width_mm_,
                                      kTextMm, Typeface::kSans)) {
        page.shapes.push_back(Label{{0, y + kTextMm * kAscentEm}, std::move(line), kTextMm});
        y += kLineSpacingEm * kTextMm;
    }
}

Drawing StencilSheet::BoardPage() const {
    Drawing page{content_width_mm_, content_height_mm_, {}};
    AddHeading(page, Phrase::kSheetBoard);
    // The board where the stencil's cells lie on the first page, so that the
    // stencil laid on it covers it exactly; its top marked as the stencil's.
    const Point grid = GridCorner();
    for (int row = 0; row < side_; ++row) {
        for (int column = 0; column < side_; ++column) {
            page.shapes.push_back(Box{grid.x + column * cell_mm_, grid.y + row * cell_mm_, cell_mm_,
                                      cell_mm_, Outlined(kInk, 0.2)});
        }
    }
    CrossOutCentre(page, grid, side_, cell_mm_);
    const double grid_mm = side_ * cell_mm_;
    page.shapes.push_back(Box{grid.x, grid.y, grid_mm, grid_mm, Outlined(kInk, 0.4)});
    // This stands where the stencil's rim would lie. With a rim of 10 mm its base is 3 mm above
    // the board and its tip about 6.9.
    page.shapes.push_back(
        Polyline{UpwardTriangle(grid.x + grid_mm / 2, grid.y - band_mm_ * 0.3, band_mm_ * 0.45),
                 true, Filled(kInk)});
    return page;
}

std::string StencilSheetSvg(const Stencil& stencil, TurnDirection turn, double cell_mm,
                            InterfaceLanguage language) {
    const StencilSheet sheet(stencil.side, cell_mm, turn, language);
    // Both pages come from one sheet, and so share its size and its grid corner.
    return SvgOfPages({sheet.StencilPage(stencil), sheet.BoardPage()}, sheet.PageMm(),
                      StencilSheet::kPageMarginMm, sheet.Title());
}

}  // namespace zilmarin::paper
