// The stencil on paper: the holes of the exported SVG and of the PDF (rendered
// by the system's PDF tools) lie where the key has its ones, at true size.
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <set>
#include <vector>

#include "tests/window/modal_dialogs.h"
#include "tests/window/named_controls.h"
#include "tests/window/sheet_reading.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"
#include "window/paper/drawing_painter.h"
#include "window/paper/stencil_export.h"

using namespace zilmarin;
using zilmarin::testing::AcceptInputDialog;
using zilmarin::testing::AnswerFileDialog;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::NamedControls;
using zilmarin::testing::PressKey;
using zilmarin::testing::PrintNextToFile;
using zilmarin::testing::RectsOfSvg;
using zilmarin::testing::Run;
using zilmarin::testing::SvgRect;
using zilmarin::testing::WhenModal;

namespace {
using Cell = std::pair<int, int>;  // column, row

// A turning grille of N = 5 (one hole in each orbit).
const QString kKey = QStringLiteral(
    "10010000000000100110000001100110010000000100000001001001000000101100100110000001000000100001"
    "00100010");
constexpr int kSide = 10;
constexpr double kCellMm = 10;  // the default cell

std::set<Cell> OnesOfKey(const QString& key) {
    std::set<Cell> ones;
    for (int i = 0; i < key.size(); ++i) {
        if (key[i] == u'1') {
            ones.insert({i % kSide, i / kSide});
        }
    }
    return ones;
}

// The white holes inside the stencil's grey card of a page rendered at `dpi`.
struct RasterHoles {
    std::set<Cell> cells;
    int count = 0;
    bool all_true_size = true;
    QString note;
};

RasterHoles HolesOfPage(const QImage& page, int dpi) {
    const double pixels_per_cell = kCellMm / 25.4 * dpi;
    const auto is_card = [&](QPoint p) {
        const QColor c = page.pixelColor(p);
        return std::abs(c.red() - 0xbd) < 16 && std::abs(c.green() - 0xbd) < 16 &&
               std::abs(c.blue() - 0xbd) < 16;
    };
    // The card is the largest grey area: the stencil's rim and covered cells.
    std::vector<bool> grey_seen(static_cast<std::size_t>(page.width() * page.height()));
    QRect card;
    qsizetype card_pixels = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const auto index = static_cast<std::size_t>(y * page.width() + x);
            if (grey_seen[index] || !is_card({x, y})) {
                continue;
            }
            QRect area;
            qsizetype pixels = 0;
            std::vector<QPoint> stack{{x, y}};
            grey_seen[index] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                area |= QRect(p, QSize(1, 1));
                ++pixels;
                for (const QPoint next :
                     {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    const auto at = static_cast<std::size_t>(next.y() * page.width() + next.x());
                    if (page.rect().contains(next) && !grey_seen[at] && is_card(next)) {
                        grey_seen[at] = true;
                        stack.push_back(next);
                    }
                }
            }
            if (pixels > card_pixels) {
                card_pixels = pixels;
                card = area;
            }
        }
    }
    RasterHoles holes;
    const double grid_left = card.left() + (card.width() - kSide * pixels_per_cell) / 2;
    const double grid_top = card.top() + (card.height() - kSide * pixels_per_cell) / 2;
    std::vector<bool> seen(static_cast<std::size_t>(page.width() * page.height()));
    const auto is_white = [&](QPoint p) { return page.pixelColor(p).lightness() > 245; };
    for (int y = card.top(); y <= card.bottom(); ++y) {
        for (int x = card.left(); x <= card.right(); ++x) {
            const auto index = static_cast<std::size_t>(y * page.width() + x);
            if (seen[index] || !is_white({x, y})) {
                continue;
            }
            // One white area: its extent.
            QRect area;
            std::vector<QPoint> stack{{x, y}};
            seen[index] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                area |= QRect(p, QSize(1, 1));
                for (const QPoint next :
                     {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    const auto at = static_cast<std::size_t>(next.y() * page.width() + next.x());
                    if (card.contains(next) && !seen[at] && is_white(next)) {
                        seen[at] = true;
                        stack.push_back(next);
                    }
                }
            }
            ++holes.count;
            // Inside its bold outline a hole is nearly a whole cell across.
            const double low = 0.85 * pixels_per_cell;
            const double high = 1.02 * pixels_per_cell;
            if (area.width() < low || area.width() > high || area.height() < low ||
                area.height() > high) {
                holes.all_true_size = false;
                holes.note += QStringLiteral(" %1×%2").arg(area.width()).arg(area.height());
            }
            const QPointF centre = QRectF(area).center();
            holes.cells.insert({static_cast<int>((centre.x() - grid_left) / pixels_per_cell),
                                static_cast<int>((centre.y() - grid_top) / pixels_per_cell)});
        }
    }
    return holes;
}

void CheckPdf(const QString& pdf, const QString& key) {
    int exit_code = 0;
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf}, &exit_code);
    QVERIFY2(exit_code == 0, "pdfinfo failed: the test needs poppler-utils");
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));

    constexpr int kDpi = 100;
    const QString prefix = pdf + QStringLiteral("-page");
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, prefix},
        &exit_code);
    QCOMPARE(exit_code, 0);
    const QImage page(prefix + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    const RasterHoles holes = HolesOfPage(page, kDpi);
    QCOMPARE(holes.count, 25);
    QVERIFY2(holes.all_true_size, qPrintable(holes.note));
    QVERIFY(holes.cells == OnesOfKey(key));

    // The key's text and N under the stencil.
    QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &exit_code);
    QCOMPARE(exit_code, 0);
    QVERIFY2(text.contains(QStringLiteral("N = 5")), qPrintable(text));
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY2(text.contains(key), qPrintable(text));
}
}  // namespace

void StencilSheetTest::exportedSvgHasItsHolesWhereTheKeyHasOnes() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stencil.svg"));
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.edit_key_text->SetText(kKey);
    WhenModal<QInputDialog>([path](QInputDialog* dialog) {
        AnswerFileDialog(path);  // the file dialog comes next
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    PressKey(*form, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    double page_height_mm = 0;
    const std::vector<SvgRect> rects = RectsOfSvg(file.readAll(), &page_height_mm);
    std::vector<QRectF> holes;
    std::vector<QRectF> cells;
    for (const SvgRect& rect : rects) {
        if (rect.mm.top() >= page_height_mm) {
            continue;  // the blank board under the stencil
        }
        if (rect.fill == u"#ffffff" && rect.stroke == u"none") {
            holes.push_back(rect.mm);
            cells.push_back(rect.mm);
        } else if (rect.fill == u"none" && rect.stroke == u"#808080") {
            cells.push_back(rect.mm);
        }
    }
    QCOMPARE(holes.size(), std::size_t{25});
    QCOMPARE(cells.size(), std::size_t{100});
    double left = 1e9;
    double top = 1e9;
    for (const QRectF& cell : cells) {
        QVERIFY2(
            std::abs(cell.width() - kCellMm) < 0.01 && std::abs(cell.height() - kCellMm) < 0.01,
            qPrintable(QString::number(cell.width())));
        left = std::min(left, cell.left());
        top = std::min(top, cell.top());
    }
    std::set<Cell> hole_cells;
    for (const QRectF& hole : holes) {
        hole_cells.insert(
            {qRound((hole.left() - left) / kCellMm), qRound((hole.top() - top) / kCellMm)});
    }
    QVERIFY(hole_cells == OnesOfKey(kKey));
}

void StencilSheetTest::commandLineExportWritesTwoPagesWithoutAWindow() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("worksheet.pdf"));
    int exit_code = 0;
    QString errors;
    // No display and no platform chosen: the export needs neither.
    const QString output =
        Run(QStringLiteral(ZILMARIN_PROGRAM), {QStringLiteral("--export-stencil"), kKey, pdf},
            &exit_code, &errors, true);
    QCOMPARE(exit_code, 0);
    QCOMPARE(output, QString());
    CheckPdf(pdf, kKey);
}

void StencilSheetTest::commandLineExportRefusesBadInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("message");
    const QString out = QStringLiteral("out.pdf");
    const QString option = QStringLiteral("--export-stencil");
    QTest::newRow("a letter in the key")
        << QStringList{option, QStringLiteral("100000010101000x"), out} << 65
        << QStringLiteral(u"знак «x» на месте 16");
    QTest::newRow("key of 15 digits") << QStringList{option, QStringLiteral("100000010101000"), out}
                                      << 65 << QStringLiteral(u"неверной длины (15)");
    QTest::newRow("two holes in one orbit")
        << QStringList{option, QStringLiteral("1100000101010000"), out} << 65
        << QStringLiteral(u"не поворотная решётка");
    QTest::newRow("neither PDF nor SVG")
        << QStringList{option, QStringLiteral("1000000101010000"), QStringLiteral("out.png")} << 64
        << QStringLiteral(".pdf");
    QTest::newRow("no file named") << QStringList{option, QStringLiteral("1000000101010000")} << 64
                                   << QStringLiteral("--export-stencil");
}

void StencilSheetTest::commandLineExportRefusesBadInput() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(QString, message);
    QTemporaryDir folder;
    for (QString& argument : arguments) {
        if (argument.startsWith(u"out.")) {
            argument = folder.filePath(argument);
        }
    }
    int got = 0;
    QString errors;
    Run(QStringLiteral(ZILMARIN_PROGRAM), arguments, &got, &errors, true);
    QCOMPARE(got, exit_code);
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QVERIFY(QDir(folder.path()).isEmpty());
}

// A loop of links names no file: the export refuses it (73) and replaces no
// link with a sheet.
void StencilSheetTest::commandLineExportRefusesALinkLoop() {
    QTemporaryDir folder;
    const QString a = folder.filePath(QStringLiteral("a.pdf"));
    const QString b = folder.filePath(QStringLiteral("b.pdf"));
    QVERIFY(QFile::link(b, a));
    QVERIFY(QFile::link(a, b));
    int got = 0;
    QString errors;
    Run(QStringLiteral(ZILMARIN_PROGRAM),
        {QStringLiteral("--export-stencil"), QStringLiteral("1000000101010000"), a}, &got, &errors,
        true);
    QCOMPARE(got, 73);
    QVERIFY2(errors.contains(QStringLiteral("Too many levels of symbolic links")),
             qPrintable(errors));
    QVERIFY(QFileInfo(a).isSymLink());
    QVERIFY(QFileInfo(b).isSymLink());
}

void StencilSheetTest::printedSheetIsTheSameStencil() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.edit_key_text->SetText(kKey);
    bool printed_to_file = false;
    WhenModal<QInputDialog>([&](QInputDialog* dialog) {
        PrintNextToFile(pdf, &printed_to_file);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    PressKey(*form, Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(printed_to_file, "the print dialog offers no file to print to");
    CheckPdf(pdf, kKey);
}

void StencilSheetTest::cellSizeDialogShowsItsWholeTitle_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << QStringLiteral(u"Печать трафарета");
    QTest::newRow("Ctrl+Shift+E") << int(Qt::Key_E) << QStringLiteral(u"Экспорт трафарета");
}

// A window manager writes the title in its own, often bold, font beside the
// frame's icon and three buttons: the dialog leaves room for all of it.
void StencilSheetTest::cellSizeDialogShowsItsWholeTitle() {
    QFETCH(int, key);
    QFETCH(QString, title);
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.edit_key_text->SetText(kKey);
    QString shown_title;
    int width = 0;
    int needed = 0;
    WhenModal<QInputDialog>([&](QInputDialog* dialog) {
        shown_title = dialog->windowTitle();
        width = dialog->width();
        QFont bold = dialog->font();
        bold.setBold(true);
        needed = QFontMetrics(bold).horizontalAdvance(title) + 3 * 32 + 24 + 2 * 10;
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    });
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_E ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    PressKey(*form, static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(shown_title, title);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

// The sheet is laid out without the fonts it is painted in (the page and an SVG
// file have none to ask): every line it lays out must still fit its column when
// the window paints it in the real font, at every size, turn and language.
void StencilSheetTest::sheetTextFitsItsColumnInTheFontItIsPaintedIn() {
    QString worst;
    double widest_share = 0;
    for (const int side : {4, 5, 10, 30}) {
        Stencil stencil;
        stencil.side = side;
        stencil.holes.assign(static_cast<std::size_t>(side) * side, 0);
        for (const double cell_mm : {4.0, 10.0, 30.0}) {
            for (const TurnDirection turn :
                 {TurnDirection::kClockwise, TurnDirection::kCounterClockwise}) {
                for (const InterfaceLanguage language :
                     {InterfaceLanguage::kRussian, InterfaceLanguage::kEnglish}) {
                    const paper::StencilSheet sheet(side, cell_mm, turn, language);
                    for (const paper::Drawing& page :
                         {sheet.StencilPage(stencil), sheet.BoardPage()}) {
                        for (const paper::Shape& shape : page.shapes) {
                            const auto* label = std::get_if<paper::Label>(&shape);
                            if (label == nullptr || label->degrees != 0) {
                                continue;
                            }
                            const QString text = QString::fromStdString(label->text);
                            const double width_mm =
                                QFontMetricsF(FontOf(*label)).horizontalAdvance(text) / kUnitsPerMm;
                            const double share = (label->at.x + width_mm) / page.width_mm;
                            if (share > widest_share) {
                                widest_share = share;
                                worst = text;
                            }
                        }
                    }
                }
            }
        }
    }
    qInfo("the widest line takes %.3f of its column: %s", widest_share, qPrintable(worst));
    QVERIFY2(widest_share <= 1.0, qPrintable(worst));
}
