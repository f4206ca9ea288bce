#include "window/solve/solve_dialog.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "window/controls/graphite_style.h"
#include "window/controls/status_line.h"
#include "window/solve/dialog_placement.h"
#include "window/solve/solve_text.h"
#include "window/text/text_convert.h"

namespace zilmarin {

namespace {
constexpr int kTickMs = 100;

QPushButton* MakeButton(const QString& text, const char* name, const QString& description,
                        QWidget* parent) {
    auto* const button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleDescription(description);
    return button;
}
}  // namespace

SolveDialog::SolveDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("solve_dialog"));
    setWindowTitle(tr("Взлом криптограммы"));
    setModal(false);
    MakeQuestions();
    MakeResultParts();
    MakeButtons();
    LayOut();
    known_words_->setFocus();
    ticks_.setInterval(kTickMs);
    connect(&ticks_, &QTimer::timeout, this, &SolveDialog::ShowElapsed);
}

void SolveDialog::MakeQuestions() {
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("solve_notice"));
    notice_->setWordWrap(true);
    notice_->setTextFormat(Qt::PlainText);  // it quotes what was typed
    notice_->hide();
    questions_ = new QWidget(this);
    known_words_ = new QLineEdit(questions_);
    known_words_->setObjectName(QStringLiteral("solve_known_words"));
    known_words_->setAccessibleName(tr("Известные слова"));
    known_words_->setAccessibleDescription(
        tr("Слова, которые точно есть в сообщении, через пробел или запятую; можно пусто"));
    known_start_ = new QLineEdit(questions_);
    known_start_->setObjectName(QStringLiteral("solve_known_start"));
    known_start_->setAccessibleName(tr("Начало сообщения"));
    known_start_->setAccessibleDescription(tr("Как начинается сообщение, если известно"));
    auto* const form = new QFormLayout(questions_);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("&Известные слова (необязательно):"), known_words_);
    form->addRow(tr("&Начало сообщения (необязательно):"), known_start_);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("solve_problem"));
    problem_->setWordWrap(true);
    problem_->setTextFormat(Qt::PlainText);  // it quotes what was typed
    problem_->hide();
}

void SolveDialog::MakeResultParts() {
    elapsed_ = new QLabel(this);
    elapsed_->setObjectName(QStringLiteral("solve_elapsed"));
    best_caption_ = new QLabel(tr("Лучший текст на сейчас:"), this);
    best_text_ = new QPlainTextEdit(this);
    best_text_->setObjectName(QStringLiteral("solve_best_text"));
    best_text_->setReadOnly(true);
    best_text_->setAccessibleName(tr("Лучший текст на сейчас"));
    best_caption_->setBuddy(best_text_);
    verdict_ = new StatusLine(this);
    verdict_->setObjectName(QStringLiteral("solve_verdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextFormat(Qt::PlainText);  // it quotes what was typed
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    verdict_->hide();
    board_note_ = new QLabel(
        tr("Решётку окна — чётной стороны 2N, с поворотом по часовой стрелке и текстом с "
           "начала — поля принимают одним блоком, а в этой криптограмме их несколько, поэтому "
           "ключ и текст в поля не вставляются: ключ нарисован ниже («#» — отверстие), их можно "
           "скопировать."),
        this);
    board_note_->setObjectName(QStringLiteral("solve_board_note"));
    board_note_->setWordWrap(true);
    board_note_->hide();
    key_drawing_ = new QPlainTextEdit(this);
    key_drawing_->setObjectName(QStringLiteral("solve_key_drawing"));
    key_drawing_->setReadOnly(true);
    key_drawing_->setAccessibleName(tr("Найденный ключ"));
    key_drawing_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    key_drawing_->setLineWrapMode(QPlainTextEdit::NoWrap);
    key_drawing_->hide();
}

void SolveDialog::MakeButtons() {
    start_ = MakeButton(tr("Начать"), "solve_start", tr("Начать поиск трафарета"), this);
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this, &SolveDialog::StartRequested);
    cancel_ = MakeButton(tr("Отмена"), "solve_cancel",
                         tr("Остановить поиск; поля останутся как были"), this);
    connect(cancel_, &QPushButton::clicked, this, &SolveDialog::reject);
    insert_ = MakeButton(tr("Вставить в поля"), "solve_insert",
                         tr("Вписать найденные ключ и текст в поля окна"), this);
    connect(insert_, &QPushButton::clicked, this, &SolveDialog::InsertRequested);
    restore_ =
        MakeButton(tr("Вернуть прежние поля"), "solve_restore",
                   tr("Вернуть ключ, исходный текст и доску, какими они были до вставки"), this);
    connect(restore_, &QPushButton::clicked, this, &SolveDialog::RestoreRequested);
    close_ = MakeButton(tr("Закрыть"), "solve_close", tr("Закрыть; поля останутся как есть"), this);
    connect(close_, &QPushButton::clicked, this, &SolveDialog::reject);
    search_longer_ = MakeButton(tr("Искать дольше"), "solve_search_longer",
                                tr("Искать до предела времени, хотя текст пока не читается"), this);
    connect(search_longer_, &QPushButton::clicked, this, &SolveDialog::SearchLongerRequested);
    for (QPushButton* button : {insert_, restore_, close_, search_longer_}) {
        button->hide();
    }
}

void SolveDialog::LayOut() {
    auto* const buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {start_, search_longer_, insert_, restore_, close_, cancel_}) {
        buttons->addWidget(button);
    }
    auto* const layout = new QVBoxLayout(this);
    layout->addWidget(notice_);
    layout->addWidget(questions_);
    layout->addWidget(problem_);
    layout->addWidget(elapsed_);
    layout->addWidget(best_caption_);
    layout->addWidget(best_text_, 1);
    layout->addWidget(verdict_);
    layout->addWidget(board_note_);
    layout->addWidget(key_drawing_);
    layout->addLayout(buttons);
    resize(440, 240);

    for (QWidget* searching :
         std::initializer_list<QWidget*>{elapsed_, best_caption_, best_text_}) {
        searching->hide();
    }
}

void SolveDialog::ShowNotice(const QString& notice) {
    notice_->setText(notice);
    notice_->setVisible(!notice.isEmpty());
}

QStringList SolveDialog::KnownWords() const {
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    return known_words_->text().split(separators, Qt::SkipEmptyParts);
}

QString SolveDialog::KnownStart() const {
    return known_start_->text();
}

void SolveDialog::ShowProblem(const QString& problem) {
    problem_->setText(problem);
    problem_->show();
    known_words_->setFocus();
}

void SolveDialog::BeginSearch(double limit) {
    limit_ = limit;
    questions_->hide();
    problem_->hide();
    start_->hide();
    cancel_->setDefault(true);
    cancel_->setFocus();
    for (QWidget* searching :
         std::initializer_list<QWidget*>{elapsed_, best_caption_, best_text_}) {
        searching->show();
    }
    clock_.start();
    ShowElapsed();
    ticks_.start();
}

void SolveDialog::SearchAgain(double limit) {
    finished_ = false;
    inserted_ = false;
    verdict_->hide();
    board_note_->hide();
    key_drawing_->hide();
    for (QPushButton* button : {insert_, restore_, close_, search_longer_}) {
        button->hide();
        button->setDefault(false);
    }
    best_caption_->setText(tr("Лучший текст на сейчас:"));
    best_text_->setAccessibleName(tr("Лучший текст на сейчас"));
    cancel_->show();
    BeginSearch(limit);
}

void SolveDialog::ShowBest(const QString& text, double seconds) {
    best_caption_->setText(
        tr("Лучший текст на сейчас (найден на %1 с):").arg(locale().toString(seconds, 'f', 1)));
    if (best_text_->toPlainText() != text) {
        best_text_->setPlainText(text);
    }
}

void SolveDialog::ShowVerdict(const BreakVerdict& verdict) {
    finished_ = true;
    ticks_.stop();
    convincing_ = verdict.convincing;
    best_caption_->setText(verdict.has_fill ? tr("Найденный текст (серым — дополнение):")
                                            : tr("Найденный текст:"));
    best_text_->setAccessibleName(tr("Найденный текст"));
    ShowText(verdict);
    const QString lines = SolveText(verdict.lines, locale());
    // Said to a screen reader as it appears, even when a search again finds the same.
    verdict_->Say(lines, StatusLine::Repeat::kSaysAgain);
    verdict_->show();
    fits_the_window_ = verdict.fits_the_window;
    if (!fits_the_window_) {
        ShowKeyDrawing(ToQString(verdict.key_drawing));
    }
    cancel_->hide();
    for (QPushButton* button : {insert_, restore_, close_}) {
        button->show();
    }
    search_longer_->setVisible(verdict.reads_as_nothing);
    FitContents();
    Place();
    UpdateButtons();
}

void SolveDialog::ShowKeyDrawing(const QString& drawing) {
    board_note_->show();
    key_drawing_->setPlainText(drawing);
    // Every row of the key in sight, at the drawing's fixed pitch.
    const QFontMetrics metrics(key_drawing_->font());
    const int rows = static_cast<int>(drawing.count(u'\n'));
    const int margin = 2 * (key_drawing_->frameWidth() +
                            static_cast<int>(key_drawing_->document()->documentMargin())) +
                       metrics.lineSpacing() / 2;
    key_drawing_->setMinimumHeight(rows * metrics.lineSpacing() + margin);
    key_drawing_->show();
}

void SolveDialog::KeepInSight(QWidget* field) {
    keep_in_sight_ = field;
}

void SolveDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Place();
}

void SolveDialog::FitContents() {
    const int width = std::max(this->width(), 520);
    layout()->activate();
    const int height = std::max(
        {layout()->totalHeightForWidth(width), layout()->totalMinimumSize().height(), 360});
    resize(width, height);
}

void SolveDialog::Place() {
    const QWidget* const window = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (window == nullptr || keep_in_sight_ == nullptr || screen() == nullptr) {
        return;
    }
    const QRect field(keep_in_sight_->mapToGlobal(QPoint(0, 0)), keep_in_sight_->size());
    // The frame's decorations, as the window manager has them, ride along.
    const QSize frame = frameGeometry().size().expandedTo(size());
    if (const auto place =
            PlaceApart(frame, window->frameGeometry(), field, screen()->availableGeometry())) {
        move(*place + (pos() - frameGeometry().topLeft()));
    }
}

void SolveDialog::ShowInserted(bool inserted) {
    inserted_ = inserted;
    UpdateButtons();
}

void SolveDialog::AllowChanges(bool allowed) {
    changes_allowed_ = allowed;
    UpdateButtons();
}

void SolveDialog::UpdateButtons() {
    if (!finished_) {
        return;
    }
    insert_->setEnabled(changes_allowed_ && !inserted_ && fits_the_window_);
    restore_->setEnabled(changes_allowed_ && inserted_);
    // Enter takes a convincing result; a doubtful one goes in only by a click on
    // its button, and Enter closes instead. Once in, Enter closes too. A focused
    // button takes Enter in a dialog, so the focus follows.
    QPushButton* const preferred =
        convincing_ && !inserted_ && changes_allowed_ && fits_the_window_ ? insert_ : close_;
    insert_->setDefault(preferred == insert_);
    close_->setDefault(preferred == close_);
    QWidget* const focused = focusWidget();
    const bool on_a_button = focused == insert_ || focused == restore_ || focused == close_;
    if (focused == nullptr || focused == cancel_ || (on_a_button && focused != preferred)) {
        preferred->setFocus();
    }
}

void SolveDialog::ShowText(const BreakVerdict& verdict) {
    best_text_->setPlainText(ToQString(verdict.text));
    if (!verdict.has_fill) {
        return;
    }
    QTextCharFormat grey;
    grey.setForeground(SubduedText(best_text_->palette()));
    // The fill before a backwards message, and the fill after any other.
    const auto message_start = static_cast<int>(verdict.message_start);
    const auto message_end = static_cast<int>(verdict.message_start + verdict.message_length);
    QTextCursor fill(best_text_->document());
    fill.setPosition(0);
    fill.setPosition(message_start, QTextCursor::KeepAnchor);
    fill.mergeCharFormat(grey);
    fill.setPosition(message_end);
    fill.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    fill.mergeCharFormat(grey);
}

void SolveDialog::Finish() {
    finished_ = true;
    ticks_.stop();
    accept();
}

void SolveDialog::reject() {
    if (!finished_) {
        finished_ = true;
        ticks_.stop();
        emit CancelRequested();
    }
    QDialog::reject();
}

void SolveDialog::ShowElapsed() {
    const double seconds = static_cast<double>(clock_.elapsed()) / 1000;
    elapsed_->setText(SolveText(ProgressLine(seconds, limit_), locale()));
}

}  // namespace zilmarin
