#include "window/controls/memo_rows.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace zilmarin {

namespace {

constexpr int kContinuationProperty = QTextFormat::UserProperty + 1;

QTextBlockFormat LineFormat() {
    return {};
}

QTextBlockFormat ContinuationFormat() {
    QTextBlockFormat format;
    format.setProperty(kContinuationProperty, true);
    return format;
}

// The characters the widget's own insertion turns into a paragraph break; the
// frame marks are among them, so they are breaks here too.
bool IsBreak(QChar ch) {
    return ch == u'\n' || ch == u'\r' || ch == QChar::ParagraphSeparator || ch == QChar(0xFDD0) ||
           ch == QChar(0xFDD1);
}

// Fills the cursor's row up to the longest row, then goes on in new rows.
void InsertLine(QTextCursor& cursor, QStringView line) {
    while (!line.isEmpty()) {
        qsizetype room = kLongestRow - cursor.positionInBlock();
        if (room <= 0) {
            cursor.insertBlock(ContinuationFormat());
            continue;
        }
        room = std::min(room, line.size());
        // A row never ends between the two halves of a surrogate pair.
        if (room < line.size() && room > 1 && line[room - 1].isHighSurrogate()) {
            --room;
        }
        cursor.insertText(line.first(room).toString());
        line = line.sliced(room);
    }
}

}  // namespace

bool IsContinuation(const QTextBlock& block) {
    return block.blockFormat().boolProperty(kContinuationProperty);
}

void InsertRows(QTextCursor& cursor, QStringView text) {
    cursor.beginEditBlock();
    qsizetype line_start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsBreak(text[i])) {
            continue;
        }
        InsertLine(cursor, text.sliced(line_start, i - line_start));
        // A new line starts as a line, even after a continuation row.
        cursor.insertBlock(LineFormat());
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        }
        line_start = i + 1;
    }
    InsertLine(cursor, text.sliced(line_start));
    cursor.endEditBlock();
}

QString RowsText(const QTextDocument& document) {
    QString text;
    text.reserve(document.characterCount() + document.blockCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin() && !IsContinuation(block)) {
            text += QStringLiteral("\r\n");
        }
        text += block.text();
    }
    return text;
}

QString WithoutRowBreaks(const QTextDocument& document, int start, int end, QString plain) {
    if (plain.size() != end - start) {
        return plain;
    }
    QTextBlock block = document.findBlock(end);
    for (; block.isValid() && block.position() > start; block = block.previous()) {
        const int row_break = block.position() - 1;
        if (IsContinuation(block) && row_break < end) {
            plain.remove(row_break - start, 1);
        }
    }
    return plain;
}

}  // namespace zilmarin
