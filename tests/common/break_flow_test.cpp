// The break's phases, what «Вставить в поля» puts where, and putting the
// fields back, as both faces go through them.
#include "common/break_flow/break_flow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zilmarin {
namespace {

using analysis::SolveResult;
using analysis::WritingMistake;

// One block of side 2 read through the key "1000" (a hole top left).
SolveResult SideTwoResult(TurnDirection turn, std::u16string text) {
    SolveResult result;
    result.convention = {2, turn, false, CentreCell::kEmpty};
    result.size = 1;
    result.key = u"1000";
    result.text = std::move(text);
    result.message_length = result.text.size();
    result.confidence = 0.9;
    return result;
}

BreakVerdict WindowVerdict() {
    BreakVerdict verdict;
    verdict.convention = {10, TurnDirection::kClockwise, false, CentreCell::kEmpty};
    verdict.size = 5;
    verdict.key = u"0110";
    verdict.text = u"текст";
    verdict.fits_the_window = true;
    return verdict;
}

TEST(BreakFlowTest, StepsAreTakenOnlyFromTheirPhases) {
    using Step = std::function<bool(BreakFlow&)>;
    const Step ask = [](BreakFlow& flow) { return flow.Ask(); };
    const Step search = [](BreakFlow& flow) { return flow.Search(); };
    const Step again = [](BreakFlow& flow) { return flow.AskAgain(); };
    const Step finish = [](BreakFlow& flow) { return flow.Finish(WindowVerdict()); };
    const Step fail = [](BreakFlow& flow) { return flow.Fail(); };
    const Step cancel = [](BreakFlow& flow) { return flow.Cancel(); };
    struct Case {
        const char* what;
        std::vector<Step> before;
        Step step;
        bool allowed;
        BreakPhase after;
    };
    const std::vector<Case> cases = {
        {"a search is asked for first", {}, search, false, BreakPhase::kClosed},
        {"asking", {}, ask, true, BreakPhase::kAsking},
        {"searching", {ask}, search, true, BreakPhase::kSearching},
        {"no verdict while asking", {ask}, finish, false, BreakPhase::kAsking},
        {"a verdict", {ask, search}, finish, true, BreakPhase::kDone},
        {"a word that cannot be read", {ask, search}, again, true, BreakPhase::kAsking},
        {"no new break while searching", {ask, search}, ask, false, BreakPhase::kSearching},
        {"cancelled while asking", {ask}, cancel, true, BreakPhase::kCancelled},
        {"cancelled while searching", {ask, search}, cancel, true, BreakPhase::kCancelled},
        {"nothing to cancel after the verdict",
         {ask, search, finish},
         cancel,
         false,
         BreakPhase::kDone},
        {"failed", {ask, search}, fail, true, BreakPhase::kFailed},
        {"a cancelled search gives no verdict",
         {ask, search, cancel},
         finish,
         false,
         BreakPhase::kCancelled},
        {"a new break after a verdict", {ask, search, finish}, ask, true, BreakPhase::kAsking},
        {"a new break after a failure", {ask, search, fail}, ask, true, BreakPhase::kAsking},
    };
    for (const Case& test : cases) {
        BreakFlow flow;
        for (const Step& step : test.before) {
            ASSERT_TRUE(step(flow)) << test.what;
        }
        EXPECT_EQ(test.step(flow), test.allowed) << test.what;
        EXPECT_EQ(flow.Phase(), test.after) << test.what;
        EXPECT_EQ(flow.UnderWay(),
                  test.after == BreakPhase::kAsking || test.after == BreakPhase::kSearching)
            << test.what;
    }
}

TEST(BreakFlowTest, InsertsTheResultAndPutsTheFieldsBackExactly) {
    BreakFlow flow;
    ASSERT_TRUE(flow.Ask() && flow.Search() && flow.Finish(WindowVerdict()));
    const BreakFields now{3, GrilleRule{TurnDirection::kCounterClockwise, true, false, {}}, u"ключ",
                          u"исходный", u"криптограмма"};
    EXPECT_FALSE(flow.Restore());
    const auto inserted = flow.Insert(now);
    ASSERT_TRUE(inserted);
    // The key's N and the window's own rule; the cryptogram read as written stays.
    EXPECT_EQ(*inserted, (BreakFields{5, GrilleRule{}, u"0110", u"текст", u"криптограмма"}));
    EXPECT_FALSE(flow.Insert(now)) << "inserted twice";
    EXPECT_FALSE(flow.CanSearchLonger());
    const auto restored = flow.Restore();
    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored, now);
    EXPECT_FALSE(flow.Restore());
    EXPECT_TRUE(flow.CanInsert());
    // A new break forgets what the last one inserted.
    ASSERT_TRUE(flow.Insert(now));
    flow.Ask();
    EXPECT_FALSE(flow.CanRestore());
    EXPECT_EQ(flow.Verdict(), nullptr);
}

TEST(BreakFlowTest, NothingIsInsertedThatTheWindowCannotTake) {
    BreakVerdict several_blocks = WindowVerdict();
    several_blocks.fits_the_window = false;
    BreakFlow flow;
    ASSERT_TRUE(flow.Ask() && flow.Search() && flow.Finish(several_blocks));
    EXPECT_FALSE(flow.CanInsert());
    EXPECT_FALSE(flow.Insert(BreakFields{}));
}

TEST(BreakFlowTest, SearchesLongerOnlyAfterNothingReads) {
    BreakVerdict nothing = WindowVerdict();
    nothing.reads_as_nothing = true;
    BreakFlow flow;
    ASSERT_TRUE(flow.Ask() && flow.Search() && flow.Finish(nothing));
    ASSERT_TRUE(flow.Insert(BreakFields{}));
    EXPECT_FALSE(flow.SearchLonger()) << "with the result in the fields";
    ASSERT_TRUE(flow.Restore());
    EXPECT_TRUE(flow.SearchLonger());
    EXPECT_EQ(flow.Phase(), BreakPhase::kSearching);
    EXPECT_EQ(flow.Verdict(), nullptr);

    BreakFlow reads;
    ASSERT_TRUE(reads.Ask() && reads.Search() && reads.Finish(WindowVerdict()));
    EXPECT_FALSE(reads.SearchLonger());
}

// Worked by hand: the hole top left writes the text's first letter there, the
// turns carry it to the other corners in turn, and the board is read row by row.
TEST(BreakFlowTest, TheRepairedCryptogramIsTheTextWrittenThroughTheKey) {
    struct Case {
        TurnDirection turn;
        std::u16string repaired;
    };
    // Clockwise: а top left, б top right, в bottom right, г bottom left.
    // Counter-clockwise: а top left, б bottom left, в bottom right, г top right.
    for (const Case& test : {Case{TurnDirection::kClockwise, u"абгв"},
                             Case{TurnDirection::kCounterClockwise, u"агбв"}}) {
        SolveResult result = SideTwoResult(test.turn, u"абвг");
        result.mistake = WritingMistake{};
        result.mistake->kind = WritingMistake::Kind::kNeighboursSwapped;
        result.mistake->place = 2;
        result.mistake->cells = {2, 3};
        const BreakVerdict verdict = MakeBreakVerdict(result, std::nullopt);
        ASSERT_TRUE(verdict.repaired_cryptogram);
        EXPECT_EQ(*verdict.repaired_cryptogram, test.repaired);
        EXPECT_EQ(verdict.mistake_cells, (std::vector<std::size_t>{2, 3}));
        EXPECT_EQ(verdict.key_drawing, u"#.\n..\n");  // a line a row

        BreakFlow flow;
        ASSERT_TRUE(flow.Ask() && flow.Search() && flow.Finish(verdict));
        // The window's fields cannot take a side of 2, but the rule is the same.
        EXPECT_FALSE(flow.CanInsert());
    }
    // Read as written: nothing to repair, nothing marked.
    const BreakVerdict faultless =
        MakeBreakVerdict(SideTwoResult(TurnDirection::kClockwise, u"абвг"), std::nullopt);
    EXPECT_FALSE(faultless.repaired_cryptogram);
    EXPECT_TRUE(faultless.mistake_cells.empty());
}

TEST(BreakFlowTest, InsertionTakesTheRepairedCryptogram) {
    BreakVerdict verdict = WindowVerdict();
    verdict.repaired_cryptogram = u"исправленная";
    BreakFlow flow;
    ASSERT_TRUE(flow.Ask() && flow.Search() && flow.Finish(verdict));
    const BreakFields now{5, GrilleRule{}, u"", u"", u"с ошибкой"};
    const auto inserted = flow.Insert(now);
    ASSERT_TRUE(inserted);
    EXPECT_EQ(inserted->cryptogram, u"исправленная");
    EXPECT_EQ(flow.Restore()->cryptogram, u"с ошибкой");
}

}  // namespace
}  // namespace zilmarin
