#pragma once

#include <QObject>

class StartupAndCountersTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheDefaults();
    void sizeSliderResizesTheBoardAndLimitsTheSource();
    void sizeSliderClampsAndRunsItsHandlerOnlyOnChange();
    void typedLineBreakCountsTwiceAndProgramTextReadsBackExactly();
    void sourceLimitBindsOnlyTheUser();
    void speedSliderChangesOnlyItsLabel();
};

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void warningsShowTheirTextsAndChangeNothing_data();
    void warningsShowTheirTextsAndChangeNothing();
    void encryptionThroughTheButtonDecryptsBack();
    void workedExampleTypedIntoTheFieldsDecrypts();
};

class RunsTest : public QObject {
    Q_OBJECT
private slots:
    void runLocksOnlyWhatWouldCorruptIt();
    void typingDuringADecryptionStaysInTheSourceField();
    void windowHandlesEventsInsideALongPause();
    void closingDuringASlowRunEndsItWithinOneStep();
};

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void thousandsOfRandomActionsBreakNothing();
};

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasARussianName();
    void tabWalksTheControlsInTheirOrder();
    void slidersMoveWithArrowAndPageKeys();
    void spaceOnAFocusedButtonClicksIt();
};
