// Open and save: a text into the source field, the key and cryptogram into a
// file that Open and the command line read back, and the files they refuse.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

#include "tests/window/file_test_support.h"
#include "tests/window/modal_dialogs.h"
#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"
#include "tests/window/window_test_support.h"

using namespace zilmarin;
using zilmarin::testing::AnswerFileDialog;
using zilmarin::testing::CaptureNextBox;
using zilmarin::testing::FieldsOf;
using zilmarin::testing::ReadBytes;
using zilmarin::testing::RunFileCommand;
using zilmarin::testing::WriteBytes;
using Fields = zilmarin::testing::FileFields;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::NamedControls;
using zilmarin::testing::PressKey;
using zilmarin::testing::WhenModal;

namespace {
// The first path of the list that the system refuses to open this way; a
// person's file with no permissions, or for root (who may read any such file)
// one of the kernel's files that even root may not open.
QString RefusedPath(const QStringList& candidates, int flags) {
    // Tries the open for real instead of reading permission bits, which do not bind root. A path
    // that opens, or fails for a reason other than EACCES, is passed over.
    for (const QString& path : candidates) {
        // The mode 0644 counts only when the flags include O_CREAT.
        const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            // The probe itself has just made this file. The caller adds O_EXCL, so a file that was
            // there before fails to open and is not deleted here.
            if (flags & O_CREAT) {
                ::unlink(QFile::encodeName(path).constData());
            }
        } else if (errno == EACCES) {
            return path;
        }
    }
    // No path was refused; the callers skip their test on an empty result.
    return {};
}

}  // namespace

// One key and cryptogram go through three readers: the saved bytes, the command line and Open. The
// text has 28 characters, so N = 3 with its 36 cells leaves 8 for fill.
void FileCommandsTest::savedKeyAndCryptogramReadBackThroughOpenAndTheCommandLine() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.txt"));
    const auto form = MakeActiveForm(31);
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(100);
    c.settings_table_width->setValue(3);
    c.edit_source_text->SetText(QStringLiteral(u"Встреча у мельницы в полночь"));
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    const QString key = c.edit_key_text->Text();
    const QString cryptogram = c.edit_kriptogramma_text->Text();
    QCOMPARE(key.size(), 36);

    RunFileCommand(*form, Qt::Key_S, path, false);
    // Two lines, key and cryptogram, in UTF-8.
    QCOMPARE(ReadBytes(path), (key + u'\n' + cryptogram + u'\n').toUtf8());

    // The command line reads the same key and cryptogram, and decrypts as the window does.
    QProcess cli;
    cli.start(QStringLiteral(ZILMARIN_CLI),
              {QStringLiteral("decrypt"), QStringLiteral("--key-file"), path});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    // Drops the line feed that the command line prints after the text.
    const QString from_cli = QString::fromUtf8(cli.readAllStandardOutput()).chopped(1);
    // Decrypting replaces the source field with the prepared text and its fill, so the comparison
    // needs this click first; the text typed above would not match.
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    QCOMPARE(from_cli, c.edit_source_text->Text());

    // Open puts them back into their fields; the source field is left alone.
    c.edit_key_text->SetText({});
    // With both fields emptied, the checks below cannot pass on values left from before.
    c.edit_kriptogramma_text->SetText({});
    const QString source = c.edit_source_text->Text();
    RunFileCommand(*form, Qt::Key_O, path, false);
    QCOMPARE(c.edit_key_text->Text(), key);
    QCOMPARE(c.edit_kriptogramma_text->Text(), cryptogram);
    QCOMPARE(c.edit_source_text->Text(), source);
    QCOMPARE(c.Label_key_text->text(), QStringLiteral(u"Ключ криптограммы (36)"));
}

// Each row is 16 code units long, line breaks included, to match the key of 16. The file adds one
// line feed of its own, so the row ending in CR is saved with CR LF at its end, and that CR must
// come back as the sixteenth character.
void FileCommandsTest::cryptogramsWithLineBreaksRoundTripExactly_data() {
    QTest::addColumn<QString>("cryptogram");
    QTest::newRow("inner CR LF") << QStringLiteral("ab\r\ncdefghijklmn");
    QTest::newRow("ends with CR") << QStringLiteral("abcdefghijklmno\r");
    QTest::newRow("ends with LF") << QStringLiteral("abcdefghijklmno\n");
    QTest::newRow("ends with CR LF") << QStringLiteral("abcdefghijklmn\r\n");
}

void FileCommandsTest::cryptogramsWithLineBreaksRoundTripExactly() {
    QFETCH(QString, cryptogram);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("breaks.txt"));
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    const QString key = QStringLiteral("1000000101010000");
    c.edit_key_text->SetText(key);
    c.edit_kriptogramma_text->SetText(cryptogram);
    RunFileCommand(*form, Qt::Key_S, path, false);
    // A different text, so that the comparison after Open proves the field was loaded.
    c.edit_kriptogramma_text->SetText(QStringLiteral("other"));
    RunFileCommand(*form, Qt::Key_O, path, false);
    QCOMPARE(c.edit_kriptogramma_text->Text(), cryptogram);
    QCOMPARE(c.edit_key_text->Text(), key);

    QProcess cli;
    cli.start(QStringLiteral(ZILMARIN_CLI),
              {QStringLiteral("decrypt"), QStringLiteral("--key-file"), path});
    QVERIFY(cli.waitForFinished(30000));
    // Only acceptance is checked here, not the decrypted text: a cryptogram that lost a character
    // to line-end handling would be shorter than its key.
    QCOMPARE(cli.exitCode(), 0);
}

void FileCommandsTest::openedTextFillsTheSourceFieldAsAPasteWould() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("text.txt"));
    // A byte-order mark, 120 letters and a final line break.
    const QString letters = QString(60, u'ж') + QString(60, u'z');
    WriteBytes(path, "\xEF\xBB\xBF" + letters.toUtf8() + "\n");
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    RunFileCommand(*form, Qt::Key_O, path, false);
    // The first 100 are 60 of one letter and 40 of the other. The file holds 180 bytes of letters,
    // so the limit counts characters, not bytes, and the byte-order mark takes up none of them.
    QCOMPARE(c.edit_source_text->Text(), letters.left(100));
    QCOMPARE(c.label_source_text->text(), QStringLiteral(u"Исходный текст (100 из 100)"));
    // Without a key in it, the file counts as source text and the key field stays empty.
    QCOMPARE(c.edit_key_text->Text(), QString());
}

// The rows carry just a name, since the files and messages depend on a temporary folder that the
// test makes for itself.
void FileCommandsTest::filesThatCannotBeReadChangeNoField_data() {
    QTest::addColumn<QString>("case_name");
    QTest::newRow("no such file") << QStringLiteral("missing");
    QTest::newRow("not UTF-8") << QStringLiteral("bad UTF-8");
    QTest::newRow("no permission") << QStringLiteral("unreadable");
    // What would crash the window or hold it: a device that never ends, a pipe
    // that no one writes, a file too large for its fields.
    QTest::newRow("device") << QStringLiteral("device");
    QTest::newRow("pipe") << QStringLiteral("pipe");
    QTest::newRow("too large") << QStringLiteral("too large");
}

// Each branch prepares one file and leaves its path and message for the common part below. The
// message keeps its %1 until the end, because a branch may still change the path.
void FileCommandsTest::filesThatCannotBeReadChangeNoField() {
    QFETCH(QString, case_name);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("file.txt"));
    QString expected;
    bool remove_after_choosing = false;
    if (case_name == u"missing") {
        // Chosen in the dialog, then gone before it is read.
        WriteBytes(path, "text\n");
        remove_after_choosing = true;
        expected = QStringLiteral(u"Ошибка! Файла «%1» нет.\nПроверьте имя файла и папку");
    } else if (case_name == u"bad UTF-8") {
        // C3 opens a two-byte character, but the bracket after it cannot continue one, so the bad
        // byte is at offset 3, after a, b and c. The bracket also ends the hex escape, which would
        // otherwise take in the d.
        WriteBytes(path, "abc\xC3(def\n");
        expected = QStringLiteral(
            u"Ошибка! Файл «%1» — не текст в кодировке UTF-8.\nНеверный байт на смещении 3");
    } else if (case_name == u"device" || case_name == u"pipe") {
        if (case_name == u"device") {
            // Reading this until the end of the file would go on without limit.
            path = QStringLiteral("/dev/zero");
        } else {
            // Opening a pipe to read normally waits for a writer, and none comes.
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }
        expected = QStringLiteral(
            u"Ошибка! «%1» — не обычный файл, а устройство или канал.\nВыберите файл");
    } else if (case_name == u"too large") {
        // One byte over 16 MB, and no room on the disk for it: a sparse file.
        WriteBytes(path, "");
        // (16 << 20) + 1 is 16777217 bytes. Extending the file with truncate sets its size without
        // writing data.
        QVERIFY(::truncate(QFile::encodeName(path).constData(), (16 << 20) + 1) == 0);
        expected =
            QStringLiteral(u"Ошибка! Файл «%1» больше 16 МБ.\nТакой большой файл не открывается");
    } else {
        WriteBytes(path, "text\n");
        QFile::setPermissions(path, QFileDevice::Permissions());
        // The result may be a kernel file instead of the one just made, and the message below has
        // to name the path that was used.
        path = RefusedPath({path, QStringLiteral("/proc/sys/vm/compact_memory"),
                            QStringLiteral("/proc/sys/vm/drop_caches")},
                           O_RDONLY);
        if (path.isEmpty()) {
            QSKIP("no file here that this user may not read");
        }
        expected = QStringLiteral(
            u"Ошибка! Нет доступа к файлу «%1».\nУ программы нет прав на его чтение");
    }
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.edit_source_text->SetText(QStringLiteral("source"));
    c.edit_key_text->SetText(QStringLiteral("key"));
    c.edit_kriptogramma_text->SetText(QStringLiteral("cryptogram"));
    // Taken before the command, to compare the fields as one value afterwards.
    const Fields before = FieldsOf(c);

    // Finds the name field by the object name it has in Qt's own file dialog; a native dialog
    // would offer no such child.
    WhenModal<QFileDialog>([path, remove_after_choosing](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
        if (remove_after_choosing) {
            // The file has to exist while the dialog takes the Return key, as the dialog may
            // itself turn down a name that is not there. Removing it straight afterwards leaves
            // the refusal to the window.
            QFile::remove(path);
        }
    });
    // Both handlers are in place before the shortcut, which does not return until the dialog and
    // the box have closed.
    const auto seen = CaptureNextBox();
    PressKey(*form, Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(seen->title, QStringLiteral("Warning"));
    QCOMPARE(seen->text, expected.arg(path));
    QVERIFY(FieldsOf(c) == before);
}

// Goes through three refusals on one form. The first two come from the key and need no handler for
// a file dialog; the third needs a valid key to get as far as the path.
void FileCommandsTest::savingRefusesWhatItCannotWrite() {
    QTemporaryDir folder;
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    // An empty key is refused before any dialog, as Decrypt refuses it.
    auto seen = CaptureNextBox();
    // A shortcut reaches the active window, so the form is activated before the key press, and
    // again once a box has closed.
    zilmarin::testing::Activate(*form);
    PressKey(*form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(
        seen->text,
        QStringLiteral(u"Ошибка! Поле \"Ключ криптограммы\" пустое.\nВведите ключ криптограммы"));

    // The 2 is at index 15; the message counts places from 1 and says 16.
    c.edit_key_text->SetText(QStringLiteral("1000000101010002"));
    c.edit_kriptogramma_text->SetText(QStringLiteral("AMNEIFJBKCODPGHL"));
    seen = CaptureNextBox();
    zilmarin::testing::Activate(*form);
    PressKey(*form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(seen->text, QStringLiteral(u"Ошибка! В ключе криптограммы знак «2» на месте 16.\n"
                                        u"В ключе бывают только 0, 1 и пробелы"));

    // A folder the system does not let this user write into.
    c.edit_key_text->SetText(QStringLiteral("1000000101010000"));
    const QString locked = folder.filePath(QStringLiteral("locked"));
    QDir().mkpath(locked);
    // Read and execute without write: the folder can be searched, but no file can be made in it.
    // Root is not held by this, hence the two kernel folders among the candidates.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString path =
        RefusedPath({locked + QStringLiteral("/out.txt"), QStringLiteral("/sys/zilmarin-test.txt"),
                     QStringLiteral("/proc/zilmarin-test.txt")},
                    O_WRONLY | O_CREAT | O_EXCL);
    if (path.isEmpty()) {
        QSKIP("no folder here that this user may not write into");
    }
    seen = RunFileCommand(*form, Qt::Key_S, path, true);
    QCOMPARE(seen->text, QStringLiteral(u"Ошибка! Нет прав на запись файла «%1».\n"
                                        u"Выберите другую папку")
                             .arg(path));
    // A refused save leaves no empty file behind. This relies on the probe having removed what it
    // made.
    QVERIFY(!QFile::exists(path));
}

// A file marked read-only is not replaced, though Qt's dialog asked whether to
// replace it and was told yes: the window refuses as a shell's redirection
// would (by the file's mode, so for the superuser too), and the file stays.
void FileCommandsTest::savingOverAReadOnlyFileIsRefusedAfterTheQuestion() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.txt"));
    WriteBytes(path, "the teacher's key\n");
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.edit_key_text->SetText(QStringLiteral("1000000101010000"));
    c.edit_kriptogramma_text->SetText(QStringLiteral("AMNEIFJBKCODPGHL"));
    bool asked = false;
    std::shared_ptr<zilmarin::testing::SeenBox> seen;
    // The handlers are nested in the order the windows appear: file dialog, question, refusal.
    // They capture locals by reference, which holds because the key press returns after they have
    // run.
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        WhenModal<QMessageBox>([&](QMessageBox* question) {
            asked = true;
            // Set up inside the question's handler and before Yes is clicked; any earlier, the
            // next box would be the question itself.
            seen = CaptureNextBox();
            QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
        });
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    zilmarin::testing::Activate(*form);
    PressKey(*form, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(asked);
    // Without the question the pointer would still be null, and the next line reads through it.
    QVERIFY(seen);
    QCOMPARE(seen->text, QStringLiteral(u"Ошибка! Файл «%1» только для чтения.\n"
                                        u"Он не заменяется: выберите другое имя")
                             .arg(path));
    QCOMPARE(ReadBytes(path), QByteArray("the teacher's key\n"));
    // Hidden and system entries are counted too, so a temporary file left by the save would make
    // this 2.
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .size(),
             1);
}
