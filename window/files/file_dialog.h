#pragma once

#include <QString>

class QWidget;

namespace zilmarin {

// The program's file dialogs: Qt's own, with its list of files written in the
// window's language (sizes, dates and the word for a folder), which Qt takes
// from the system's locale instead. A desktop's native dialog, where Qt uses
// one, speaks the desktop's language. An empty path: the user cancelled.
QString AskPathToOpen(QWidget* parent, const QString& caption, const QString& folder,
                      const QString& filter);
// `chosen_filter`, when given, selects a filter and receives the one chosen.
QString AskPathToSave(QWidget* parent, const QString& caption, const QString& suggested_path,
                      const QString& filters, QString* chosen_filter = nullptr);

}  // namespace zilmarin
