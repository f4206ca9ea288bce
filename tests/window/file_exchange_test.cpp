// The window's key files and the command line's: each reads what the other
// writes, whole, whatever the text held.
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
// Runs zilmarin-cli with the arguments; its standard output, or a failed check.
QByteArray RunCli(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess cli;
    cli.start(QStringLiteral(ZILMARIN_CLI), arguments);
    cli.write(input);
    cli.closeWriteChannel();
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0) {
        qWarning() << "zilmarin-cli" << arguments << cli.readAllStandardError();
        return "zilmarin-cli failed";
    }
    return cli.readAllStandardOutput();
}
}  // namespace

// Texts whose cryptograms hold what a careless writer loses: the halves of an
// emoji apart, and a carriage return at the end.
void FileCommandsTest::windowFileDecryptsInTheCommandLineWhole_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("emoji") << QStringLiteral(u"ab😀cd😀ef");
    QTest::newRow("emoji at N = 3") << QStringLiteral(u"😀😀😀 grille 😀😀😀");
}

void FileCommandsTest::windowFileDecryptsInTheCommandLineWhole() {
    QFETCH(QString, typed);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.txt"));
    const auto form = MakeActiveForm(5);
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(100);
    c.settings_table_width->setValue(typed.size() <= 16 ? 2 : 3);
    QTest::mouseClick(c.edit_source_text, Qt::LeftButton);
    zilmarin::testing::TypeOnKeyboard(*form, typed);
    QCOMPARE(c.edit_source_text->Text(), typed);
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    const QString cryptogram = c.edit_kriptogramma_text->Text();
    RunFileCommand(*form, Qt::Key_S, path, false);
    // The window's own decryption: the text with "_" for spaces, then the fill.
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    const QString decrypted_here = c.edit_source_text->Text();
    QVERIFY(decrypted_here.startsWith(QString(typed).replace(u' ', u'_')));

    // No question marks: every code unit is in the file, a lone half in its
    // three-byte form (ED A0..BF xx).
    const QByteArray saved = ReadBytes(path);
    QVERIFY(!saved.contains('?'));
    QVERIFY(saved.contains("\xED"));

    // The command line decrypts the saved file to the window's text.
    const QByteArray decrypted =
        RunCli({QStringLiteral("decrypt"), QStringLiteral("--key-file"), path});
    QCOMPARE(decrypted, decrypted_here.toUtf8() + '\n');

    // Open reads the same file back, code unit for code unit.
    c.edit_kriptogramma_text->SetText({});
    RunFileCommand(*form, Qt::Key_O, path, false);
    QCOMPARE(c.edit_kriptogramma_text->Text(), cryptogram);
}

void FileCommandsTest::commandLineFileDecryptsInTheWindowWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("how");
    QTest::addColumn<QString>("expected_cryptogram");
    QTest::newRow("emoji, a random key")
        << QStringLiteral(u"ab😀cd😀ef")
        << QStringList{QStringLiteral("--size"), QStringLiteral("2"), QStringLiteral("--seed"),
                       QStringLiteral("7")}
        << QString();
    // With this key the text's twelfth character ends the cryptogram (worked on
    // paper from the key's orbits: ABCDEFGHIJKLMNOP gives AMNEIFJBKCODPGHL).
    QTest::newRow("a cryptogram ending in CR")
        << QStringLiteral("ABCDEFGHIJK\rMNOP")
        << QStringList{QStringLiteral("--key"), QStringLiteral("1000000101010000")}
        << QStringLiteral("AMNEIFJBKCODPGH\r");
}

void FileCommandsTest::commandLineFileDecryptsInTheWindowWhole() {
    QFETCH(QString, text);
    QFETCH(QStringList, how);
    QFETCH(QString, expected_cryptogram);
    QTemporaryDir folder;
    const QString text_path = folder.filePath(QStringLiteral("text.txt"));
    const QString cli_path = folder.filePath(QStringLiteral("from-cli.txt"));
    const QString window_path = folder.filePath(QStringLiteral("from-window.txt"));
    WriteBytes(text_path, text.toUtf8());
    RunCli(QStringList{QStringLiteral("encrypt")} + how +
           QStringList{QStringLiteral("-o"), cli_path, text_path});
    const QByteArray from_cli = ReadBytes(cli_path);
    QVERIFY(!from_cli.isEmpty());

    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(100);
    RunFileCommand(*form, Qt::Key_O, cli_path, false);
    QVERIFY(!c.edit_key_text->Text().isEmpty());
    if (!expected_cryptogram.isEmpty()) {
        QCOMPARE(c.edit_kriptogramma_text->Text(), expected_cryptogram);
    }
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    QVERIFY2(c.edit_source_text->Text().startsWith(text), qPrintable(c.edit_source_text->Text()));

    // Saved again by the window: the same bytes as the command line wrote.
    RunFileCommand(*form, Qt::Key_S, window_path, false);
    QCOMPARE(ReadBytes(window_path), from_cli);
}

// The worked example's key and cryptogram in every layout of a key file: the
// window's Open and the command line's --key-file read each row alike.
void FileCommandsTest::keyFilesReadAlikeInBothFrontEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("two lines") << QByteArray("1000000101010000\nAMNEIFJBKCODPGHL\n");
    QTest::newRow("byte-order mark, CR LF") << QByteArray(
        "\xEF\xBB\xBF"
        "1000000101010000\r\nAMNEIFJBKCODPGHL\r\n");
    QTest::newRow("grid, then the cryptogram")
        << QByteArray("1000\n0001\n0101\n0000\nAMNEIFJBKCODPGHL\n");
    QTest::newRow("spaced grid, blank line")
        << QByteArray("1 0 0 0\n0 0 0 1\n0 1 0 1\n0 0 0 0\n\nAMNEIFJBKCODPGHL");
    QTest::newRow("blank lines first") << QByteArray("\n\n1000000101010000\nAMNEIFJBKCODPGHL\n");
    // The same key in the forms other tools write it: a drawing, holes as row,column
    // from 1, holes as numbers in reading order from 1.
    QTest::newRow("drawing") << QByteArray("#...\n...#\n.#.#\n....\nAMNEIFJBKCODPGHL\n");
    QTest::newRow("drawing, holes as O")
        << QByteArray("OXXX\nXXXO\nXOXO\nXXXX\n\nAMNEIFJBKCODPGHL\n");
    QTest::newRow("positions") << QByteArray("1,1 2,4 3,2 3,4\nAMNEIFJBKCODPGHL\n");
    QTest::newRow("numbers") << QByteArray("1 8 10 12\nAMNEIFJBKCODPGHL\n");
}

void FileCommandsTest::keyFilesReadAlikeInBothFrontEnds() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("key.txt"));
    WriteBytes(path, bytes);
    QCOMPARE(RunCli({QStringLiteral("decrypt"), QStringLiteral("--key-file"), path}),
             QByteArray("ABCDEFGHIJKLMNOP\n"));

    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(100);
    RunFileCommand(*form, Qt::Key_O, path, false);
    QCOMPARE(c.edit_key_text->Text(), QStringLiteral("1000000101010000"));
    QCOMPARE(c.edit_kriptogramma_text->Text(), QStringLiteral("AMNEIFJBKCODPGHL"));
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    QCOMPARE(c.edit_source_text->Text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
}
