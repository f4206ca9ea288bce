#include "window/form/key_messages.h"

#include "window/form/messages.h"
#include "window/text/rule_words.h"
#include "window/text/text_convert.h"

namespace zilmarin {

QString KeyMessages::Describe(const KeyProblem& problem) {
    if (problem.kind == KeyProblem::Kind::kWrongLength) {
        return messages::KeyWrongLength(static_cast<qsizetype>(problem.digits));
    }
    const char32_t character = problem.character;
    return tr("Ошибка! В ключе криптограммы знак «%1» на месте %2.\r"
              "В ключе бывают только 0, 1 и пробелы")
        .arg(Quoted(QString::fromUcs4(&character, 1)))
        .arg(problem.position);
}

QString KeyMessages::Describe(const OrbitFault& fault) {
    QStringList cells;
    for (const CellPosition cell : fault.cells) {
        cells << tr("строка %1 столбец %2").arg(cell.row + 1).arg(cell.column + 1);
    }
    return tr("Ошибка! Ключ криптограммы — не поворотная решётка.\r"
              "В орбите %1 (%2) отверстий: %3, а нужно ровно одно")
        .arg(fault.orbit + 1)
        .arg(cells.join(QStringLiteral(", ")))
        .arg(fault.holes);
}

GrilleKeyReading ReadGrilleKey(const QString& text, const GrilleRule& rule) {
    KeyReading reading = ParseKey(ToU16(text));
    std::optional<Stencil> grille;
    if (reading.stencil) {
        grille = *reading.stencil;
    } else if (rule.IsWindows() || reading.problem.kind != KeyProblem::Kind::kWrongLength) {
        return {std::nullopt, KeyMessages::Describe(reading.problem)};
    } else {
        // Only the length was wrong: any square of digits is a key of its side.
        Stencil square;
        for (const QChar unit : text) {
            if (unit == u'0' || unit == u'1') {
                square.holes.push_back(unit == u'1' ? 1 : 0);
            }
        }
        square.side = SquareKeySide(square.holes.size());
        if (square.side == 0) {
            return {std::nullopt,
                    RuleRefusalWords(InputRefusal::kKeyNotSquare,
                                     static_cast<qsizetype>(square.holes.size()), 0, rule, 0)};
        }
        grille = std::move(square);
    }
    if (const auto fault = FindOrbitFault(*grille)) {
        return {std::nullopt, KeyMessages::Describe(*fault)};
    }
    return {std::move(grille), {}};
}

}  // namespace zilmarin
