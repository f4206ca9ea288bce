// keygen and show: new stencils, and a stencil drawn for a person to read.
#include <sysexits.h>

#include <algorithm>
#include <array>

#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/key_input.h"
#include "cli/text_input.h"
#include "cli/translation.h"
#include "common/utf8.h"
#include "grille/convention.h"
#include "grille/key_format.h"
#include "grille/key_forms.h"

namespace zilmarin::cli {

namespace {
// For every cell, the positions of the stencil (0 to 3: as laid, then after one,
// two and three quarter turns) in which a hole lies over it. The centre of an
// odd side is written apart from the turns: it shows as opened by none.
std::vector<std::array<bool, 4>> OpenPositions(const Stencil& stencil, TurnDirection turn) {
    std::vector<std::array<bool, 4>> open(stencil.CellCount());
    const int side = stencil.side;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            if (!stencil.IsHole({column, row})) {
                continue;
            }
            CellPosition cell{column, row};
            if (HasCentre(side) && row == side / 2 && column == side / 2) {
                continue;
            }
            for (int position = 0; position < 4; ++position) {
                open[static_cast<std::size_t>(cell.row) * side + cell.column][position] = true;
                cell = TurnedCell(cell, side, turn);
            }
        }
    }
    return open;
}

// "1" to "4" for the one position that opens a cell, "·" for none, "*" for more.
std::u16string PositionMark(const std::array<bool, 4>& open) {
    int count = 0;
    char16_t digit = u'·';
    for (int position = 0; position < 4; ++position) {
        if (open[position]) {
            ++count;
            digit = static_cast<char16_t>(u'1' + position);
        }
    }
    return std::u16string(1, count > 1 ? u'*' : digit);
}
// The stencil as two pictures of rows: its holes, and the position that opens
// each cell.
struct Picture {
    std::vector<std::u16string> stencil_rows;
    std::vector<std::u16string> position_rows;
};

Picture PictureOf(const Stencil& stencil, TurnDirection turn) {
    const auto open = OpenPositions(stencil, turn);
    const int side = stencil.side;
    Picture picture;
    for (int row = 0; row < side; ++row) {
        std::u16string& holes = picture.stencil_rows.emplace_back();
        std::u16string& positions = picture.position_rows.emplace_back();
        for (int column = 0; column < side; ++column) {
            holes += stencil.IsHole({column, row}) ? u"○" : u"█";
            positions += PositionMark(open[static_cast<std::size_t>(row) * side + column]);
        }
    }
    return picture;
}

// What the two pictures show, said above them.
std::string PictureHeading(int side, std::size_t holes, bool windows, TurnDirection turn) {
    return windows
               ? Format(
                     Tr("N = %1, отверстий: %2. Слева трафарет: ○ — отверстие, █ — закрытая "
                        "клетка.\n"
                        "Справа — положение трафарета, в котором клетка открыта: 1 — как лежит,\n"
                        "2, 3, 4 — после одного, двух, трёх поворотов на четверть по часовой "
                        "стрелке.\n\n"),
                     {std::to_string(side / 2), std::to_string(holes)})
               : Format(
                     Tr("Сторона %1, отверстий: %2. Слева трафарет: ○ — отверстие, █ — закрытая "
                        "клетка.\n"
                        "Справа — положение трафарета, в котором клетка открыта: 1 — как лежит,\n"
                        "2, 3, 4 — после одного, двух, трёх поворотов на четверть %3.\n\n"),
                     {std::to_string(side), std::to_string(holes),
                      turn == TurnDirection::kClockwise ? Tr("по часовой стрелке")
                                                        : Tr("против часовой стрелки")});
}

// The two pictures side by side, a row a line.
std::string PictureLines(const Picture& picture) {
    const int side = static_cast<int>(picture.stencil_rows.size());
    std::string text;
    for (int row = 0; row < side; ++row) {
        std::u16string line;
        for (int column = 0; column < side; ++column) {
            line += picture.stencil_rows[row].substr(column, 1) + u" ";
        }
        line += u"   ";
        for (int column = 0; column < side; ++column) {
            line += picture.position_rows[row].substr(column, 1) + (column + 1 < side ? u" " : u"");
        }
        text += EncodeUtf8(line) + "\n";
    }
    return text;
}
}  // namespace

Outcome Keygen(const KeygenOptions& options) {
    const auto random = MakeRandomSource(options.seed.value_or(ClockSeed()));
    const int side = options.side != 0 ? options.side : 2 * options.size;
    const KeyLayout layout =
        options.layout.value_or(options.grid ? KeyLayout::kGrid : KeyLayout::kDigits);
    // Turns are written for a stencil turned clockwise, keygen's stencils' way.
    const bool multiline =
        layout == KeyLayout::kGrid || layout == KeyLayout::kDrawing || layout == KeyLayout::kTurns;
    std::vector<std::u16string> keys;
    std::string output;
    for (int i = 0; i < options.count; ++i) {
        const Stencil stencil = RandomStencilOfSide(side, *random);
        keys.push_back(KeyFormText(stencil, KeyLayout::kDigits));
        const std::string text = EncodeUtf8(KeyFormText(stencil, layout));
        output += multiline ? (i == 0 ? "" : "\n") + text : text + "\n";
    }
    if (options.json) {
        JsonObject object;
        if (options.side == 0) {
            object.Number("size", options.size);
        } else {
            object.Number("side", side);
        }
        return {0, object.Texts("keys", keys).Finish(), {}};
    }
    return {0, output, {}};
}

Outcome Show(const ShowOptions& options) {
    KeyInput key = ReadKeyArgument(options.key, options.convention.side);
    if (!key.failure) {
        key.failure = TurnDiffers(key, options.convention.turn);
    }
    if (key.failure) {
        return Refusal(key.failure->exit_code, key.failure->message);
    }
    const Stencil& stencil = *key.grille;
    if (options.layout) {
        const KeyLayout layout = *options.layout;
        const std::string text = EncodeUtf8(KeyFormText(stencil, layout, options.convention.turn));
        const bool multiline = layout == KeyLayout::kGrid || layout == KeyLayout::kDrawing ||
                               layout == KeyLayout::kTurns;
        return {0, multiline ? text : text + "\n", {}};
    }
    const TurnDirection turn = options.convention.turn;
    const int side = stencil.side;
    const Picture picture = PictureOf(stencil, turn);
    const std::vector<std::u16string>& stencil_rows = picture.stencil_rows;
    const std::vector<std::u16string>& position_rows = picture.position_rows;
    Outcome outcome;
    const auto fault = FindOrbitFault(stencil);
    if (fault) {
        outcome.messages.push_back(
            Tr("предупреждение: ключ — не поворотная решётка; «·» — клетка, которую не "
               "открывает ни одно положение, «*» — клетка, открытая не один раз"));
    }
    const bool windows = options.convention.IsWindowsFor(side);
    const auto holes = static_cast<std::size_t>(
        std::count(stencil.holes.begin(), stencil.holes.end(), std::uint8_t{1}));
    if (options.json) {
        JsonObject object;
        if (windows) {
            object.Number("size", side / 2);
        } else {
            object.Number("side", side)
                .Text("turn", turn == TurnDirection::kClockwise ? u"cw" : u"ccw");
        }
        outcome.output = object.Text("key", KeyFormText(stencil, KeyLayout::kDigits))
                             .Boolean("turning_grille", !fault)
                             .Texts("stencil", stencil_rows)
                             .Texts("positions", position_rows)
                             .Finish();
        return outcome;
    }
    outcome.output = PictureHeading(side, holes, windows, turn) + PictureLines(picture);
    return outcome;
}

}  // namespace zilmarin::cli
