#pragma once

#include <QObject>

#include "window/text/interface_language.h"

Q_DECLARE_METATYPE(zilmarin::InterfaceLanguage)

// The window's language: which one the environment and the command line
// choose, the texts the window then shows, and the program started without a
// window for a stencil sheet.
class WindowLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void languageFollowsTheCommandLineThenTheEnvironment_data();
    void languageFollowsTheCommandLineThenTheEnvironment();
    void windowShowsTheChosenLanguage_data();
    void windowShowsTheChosenLanguage();
    void englishWarningsKeepTheirNumbers_data();
    void englishWarningsKeepTheirNumbers();
    void programChoosesItsLanguageAtStartUp_data();
    void programChoosesItsLanguageAtStartUp();
    void commandLineIsAnsweredWithoutAWindow_data();
    void commandLineIsAnsweredWithoutAWindow();
    void qtDialogsSpeakTheChosenLanguage_data();
    void qtDialogsSpeakTheChosenLanguage();
    void fileListSpeaksTheChosenLanguage_data();
    void fileListSpeaksTheChosenLanguage();
    void solveDialogWritesNumbersAsTheLanguageDoes_data();
    void solveDialogWritesNumbersAsTheLanguageDoes();
};
