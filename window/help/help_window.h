#pragma once

#include <QCoreApplication>
#include <QWidget>

class QTextBrowser;

namespace zilmarin {

// Справка → Как работает поворотная решётка: a short illustrated page in its
// own window, beside the main one.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

void ShowHowItWorks(QWidget& window);
// Справка → О программе.
void ShowAbout(QWidget& window);

}  // namespace zilmarin
