#include "window/controls/memo_field.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

#include "window/controls/memo_rows.h"

namespace zilmarin {

namespace {
bool HasBreak(QStringView text) {
    for (const QChar ch : text) {
        if (ch == u'\r' || ch == u'\n' || ch == QChar::ParagraphSeparator ||
            ch == QChar::LineSeparator) {
            return true;
        }
    }
    return false;
}

bool IsLineBreakKey(const QKeyEvent& event) {
    constexpr Qt::KeyboardModifiers kCommandModifiers =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const QString text = event.text();
    const bool typed = !text.isEmpty() && text[0].isPrint();
    return (enter && !(event.modifiers() & kCommandModifiers)) ||
           (typed && text.contains(QChar::ParagraphSeparator));
}

// Where the row after `position` continues the same line: the caret at the
// row's end and at the next row's start stand at one place of the text.
bool IsRowBreakAt(const QTextDocument& document, int position) {
    const QTextBlock next = document.findBlock(position + 1);
    return next.isValid() && next.position() == position + 1 && IsContinuation(next);
}
}  // namespace

MemoField::MemoField(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAnywhere);
    // Neither a key nor a cryptogram holds a tab; Tab moves on to the next
    // control, so the keyboard alone can reach the whole window.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &MemoField::OnWidgetTextChanged);
}

QString MemoField::Text() const {
    return program_text_valid_ ? program_text_ : RowsText(*document());
}

void MemoField::SetText(const QString& text) {
    if (text == Text()) {
        return;
    }
    setting_ = true;
    ShowText(text);
    program_text_ = text;
    program_text_valid_ = true;
    setting_ = false;
    emit Changed();
}

void MemoField::ShowText(const QString& text) {
    // A run grows the cryptogram one character at a time: append the new tail
    // rather than lay the whole text out again, whatever the field held before.
    const QString shown = Text();
    if (!shown.isEmpty() && text.startsWith(shown) &&
        !HasBreak(QStringView(text).mid(shown.size()))) {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        InsertRows(cursor, QStringView(text).sliced(shown.size()));
        return;
    }
    setPlainText({});
    // Like setPlainText, the program's text starts a new undo history.
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    InsertRows(cursor, text);
    document()->setUndoRedoEnabled(true);
}

void MemoField::InsertTyped(QStringView text) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    InsertRows(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Backspace and Delete at a row's edge take the character beyond it, and the
// arrows step over the row's edge, as over a wrap of the line.
bool MemoField::EditAcrossRowBreak(const QKeyEvent& event) {
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    const QTextDocument& text = *document();
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || cursor.hasSelection()) {
        return false;
    }
    if (event.key() == Qt::Key_Backspace && position > 0 && IsRowBreakAt(text, position - 1)) {
        cursor.movePosition(QTextCursor::PreviousCharacter);
        cursor.deletePreviousChar();
    } else if (event.key() == Qt::Key_Delete && IsRowBreakAt(text, position)) {
        cursor.movePosition(QTextCursor::NextCharacter);
        cursor.deleteChar();
    } else {
        return false;
    }
    setTextCursor(cursor);
    return true;
}

void MemoField::StepOverRowBreak(int position_before) {
    const int position = textCursor().position();
    const QTextCursor::MoveMode mode =
        textCursor().hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (position == position_before - 1 && IsRowBreakAt(*document(), position)) {
        moveCursor(QTextCursor::PreviousCharacter, mode);
    } else if (position == position_before + 1 && IsRowBreakAt(*document(), position_before)) {
        moveCursor(QTextCursor::NextCharacter, mode);
    }
}

void MemoField::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    InsertTyped(source->text());
}

QMimeData* MemoField::createMimeDataFromSelection() const {
    QMimeData* data = QPlainTextEdit::createMimeDataFromSelection();
    const QTextCursor cursor = textCursor();
    if (data != nullptr && data->hasText()) {
        data->setText(WithoutRowBreaks(*document(), cursor.selectionStart(), cursor.selectionEnd(),
                                       data->text()));
    }
    return data;
}

void MemoField::keyPressEvent(QKeyEvent* event) {
    // Shift+Enter would insert U+2028, one character that shows as a break but
    // reads back as no CR LF; a key that carries a separator as its text would
    // insert it as it is. Both are typed as the Enter key's break instead.
    QKeyEvent* typed = event;
    std::optional<QKeyEvent> as_enter;
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        as_enter.emplace(event->type(), Qt::Key_Return, event->modifiers() & ~Qt::ShiftModifier,
                         QStringLiteral("\r"), event->isAutoRepeat(), event->count());
        typed = &*as_enter;
    } else if (event->text().contains(QChar::LineSeparator)) {
        QString text = event->text();
        text.replace(QChar::LineSeparator, QChar::ParagraphSeparator);
        as_enter.emplace(event->type(), event->key(), event->modifiers(), text,
                         event->isAutoRepeat(), event->count());
        typed = &*as_enter;
    }
    if (IsLineBreakKey(*typed) && !isReadOnly()) {
        QString text = typed->text();
        InsertTyped(text.isEmpty() || !text[0].isPrint() ? QString(QChar::ParagraphSeparator)
                                                         : text);
        event->accept();
        return;
    }
    if (EditAcrossRowBreak(*typed)) {
        event->accept();
        return;
    }
    const int position_before = textCursor().position();
    QPlainTextEdit::keyPressEvent(typed);
    event->setAccepted(typed->isAccepted());
    if (typed->matches(QKeySequence::MoveToPreviousChar) ||
        typed->matches(QKeySequence::MoveToNextChar) ||
        typed->matches(QKeySequence::SelectPreviousChar) ||
        typed->matches(QKeySequence::SelectNextChar)) {
        StepOverRowBreak(position_before);
    }
}

void MemoField::OnWidgetTextChanged() {
    if (setting_) {
        return;
    }
    program_text_valid_ = false;
    program_text_.clear();
    emit Changed();
}

}  // namespace zilmarin
