#include "window/solve/solve_text.h"

#include <QStringList>

#include "window/text/interface_language.h"

namespace zilmarin {

QString SolveText(const SolveLine& line, const QLocale& locale) {
    return QString::fromStdString(Words(line, LanguageOf(locale)));
}

QString SolveText(const std::vector<SolveLine>& lines, const QLocale& locale) {
    QStringList texts;
    for (const SolveLine& line : lines) {
        texts << SolveText(line, locale);
    }
    return texts.join(QLatin1Char('\n'));
}

}  // namespace zilmarin
