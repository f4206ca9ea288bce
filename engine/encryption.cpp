// The second half of an encryption: the text written through the turning stencil.
#include <string>

#include "engine/grille_engine.h"
#include "engine/pacing.h"
#include "grille/blocks.h"

namespace zilmarin {

void GrilleEngine::EncryptText() {
    if (const GrilleRule rule = window_.Rule(); !rule.IsWindows()) {
        EncryptUnderRule(rule);
        return;
    }
    GenerateStencil();
    // The text is taken now, when the stencil is complete, not when the command came.
    const std::u16string prepared = PrepareText(window_.SourceText());
    window_.SetKeyText(ReadKey());
    WriteThroughStencil(prepared);
    window_.EnterStage({RunStage::kCryptogram});
    ShowCryptogram();
    window_.EnterStage({RunStage::kEncrypted});
}

void GrilleEngine::QuarterTurn() {
    zilmarin::QuarterTurn(window_.TableBlock());
}

std::u16string GrilleEngine::ReadKey() const {
    return zilmarin::ReadKey(window_.TableBlock());
}

std::u16string GrilleEngine::PrepareText(std::u16string_view text) {
    // A text longer than the board (one that the program set) is kept whole.
    std::u16string prepared = MarkSpaces(std::u16string(text));
    FillToLength(prepared, BlockLength(run_size_), window_.Random(), filler_alphabet_);
    return prepared;
}

void GrilleEngine::WriteThroughStencil(std::u16string_view prepared) {
    const std::size_t chunk_size = static_cast<std::size_t>(run_size_) * run_size_;
    ResetWorkBoard();
    int pass = 0;
    for (std::size_t start = 0; start < prepared.size(); start += chunk_size) {
        ++pass;
        if (pass > 1) {
            QuarterTurn();
        }
        ClearLetters();
        window_.EnterStage({RunStage::kWritingPass, pass});
        WriteChunk(prepared.substr(start, chunk_size));
        CollectLetters();
    }
}

void GrilleEngine::ResetWorkBoard() {
    const int size = window_.TableWidth();
    Board& work = window_.WorkBlock();
    work.SetColumnCount(2 * size);
    work.SetRowCount(2 * size);
    work.ClearRows();
}

void GrilleEngine::ClearLetters() {
    const int side = 2 * window_.TableWidth();
    Board& table = window_.TableBlock();
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            if (table.Cell(column, row) != kOpaqueMark) {
                table.SetCell(column, row, u"");
            }
        }
    }
}

void GrilleEngine::WriteChunk(std::u16string_view chunk) {
    const int side = 2 * window_.TableWidth();
    const int speed = window_.AnimationSpeed();
    Board& table = window_.TableBlock();
    std::size_t next = 0;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            if (next >= chunk.size()) {
                return;
            }
            if (table.Cell(column, row).empty()) {
                table.SetCell(column, row, chunk.substr(next++, 1));
                window_.ShowStep(column, row, StepDelay(speed));
            }
        }
    }
}

void GrilleEngine::CollectLetters() {
    const Board& table = window_.TableBlock();
    Board& work = window_.WorkBlock();
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const std::u16string& text = table.Cell(column, row);
            if (text != kOpaqueMark) {
                work.SetCell(column, row, text);
            }
        }
    }
}

void GrilleEngine::ShowCryptogram() {
    const int speed = window_.AnimationSpeed();
    Board& table = window_.TableBlock();
    const Board& work = window_.WorkBlock();
    table.ClearRows();
    for (int row = 0; row < work.RowCount(); ++row) {
        for (int column = 0; column < work.ColumnCount(); ++column) {
            const std::u16string& text = work.Cell(column, row);
            table.SetCell(column, row, text);
            window_.SetCryptogramText(window_.CryptogramText() + text);
            window_.ShowStep(column, row, StepDelay(speed));
        }
    }
}

}  // namespace zilmarin
