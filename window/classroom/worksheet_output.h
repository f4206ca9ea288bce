#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <span>
#include <variant>

#include "common/classroom/exercise_set.h"
#include "common/file_problem.h"

class QPrinter;

namespace zilmarin {

// A set's sheets as a PDF of A4 pages, each page of common/paper's layout
// painted at true size, in the window's language.
QByteArray WorksheetPdf(std::span<const classroom::Exercise> set);

// Prints the sheets on the printer as it was set up; false when its paper,
// less its margins, cannot hold a page at true size.
bool PrintWorksheets(std::span<const classroom::Exercise> set, QPrinter& printer);

// What a set is made from, as a front end gathers it: a teacher's file is
// read here. The set, or the refusal in the window's words.
struct WorksheetChoice {
    classroom::SetRequest request;
    QString sentences_file;  // empty: the built-in sentences
};
std::variant<std::vector<classroom::Exercise>, QString> MakeWorksheetSet(WorksheetChoice& choice);

// zilmarin --export-worksheet SET.json OUT.pdf: the sheets of a set's file,
// without a window. The exit code, as sysexits.h has it.
int ExportWorksheetFile(const QString& set_file, const QString& pdf_file);

class WorksheetTexts {
    Q_DECLARE_TR_FUNCTIONS(WorksheetTexts)
};

}  // namespace zilmarin
