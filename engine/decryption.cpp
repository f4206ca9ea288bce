// A decryption: the stencil drawn from the key, the cryptogram read through it.
#include <string>

#include "engine/grille_engine.h"
#include "engine/pacing.h"
#include "engine/stencil_board.h"
#include "grille/key_size.h"

namespace zilmarin {

void GrilleEngine::DecryptText() {
    if (const GrilleRule rule = window_.Rule(); !rule.IsWindows()) {
        DecryptUnderRule(rule);
        return;
    }
    // The whole run keeps the speed it started with.
    const int step_delay = StepDelay(window_.AnimationSpeed());
    const std::u16string key = window_.KeyText();
    const std::u16string cryptogram = window_.CryptogramText();
    const int size = GrilleSizeForKeyLength(key.size());

    window_.SetTableWidth(size);
    Board& table = window_.TableBlock();
    table.SetColumnCount(2 * size);
    table.SetRowCount(2 * size);
    window_.SetSourceText(u"");
    table.ClearRows();

    window_.EnterStage({RunStage::kStencilFromKey});
    DrawStencilFromKey(key, step_delay);
    for (int pass = 1; pass <= 4; ++pass) {
        window_.EnterStage({RunStage::kReadingPass, pass});
        ReadPass(pass, cryptogram, step_delay);
    }
    window_.EnterStage({RunStage::kDecrypted});
}

void GrilleEngine::DrawStencilFromKey(std::u16string_view key, int step_delay) {
    Board& table = window_.TableBlock();
    std::size_t place = 0;
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            table.SetCell(column, row, StencilCellMark(key, place++));
            window_.ShowStep(column, row, step_delay);
        }
    }
}

void GrilleEngine::ReadPass(int pass, std::u16string_view cryptogram, int step_delay) {
    ClearLetters();
    if (pass > 1) {
        QuarterTurn();
    }
    Board& table = window_.TableBlock();
    std::size_t place = 0;
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const std::size_t here = place++;
            // A hole past the cryptogram's end has nothing to read and stays empty.
            if (!table.Cell(column, row).empty() || here >= cryptogram.size()) {
                continue;
            }
            const std::u16string_view letter = cryptogram.substr(here, 1);
            table.SetCell(column, row, letter);
            window_.SetSourceText(window_.SourceText() + std::u16string(letter));
            window_.ShowStep(column, row, step_delay);
        }
    }
}

}  // namespace zilmarin
