// The window as the design places it: names, anchors, size, place on screen,
// title colour and the two drawn pictures.
#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/window_test_support.h"

using namespace zilmarin;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeForm;
using zilmarin::testing::NamedControls;

namespace {
// Pixels of the image whose colour passes the test.
template <typename Test>
int CountPixels(const QImage& image, Test test) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += test(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}
}  // namespace

void LayoutTest::everyControlCarriesItsDesignName() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(c.Label1, form->Label1);
    QCOMPARE(c.table_block, form->table_block);
    QCOMPARE(c.settings_table_width, form->settings_table_width);
    QCOMPARE(c.label_table_width, form->label_table_width);
    QCOMPARE(c.settings_animation_speed, form->settings_animation_speed);
    QCOMPARE(c.label_animation_speed, form->label_animation_speed);
    QCOMPARE(c.edit_source_text, form->edit_source_text);
    QCOMPARE(c.label_source_text, form->label_source_text);
    QCOMPARE(c.Button1, form->Button1);
    QCOMPARE(c.Button2, form->Button2);
    QCOMPARE(c.Label_key_text, form->Label_key_text);
    QCOMPARE(c.Label_kriptogramma_text, form->Label_kriptogramma_text);
    QCOMPARE(c.edit_kriptogramma_text, form->edit_kriptogramma_text);
    QCOMPARE(c.edit_key_text, form->edit_key_text);
    QCOMPARE(c.Image_author_copyright, form->Image_author_copyright);
    QCOMPARE(c.Image_program_version, form->Image_program_version);
}

void LayoutTest::controlsFollowTheirAnchorsWhenTheWindowGrows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QPoint>("moves");
    QTest::addColumn<QSize>("stretches");
    QTest::addColumn<bool>("sized_by_caption");

    // The window grows by 100 × 50 pixels.
    const QPoint stays(0, 0);
    const QSize keeps(0, 0);
    QTest::newRow("Label1") << "Label1" << QRect(24, 24, 400, 31) << stays << keeps << false;
    QTest::newRow("table_block") << "table_block" << QRect(24, 174, 662, 275) << stays
                                 << QSize(100, 50) << false;
    QTest::newRow("settings_table_width")
        << "settings_table_width" << QRect(16, 90, 394, 26) << stays << keeps << false;
    QTest::newRow("label_table_width")
        << "label_table_width" << QRect(24, 71, 161, 13) << stays << keeps << true;
    QTest::newRow("settings_animation_speed")
        << "settings_animation_speed" << QRect(416, 88, 194, 26) << stays << keeps << false;
    QTest::newRow("label_animation_speed")
        << "label_animation_speed" << QRect(424, 69, 116, 13) << stays << keeps << true;
    QTest::newRow("edit_source_text")
        << "edit_source_text" << QRect(24, 144, 537, 24) << stays << QSize(100, 0) << false;
    QTest::newRow("label_source_text")
        << "label_source_text" << QRect(24, 125, 100, 13) << stays << keeps << true;
    QTest::newRow("Button1") << "Button1" << QRect(567, 141, 119, 27) << QPoint(100, 0) << keeps
                             << false;
    QTest::newRow("Button2") << "Button2" << QRect(525, 575, 161, 27) << QPoint(100, 50) << keeps
                             << false;
    QTest::newRow("Label_key_text")
        << "Label_key_text" << QRect(24, 464, 121, 13) << QPoint(0, 50) << keeps << true;
    QTest::newRow("Label_kriptogramma_text")
        << "Label_kriptogramma_text" << QRect(344, 464, 89, 13) << QPoint(0, 50) << keeps << true;
    QTest::newRow("edit_kriptogramma_text") << "edit_kriptogramma_text" << QRect(344, 483, 342, 86)
                                            << QPoint(0, 50) << QSize(100, 0) << false;
    QTest::newRow("edit_key_text")
        << "edit_key_text" << QRect(24, 483, 305, 114) << QPoint(0, 50) << keeps << false;
    QTest::newRow("Image_author_copyright")
        << "Image_author_copyright" << QRect(536, 16, 150, 30) << QPoint(100, 0) << keeps << false;
    QTest::newRow("Image_program_version")
        << "Image_program_version" << QRect(581, 47, 105, 20) << QPoint(100, 0) << keeps << false;
}

void LayoutTest::controlsFollowTheirAnchorsWhenTheWindowGrows() {
    QFETCH(QString, name);
    QFETCH(QRect, design);
    QFETCH(QPoint, moves);
    QFETCH(QSize, stretches);
    QFETCH(bool, sized_by_caption);
    const auto form = MakeForm();
    auto* const control = form->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // The designed client area is the window's central widget, below its menu bar.
    QWidget* const client = form->centralWidget();
    QCOMPARE(control->parentWidget(), client);
    QCOMPARE(client->size(), QSize(709, 614));
    // A label takes the size of its caption, so only its place is the design's.
    const auto where = [&](const QRect& geometry) {
        return sized_by_caption ? QRect(geometry.topLeft(), QSize()) : geometry;
    };
    QCOMPARE(where(control->geometry()), where(design));

    form->resize(form->size() + QSize(100, 50));
    QCOMPARE(client->size(), QSize(709 + 100, 614 + 50));
    const QRect grown(design.topLeft() + moves, design.size() + stretches);
    QCOMPARE(where(control->geometry()), where(grown));
}

void LayoutTest::windowOpensCentredByItsFrame() {
    const auto form = MakeForm();
    const QRect frame = form->frameGeometry();
    const QPoint centre = form->screen()->availableGeometry().center();
    const QString where = QStringLiteral("frame (%1, %2) %3 × %4, screen centre (%5, %6)")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(centre.x())
                              .arg(centre.y());
    QVERIFY2(frame.size() != form->size(), qPrintable(where + QStringLiteral(": no frame")));
    QVERIFY2((frame.center() - centre).manhattanLength() <= 1, qPrintable(where));
}

void LayoutTest::minimumSizeIsTheClientAreas() {
    const auto form = MakeForm();
    QWidget* const client = form->centralWidget();
    QCOMPARE(client->minimumSize(), QSize(709, 614));
    form->resize(600, 500);
    QCOMPARE(client->size(), QSize(709, 614));
    QCOMPARE(form->size(), QSize(709, 614 + form->menuBar()->height()));
    form->resize(1200, 900);
    QCOMPARE(form->size(), QSize(1200, 900));
}

void LayoutTest::menuBarLiesAboveTheClientArea() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    const QRect bar = form->menuBar()->geometry();
    QVERIFY(bar.height() > 10);
    QCOMPARE(form->centralWidget()->geometry(), QRect(0, bar.bottom() + 1, 709, 614));
    // Nothing of the form is under the bar: the maker's notice at the top right
    // least of all.
    for (QWidget* control :
         form->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect in_window(control->mapTo(form.get(), QPoint(0, 0)), control->size());
        QVERIFY2(!in_window.intersects(bar), qPrintable(control->objectName()));
    }
    const QPoint notice = c.Image_author_copyright->mapTo(form.get(), QPoint(0, 0));
    QCOMPARE(notice, QPoint(536, bar.bottom() + 1 + 16));
}

void LayoutTest::titleTakesThePaletteTextColour() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    QCOMPARE(c.Label1->text(), QStringLiteral(u"Шифратор «Зильмарин»"));
    QPalette colours = form->palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, QColor(0, 160, 0));
    form->setPalette(colours);
    const QImage title = c.Label1->grab().toImage();
    const int green = CountPixels(title, [](const QColor& pixel) {
        return pixel.green() >= 140 && pixel.red() < 80 && pixel.blue() < 80;
    });
    const int dark = CountPixels(title, [](const QColor& pixel) { return pixel.value() < 100; });
    QVERIFY2(green > 50, qPrintable(QString::number(green)));
    QCOMPARE(dark, 0);
}

void LayoutTest::picturesAreDrawnAtEightPoints() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    // No address of the project's own yet: the notice leads to the help.
    QCOMPARE(c.Image_author_copyright->DrawnText(),
             QStringLiteral(u"Учебный шифратор\rСправка — F1"));
    QCOMPARE(c.Image_author_copyright->DrawnPointSize(), 8.0);
    QCOMPARE(c.Image_program_version->DrawnText(), QStringLiteral(u"Версия 3"));
    QCOMPARE(c.Image_program_version->DrawnPointSize(), 8.0);

    // Two lines of grey text on #252525, neither cut at the left edge.
    const QImage notice = c.Image_author_copyright->pixmap().toImage();
    const auto is_fill = [](const QColor& pixel) { return pixel.rgb() == qRgb(0x25, 0x25, 0x25); };
    const auto is_ink = [](const QColor& pixel) { return pixel.red() > 0x40; };
    const int half = notice.height() / 2;
    QVERIFY(CountPixels(notice.copy(0, 0, notice.width(), half), is_ink) > 20);
    QVERIFY(CountPixels(notice.copy(0, half, notice.width(), notice.height() - half), is_ink) > 20);
    QCOMPARE(CountPixels(notice.copy(0, 0, 2, notice.height()), is_fill), 2 * notice.height());
}

void LayoutTest::tooLongANoticeShrinksToFit() {
    DrawnImage image({150, 30});
    const QString address = QStringLiteral("https://zilmarin.example.org/");
    image.Draw(Qt::black, Qt::white, QStringLiteral(u"Учебный шифратор\r") + address);
    QVERIFY(image.DrawnPointSize() < 8);
    QFont font = QApplication::font();
    font.setPointSizeF(image.DrawnPointSize());
    QVERIFY(QFontMetrics(font).horizontalAdvance(address) <= 148);
}
