#include "window/help/help_window.h"

#include <QMessageBox>
#include <QPainter>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <functional>

#include "grille/convention.h"
#include "grille/key_format.h"
#include "window/text/text_convert.h"

namespace zilmarin {

namespace {
// The worked example: this key turns ABCDEFGHIJKLMNOP into AMNEIFJBKCODPGHL.
const char16_t kExampleKey[] = u"1000000101010000";
const QString kExampleText = QStringLiteral("ABCDEFGHIJKLMNOP");
constexpr int kCellPixels = 34;

struct PictureCell {
    QString text;
    QColor fill = Qt::white;
    bool hole = false;  // outlined boldly
};

using CellAt = std::function<PictureCell(int column, int row)>;

// A small board of 2N × 2N cells, drawn for the page.
QImage BoardPicture(int side, const CellAt& cell_at, qreal pixel_ratio) {
    const int extent = side * kCellPixels + 2;
    QImage image(QSize(extent, extent) * pixel_ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixel_ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kCellPixels / 2);
    font.setBold(true);
    painter.setFont(font);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const PictureCell cell = cell_at(column, row);
            const QRectF area(1 + column * kCellPixels, 1 + row * kCellPixels, kCellPixels,
                              kCellPixels);
            painter.fillRect(area, cell.fill);
            painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
            painter.drawRect(area);
            painter.setPen(Qt::black);
            painter.drawText(area, Qt::AlignCenter, cell.text);
        }
    }
    painter.setPen(QPen(Qt::black, 2.5));
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            if (cell_at(column, row).hole) {
                painter.drawRect(QRectF(1 + column * kCellPixels, 1 + row * kCellPixels,
                                        kCellPixels, kCellPixels)
                                     .adjusted(1, 1, -1, -1));
            }
        }
    }
    return image;
}

const QColor kCovered(0xbd, 0xbd, 0xbd);
const QColor kQuadrantFills[4] = {
    {0xff, 0xe0, 0xb2}, {0xc8, 0xe6, 0xc9}, {0xbb, 0xde, 0xfb}, {0xf8, 0xbb, 0xd0}};

constexpr int kExampleSide = 4;

CellAt OrbitsCells() {
    constexpr int kSize = kExampleSide / 2;
    return [](int column, int row) {
        for (int orbit = 0; orbit < kSize * kSize; ++orbit) {
            const auto cells = OrbitCells(orbit, kSize);
            for (int turn = 0; turn < 4; ++turn) {
                if (cells[turn] == CellPosition{column, row}) {
                    return PictureCell{QString::number(orbit + 1), kQuadrantFills[turn]};
                }
            }
        }
        return PictureCell{};
    };
}

Stencil ExampleStencil() {
    return *ParseKey(kExampleKey).stencil;
}

CellAt StencilCells() {
    return [stencil = ExampleStencil()](int column, int row) {
        const bool hole = stencil.IsHole({column, row});
        return PictureCell{{}, hole ? QColor(Qt::white) : kCovered, hole};
    };
}

// The board after `passes` writing passes, the holes of the last pass outlined.
CellAt PassCells(int passes) {
    const Stencil stencil = ExampleStencil();
    const int side = stencil.Side();
    const int per_pass = stencil.Size() * stencil.Size();
    return [passes, side, per_pass, order = BlockOrder(stencil)](int column, int row) {
        const auto index = static_cast<std::uint32_t>(row * side + column);
        for (int i = 0; i < passes * per_pass; ++i) {
            if (order[static_cast<std::size_t>(i)] == index) {
                const bool last_pass = i >= (passes - 1) * per_pass;
                return PictureCell{kExampleText.mid(i, 1), Qt::white, last_pass};
            }
        }
        return PictureCell{{}, kCovered, false};
    };
}

// What a picture shows, row by row, for those who hear the page: each cell's
// text, or «○» for an open cell and «·» for a covered one.
QString RowsAloud(const CellAt& cell_at) {
    QStringList rows;
    for (int row = 0; row < kExampleSide; ++row) {
        QStringList cells;
        for (int column = 0; column < kExampleSide; ++column) {
            const PictureCell cell = cell_at(column, row);
            cells << (!cell.text.isEmpty() ? cell.text
                      : cell.hole          ? QStringLiteral(u"○")
                                           : QStringLiteral(u"·"));
        }
        rows << cells.join(u' ');
    }
    return rows.join(QStringLiteral("; "));
}

QString OrbitsAloud() {
    return HelpWindow::tr("Номера орбит на доске 4 × 4, по строкам: %1")
        .arg(RowsAloud(OrbitsCells()));
}

QString StencilAloud() {
    return HelpWindow::tr("Трафарет 4 × 4, по строкам (○ — отверстие, · — закрытая клетка): %1")
        .arg(RowsAloud(StencilCells()));
}

QString PassAloud(int passes) {
    return HelpWindow::tr("Доска после положения %1, по строкам (· — пустая клетка): %2")
        .arg(passes)
        .arg(RowsAloud(PassCells(passes)));
}

// A picture with its words for those who cannot see it.
QString Image(const QString& name, const QString& aloud) {
    return QStringLiteral("<img src=\"zilmarin:%1\" alt=\"%2\" title=\"%2\">")
        .arg(name, aloud.toHtmlEscaped());
}

// A picture in a paragraph of its own, so that no line of text takes its height.
QString Picture(const QString& name, const QString& aloud) {
    return QStringLiteral("<p>") + Image(name, aloud) + QStringLiteral("</p>");
}

QString Page() {
    const auto paragraph = [](const QString& text) {
        return QStringLiteral("<p>") + text + QStringLiteral("</p>");
    };
    const auto heading = [](const QString& text) {
        return QStringLiteral("<h2>") + text + QStringLiteral("</h2>");
    };
    QString turns = QStringLiteral("<table cellspacing=\"8\"><tr>");
    for (int pass = 1; pass <= 4; ++pass) {
        turns += QStringLiteral("<td align=\"center\">") +
                 Image(QStringLiteral("pass%1").arg(pass), PassAloud(pass)) +
                 QStringLiteral("<br>") + HelpWindow::tr("Положение %1").arg(pass) +
                 QStringLiteral("</td>");
    }
    turns += QStringLiteral("</tr></table>");
    return QStringLiteral("<h1>") + HelpWindow::tr("Как работает поворотная решётка") +
           QStringLiteral("</h1>") + heading(HelpWindow::tr("Доска")) +
           paragraph(HelpWindow::tr(
               "Шифр пишет текст на квадратную доску из 2N × 2N клеток. N — размер малой "
               "решётки, от 2 до 15; его задаёт ползунок «Размерность малой решётки».")) +
           heading(HelpWindow::tr("Орбиты")) +
           paragraph(HelpWindow::tr(
               "Поворот доски на четверть оборота по часовой стрелке переносит каждую клетку в "
               "другую, а после четырёх поворотов клетка возвращается на место. Четыре клетки, "
               "которые она при этом проходит, — её орбита. На рисунке (N = 2) у клеток одной "
               "орбиты одно число: левая верхняя четверть пронумерована по строкам, остальные "
               "три — её копии, повёрнутые на одну, две и три четверти. Орбит всего N².")) +
           Picture(QStringLiteral("orbits"), OrbitsAloud()) + heading(HelpWindow::tr("Трафарет")) +
           paragraph(HelpWindow::tr(
               "Трафарет — квадрат с N² отверстиями, по одному в каждой орбите. Тогда в четырёх "
               "положениях трафарета каждая клетка доски открыта ровно один раз. Программа "
               "выбирает отверстия случайно: в каждой орбите одну клетку из четырёх. Белые "
               "клетки на рисунке — отверстия, серые закрыты.")) +
           Picture(QStringLiteral("stencil"), StencilAloud()) +
           heading(HelpWindow::tr("Четыре поворота")) +
           paragraph(HelpWindow::tr(
               "Первые N² знаков текста вписываются в отверстия по строкам: сверху вниз, слева "
               "направо. Затем трафарет поворачивается на четверть оборота по часовой стрелке, "
               "и следующие N² знаков вписываются в клетки, которые открылись; и так четыре "
               "раза. Доска, прочитанная по строкам, — криптограмма: здесь ABCDEFGHIJKLMNOP "
               "становится AMNEIFJBKCODPGHL. Расшифровка кладёт трафарет так же и читает знаки "
               "из отверстий.")) +
           turns + heading(HelpWindow::tr("Ключ")) +
           paragraph(
               HelpWindow::tr(
                   "Ключ — это трафарет, записанный по строкам: «1» — отверстие, «0» — закрытая "
                   "клетка, всего 4N² знаков. Ключ трафарета на рисунках — %1.")
                   .arg(ToQString(kExampleKey))) +
           heading(HelpWindow::tr("Пределы")) +
           paragraph(HelpWindow::tr(
               "N от 2 до 15. В окне шифруется один блок: не больше 4N² знаков (от 16 при N = 2 "
               "до 900 при N = 15). Пробелы пишутся как «_», а короткий текст дополняется "
               "случайными буквами и цифрами. Длинный текст zilmarin-cli шифрует блок за блоком "
               "одним трафаретом.")) +
           heading(HelpWindow::tr("Почему решётка слаба")) +
           paragraph(HelpWindow::tr(
               "Решётка только переставляет знаки: в криптограмме те же буквы, что в тексте, с "
               "теми же частотами. Трафаретов 4 в степени N² — при N = 5 около 10¹⁵, все не "
               "перебрать, но это и не нужно: поиск, который меняет отверстия по одному и "
               "оценивает расшифровку по частотам сочетаний букв языка, находит трафарет за "
               "секунды. Как это делается, показывает меню «Анализ».")) +
           heading(HelpWindow::tr("Шаг за шагом")) +
           paragraph(HelpWindow::tr(
               "Во время шифрования или расшифровки F8 ставит прогон на паузу и продолжает его, "
               "F10 показывает ещё один шаг, F9 завершает прогон без пауз (меню «Прогон»).")) +
           heading(HelpWindow::tr("Для класса")) +
           paragraph(HelpWindow::tr(
               "Ctrl++ и Ctrl+− увеличивают и уменьшают клетки доски, Ctrl+0 возвращает обычный "
               "размер, Ctrl+9 показывает всю доску; F11 показывает одну доску во весь экран для "
               "проектора, F11 или Esc возвращают окно (меню «Вид»).")) +
           QStringLiteral("<hr>") +
           paragraph(HelpWindow::tr("Зильмарин, версия %1").arg(QStringLiteral(ZILMARIN_VERSION)));
}
}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("help_window"));
    setWindowTitle(tr("Как работает поворотная решётка"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("help_browser"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);

    const qreal ratio = devicePixelRatioF();
    QTextDocument* const document = browser_->document();
    const auto add = [document](const QString& name, const QImage& image) {
        document->addResource(QTextDocument::ImageResource,
                              QUrl(QStringLiteral("zilmarin:") + name), image);
    };
    add(QStringLiteral("orbits"), BoardPicture(kExampleSide, OrbitsCells(), ratio));
    add(QStringLiteral("stencil"), BoardPicture(kExampleSide, StencilCells(), ratio));
    for (int pass = 1; pass <= 4; ++pass) {
        add(QStringLiteral("pass%1").arg(pass), BoardPicture(kExampleSide, PassCells(pass), ratio));
    }
    browser_->setHtml(Page());
    resize(720, 640);
    // A page to glance at: Esc puts it away, wherever the keyboard is in it.
    auto* const close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void ShowHowItWorks(QWidget& window) {
    auto* help = window.findChild<HelpWindow*>(QStringLiteral("help_window"));
    if (help == nullptr) {
        help = new HelpWindow(&window);
    }
    help->show();
    help->raise();
    help->activateWindow();
}

void ShowAbout(QWidget& window) {
    const QString address = QStringLiteral(ZILMARIN_MAKER_ADDRESS);
    // No link until the project has an address of its own.
    const QString link =
        address.isEmpty() ? QString() : QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(address);
    QMessageBox::about(&window, HelpWindow::tr("О программе"),
                       HelpWindow::tr("<h3>Зильмарин</h3><p>Версия %1</p><p>Учебный шифратор: шифр "
                                      "поворотной решётки шаг за шагом, на доске из клеток.</p>")
                               .arg(QStringLiteral(ZILMARIN_VERSION)) +
                           HelpWindow::tr("<p>Свободная программа: её можно распространять и "
                                          "изменять на условиях GNU GPL версии 3 или любой более "
                                          "поздней.</p>") +
                           link);
}

}  // namespace zilmarin
