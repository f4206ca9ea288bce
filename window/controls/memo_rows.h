#pragma once

#include <QString>
#include <QStringView>

class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace zilmarin {

// A field's text is held in rows of bounded length. The text layout lays out a
// paragraph whole, so a pasted megabyte on one line would be laid out again at
// every keystroke and caret blink; instead a long line is split into rows, each
// row after the first a "continuation" that carries no line break of its own.
// The mark lives in the block format, so undo and redo keep it.

// The longest row a paste or the program leaves in a field.
inline constexpr int kLongestRow = 16384;

bool IsContinuation(const QTextBlock& block);

// Inserts `text` at the cursor as typed text: CR LF, CR, LF and U+2029 each
// make one line break (as the widget's own insertion does), U+2028 stays a
// character, and a line longer than `kLongestRow` is split into rows.
void InsertRows(QTextCursor& cursor, QStringView text);

// The field's text, each line break as CR LF, continuations joined.
QString RowsText(const QTextDocument& document);

// `plain` is the widget's own plain text of the document range [start, end):
// the same text with the breaks between rows taken out.
QString WithoutRowBreaks(const QTextDocument& document, int start, int end, QString plain);

}  // namespace zilmarin
