// The stencil on paper as the window and the page both draw it: where its holes,
// its board and its turn marks lie, worked out by hand from the key, and the
// SVG file that carries it.
#include "common/paper/stencil_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "common/paper/svg_drawing.h"

namespace zilmarin::paper {
namespace {

using Cell = std::pair<int, int>;  // column, row

constexpr auto kRu = InterfaceLanguage::kRussian;
constexpr auto kEn = InterfaceLanguage::kEnglish;

Stencil StencilOf(std::string_view ones) {
    Stencil stencil;
    stencil.side = static_cast<int>(std::lround(std::sqrt(ones.size())));
    for (const char digit : ones) {
        stencil.holes.push_back(digit == '1' ? 1 : 0);
    }
    return stencil;
}

struct SvgRect {
    double x, y, width, height;
    std::string fill, stroke;
};

std::vector<SvgRect> RectsOf(const std::string& svg) {
    static const std::regex rect(
        R"re(<rect x="([-\d.]+)" y="([-\d.]+)" width="([\d.]+)" height="([\d.]+)" fill="([^"]+)" stroke="([^"]+)")re");
    std::vector<SvgRect> rects;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        rects.push_back(
            {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5], m[6]});
    }
    return rects;
}

std::vector<const Label*> LabelsOf(const Drawing& page) {
    std::vector<const Label*> labels;
    for (const Shape& shape : page.shapes) {
        if (const auto* label = std::get_if<Label>(&shape)) {
            labels.push_back(label);
        }
    }
    return labels;
}

std::string AllText(const Drawing& page) {
    std::string text;
    for (const Label* label : LabelsOf(page)) {
        text += label->text + '\n';
    }
    return text;
}

const Label& LabelSaying(const Drawing& page, std::string_view text) {
    for (const Label* label : LabelsOf(page)) {
        if (label->text == text) {
            return *label;
        }
    }
    ADD_FAILURE() << "no label " << text;
    static const Label none;
    return none;
}

// The worked example's stencil, 1000000101010000: holes at places 0, 7, 9, 11.
TEST(StencilSheet, HolesLieWhereTheKeyHasOnesAndTheBoardExactlyUnderThem) {
    const std::string svg =
        StencilSheetSvg(StencilOf("1000000101010000"), TurnDirection::kClockwise, 10, kRu);
    EXPECT_NE(svg.find(R"re(width="210mm" height="594mm" viewBox="0 0 210 594")re"),
              std::string::npos)
        << "two A4 pages, one under the other";
    EXPECT_NE(svg.find("<title>Трафарет поворотной решётки, N = 2</title>"), std::string::npos);

    std::vector<SvgRect> holes;
    std::vector<SvgRect> stencil_cells;
    std::vector<SvgRect> board_cells;
    for (const SvgRect& r : RectsOf(svg)) {
        const bool is_cell = std::abs(r.width - 10) < 1e-9 && std::abs(r.height - 10) < 1e-9;
        if (is_cell && r.fill == "#ffffff") {
            holes.push_back(r);
            stencil_cells.push_back(r);
        } else if (is_cell && r.stroke == "#808080") {
            stencil_cells.push_back(r);
        } else if (is_cell && r.stroke == "#000000" && r.y > 297) {
            board_cells.push_back(r);
        }
    }
    ASSERT_EQ(stencil_cells.size(), 16u);
    ASSERT_EQ(board_cells.size(), 16u);
    double left = 1e9;
    double top = 1e9;
    for (const SvgRect& cell : stencil_cells) {
        left = std::min(left, cell.x);
        top = std::min(top, cell.y);
    }
    std::set<Cell> hole_cells;
    for (const SvgRect& hole : holes) {
        hole_cells.insert({static_cast<int>(std::lround((hole.x - left) / 10)),
                           static_cast<int>(std::lround((hole.y - top) / 10))});
    }
    EXPECT_EQ(hole_cells, (std::set<Cell>{{0, 0}, {3, 1}, {1, 2}, {3, 2}}));
    // The 40 mm grid centred across the 210 mm page.
    EXPECT_NEAR(left + 20, 105, 1e-9);
    // The board's cells where the stencil's are, one page further down.
    std::set<std::pair<double, double>> stencil_places;
    std::set<std::pair<double, double>> board_places;
    for (const SvgRect& cell : stencil_cells) {
        stencil_places.insert({cell.x, cell.y + 297});
    }
    for (const SvgRect& cell : board_cells) {
        board_places.insert({cell.x, cell.y});
    }
    EXPECT_EQ(board_places, stencil_places);
}

// Turned clockwise, the left edge comes up second; counter-clockwise, the right.
TEST(StencilSheet, TurnMarksNumberTheEdgesInTheOrderTheyComeToTheTop) {
    struct Case {
        TurnDirection turn;
        const char* left;
        const char* right;
    };
    for (const Case c : {Case{TurnDirection::kClockwise, "2", "4"},
                         Case{TurnDirection::kCounterClockwise, "4", "2"}}) {
        const StencilSheet sheet(4, 10, c.turn, kRu);
        const Drawing page = sheet.StencilPage(StencilOf("1000000101010000"));
        // The frame: 60 mm centred in the 150 mm column, its cells from 12.5 + 10 mm down.
        const double grid_left = 55;
        const double grid_top = 22.5;
        EXPECT_LT(LabelSaying(page, "1").at.y, grid_top);
        EXPECT_GT(LabelSaying(page, "3").at.y, grid_top + 40);
        EXPECT_LT(LabelSaying(page, c.left).at.x, grid_left);
        EXPECT_GT(LabelSaying(page, c.right).at.x, grid_left + 40);
        // Each digit upright when its edge is at the top: 2 turned back by a quarter.
        EXPECT_DOUBLE_EQ(LabelSaying(page, "2").degrees,
                         c.turn == TurnDirection::kClockwise ? -90 : 90);
        const auto arrows = std::count_if(page.shapes.begin(), page.shapes.end(), [](auto& s) {
            const auto* line = std::get_if<Polyline>(&s);
            return line != nullptr && !line->closed && line->points.size() > 2;
        });
        EXPECT_EQ(arrows, c.turn == TurnDirection::kClockwise ? 0 : 1);
        EXPECT_NE(AllText(page).find("1000000101010000"), std::string::npos);
    }
}

// A 3 × 3 stencil with holes at (0, 0) and (2, 1); its centre is no hole.
TEST(StencilSheet, AnOddSideCrossesOutItsCentreAndSaysSoInEitherLanguage) {
    const Stencil stencil = StencilOf("100001000");
    for (const InterfaceLanguage language : {kRu, kEn}) {
        const StencilSheet sheet(3, 10, TurnDirection::kCounterClockwise, language);
        for (const Drawing& page : {sheet.StencilPage(stencil), sheet.BoardPage()}) {
            // The centre cell's two diagonals: the grid starts at (60, 22.5).
            int diagonals = 0;
            for (const Shape& shape : page.shapes) {
                const auto* line = std::get_if<Polyline>(&shape);
                if (line != nullptr && line->points.size() == 2) {
                    const double x0 = std::min(line->points[0].x, line->points[1].x);
                    const double y0 = std::min(line->points[0].y, line->points[1].y);
                    diagonals += std::abs(x0 - 70) < 1e-9 && std::abs(y0 - 32.5) < 1e-9;
                }
            }
            EXPECT_EQ(diagonals, 2);
        }
        const std::string text = AllText(sheet.StencilPage(stencil)) + AllText(sheet.BoardPage());
        if (language == kRu) {
            EXPECT_NE(text.find("Трафарет поворотной решётки · сторона 3"), std::string::npos);
            EXPECT_NE(text.find("Доска для криптограммы · сторона 3"), std::string::npos);
            EXPECT_NE(text.find("Ключ (сторона 3, отверстий: 2):"), std::string::npos);
            EXPECT_NE(text.find("против часовой"), std::string::npos);
            EXPECT_NE(text.find("центральную"), std::string::npos);
            EXPECT_EQ(sheet.Title(), "Трафарет поворотной решётки, сторона 3");
        } else {
            EXPECT_NE(text.find("Turning grille stencil · side 3"), std::string::npos);
            EXPECT_NE(text.find("Key (side 3, holes: 2):"), std::string::npos);
            EXPECT_NE(text.find("counter-clockwise"), std::string::npos);
            EXPECT_NE(text.find("centre cell"), std::string::npos);
            EXPECT_EQ(text.find("Трафарет"), std::string::npos);
        }
    }
}

TEST(StencilSheet, ALargeCellMakesThePageLargerThanA4) {
    // N = 15 at 30 mm: a 900 mm grid with 12 mm of rim each side.
    const StencilSheet sheet(30, 30, TurnDirection::kClockwise, kRu);
    EXPECT_DOUBLE_EQ(sheet.PageMm().x, 924 + 30);
    EXPECT_GT(sheet.PageMm().y, 924 + 30);
    EXPECT_DOUBLE_EQ(StencilSheet(4, 10, TurnDirection::kClockwise, kRu).PageMm().y, 297);
}

TEST(Svg, WritesNumbersAndTextTheSameWhateverTheLocale) {
    const std::pair<double, const char*> numbers[] = {
        {0, "0"},          {12.5, "12.5"}, {-2.25, "-2.25"}, {0.1 + 0.2, "0.3"},
        {1.0005, "1.001"}, {-0.0004, "0"}, {297, "297"},     {37.125, "37.125"},
    };
    for (const auto& [value, text] : numbers) {
        EXPECT_EQ(SvgNumber(value), text) << value;
    }
    Drawing page{100, 100, {Label{{1, 2}, "a<b & \"c\"\x01 ё", 3}}};
    const std::string svg = SvgOfPages({page}, {100, 100}, 0, "T & <T>");
    EXPECT_NE(svg.find("<title>T &amp; &lt;T&gt;</title>"), std::string::npos);
    EXPECT_NE(svg.find(">a&lt;b &amp; &quot;c&quot; ё</text>"), std::string::npos);
    // Code points XML forbids, which would make a browser refuse the sheet:
    // U+FFFE, U+FFFF and a lone surrogate half as the codec writes it.
    Drawing forbidden{
        100, 100, {Label{{1, 2}, "x\xEF\xBF\xBEy\xEF\xBF\xBFz\xED\xA0\x80w\xEF\xBF\xBD", 3}}};
    EXPECT_NE(SvgOfPages({forbidden}, {100, 100}, 0, "t").find(">xyzw\xEF\xBF\xBD</text>"),
              std::string::npos);
}

TEST(WrapText, BreaksAtSpacesWithinTheLinesCharacters) {
    // 3.5 mm at 0.62 em: 31 mm holds 14 characters, Cyrillic ones counted as one.
    const double width = 31;
    const auto lines =
        WrapText("Положите трафарет на доску цифрой 1 вверх", width, 3.5, Typeface::kSans);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Положите", "трафарет на", "доску цифрой 1", "вверх"}));
    EXPECT_EQ(WrapText("сверхдлинноеслово да", 10, 3.5, Typeface::kSans),
              (std::vector<std::string>{"сверхдлинноеслово", "да"}));
    EXPECT_TRUE(WrapText("   ", width, 3.5, Typeface::kSans).empty());
}

}  // namespace
}  // namespace zilmarin::paper
