#pragma once

#include <QObject>

class StartupAndCountersTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheDefaults();
    void sizeSliderResizesTheBoardAndLimitsTheSource();
    void sizeSliderClampsAndRunsItsHandlerOnlyOnChange();
    void typedLineBreakCountsTwiceAndProgramTextReadsBackExactly();
    void typedLineBreaksAreCrLfWhateverTheKeys_data();
    void typedLineBreaksAreCrLfWhateverTheKeys();
    void pastedSeparatorsStayAsTheyAre();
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

class FocusTest : public QObject {
    Q_OBJECT
private slots:
    void keysTypedDuringAndAfterARunReachNoField_data();
    void keysTypedDuringAndAfterARunReachNoField();
    void focusMovedOnPurposeDuringARunStaysThere_data();
    void focusMovedOnPurposeDuringARunStaysThere();
    void focusShowsOnTheSlidersAndTheBoard();
};

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlCarriesItsDesignName();
    void controlsFollowTheirAnchorsWhenTheWindowGrows_data();
    void controlsFollowTheirAnchorsWhenTheWindowGrows();
    void windowOpensCentredByItsFrame();
    void minimumSizeIsTheClientAreas();
    void menuBarLiesAboveTheClientArea();
    void titleTakesThePaletteTextColour();
    void picturesAreDrawnAtEightPoints();
    void tooLongANoticeShrinksToFit();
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
    void boardReadsAsATableOfItsCells();
    void arrowKeysAnnounceEachCell();
    void everyTextStandsOutFourAndAHalfToOne();
    void captionsLabelTheirFieldsAndPicturesSayWhatTheyShow();
};

class MenuBarTest : public QObject {
    Q_OBJECT
private slots:
    void menusListTheirCommandsWithShortcuts();
    void commandsFollowTheRunState();
    void exitClosesTheWindow();
    void menusOpenFromTheKeyboardInEveryLayout();
};

class RunControlTest : public QObject {
    Q_OBJECT
private slots:
    void heldAtStepKShowsExactlyKSteps_data();
    void heldAtStepKShowsExactlyKSteps();
    void pauseKeysWorkFromAFieldWithoutTypingIntoIt_data();
    void pauseKeysWorkFromAFieldWithoutTypingIntoIt();
    void closingWhileHeldEndsTheProgramAtOnce();
    void nextStepWhileRunningHoldsAfterOneStep();
    void dialogCommandsAreLockedAndTheRunGoesOn();
};

class RunStatusTest : public QObject {
    Q_OBJECT
private slots:
    void eachStageIsAnnouncedOnce_data();
    void eachStageIsAnnouncedOnce();
    void theBoardSaysTheStageAndWhereAHeldRunWaits();
};

class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void savedKeyAndCryptogramReadBackThroughOpenAndTheCommandLine();
    void cryptogramsWithLineBreaksRoundTripExactly_data();
    void cryptogramsWithLineBreaksRoundTripExactly();
    void windowFileDecryptsInTheCommandLineWhole_data();
    void windowFileDecryptsInTheCommandLineWhole();
    void commandLineFileDecryptsInTheWindowWhole_data();
    void commandLineFileDecryptsInTheWindowWhole();
    void keyFilesReadAlikeInBothFrontEnds_data();
    void keyFilesReadAlikeInBothFrontEnds();
    void openedTextFillsTheSourceFieldAsAPasteWould();
    void filesThatCannotBeReadChangeNoField_data();
    void filesThatCannotBeReadChangeNoField();
    void savingRefusesWhatItCannotWrite();
    void savingOverAReadOnlyFileIsRefusedAfterTheQuestion();
    void aSignalDuringSavingLeavesNothingBehind();
};

class StencilSheetTest : public QObject {
    Q_OBJECT
private slots:
    void exportedSvgHasItsHolesWhereTheKeyHasOnes();
    void commandLineExportWritesTwoPagesWithoutAWindow();
    void commandLineExportRefusesBadInput_data();
    void commandLineExportRefusesBadInput();
    void commandLineExportRefusesALinkLoop();
    void printedSheetIsTheSameStencil();
    void cellSizeDialogShowsItsWholeTitle_data();
    void cellSizeDialogShowsItsWholeTitle();
    void oddSideCounterClockwiseSheetFromTheCommandLine();
    void sheetTextFitsItsColumnInTheFontItIsPaintedIn();
};

class ClassroomTest : public QObject {
    Q_OBJECT
private slots:
    void aSetChosenInTheWindowIsSavedAsTheCommandLinesSet();
    void anAnswerIsCheckedByItsCodeInTheWindow();
    void aWrongTurnInAnEncryptionIsNamedInTheWindow();
    void theSheetsOfASetsFileAreMadeWithoutAWindow();
    void printedSheetsAreAtTrueSize();
};

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void f1OpensTheIllustratedPage();
    void aboutBoxFromTheMenu();
    void theMakersNoticeOpensTheHelp();
    void escapeClosesThePage();
    void everyFrontEndTellsTheSameVersion();
};

class RuleTest : public QObject {
    Q_OBJECT
private slots:
    void decryptionPlaysTheChosenRule_data();
    void decryptionPlaysTheChosenRule();
    void encryptionUnderARuleDecryptsBack();
    void aRuleRefusesInItsOwnWords();
    void theKeyFileKeepsTheRule();
};

// Run on a screen of 1024 × 768, a projector's.
class BoardViewTest : public QObject {
    Q_OBJECT
private slots:
    void zoomKeysAndTheWheelScaleTheCells();
    void everyZoomStepScalesCellsAndLettersAlike();
    void fittingShowsTheWholeBoard();
    void fullScreenShowsTheWholeBoardAtEverySize_data();
    void fullScreenShowsTheWholeBoardAtEverySize();
    void leavingFullScreenBringsTheDesignBack();
};

class HostileTextTest : public QObject {
    Q_OBJECT
private slots:
    void aFileNameIsShownAsWrittenNotAsMarkup();
    void aMegabyteSentenceIsQuotedShortInABoxOnTheScreen();
    void aLongPastedLineReadsBackWholeThroughEveryEdit();
};

class PasteTest : public QObject {
    Q_OBJECT
private slots:
    void pastedKeyFormsAreTakenApartOnRequest_data();
    void pastedKeyFormsAreTakenApartOnRequest();
    void okLeavesAPastedKeyAsItWas();
    void aSourcePastedPastTheLimitIsSaid_data();
    void aSourcePastedPastTheLimitIsSaid();
};

class EnglishTest : public QObject {
    Q_OBJECT
private slots:
    void anEnglishWindowFillsInLatinAndOffersEnglishSentences();
};

// The window saving a long cryptogram, run as a process of its own for the
// test of a signal during «Сохранить»; chosen by an environment variable.
bool IsSaveForTheSignalTest();
int SaveForTheSignalTest();
