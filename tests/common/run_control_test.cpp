/*
 * Checks the states that steer a run shown step by step. AfterCommand, AfterStep and
 * CommandEnabled are tested as plain functions of a state, against tables written out in full.
 * RunControl is then driven through one run: Apply takes commands, StepShown counts steps and ends
 * a single step, and EnterStage records the stage that StatusLine puts into words. Starting a run
 * clears the count and the stage left by the one before.
 */
#include "common/run_control/run_control.h"

#include <gtest/gtest.h>

#include <string>

namespace zilmarin {
namespace {

using C = RunCommand;
using S = RunState;

// The table keeps a few rules that a change must not break: from idle only kStart leads anywhere,
// kStart changes nothing once a run is on, kStop leads to idle from each state, and a finishing
// run obeys no command but kStop.
TEST(RunControl, EveryCommandInEveryStateLeadsWhereTheTableSays) {
    struct Case {
        S from;
        C command;
        S to;
    };
    // Worked out by hand: one row for each state and command.
    const Case cases[] = {
        {S::kIdle, C::kStart, S::kRunning},
        {S::kIdle, C::kPauseOrContinue, S::kIdle},
        {S::kIdle, C::kNextStep, S::kIdle},
        {S::kIdle, C::kFinish, S::kIdle},
        {S::kIdle, C::kStop, S::kIdle},
        {S::kRunning, C::kStart, S::kRunning},
        {S::kRunning, C::kPauseOrContinue, S::kHeld},
        {S::kRunning, C::kNextStep, S::kOneStep},  // F10 while running: one step, then held
        {S::kRunning, C::kFinish, S::kFinishing},
        {S::kRunning, C::kStop, S::kIdle},
        {S::kHeld, C::kStart, S::kHeld},
        {S::kHeld, C::kPauseOrContinue, S::kRunning},
        {S::kHeld, C::kNextStep, S::kOneStep},
        {S::kHeld, C::kFinish, S::kFinishing},
        {S::kHeld, C::kStop, S::kIdle},
        {S::kOneStep, C::kStart, S::kOneStep},
        {S::kOneStep, C::kPauseOrContinue, S::kRunning},
        {S::kOneStep, C::kNextStep, S::kOneStep},
        {S::kOneStep, C::kFinish, S::kFinishing},
        {S::kOneStep, C::kStop, S::kIdle},
        {S::kFinishing, C::kStart, S::kFinishing},
        {S::kFinishing, C::kPauseOrContinue, S::kFinishing},
        {S::kFinishing, C::kNextStep, S::kFinishing},
        {S::kFinishing, C::kFinish, S::kFinishing},
        {S::kFinishing, C::kStop, S::kIdle},
    };
    // The states and commands are printed as numbers, in the order from × command, because the
    // enums have no text form here.
    for (const Case& c : cases) {
        EXPECT_EQ(AfterCommand(c.from, c.command), c.to)
            << static_cast<int>(c.from) << " × " << static_cast<int>(c.command);
    }
    // A step on screen ends a single step and nothing else.
    const std::pair<S, S> steps[] = {{S::kIdle, S::kIdle},
                                     {S::kRunning, S::kRunning},
                                     {S::kHeld, S::kHeld},
                                     {S::kOneStep, S::kHeld},
                                     {S::kFinishing, S::kFinishing}};
    for (const auto& [from, to] : steps) {
        EXPECT_EQ(AfterStep(from), to) << static_cast<int>(from);
    }
}

TEST(RunControl, ARunLocksTheCommandsThatOpenADialogOrChangeAField) {
    using F = FormCommand;
    struct Case {
        F command;
        // Enabled when idle, running, held, one step, finishing.
        bool idle, running, held, one_step, finishing;
    };
    // The rows fall into three groups: commands that work only when idle, commands that work at
    // any time, and the three that steer a run. The last group is off when idle, with nothing to
    // steer, and off when finishing, where the table of transitions ignores them too.
    const Case cases[] = {
        {F::kEncrypt, true, false, false, false, false},
        {F::kDecrypt, true, false, false, false, false},
        {F::kTableWidth, true, false, false, false, false},
        {F::kGrilleRule, true, false, false, false, false},
        {F::kOpenText, true, false, false, false, false},
        {F::kSaveKeyAndCryptogram, true, false, false, false, false},
        {F::kPrintStencil, true, false, false, false, false},
        {F::kExportStencil, true, false, false, false, false},
        {F::kWorksheets, true, false, false, false, false},
        {F::kCrackCryptogram, true, false, false, false, false},
        {F::kCheckAnswer, true, false, false, false, false},
        {F::kAbout, true, false, false, false, false},
        {F::kHowItWorks, true, true, true, true, true},
        {F::kAnimationSpeed, true, true, true, true, true},
        {F::kZoom, true, true, true, true, true},
        {F::kFullScreen, true, true, true, true, true},
        {F::kLanguage, true, true, true, true, true},
        {F::kExit, true, true, true, true, true},
        {F::kPauseOrContinue, false, true, true, true, false},
        {F::kNextStep, false, true, true, true, false},
        {F::kFinish, false, true, true, true, false},
    };
    // The row count must equal kCount, so a command added to the enum fails here until it gets a
    // row. A command listed twice in place of another would not be noticed.
    EXPECT_EQ(std::size(cases), static_cast<std::size_t>(F::kCount));
    for (const Case& c : cases) {
        const int command = static_cast<int>(c.command);
        EXPECT_EQ(CommandEnabled(c.command, S::kIdle), c.idle) << command;
        EXPECT_EQ(CommandEnabled(c.command, S::kRunning), c.running) << command;
        EXPECT_EQ(CommandEnabled(c.command, S::kHeld), c.held) << command;
        EXPECT_EQ(CommandEnabled(c.command, S::kOneStep), c.one_step) << command;
        EXPECT_EQ(CommandEnabled(c.command, S::kFinishing), c.finishing) << command;
    }
}

TEST(RunControl, CountsStepsAndNamesEachStageOnce) {
    // One object goes through the whole test, so the order of the calls matters: each expectation
    // rests on the state, count and stage left by the lines above.
    RunControl run;
    EXPECT_FALSE(run.StatusLine().has_value());
    EXPECT_TRUE(run.Apply(C::kStart));
    EXPECT_TRUE(run.EnterStage({RunStage::kNumbering}));
    EXPECT_FALSE(run.EnterStage({RunStage::kNumbering}));  // the same stage says nothing new
    // In a free run a step is counted but holds nothing, hence false; the true below comes from
    // the change of kOneStep to kHeld.
    EXPECT_FALSE(run.StepShown());
    EXPECT_TRUE(run.Apply(C::kNextStep));
    EXPECT_TRUE(run.StepShown());  // the single step is on screen: held
    EXPECT_EQ(run.State(), S::kHeld);
    // Both calls of StepShown count, the one in the free run and the one that ended the single
    // step.
    EXPECT_EQ(run.StepsShown(), 2);
    // The pass number is part of the mark: pass 2 again is no news, but pass 3 of the same stage
    // is.
    EXPECT_TRUE(run.EnterStage({RunStage::kWritingPass, 2}));
    EXPECT_FALSE(run.EnterStage({RunStage::kWritingPass, 2}));
    EXPECT_TRUE(run.EnterStage({RunStage::kWritingPass, 3}));
    EXPECT_EQ(Words(*run.StatusLine(), InterfaceLanguage::kRussian),
              "Проход 3 из 4: текст вписывается в отверстия");
    EXPECT_TRUE(run.EnterStage({RunStage::kEncrypted}));
    // Stopping changes the state only; the last stage stays in place for the status line.
    EXPECT_TRUE(run.Apply(C::kStop));
    // The end stays said until the next run begins afresh.
    EXPECT_EQ(Words(*run.StatusLine(), InterfaceLanguage::kEnglish), "Encryption finished");
    EXPECT_TRUE(run.Apply(C::kStart));
    EXPECT_EQ(run.StepsShown(), 0);
    EXPECT_FALSE(run.StatusLine().has_value());
}

TEST(RunControl, StageWordsInBothLanguages) {
    struct Case {
        // The mark holds the stage, the pass, the block and the number of blocks, in that order;
        // fields left out keep their defaults.
        RunStageMark mark;
        const char* russian;
        const char* english;
    };
    // The block is named only when there are several: {kWritingPass, 1, 2, 3} gives "Block 2 of 3,
    // pass 1 of 4", while the cryptogram's mark with block 1 of 1 gets no such prefix.
    const Case cases[] = {
        {{RunStage::kNumbering},
         "Нумерация клеток первой четверти",
         "Numbering the cells of the first quarter"},
        {{RunStage::kReadingPass, 4},
         "Проход 4 из 4: криптограмма читается через отверстия",
         "Pass 4 of 4: reading the cryptogram through the holes"},
        {{RunStage::kWritingPass, 1, 2, 3},
         "Блок 2 из 3, проход 1 из 4: текст вписывается в отверстия",
         "Block 2 of 3, pass 1 of 4: writing the text through the holes"},
        {{RunStage::kCryptogram, 0, 1, 1},
         "Криптограмма: доска читается по строкам",
         "The cryptogram: the board read row by row"},
        {{RunStage::kDecrypted}, "Расшифровка завершена", "Decryption finished"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Words(StageLine(c.mark), InterfaceLanguage::kRussian), c.russian);
        EXPECT_EQ(Words(StageLine(c.mark), InterfaceLanguage::kEnglish), c.english);
    }
}

}  // namespace
}  // namespace zilmarin
