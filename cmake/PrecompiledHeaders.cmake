# The Qt headers that nearly every file of a Qt target includes, parsed once
# for the target instead of seconds for each of its files. A file still
# includes what it uses, so the program builds the same without them
# (ZILMARIN_PRECOMPILED_HEADERS=OFF). Google Test is left out: with its headers
# precompiled, GCC 12 warns of the standard library's own strings.
option(ZILMARIN_PRECOMPILED_HEADERS "Parse the common Qt headers once per Qt target" ON)

set(zilmarin_qt_headers
  <QAction> <QApplication> <QCoreApplication> <QDialog> <QDir> <QLabel> <QLineEdit> <QLocale>
  <QMenu> <QObject> <QPainter> <QPointer> <QPushButton> <QString> <QVBoxLayout> <QWidget>)
set(zilmarin_qt_test_headers ${zilmarin_qt_headers}
  <QFile> <QMessageBox> <QTemporaryDir> <QTest> <QTimer>)

# zilmarin_precompile(TARGET HEADERS...): TARGET parses HEADERS once.
function(zilmarin_precompile target)
  if(ZILMARIN_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
