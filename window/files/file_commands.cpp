#include "window/files/file_commands.h"

#include <QDir>
#include <cstring>

#include "grille/key_format.h"
#include "grille/key_forms.h"
#include "window/files/file_dialog.h"
#include "window/files/text_files.h"
#include "window/form/Unit1.h"
#include "window/form/key_messages.h"
#include "window/form/messages.h"
#include "window/form/warning_box.h"
#include "window/text/text_convert.h"

namespace zilmarin {

namespace {
// Where the last file was opened or saved, for the next dialog to start in.
QString& LastFolder() {
    static QString folder = QDir::homePath();
    return folder;
}

QString TextFilter() {
    return FileMessages::tr("Тексты (*.txt);;Все файлы (*)");
}

QString Shown(const QString& path) {
    return Quoted(QDir::toNativeSeparators(path));
}

QString SystemReason(int error_number) {
    return QString::fromLocal8Bit(std::strerror(error_number));
}
}  // namespace

QString FileMessages::CannotRead(const QString& path, const FileProblem& problem) {
    switch (problem.kind) {
        case FileProblem::Kind::kNoSuchFile:
            return tr("Ошибка! Файла «%1» нет.\rПроверьте имя файла и папку").arg(Shown(path));
        case FileProblem::Kind::kNoPermission:
            return tr("Ошибка! Нет доступа к файлу «%1».\rУ программы нет прав на его чтение")
                .arg(Shown(path));
        case FileProblem::Kind::kFolder:
            return tr("Ошибка! «%1» — папка, а не файл.\rВыберите файл").arg(Shown(path));
        case FileProblem::Kind::kNotUtf8:
            return tr("Ошибка! Файл «%1» — не текст в кодировке UTF-8.\r"
                      "Неверный байт на смещении %2")
                .arg(Shown(path))
                .arg(problem.byte_offset);
        case FileProblem::Kind::kTooLarge:
            return tr("Ошибка! Файл «%1» больше %2 МБ.\rТакой большой файл не открывается")
                .arg(Shown(path))
                .arg(Megabytes(problem.bound_bytes));
        case FileProblem::Kind::kNotRegular:
            return tr("Ошибка! «%1» — не обычный файл, а устройство или канал.\rВыберите файл")
                .arg(Shown(path));
        case FileProblem::Kind::kReadOnly:
        case FileProblem::Kind::kOther:
            break;
    }
    return tr("Ошибка! Файл «%1» не прочитать.\r%2")
        .arg(Shown(path), SystemReason(problem.error_number));
}

QString FileMessages::CannotWrite(const QString& path, const FileProblem& problem) {
    switch (problem.kind) {
        case FileProblem::Kind::kNoSuchFile:
            return tr("Ошибка! Папки для файла «%1» нет.\rВыберите другую папку").arg(Shown(path));
        case FileProblem::Kind::kNoPermission:
            return tr("Ошибка! Нет прав на запись файла «%1».\rВыберите другую папку")
                .arg(Shown(path));
        case FileProblem::Kind::kFolder:
            return tr("Ошибка! «%1» — папка, а не файл.\rВведите имя файла").arg(Shown(path));
        case FileProblem::Kind::kReadOnly:
            return tr("Ошибка! Файл «%1» только для чтения.\rОн не заменяется: выберите другое имя")
                .arg(Shown(path));
        case FileProblem::Kind::kNotUtf8:
        case FileProblem::Kind::kTooLarge:
        case FileProblem::Kind::kNotRegular:
        case FileProblem::Kind::kOther:
            break;
    }
    return tr("Ошибка! Файл «%1» не записать.\r%2")
        .arg(Shown(path), SystemReason(problem.error_number));
}

void OpenText(TForm1& form) {
    const QString path =
        AskPathToOpen(&form, FileMessages::tr("Открыть текст"), LastFolder(), TextFilter());
    if (path.isEmpty()) {
        return;
    }
    LastFolder() = QFileInfo(path).absolutePath();
    const TextFileReading file = ReadTextFile(path);
    if (file.problem) {
        ShowWarning(&form, FileMessages::CannotRead(path, *file.problem));
        return;
    }
    const OpenedText opened = SplitOpenedText(file.text, form.Rule());
    if (opened.rule) {
        form.SetRule(*opened.rule);
    }
    if (opened.key) {
        form.edit_key_text->SetText(*opened.key);
        form.edit_kriptogramma_text->SetText(opened.cryptogram);
        return;
    }
    // As a paste would: no more than the user may enter.
    const int limit = form.edit_source_text->UserLimit();
    form.edit_source_text->SetText(limit > 0 ? opened.source.left(limit) : opened.source);
}

void SaveKeyAndCryptogram(TForm1& form) {
    const QString key = form.edit_key_text->Text();
    const QString cryptogram = form.edit_kriptogramma_text->Text();
    if (key.isEmpty()) {
        ShowWarning(&form, messages::KeyEmpty());
        return;
    }
    if (cryptogram.isEmpty()) {
        ShowWarning(&form, messages::KriptogrammaEmpty());
        return;
    }
    const GrilleRule rule = form.Rule();
    KeyReading reading = ParseKey(ToU16(key));
    std::optional<Stencil> grille;
    if (reading.stencil) {
        grille = *reading.stencil;
    } else if (GrilleKeyReading other = ReadGrilleKey(key, rule); other.stencil) {
        grille = std::move(other.stencil);  // a key of another rule's side
    } else {
        ShowWarning(&form, KeyMessages::Describe(reading.problem));
        return;
    }
    const QString path =
        AskPathToSave(&form, FileMessages::tr("Сохранить ключ и криптограмму"),
                      LastFolder() + u'/' + FileMessages::tr("криптограмма.txt"), TextFilter());
    if (path.isEmpty()) {
        return;
    }
    LastFolder() = QFileInfo(path).absolutePath();
    // The key as one line of digits, whatever spaces or breaks the field has.
    const QString saved_key = ToQString(KeyFormText(*grille, KeyLayout::kDigits));
    if (const auto problem =
            WriteFileWhole(path, KeyAndCryptogramFile(saved_key, cryptogram, rule))) {
        ShowWarning(&form, FileMessages::CannotWrite(path, *problem));
    }
}

}  // namespace zilmarin
