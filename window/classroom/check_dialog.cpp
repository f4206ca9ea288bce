#include "window/classroom/check_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/classroom/requests.h"
#include "common/file_bytes.h"
#include "common/input_bounds.h"
#include "window/classroom/worksheet_output.h"
#include "window/controls/status_line.h"
#include "window/files/file_commands.h"
#include "window/files/file_dialog.h"
#include "window/text/interface_language.h"
#include "window/text/text_convert.h"

namespace zilmarin {

namespace {
QString Said(const PhraseLine& line) {
    QString words = QString::fromStdString(Words(line, LanguageOf()));
    words.replace(u'\r', u'\n');
    return words;
}
}  // namespace

QString CheckVerdict(const QString& typed_code, const QString& answer, const QString& set_file) {
    std::optional<FileReading> set;
    if (!set_file.isEmpty()) {
        set = ReadFileBytes(set_file.toStdString(),
                            {.bound_bytes = kSetFileBound, .regular_files_only = true});
        if (set->problem) {
            QString words = FileMessages::CannotRead(set_file, *set->problem);
            return words.replace(u'\r', u'\n');
        }
    }
    const classroom::CodeCheck check = classroom::CheckByCode(
        typed_code.trimmed().toStdString(), ToU16(answer),
        set ? std::optional(classroom::GivenSetFile{set->bytes.View(), ToU16(set_file)})
            : std::nullopt);
    QString verdict = Said(check.line);
    for (const PhraseLine& detail : check.details) {
        verdict += u'\n' + Said(detail);
    }
    return verdict;
}

CheckDialog::CheckDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("check_dialog"));
    setWindowTitle(WorksheetTexts::tr("Проверка ответа"));
    auto* form = new QFormLayout;
    code_ = new QLineEdit(this);
    code_->setObjectName(QStringLiteral("check_code"));
    code_->setPlaceholderText(QStringLiteral("4K7Q-2MXR"));
    form->addRow(WorksheetTexts::tr("&Код задания:"), code_);
    answer_ = new QPlainTextEdit(this);
    answer_->setObjectName(QStringLiteral("check_answer"));
    answer_->setTabChangesFocus(true);
    form->addRow(WorksheetTexts::tr("&Ответ ученика:"), answer_);
    set_file_ = new QLineEdit(this);
    set_file_->setObjectName(QStringLiteral("check_set_file"));
    set_file_->setPlaceholderText(WorksheetTexts::tr("нужен для своих предложений"));
    set_file_->setClearButtonEnabled(true);
    auto* choose = new QPushButton(WorksheetTexts::tr("&Файл…"), this);
    choose->setObjectName(QStringLiteral("check_choose_set"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &CheckDialog::ChooseSet);
    auto* set_row = new QHBoxLayout;
    set_row->addWidget(set_file_, 1);
    set_row->addWidget(choose);
    form->addRow(WorksheetTexts::tr("Файл &набора:"), set_row);

    verdict_ = new StatusLine(this);
    verdict_->setObjectName(QStringLiteral("check_verdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextFormat(Qt::PlainText);  // it quotes what was typed
    verdict_->setMinimumWidth(420);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* check =
        buttons->addButton(WorksheetTexts::tr("&Проверить"), QDialogButtonBox::AcceptRole);
    check->setObjectName(QStringLiteral("check_run"));
    check->setDefault(true);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("check_close"));
    // Checking keeps the dialog open for the next student's answer.
    connect(check, &QPushButton::clicked, this, &CheckDialog::Check);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(verdict_);
    layout->addWidget(buttons);
}

void CheckDialog::ChooseSet() {
    const QString path = AskPathToOpen(this, WorksheetTexts::tr("Файл набора"), QDir::homePath(),
                                       WorksheetTexts::tr("Набор заданий (*.json)"));
    if (!path.isEmpty()) {
        set_file_->setText(path);
    }
}

void CheckDialog::Check() {
    Say(CheckVerdict(code_->text(), answer_->toPlainText(), set_file_->text().trimmed()));
}

void CheckDialog::Say(const QString& verdict) {
    // Heard as it changes, and again for the next answer with the same verdict.
    verdict_->Say(verdict, StatusLine::Repeat::kSaysAgain);
}

}  // namespace zilmarin
