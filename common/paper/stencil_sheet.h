#pragma once

#include <string>
#include <string_view>

#include "common/interface_language.h"
#include "common/paper/drawing.h"
#include "common/phrases.h"
#include "grille/convention.h"

namespace zilmarin::paper {

// The stencil on paper, at true size: the stencil to cut out with the key under
// it, and a blank board of the same cells, in the same place on its page, to
// write the cryptogram on. The turn marks follow the way the stencil turns
// (with an arrow when it turns counter-clockwise), and the centre of an odd
// side, which no turn opens, is crossed out on both pages.
//
// Each page is laid out from its content's top left corner; a page of PageMm()
// holds it centred across and kPageMarginMm from the top.
class StencilSheet {
public:
    static constexpr double kDefaultCellMm = 10;
    static constexpr double kMinCellMm = 4;
    static constexpr double kMaxCellMm = 30;
    static constexpr double kPageMarginMm = 15;

    StencilSheet(int side, double cell_mm, TurnDirection turn, InterfaceLanguage language);

    int Side() const { return side_; }
    double CellMm() const { return cell_mm_; }
    double ContentWidthMm() const { return content_width_mm_; }
    double ContentHeightMm() const { return content_height_mm_; }
    // At least A4 upright, and the content within its margins.
    Point PageMm() const;

    // `rim_note`, when given, is written small in the rim's lower left corner,
    // so that it stays with the stencil once cut out.
    Drawing StencilPage(const Stencil& stencil, std::string_view rim_note = {}) const;
    Drawing BoardPage() const;
    // The document's title, for a PDF's or SVG's own title.
    std::string Title() const;

private:
    double FrameMm() const { return side_ * cell_mm_ + 2 * band_mm_; }
    // Where the stencil's cells begin on either page.
    Point GridCorner() const;
    void AddHeading(Drawing& page, Phrase what) const;
    // The stencil page's parts: the card with its holes, the marks of its
    // turns on its rim, and under it the key and how to use the stencil.
    void AddCard(Drawing& page, const Stencil& stencil, std::string_view rim_note) const;
    void AddTurnMarks(Drawing& page) const;
    void AddKeyAndInstructions(Drawing& page, const Stencil& stencil) const;

    int side_;
    double cell_mm_;
    double band_mm_;  // the stencil's rim around its cells, for the turn marks
    TurnDirection turn_;
    InterfaceLanguage language_;
    double content_width_mm_ = 0;
    double content_height_mm_ = 0;
};

// Both pages as one SVG picture, the board under the stencil: the window's
// export and the page's are this file.
std::string StencilSheetSvg(const Stencil& stencil, TurnDirection turn, double cell_mm,
                            InterfaceLanguage language);

}  // namespace zilmarin::paper
