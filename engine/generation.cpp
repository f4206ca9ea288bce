// The first half of an encryption: a random stencil built on the visible board.
#include <algorithm>
#include <string>

#include "engine/grille_engine.h"
#include "engine/pacing.h"

namespace zilmarin {

namespace {
std::u16string DecimalText(int value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// The decimal number a cell holds; generation itself wrote it, so it parses.
int CellNumber(const std::u16string& text) {
    int value = 0;
    for (const char16_t ch : text) {
        if (ch < u'0' || ch > u'9' || value > 100000) {
            break;
        }
        value = value * 10 + (ch - u'0');
    }
    return value;
}
}  // namespace

void GrilleEngine::GenerateStencil() {
    run_size_ = window_.TableWidth();
    Board& table = window_.TableBlock();
    table.SetColumnCount(2 * run_size_);
    table.SetRowCount(2 * run_size_);
    window_.SetCryptogramText(u"");
    window_.SetKeyText(u"");
    run_speed_ = window_.AnimationSpeed();
    table.ClearRows();

    window_.EnterStage({RunStage::kNumbering});
    FillBaseQuadrant();
    window_.EnterStage({RunStage::kCopyingNumbers});
    for (int quadrant = 2; quadrant <= 4; ++quadrant) {
        CopyTurnedQuadrant(quadrant);
    }
    window_.EnterStage({RunStage::kHoles});
    for (int quadrant = 1; quadrant <= 4; ++quadrant) {
        HighlightQuadrant(quadrant);
    }
    DrawHoles();
    MarkHoles();
    // Said while the marked holes are shown: the inversion that follows shows
    // no step of its own.
    window_.EnterStage({RunStage::kStencilReady});
    window_.PauseRun(MarkedHolesPause(run_speed_));
    InvertBoard();
}

void GrilleEngine::FillBaseQuadrant() {
    Board& table = window_.TableBlock();
    int number = 0;
    for (int row = 0; row < run_size_; ++row) {
        for (int column = 0; column < run_size_; ++column) {
            ++number;
            table.SetCell(column, row, DecimalText(number));
            window_.ShowStep(column, row, StepDelay(run_speed_));
        }
    }
}

void GrilleEngine::CopyTurnedQuadrant(int quadrant) {
    const int size = window_.TableWidth();
    const int speed = window_.AnimationSpeed();
    Board& table = window_.TableBlock();
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            CellPosition target{};
            CellPosition source{};
            switch (quadrant) {
                case 2:
                    target = {size + j, i};
                    source = {i, size - 1 - j};
                    break;
                case 3:
                    target = {size + j, size + i};
                    source = {size - 1 - j, size - 1 - i};
                    break;
                case 4:
                    target = {j, size + i};
                    source = {size - 1 - i, j};
                    break;
                default:
                    return;
            }
            const int number = CellNumber(table.Cell(source.column, source.row));
            table.SetCell(target.column, target.row, DecimalText(number));
            window_.ShowStep(target.column, target.row, StepDelay(speed));
        }
    }
}

void GrilleEngine::HighlightQuadrant(int quadrant) {
    const int size = window_.TableWidth();
    const int speed = window_.AnimationSpeed();
    const CellPosition origin = QuadrantOrigin(quadrant, size);
    window_.ShowRegion(origin.column, origin.row, origin.column + size - 1, origin.row + size - 1,
                       QuadrantHighlightPause(speed));
}

void GrilleEngine::DrawHoles() {
    drawn_holes_.fill(DrawnHole{});
    // The same draws as every other new stencil of the program, so that a seed
    // gives the same key here and on the command line.
    const std::vector<DrawnHole> draws = DrawHoleNumbers(run_size_, window_.Random());
    std::copy_n(draws.begin(), std::min(draws.size(), drawn_holes_.size()), drawn_holes_.begin());
}

bool GrilleEngine::IsNumberDrawn(int number) const {
    const int size = window_.TableWidth();
    const std::size_t scanned =
        std::min<std::size_t>(static_cast<std::size_t>(size) * size, drawn_holes_.size());
    for (std::size_t entry = 0; entry < scanned; ++entry) {
        if (drawn_holes_[entry].number == number) {
            return true;
        }
    }
    return false;
}

void GrilleEngine::MarkHoles() {
    const int size = window_.TableWidth();
    const int speed = window_.AnimationSpeed();
    Board& table = window_.TableBlock();
    const std::size_t entries =
        std::min<std::size_t>(static_cast<std::size_t>(size) * size, drawn_holes_.size());
    for (std::size_t entry = 0; entry < entries; ++entry) {
        const std::u16string number = DecimalText(drawn_holes_[entry].number);
        const CellPosition origin = QuadrantOrigin(drawn_holes_[entry].quadrant, size);
        for (int row = origin.row; row < origin.row + size; ++row) {
            for (int column = origin.column; column < origin.column + size; ++column) {
                if (table.Cell(column, row) == number) {
                    table.SetCell(column, row, kOpaqueMark);
                    window_.ShowStep(column, row, StepDelay(speed));
                }
            }
        }
    }
}

void GrilleEngine::InvertBoard() {
    Board& table = window_.TableBlock();
    const int side = 2 * run_size_;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const bool marked = table.Cell(column, row) == kOpaqueMark;
            table.SetCell(column, row, marked ? std::u16string_view{} : kOpaqueMark);
        }
    }
}

}  // namespace zilmarin
