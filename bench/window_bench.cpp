// Figures of the real window: step cost, pacing accuracy, responsiveness during a
// slow run, and start-up. Prints a table; asserts nothing about time.
//
//   window_bench            all figures (about 25 seconds)
//   window_bench --quick    step cost and start-up only
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <memory>

#include "grille/random_source.h"
#include "window/controls/graphite_style.h"
#include "window/form/Unit1.h"
#include "window/menus/menu_bar.h"

namespace {

using zilmarin::TForm1;

std::unique_ptr<TForm1> ShownForm(int size, int speed) {
    auto form = std::make_unique<TForm1>(zilmarin::MakeRandomSource(12345), zilmarin::BuildMenus);
    form->show();
    QApplication::processEvents();
    form->settings_table_width->setValue(size);
    form->settings_animation_speed->setValue(speed);
    form->edit_source_text->SetText(QString(4 * size * size, u'ж'));
    return form;
}

double TimedClickMs(QPushButton* button) {
    QElapsedTimer clock;
    clock.start();
    button->click();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void StepCost() {
    std::printf("\nStep cost at speed 100 (platform: %s)\n",
                qPrintable(QApplication::platformName()));
    std::printf("%-4s %-10s %-9s %7s %10s %10s\n", "N", "run", "painting", "steps", "wall ms",
                "ms/step");
    for (const int size : {5, 10, 15}) {
        for (const bool painting : {true, false}) {
            const auto form = ShownForm(size, 100);
            form->table_block->SetPaintingSuspended(!painting);
            const double encrypt_ms = TimedClickMs(form->Button1);
            const double decrypt_ms = TimedClickMs(form->Button2);
            const int encrypt_steps = 13 * size * size + 5;
            const int decrypt_steps = 8 * size * size;
            const char* paint = painting ? "on" : "off";
            std::printf("%-4d %-10s %-9s %7d %10.1f %10.4f\n", size, "encrypt", paint,
                        encrypt_steps, encrypt_ms, encrypt_ms / encrypt_steps);
            std::printf("%-4d %-10s %-9s %7d %10.1f %10.4f\n", size, "decrypt", paint,
                        decrypt_steps, decrypt_ms, decrypt_ms / decrypt_steps);
            form->close();
        }
    }
}

void PacingAccuracy() {
    std::printf("\nPacing at N = 5, speed 93\n%-10s %10s %10s %8s\n", "run", "wall ms", "pauses ms",
                "ratio");
    const auto form = ShownForm(5, 93);
    const double encrypt_ms = TimedClickMs(form->Button1);
    const double decrypt_ms = TimedClickMs(form->Button2);
    std::printf("%-10s %10.1f %10d %8.4f\n", "encrypt", encrypt_ms, 11935, encrypt_ms / 11935);
    std::printf("%-10s %10.1f %10d %8.4f\n", "decrypt", decrypt_ms, 7000, decrypt_ms / 7000);
    form->close();
}

void Responsiveness() {
    const auto form = ShownForm(2, 1);
    QElapsedTimer clock;
    qint64 last_tick = 0;
    qint64 longest_gap = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, form.get(), [&] {
        const qint64 now = clock.nsecsElapsed();
        longest_gap = std::max(longest_gap, now - last_tick);
        last_tick = now;
    });
    // Six seconds of an encryption at speed 1: cell steps, highlights and the long pauses.
    QTimer::singleShot(6000, form.get(), [&] { form->close(); });
    clock.start();
    probe.start(1);
    form->Button1->click();
    probe.stop();
    std::printf(
        "\nResponsiveness: encryption at N = 2, speed 1, 6 s with a 1 ms probe timer\n"
        "longest time without handling events: %.2f ms\n",
        static_cast<double>(longest_gap) / 1e6);
}

long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

double RealtimeMs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The child: starts as the program does and reports when its window first painted.
int StartupChild(QApplication& application) {
    zilmarin::ApplyGraphiteStyle(application);
    TForm1 form(zilmarin::MakeRandomSource(zilmarin::ClockSeed()), zilmarin::BuildMenus);
    double first_paint = 0;
    struct PaintWatch : QObject {
        double* at;
        explicit PaintWatch(double* at_) : at(at_) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && *at == 0) {
                *at = RealtimeMs();
            }
            return false;
        }
    } watch(&first_paint);
    application.installEventFilter(&watch);
    form.show();
    while (first_paint == 0) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    application.removeEventFilter(&watch);
    const long after_start = ResidentKb();
    form.settings_animation_speed->setValue(100);
    form.settings_table_width->setValue(15);
    form.edit_source_text->SetText(QString(900, u'ж'));
    form.Button1->click();
    form.Button2->click();
    std::printf("%.3f %ld %ld\n", first_paint, after_start, ResidentKb());
    return 0;
}

void Startup(const QString& self) {
    std::printf("\nStart-up (process start to first paint), 5 runs\n%-6s %10s %12s %14s\n", "run",
                "ms", "RSS start", "RSS after N15");
    for (int run = 1; run <= 5; ++run) {
        QProcess child;
        const double started = RealtimeMs();
        child.start(self, {QStringLiteral("--startup-child")});
        child.waitForFinished(60000);
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 3) {
            std::printf("child failed: %s\n", child.readAllStandardError().constData());
            return;
        }
        std::printf("%-6d %10.1f %9ld kB %11ld kB\n", run, figures[0].toDouble() - started,
                    figures[1].toLong(), figures[2].toLong());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.contains(QStringLiteral("--startup-child"))) {
        return StartupChild(application);
    }
    zilmarin::ApplyGraphiteStyle(application);
    QApplication::setQuitOnLastWindowClosed(false);
    StepCost();
    if (!arguments.contains(QStringLiteral("--quick"))) {
        PacingAccuracy();
        Responsiveness();
    }
    Startup(QApplication::applicationFilePath());
    return 0;
}
