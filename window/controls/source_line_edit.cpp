#include "window/controls/source_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace zilmarin {

namespace {
// The widget's own idea of "no limit".
constexpr int kUnlimited = std::numeric_limits<int>::max();
}  // namespace

SourceLineEdit::SourceLineEdit(QWidget* parent) : QLineEdit(parent) {
    ApplyWidgetLimit(0);
    connect(this, &QLineEdit::textChanged, this, &SourceLineEdit::OnWidgetTextChanged);
}

QString SourceLineEdit::Text() const {
    return program_text_valid_ ? program_text_ : text();
}

void SourceLineEdit::SetText(const QString& text) {
    if (text == Text()) {
        return;
    }
    program_text_ = text;
    program_text_valid_ = true;
    setting_ = true;
    ApplyWidgetLimit(text.size());
    setText(text);
    setting_ = false;
    emit Changed();
}

void SourceLineEdit::SetUserLimit(int limit) {
    user_limit_ = std::max(limit, 0);
    ApplyWidgetLimit(Text().size());
}

void SourceLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        const qsizetype room = PasteRoom();
        QLineEdit::keyPressEvent(event);
        TellIfCut(room);
        return;
    }
    // Enter types nothing here; a key that carries a separator as its text would.
    QString text = event->text();
    if (!text.contains(QChar::LineSeparator) && !text.contains(QChar::ParagraphSeparator)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    text.remove(QChar::LineSeparator);
    text.remove(QChar::ParagraphSeparator);
    QKeyEvent without(event->type(), event->key(), event->modifiers(), text, event->isAutoRepeat(),
                      event->count());
    QLineEdit::keyPressEvent(&without);
    event->setAccepted(without.isAccepted());
}

void SourceLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The room is the field's as the menu opened: the paste replaces the
    // selection of that moment.
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        const qsizetype room = PasteRoom();
        connect(paste, &QAction::triggered, this, [this, room] { TellIfCut(room); });
    }
    menu->exec(event->globalPos());
}

qsizetype SourceLineEdit::PasteRoom() const {
    if (user_limit_ == 0) {
        return -1;
    }
    const qsizetype kept = text().size() - selectedText().size();
    return std::max<qsizetype>(user_limit_ - kept, 0);
}

void SourceLineEdit::TellIfCut(qsizetype room) {
    const qsizetype pasted = QGuiApplication::clipboard()->text().size();
    if (room >= 0 && pasted > room) {
        emit PasteCut(pasted, room);
    }
}

void SourceLineEdit::OnWidgetTextChanged() {
    if (setting_) {
        return;
    }
    program_text_valid_ = false;
    program_text_.clear();
    // A text the program made longer than the limit shrinks back to it as the
    // user deletes, and the user can never type past it again.
    ApplyWidgetLimit(text().size());
    emit Changed();
}

void SourceLineEdit::ApplyWidgetLimit(qsizetype length) {
    const qsizetype user = user_limit_ == 0 ? kUnlimited : user_limit_;
    // Never below the present length: the widget would cut the text itself.
    const qsizetype limit = std::max(user, length);
    const bool was_setting = std::exchange(setting_, true);
    setMaxLength(static_cast<int>(std::min<qsizetype>(limit, kUnlimited)));
    setting_ = was_setting;
}

}  // namespace zilmarin
