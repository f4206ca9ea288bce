// How the key and cryptogram fields keep up with a long one-line paste: the
// paste itself, a blink of the caret, and a keystroke after it, each timed on
// the real window (median of a few). Prints a table; asserts nothing.
//
//   field_bench [MEGABYTES]    a paste of MEGABYTES (default 10) of one line
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "grille/random_source.h"
#include "window/controls/memo_field.h"
#include "window/form/Unit1.h"
#include "window/menus/menu_bar.h"

namespace {

using zilmarin::MemoField;
using zilmarin::TForm1;

double Ms(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// A key press and everything it sets off, painting included.
double KeyMs(MemoField* field, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QElapsedTimer clock;
    clock.start();
    Press(field, key, modifiers, text);
    field->viewport()->repaint();
    QApplication::processEvents();
    return Ms(clock);
}

// What a blink costs: the caret's place painted again.
double BlinkMs(MemoField* field) {
    QElapsedTimer clock;
    clock.start();
    field->viewport()->repaint(field->cursorRect().adjusted(-2, -2, 2, 2));
    return Ms(clock);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Measure(TForm1& form, MemoField* field, const char* name, const QString& line) {
    field->SetText({});
    field->setFocus();
    QApplication::processEvents();
    QApplication::clipboard()->setText(line);
    const double paste_ms = KeyMs(field, Qt::Key_V, Qt::ControlModifier, {});
    std::vector<double> blinks;
    std::vector<double> keys;
    for (int i = 0; i < 5; ++i) {
        blinks.push_back(BlinkMs(field));
        keys.push_back(KeyMs(field, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    }
    std::printf("%-12s %9lld %10.1f %10.2f %12.2f\n", name,
                static_cast<long long>(field->Text().size()), paste_ms, Median(blinks),
                Median(keys));
    field->SetText({});
    (void)form;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 10;
    const auto length = static_cast<qsizetype>(megabytes * 1e6);
    QString line(length, u'0');
    for (qsizetype i = 0; i < length; i += 7) {
        line[i] = u'1';
    }
    TForm1 form(zilmarin::MakeRandomSource(12345), zilmarin::BuildMenus);
    form.show();
    QApplication::processEvents();
    std::printf("A one-line paste of %.1f MB (platform: %s; medians of 5)\n", megabytes,
                qPrintable(QApplication::platformName()));
    std::printf("%-12s %9s %10s %10s %12s\n", "field", "length", "paste ms", "blink ms",
                "keystroke ms");
    Measure(form, form.edit_key_text, "key", line);
    Measure(form, form.edit_kriptogramma_text, "cryptogram", line);
    return 0;
}
