#pragma once

#include <QLocale>
#include <QString>
#include <vector>

#include "common/solve_words.h"

namespace zilmarin {

// A solve's shared words (common/solve_words.h) in the window's language: the
// language of the locale given, by default the one the window was started in.
QString SolveText(const SolveLine& line, const QLocale& locale = QLocale());
// Lines one under another.
QString SolveText(const std::vector<SolveLine>& lines, const QLocale& locale = QLocale());

}  // namespace zilmarin
