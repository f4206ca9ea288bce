#pragma once

#include <QApplication>
#include <QObject>

namespace zilmarin::testing {

class SolveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void convincingVerdictGoesIntoTheFieldsWhenAskedAndComesBack_data();
    void convincingVerdictGoesIntoTheFieldsWhenAskedAndComesBack();
    void doubtfulVerdictChangesNothingUntilTheUserClicks();
    void shortMessageShowsItsFillApart();
    void closingTheWindowClosesTheVerdictAndKeepsTheFields();
    void boardShowsTheBestStencilWhileSolving();
    void cancelLeavesEverythingAsItWas_data();
    void cancelLeavesEverythingAsItWas();
    void closingTheWindowDuringASolveEndsItPromptly_data();
    void closingTheWindowDuringASolveEndsItPromptly();
    void badInputGetsAWarningAndChangesNothing_data();
    void badInputGetsAWarningAndChangesNothing();
    void modelsCutShortDuringASolveLeaveTheWindowWhole();
    void knownWordThatNoStencilCanReadIsSaidInTheDialog();
    void otherConventionGoesIntoTheFieldsWithItsRule();
    void severalBlocksOfTheWindowsGrilleStayOutOfTheFields();
    void verdictIsWordedAsOnTheCommandLine_data();
    void verdictIsWordedAsOnTheCommandLine();
    void hopelessCryptogramIsSaidSoonAndCanBeSearchedLonger();
    void dialogStandsClearOfTheField_data();
    void dialogStandsClearOfTheField();
    void letterLeftOutIsNamedMarkedAndRepairedInTheFields();
};

}  // namespace zilmarin::testing
