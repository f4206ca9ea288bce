/*
 * Shapes a finished solve result into the record that is shown to the user. The key becomes a
 * stencil first, since both the drawing and the rewritten cryptogram are made from it; the
 * judgements of trust come from the analysis functions and are only gathered here.
 */
#include "common/break_flow/break_verdict.h"

#include "grille/key_forms.h"

namespace zilmarin {

namespace {

// One entry for each digit, so the list is as long as the key, whatever the side; Rewritten
// compares the two.
Stencil StencilOfKey(const std::u16string& key, int side) {
    Stencil stencil{side, {}};
    for (const char16_t digit : key) {
        stencil.holes.push_back(digit == u'1' ? 1 : 0);
    }
    return stencil;
}

// The text written back through the key: the cryptogram as it should have
// been, when the text is whole blocks of the convention.
std::optional<std::u16string> Rewritten(const analysis::SolveResult& result,
                                        const Stencil& stencil) {
    const std::size_t block = BlockLength(result.convention);
    if (block == 0 || result.text.empty() || result.text.size() % block != 0 ||
        stencil.holes.size() != static_cast<std::size_t>(stencil.side * stencil.side)) {
        return std::nullopt;
    }
    // Encryption works in place, so it gets a copy and the result keeps its text.
    std::u16string cryptogram = result.text;
    if (!EncryptInPlace(stencil, result.convention, cryptogram)) {
        return std::nullopt;
    }
    return cryptogram;
}

}  // namespace

BreakVerdict MakeBreakVerdict(const analysis::SolveResult& result,
                              const std::optional<analysis::ShortMessageWarning>& warned_before) {
    BreakVerdict verdict;
    verdict.convention = result.convention;
    // Integer division: sides 6 and 7 both give 3.
    verdict.size = result.convention.side / 2;
    verdict.key = result.key;
    const Stencil stencil = StencilOfKey(result.key, result.convention.side);
    verdict.key_drawing = KeyFormText(stencil, KeyLayout::kDrawing);
    verdict.text = result.text;
    verdict.message_start = result.message_start;
    verdict.message_length = result.message_length;
    verdict.has_fill = result.padding && analysis::HasFill(result);
    verdict.convincing = analysis::Convincing(result);
    verdict.fits_the_window = analysis::FitsTheWindow(result);
    verdict.reads_as_nothing = analysis::ReadsAsNothing(result);
    verdict.lines = VerdictLines(result, warned_before);
    // The cells are set even when the rewriting fails, so test repaired_cryptogram itself, not
    // mistake_cells.
    if (result.mistake) {
        verdict.repaired_cryptogram = Rewritten(result, stencil);
        verdict.mistake_cells = result.mistake->cells;
    }
    return verdict;
}

}  // namespace zilmarin
