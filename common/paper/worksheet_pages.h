#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/classroom/exercise_set.h"
#include "common/interface_language.h"
#include "common/paper/drawing.h"

namespace zilmarin::paper {

// A set's sheets for a class, each page an A4 sheet's content (laid out from
// its corner; a page of kWorksheetPageMm holds it centred across and
// kWorksheetMarginMm from the top): first a page for every student, with a
// line for the name, the exercise's code and its board at the stencil's cell
// size, the cryptogram written into the board's cells (or the sentence under
// an empty board); then every student's stencil to cut out, but for break
// exercises, which have none; last the teacher's answer sheet, the code, key
// and answer of every student.
inline constexpr double kWorksheetCellMm = 10;
inline constexpr Point kWorksheetPageMm{210, 297};
inline constexpr double kWorksheetMarginMm = 15;

std::vector<Drawing> WorksheetPages(std::span<const classroom::Exercise> set,
                                    InterfaceLanguage language);

// The document's title: the kind of exercise and N.
std::string WorksheetTitle(const classroom::Exercise& first, InterfaceLanguage language);

}  // namespace zilmarin::paper
