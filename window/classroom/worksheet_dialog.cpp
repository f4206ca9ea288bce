/*
 * Gathers the choices for a classroom set and turns them into printed sheets, a PDF or a set file.
 * The three outputs share one path: Choice reads the widgets, SetOrWarning makes the exercises or
 * shows the refusal, and after that a printer or a path is asked for. The dialog keeps no made
 * set, so each output is built afresh from the widgets as they stand at that click. Sheets and a
 * set file therefore belong together only if the fields, the seed among them, were not changed in
 * between.
 */
#include "window/classroom/worksheet_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/classroom/set_file.h"
#include "grille/random_source.h"
#include "window/classroom/worksheet_output.h"
#include "window/files/file_commands.h"
#include "window/files/file_dialog.h"
#include "window/files/text_files.h"
#include "window/form/warning_box.h"
#include "window/text/interface_language.h"

namespace zilmarin {

namespace {
using classroom::ExerciseKind;

// Callers assign through the returned reference. The static outlives a dialog, so a folder chosen
// in one is where the next one starts; until then it is the home folder.
QString& LastFolder() {
    static QString folder = QDir::homePath();
    return folder;
}

template <typename Dialog, typename Slot>
QPushButton* AddButton(QDialogButtonBox* buttons, const QString& text, const char* name,
                       Dialog* dialog, Slot slot) {
    // ActionRole neither accepts nor rejects, so the dialog stays open after an output and another
    // can follow with the same choices.
    QPushButton* button = buttons->addButton(text, QDialogButtonBox::ActionRole);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter typed in a field
    // could then start an output.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, dialog, slot);
    return button;
}

// Where the set went wrong, said in the window's warning box.
std::optional<std::vector<classroom::Exercise>> SetOrWarning(QWidget* parent,
                                                             WorksheetChoice& choice) {
    // The choice goes by reference down to the set's maker, and SaveSet afterwards writes the
    // request of that same object. Pass on the one object, not a second Choice().
    auto made = MakeWorksheetSet(choice);
    if (const auto* refusal = std::get_if<QString>(&made)) {
        ShowWarning(parent, *refusal);
        return std::nullopt;
    }
    // The refusal has already returned above, so the variant holds the exercises here and std::get
    // cannot throw.
    return std::get<std::vector<classroom::Exercise>>(std::move(made));
}
}  // namespace

WorksheetDialog::WorksheetDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("worksheet_dialog"));
    setWindowTitle(WorksheetTexts::tr("Задания для класса"));
    auto* form = new QFormLayout;

    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("worksheet_kind"));
    // Choice casts the row's index straight to ExerciseKind, so the order of these items must
    // follow the enum's values.
    kind_->addItem(WorksheetTexts::tr("Расшифровать: трафарет и криптограмма"));
    kind_->addItem(WorksheetTexts::tr("Зашифровать: трафарет и текст"));
    kind_->addItem(WorksheetTexts::tr("Взломать: криптограмма и известное слово"));
    form->addRow(WorksheetTexts::tr("&Задание:"), kind_);

    size_ = new QSpinBox(this);
    size_->setObjectName(QStringLiteral("worksheet_size"));
    size_->setRange(classroom::kMinSize, classroom::kMaxSize);
    size_->setValue(4);
    form->addRow(WorksheetTexts::tr("&Размер N:"), size_);

    count_ = new QSpinBox(this);
    count_->setObjectName(QStringLiteral("worksheet_count"));
    count_->setRange(1, classroom::kMaxStudents);
    count_->setValue(30);
    form->addRow(WorksheetTexts::tr("&Учеников:"), count_);

    sentences_file_ = new QLineEdit(this);
    sentences_file_->setObjectName(QStringLiteral("worksheet_sentences_file"));
    // Shown while the field is empty, which is the state in which MakeWorksheetSet reads no file.
    sentences_file_->setPlaceholderText(WorksheetTexts::tr("встроенные предложения"));
    sentences_file_->setClearButtonEnabled(true);
    auto* choose = new QPushButton(WorksheetTexts::tr("&Файл…"), this);
    choose->setObjectName(QStringLiteral("worksheet_choose_sentences"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &WorksheetDialog::ChooseSentences);
    auto* sentences_row = new QHBoxLayout;
    sentences_row->addWidget(sentences_file_, 1);
    sentences_row->addWidget(choose);
    form->addRow(WorksheetTexts::tr("&Предложения:"), sentences_row);

    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("worksheet_language"));
    language_->addItem(WorksheetTexts::tr("русский"));
    language_->addItem(WorksheetTexts::tr("английский"));
    // The class's language is most likely the interface's.
    language_->setCurrentIndex(LanguageOf() == InterfaceLanguage::kEnglish ? 1 : 0);
    form->addRow(WorksheetTexts::tr("&Язык предложений:"), language_);

    seed_ = new QSpinBox(this);
    seed_->setObjectName(QStringLiteral("worksheet_seed"));
    // The range comes before the value: a spin box clamps to its range, and the default one ends
    // at 99.
    seed_->setRange(0, static_cast<int>(classroom::kMaxSeed));
    // Dividing by the maximum plus one keeps the remainder within the range and leaves the maximum
    // itself reachable: with a maximum of 9, a clock value of 27 gives 27 % 10 = 7.
    seed_->setValue(static_cast<int>(ClockSeed() % (classroom::kMaxSeed + 1)));
    form->addRow(WorksheetTexts::tr("&Номер набора:"), seed_);

    auto* note = new QLabel(
        WorksheetTexts::tr("С тем же номером набор получается тем же. Ответы к заданиям из "
                           "своих предложений проверяются по файлу набора: сохраните и его."),
        this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    AddButton(buttons, WorksheetTexts::tr("&Печать…"), "worksheet_print", this,
              &WorksheetDialog::Print);
    AddButton(buttons, WorksheetTexts::tr("Сохранить &PDF…"), "worksheet_pdf", this,
              &WorksheetDialog::SavePdf);
    AddButton(buttons, WorksheetTexts::tr("Сохранить &набор…"), "worksheet_save_set", this,
              &WorksheetDialog::SaveSet);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("worksheet_close"));
    // The Close button has the reject role, so a click arrives here as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

WorksheetChoice WorksheetDialog::Choice() const {
    WorksheetChoice choice;
    choice.request.kind = static_cast<ExerciseKind>(kind_->currentIndex());
    choice.request.size = size_->value();
    choice.request.count = count_->value();
    // Index 1 is the English item added in the constructor; the other index falls to Russian. The
    // source is filled in even when a sentences file is named.
    choice.request.source = language_->currentIndex() == 1
                                ? classroom::SentenceSource::kBuiltInEnglish
                                : classroom::SentenceSource::kBuiltInRussian;
    choice.request.seed = static_cast<std::uint32_t>(seed_->value());
    // Trimming makes a field of spaces count as empty, so it means the built-in sentences and not
    // a file with a blank name.
    choice.sentences_file = sentences_file_->text().trimmed();
    return choice;
}

void WorksheetDialog::ChooseSentences() {
    const QString path =
        AskPathToOpen(this, WorksheetTexts::tr("Предложения для заданий"), LastFolder(),
                      WorksheetTexts::tr("Тексты (*.txt);;Все файлы (*)"));
    // An empty path leaves both the field and the remembered folder as they were.
    if (!path.isEmpty()) {
        LastFolder() = QFileInfo(path).absolutePath();
        sentences_file_->setText(path);
    }
}

void WorksheetDialog::Print() {
    WorksheetChoice choice = Choice();
    // The set is made before the printer is asked for, so a refusal comes before the user has set
    // anything up.
    const auto set = SetOrWarning(this, choice);
    if (!set) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // A4 is only the starting choice. The print dialog can change the paper and margins, which is
    // why PrintWorksheets measures them again.
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The fit is checked before painting starts, so false means that no page was drawn.
    if (!PrintWorksheets(*set, printer)) {
        ShowWarning(this, WorksheetTexts::tr("Ошибка! Задания не помещаются на лист.\r"
                                             "Нужен лист A4 с полями не больше 15 мм"));
    }
}

void WorksheetDialog::SavePdf() {
    WorksheetChoice choice = Choice();
    const auto set = SetOrWarning(this, choice);
    if (!set) {
        return;
    }
    QString path = AskPathToSave(this, WorksheetTexts::tr("Сохранить задания"),
                                 LastFolder() + u'/' + WorksheetTexts::tr("задания.pdf"),
                                 WorksheetTexts::tr("PDF (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    // The comparison ignores case: "plan" becomes "plan.pdf", while "plan.PDF" stays as typed.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
    }
    // Remembered before the write, so after a failed one the next prompt still opens in the chosen
    // folder.
    LastFolder() = QFileInfo(path).absolutePath();
    // A value returned here is the problem met; an empty optional means the file was written.
    if (const auto problem = WriteFileWhole(path, WorksheetPdf(*set))) {
        ShowWarning(this, FileMessages::CannotWrite(path, *problem));
    }
}

void WorksheetDialog::SaveSet() {
    WorksheetChoice choice = Choice();
    // Making the set first keeps a request that is refused from being saved.
    const auto set = SetOrWarning(this, choice);
    if (!set) {
        return;
    }
    QString path = AskPathToSave(this, WorksheetTexts::tr("Сохранить набор"),
                                 LastFolder() + u'/' + WorksheetTexts::tr("набор.json"),
                                 WorksheetTexts::tr("Набор заданий (*.json)"));
    if (path.isEmpty()) {
        return;
    }
    if (!path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".json");
    }
    LastFolder() = QFileInfo(path).absolutePath();
    // The text is built from the request that made this set, together with its exercises, so the
    // two must come from the same call.
    const std::string text = classroom::SetFileText(choice.request, *set);
    if (const auto problem = WriteFileWhole(path, QByteArray::fromStdString(text))) {
        ShowWarning(this, FileMessages::CannotWrite(path, *problem));
    }
}

}  // namespace zilmarin
