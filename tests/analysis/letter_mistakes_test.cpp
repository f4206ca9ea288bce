// Cryptograms a letter short of whole blocks or a letter over, worked on
// paper: the block written through its key by hand, a letter left out or
// written twice, and the solver asked to read it and say where.
#include "analysis/search/letter_mistakes.h"

#include <gtest/gtest.h>

#include "analysis/language/alphabet.h"
#include "analysis/search/random.h"
#include "analysis/search/search_state.h"
#include "analysis/solve.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

using Kind = WritingMistake::Kind;

TEST(LetterMistakes, ALengthALetterOffFitsTheBlocksItMends) {
    struct Case {
        std::size_t length;
        std::vector<std::pair<std::size_t, int>> fits;  // block length, off
    };
    // The window's grille: blocks of 16, 36, 64, 100, …; the longest first, and
    // of one block a letter off before two, before a row left out (off: minus the side).
    const Case cases[] = {
        {15, {{16, -1}}},
        {17, {{16, +1}}},
        {99, {{100, -1}}},
        {63, {{64, -1}, {16, -1}}},
        {145, {{144, +1}, {36, +1}, {16, +1}}},
        {14, {{16, -2}}},
        {18, {{16, +2}}},
        {98, {{100, -2}, {16, +2}}},
        {62, {{64, -2}, {16, -2}}},
        {50, {{16, +2}}},
        {60, {{16, -4}}},    // a row of a 4 × 4 board left out
        {90, {{100, -10}}},  // a row of a 10 × 10 board
        {64, {}},
        {19, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::size_t, int>> fits;
        for (const LetterMistakeFit& fit : LetterMistakeFits(c.length, SolveOptions{})) {
            fits.emplace_back(fit.block_length, fit.off);
        }
        EXPECT_EQ(fits, c.fits) << c.length;
    }
}

// Moving the place of a mistake rewrites a few cells; the score kept up to
// date must be the score computed afresh, in every convention's layout of
// the ring (backwards places run the other way, an odd side's centre is in
// no pass).
TEST(LetterMistakes, RewrittenCellsAreRescoredAsTheWholeTextWouldBe) {
    const std::u16string text = u"МЫ_ВСТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА_У_РЕКИ,_ГДЕ_СТОИТ_МЕЛЬНИЦА.";
    for (const GrilleConvention convention :
         {GrilleConvention{.side = 6}, GrilleConvention{.side = 6, .backwards = true},
          GrilleConvention{.side = 7, .centre = CentreCell::kLastCharacter}}) {
        const std::size_t length = 2 * BlockLength(convention);
        std::u16string cryptogram;
        while (cryptogram.size() < length) {
            cryptogram += text;
        }
        cryptogram.resize(length);
        const LanguageModel& model = test_support::Model(Language::kRussian);
        StencilSearchState state(model, convention, ClassesOf(Language::kRussian, cryptogram));
        SearchRandom random(7);
        std::vector<std::uint8_t> turns(static_cast<std::size_t>(state.orbit_count()));
        for (std::uint8_t& turn : turns) {
            turn = static_cast<std::uint8_t>(random.Below(4));
        }
        state.SetTurns(turns);
        for (int step = 0; step < 40; ++step) {
            const std::size_t cell = random.Below(static_cast<std::uint32_t>(length - 1));
            const std::vector<StencilSearchState::CellChange> changes = {
                {cell, static_cast<SymbolClass>(random.Below(10))},
                {cell + 1, static_cast<SymbolClass>(random.Below(10))}};
            const std::int64_t before = state.score();
            const std::int64_t delta = state.ChangeCells(changes);
            EXPECT_EQ(state.score(), before + delta);
            ASSERT_EQ(state.score(), state.RecomputeScore()) << convention.side << " " << step;
        }
    }
}

struct Mistaken {
    const char* name;
    std::u16string cryptogram;
    std::u16string text;
    Kind kind;
    std::vector<std::size_t> places;  // either is right where a letter was doubled
    int block;
    int blocks;
};

// Key 001100001010010000000100000000010011 (N = 3) writes
// "МЫ_ВСТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА" as
// "РАМЫ_ОИГ_МВО_СУМСЯОС_Т_ЗАСТТВАТРАРЕТ": its 11th character, "В", is the
// text's fourth. The window's example key 1000000101010000 (N = 2) writes
// text position src[k] into place k, src = 0 12 13 4 8 5 9 1 10 2 14 3 15 6
// 7 11; four blocks of "Завтра_утром_мы_…" give
// "З_мртараовыт__уме_и_окрдюе_мя_м,__чнаьдоачтео_р,_наеьд_тсым_иеш_", whose
// place 36 (block 3, place 4) holds the text's 41st character, the second
// "а" of "рада", and place 50 (block 4, place 2) its 62nd, "а".
const Mistaken kMistaken[] = {
    {"one block, a letter left out",
     u"РАМЫ_ОИГ_МО_СУМСЯОС_Т_ЗАСТТВАТРАРЕТ",
     u"МЫ_?СТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА",
     Kind::kLetterMissing,
     {10},
     0,
     1},
    {"one block, a letter twice",
     u"РАМЫ_ОИГ_МВВО_СУМСЯОС_Т_ЗАСТТВАТРАРЕТ",
     u"МЫ_ВСТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА",
     Kind::kLetterExtra,
     {10, 11},
     0,
     1},
    {"four blocks, a letter left out",
     u"З_мртараовыт__уме_и_окрдюе_мя_м,__чньдоачтео_р,_наеьд_тсым_иеш_",
     u"Завтра_утром_мы_едем_к_морю,_и_я_очень_р?да,_что_ты_едешь_с_нами",
     Kind::kLetterMissing,
     {36},
     2,
     4},
    {"four blocks, a letter twice",
     u"З_мртараовыт__уме_и_окрдюе_мя_м,__чнаьдоачтео_р,_нааеьд_тсым_иеш_",
     u"Завтра_утром_мы_едем_к_морю,_и_я_очень_рада,_что_ты_едешь_с_нами",
     Kind::kLetterExtra,
     {50, 51},
     3,
     4},
};

TEST(LetterMistakes, TheLetterIsMendedWhereItWasLostAndNamed) {
    for (const Mistaken& c : kMistaken) {
        SolveRequest request;
        request.cryptogram = c.cryptogram;
        request.language = Language::kRussian;
        request.seconds = 30;
        request.threads = 2;
        const SolveReport report = Solve(request);
        ASSERT_TRUE(report.result) << c.name;
        const SolveResult& result = *report.result;
        EXPECT_EQ(result.text, c.text) << c.name;
        EXPECT_EQ(result.blocks, c.blocks) << c.name;
        ASSERT_TRUE(result.mistake) << c.name;
        EXPECT_EQ(result.mistake->kind, c.kind) << c.name;
        EXPECT_NE(std::find(c.places.begin(), c.places.end(), result.mistake->place),
                  c.places.end())
            << c.name << ": " << result.mistake->place;
        EXPECT_EQ(result.mistake->block, c.block) << c.name;
        EXPECT_EQ(result.mistake->letter,
                  c.kind == Kind::kLetterExtra ? c.cryptogram.substr(c.places[0], 1) : u"")
            << c.name;
    }
}

// The four blocks above with both their characters named there left out, or
// both written twice: the text's 41st and 62nd characters, each an "а".
TEST(LetterMistakes, TwoLettersAreMendedWhereTheyWereLostAndNamed) {
    struct Case {
        const char* name;
        std::u16string cryptogram;
        std::u16string text;
        Kind kind;
        std::vector<std::size_t> places, second_places;  // either copy of a letter twice
    };
    const Case cases[] = {
        {"two letters left out",
         u"З_мртараовыт__уме_и_окрдюе_мя_м,__чньдоачтео_р,_неьд_тсым_иеш_",
         u"Завтра_утром_мы_едем_к_морю,_и_я_очень_р?да,_что_ты_едешь_с_н?ми",
         Kind::kLetterMissing,
         {36},
         {49}},
        {"two letters twice",
         u"З_мртараовыт__уме_и_окрдюе_мя_м,__чнааьдоачтео_р,_нааеьд_тсым_иеш_",
         u"Завтра_утром_мы_едем_к_морю,_и_я_очень_рада,_что_ты_едешь_с_нами",
         Kind::kLetterExtra,
         {36, 37},
         {51, 52}},
    };
    for (const Case& c : cases) {
        SolveRequest request;
        request.cryptogram = c.cryptogram;
        request.language = Language::kRussian;
        request.seconds = 30;
        request.threads = 2;
        const SolveReport report = Solve(request);
        ASSERT_TRUE(report.result) << c.name;
        const SolveResult& result = *report.result;
        EXPECT_EQ(result.text, c.text) << c.name;
        EXPECT_EQ(result.blocks, 4) << c.name;
        ASSERT_TRUE(result.mistake) << c.name;
        const WritingMistake& mistake = *result.mistake;
        EXPECT_EQ(mistake.kind, c.kind) << c.name;
        EXPECT_NE(std::find(c.places.begin(), c.places.end(), mistake.place), c.places.end())
            << c.name << ": " << mistake.place;
        ASSERT_TRUE(mistake.second_place) << c.name;
        EXPECT_NE(std::find(c.second_places.begin(), c.second_places.end(), *mistake.second_place),
                  c.second_places.end())
            << c.name << ": " << *mistake.second_place;
        EXPECT_EQ(mistake.block, 2) << c.name;
        EXPECT_EQ(mistake.second_block, 3) << c.name;
        if (c.kind == Kind::kLetterExtra) {
            EXPECT_EQ(mistake.letter, u"а");
            EXPECT_EQ(mistake.second_letter, u"а");
        }
    }
}

// A cryptogram as written reads as before, with no mistake named.
TEST(LetterMistakes, AFaultlessCryptogramNamesNoMistake) {
    SolveRequest request;
    request.cryptogram = u"РАМЫ_ОИГ_МВО_СУМСЯОС_Т_ЗАСТТВАТРАРЕТ";
    request.language = Language::kRussian;
    request.threads = 2;
    const SolveReport report = Solve(request);
    ASSERT_TRUE(report.result);
    EXPECT_EQ(report.result->text, u"МЫ_ВСТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА");
    EXPECT_FALSE(report.result->mistake);
}

// The same block with its 21st character, a word space, written twice: where
// the mended reading is wrong, it is not called probably right.
TEST(LetterMistakes, AReadingThatMendsWronglyIsNotCalledSure) {
    SolveRequest request;
    request.cryptogram = u"РАМЫ_ОИГ_МВО_СУМСЯОС__Т_ЗАСТТВАТРАРЕТ";
    request.language = Language::kRussian;
    request.threads = 2;
    const SolveReport report = Solve(request);
    ASSERT_TRUE(report.result);
    if (report.result->text != u"МЫ_ВСТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА") {
        EXPECT_LT(report.result->confidence, 0.5);
    }
}

}  // namespace
}  // namespace zilmarin::analysis
