// The runs under a grille rule other than the window's: any side, either turn,
// a message written backwards, the centre of an odd side. The same steps as the
// window's runs: the stencil shown, then each of its four positions with its
// letters, then the cryptogram (or the text) read out.
#include <string>

#include "engine/grille_engine.h"
#include "engine/pacing.h"
#include "engine/stencil_board.h"
#include "grille/blocks.h"
#include "grille/key_forms.h"

namespace zilmarin {

namespace {

bool IsCentre(int column, int row, int side) {
    return side % 2 != 0 && column == side / 2 && row == side / 2;
}

// The cryptogram's place of a cell, row by row; an empty centre has none and
// the cells after it move up.
std::size_t PlaceOf(int column, int row, const GrilleConvention& convention) {
    const int side = convention.side;
    const auto place = static_cast<std::size_t>(row) * side + column;
    const bool skips_centre = side % 2 != 0 && convention.centre == CentreCell::kEmpty;
    return skips_centre && place > static_cast<std::size_t>(side / 2) * side + side / 2 ? place - 1
                                                                                        : place;
}

// The block collected on the hidden board, shown cell by cell while the
// cryptogram grows by it; an empty centre is no part of it.
void ShowBlockCryptogram(RunWindow& window, const GrilleConvention& convention, int step_delay) {
    const int side = convention.side;
    Board& table = window.TableBlock();
    const Board& work = window.WorkBlock();
    table.ClearRows();
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const std::u16string& text = work.Cell(column, row);
            table.SetCell(column, row, text);
            if (IsCentre(column, row, side) && convention.centre == CentreCell::kEmpty) {
                continue;
            }
            window.SetCryptogramText(window.CryptogramText() + text);
            window.ShowStep(column, row, step_delay);
        }
    }
}

}  // namespace

void GrilleEngine::TurnStencil(TurnDirection turn) {
    if (turn == TurnDirection::kClockwise) {
        zilmarin::QuarterTurn(window_.TableBlock());
    } else {
        QuarterTurnBack(window_.TableBlock());
    }
}

void GrilleEngine::ClearOpenCells() {
    Board& table = window_.TableBlock();
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            if (table.Cell(column, row) != kOpaqueMark) {
                table.SetCell(column, row, u"");
            }
        }
    }
}

void GrilleEngine::EncryptUnderRule(const GrilleRule& rule) {
    const int size = window_.TableWidth();
    const GrilleConvention convention = rule.ForSize(size);
    const int side = convention.side;
    Board& table = window_.TableBlock();
    std::u16string key;
    if (side % 2 == 0) {
        // An even side is built as the window builds its stencil.
        GenerateStencil();
        key = ReadKey();
    } else {
        run_speed_ = window_.AnimationSpeed();
        window_.SetCryptogramText(u"");
        window_.SetKeyText(u"");
        key = KeyFormText(RandomStencilOfSide(side, window_.Random()), KeyLayout::kDigits);
        table.SetColumnCount(side);
        table.SetRowCount(side);
        table.ClearRows();
        window_.EnterStage({RunStage::kStencilFromKey});
        DrawStencilFromKey(key, StepDelay(run_speed_));
    }
    const int step_delay = StepDelay(run_speed_);
    // The text is taken now, when the stencil is complete; a backwards message
    // is written from its end, its fill (placed before it) last.
    const std::u16string prepared =
        zilmarin::PrepareText(window_.SourceText(), convention, window_.Random(), filler_alphabet_);
    const std::u16string written =
        convention.backwards ? std::u16string(prepared.rbegin(), prepared.rend()) : prepared;
    window_.SetKeyText(key);

    Board& work = window_.WorkBlock();
    work.SetColumnCount(side);
    work.SetRowCount(side);
    const std::size_t block = BlockLength(convention);
    const int centre = side / 2;
    const int blocks = static_cast<int>((written.size() + block - 1) / block);
    for (std::size_t start = 0; start < written.size(); start += block) {
        const int block_number = static_cast<int>(start / block) + 1;
        if (start > 0) {
            // The next block through the same stencil, laid anew.
            table.ClearRows();
            window_.EnterStage({RunStage::kStencilFromKey, 0, block_number, blocks});
            DrawStencilFromKey(key, step_delay);
        }
        work.ClearRows();
        std::size_t next = start;
        for (int pass = 0; pass < 4; ++pass) {
            if (pass > 0) {
                TurnStencil(convention.turn);
            }
            ClearOpenCells();
            window_.EnterStage({RunStage::kWritingPass, pass + 1, block_number, blocks});
            for (int row = 0; row < side; ++row) {
                for (int column = 0; column < side; ++column) {
                    if (table.Cell(column, row).empty() && next < start + block) {
                        const std::u16string letter = written.substr(next++, 1);
                        table.SetCell(column, row, letter);
                        work.SetCell(column, row, letter);
                        window_.ShowStep(column, row, step_delay);
                    }
                }
            }
        }
        if (side % 2 != 0 && convention.centre == CentreCell::kLastCharacter) {
            const std::u16string letter = written.substr(next, 1);
            table.SetCell(centre, centre, letter);
            work.SetCell(centre, centre, letter);
            window_.ShowStep(centre, centre, step_delay);
        }
        window_.EnterStage({RunStage::kCryptogram, 0, block_number, blocks});
        ShowBlockCryptogram(window_, convention, step_delay);
    }
    window_.EnterStage({RunStage::kEncrypted});
}

void GrilleEngine::DecryptUnderRule(const GrilleRule& rule) {
    const int step_delay = StepDelay(window_.AnimationSpeed());
    const std::u16string key = window_.KeyText();
    const std::u16string cryptogram = window_.CryptogramText();
    // The key tells the side; the rule follows it.
    int side = 0;
    while (static_cast<std::size_t>(side + 1) * (side + 1) <= key.size()) {
        ++side;
    }
    const GrilleConvention convention = rule.OnSide(side);
    if (const GrilleRule keyed = RuleOf(convention); keyed != rule) {
        window_.SetRule(keyed);
    }
    const std::size_t block = BlockLength(convention);

    window_.SetTableWidth(side / 2);
    Board& table = window_.TableBlock();
    table.SetColumnCount(side);
    table.SetRowCount(side);
    window_.SetSourceText(u"");
    table.ClearRows();
    window_.EnterStage({RunStage::kStencilFromKey});
    DrawStencilFromKey(key, step_delay);

    // Block after block on the one board; a backwards message is read back
    // from its end, each letter put before those read so far.
    std::u16string read_so_far;
    const auto read = [&](int column, int row, std::size_t place) {
        const char16_t letter = cryptogram[place];
        table.SetCell(column, row, std::u16string_view(&letter, 1));
        read_so_far += letter;
        window_.SetSourceText(convention.backwards
                                  ? std::u16string(read_so_far.rbegin(), read_so_far.rend())
                                  : read_so_far);
        window_.ShowStep(column, row, step_delay);
    };
    const int blocks = static_cast<int>(cryptogram.size() / block);
    for (std::size_t start = 0; start + block <= cryptogram.size(); start += block) {
        const int block_number = static_cast<int>(start / block) + 1;
        for (int pass = 0; pass < 4; ++pass) {
            ClearOpenCells();
            // The fourth turn of a block lays the stencil as it was for the next.
            if (pass > 0 || start > 0) {
                TurnStencil(convention.turn);
            }
            window_.EnterStage({RunStage::kReadingPass, pass + 1, block_number, blocks});
            for (int row = 0; row < side; ++row) {
                for (int column = 0; column < side; ++column) {
                    if (table.Cell(column, row).empty() && !IsCentre(column, row, side)) {
                        read(column, row, start + PlaceOf(column, row, convention));
                    }
                }
            }
        }
        if (side % 2 != 0 && convention.centre == CentreCell::kLastCharacter) {
            read(side / 2, side / 2, start + PlaceOf(side / 2, side / 2, convention));
        }
    }
    window_.EnterStage({RunStage::kDecrypted});
}

}  // namespace zilmarin
