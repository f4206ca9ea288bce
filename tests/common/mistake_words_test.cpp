// The verdict's lines on a mistake in writing the cryptogram, worked out by
// hand in both languages: a letter left out or written twice, the passes, a
// row, two neighbours, and positions that read when others do not.
#include <gtest/gtest.h>

#include <string>

#include "common/solve_words.h"
#include "tests/common/verdict_fixture.h"

namespace zilmarin {
namespace {

using namespace zilmarin::testing;

// A letter left out or written twice is named after the grille, before the
// message; in a cryptogram of several blocks, with its block.
TEST(SolveWords, ALetterLeftOutOrWrittenTwiceIsNamedWithItsPlace) {
    // The text behind the result stays at 64 characters while the fields below are changed one by
    // one, so each expected line depends only on the fields set just before it.
    SolveResult result = Result(0.97, 64, std::nullopt, StopReason::kConfirmed);
    result.blocks = 2;
    result.mistake = analysis::WritingMistake{};
    result.mistake->kind = analysis::WritingMistake::Kind::kLetterMissing;
    // For a missing character, place is the number of characters standing before the gap in the
    // whole cryptogram, and block counts from zero. With blocks of 64, 70 − 64 = 6 characters of
    // the second block come before the gap, so the gap is that block's 7th place.
    result.mistake->place = 70;
    result.mistake->block = 1;
    std::vector<std::string> lines = Words(VerdictLines(result), kRu);
    // The lines are picked by index, so a verdict that is too short ends the test here instead of
    // throwing from at().
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(lines.at(1),
              "В криптограмме пропущен знак после её 70-го знака; в тексте на его "
              "месте «?».");
    EXPECT_EQ(lines.at(2), "Это блок 2 из 2, его 7-е место.");
    // With a single block the line about the block is dropped. A place of 0 has no character
    // before it, so the sentence speaks of the first character instead of one "after" another.
    result.blocks = 1;
    result.mistake->place = 0;
    result.mistake->block = 0;
    EXPECT_EQ(Words(VerdictLines(result), kEn).at(1),
              "The cryptogram's first character is missing; the text shows “?” in its place.");
    // For an extra character, place is its own index from zero, so 40 is shown as character 41.
    // The letter is quoted because the reader has to find it and strike it out.
    result.mistake->kind = analysis::WritingMistake::Kind::kLetterExtra;
    result.mistake->place = 40;
    result.mistake->letter = std::u16string(1, u'ё');
    lines = Words(VerdictLines(result), kEn);
    EXPECT_EQ(lines.at(1),
              "The cryptogram's character 41, “ё”, is one too many; the text is read "
              "without it.");
    // rfind with position 0 tests for a prefix only. The message line directly after the mistake's
    // line shows that no block line was put between them.
    EXPECT_EQ(lines.at(2).rfind("The message is", 0), 0U) << lines.at(2);
}

// Two letters left out or written twice: both places named, and where each
// stands in its block (the second counted with the first mended).
TEST(SolveWords, TwoLettersLeftOutOrWrittenTwiceAreNamedAtBothPlaces) {
    using Kind = analysis::WritingMistake::Kind;
    // second_in_block is given by each case and not computed from second_place, because the first
    // mistake shifts the count inside a shared block.
    struct Case {
        Kind kind;
        std::size_t place, second_place;
        int block, second_block;
        std::size_t second_in_block;
        std::u16string letter, second_letter;
        InterfaceLanguage language;
        std::string letters_line, block_line;
    };
    // Missing at 70 and 90: 90 − 64 = 26 characters of block 2 precede the second gap, and the
    // first gap once filled makes 27, hence place 28. Extra at 10 and 100: the first block holds
    // 65 characters as written, so 100 − 65 = 35, hence place 36. Two equal places mean two
    // neighbouring characters are gone.
    const Case cases[] = {
        {Kind::kLetterMissing, 70, 90, 1, 1, 27, u"", u"", kRu,
         "В криптограмме пропущены два знака: после её 70-го и после её 90-го знака; в тексте "
         "на их местах «?».",
         "Это блок 2 из 2, его 7-е и 28-е места."},
        {Kind::kLetterMissing, 5, 5, 0, 0, 6, u"", u"", kRu,
         "В криптограмме пропущены два знака подряд после её 5-го знака; в тексте на их местах "
         "«?».",
         "Это блок 1 из 2, его 6-е и 7-е места."},
        {Kind::kLetterMissing, 0, 0, 0, 0, 1, u"", u"", kEn,
         "The cryptogram's first two characters are missing; the text shows “?” in their "
         "places.",
         "That is block 1 of 2, its places 1 and 2."},
        {Kind::kLetterMissing, 0, 30, 0, 0, 31, u"", u"", kEn,
         "Two characters are missing from the cryptogram: its first and one after its character "
         "30; the text shows “?” in their places.",
         "That is block 1 of 2, its places 1 and 32."},
        {Kind::kLetterExtra, 10, 100, 0, 1, 35, u"а", u"б", kRu,
         "В криптограмме два лишних знака — её 11-й, «а», и 101-й, «б»; текст прочитан без них.",
         "Это блоки 1 и 2 из 2: место 11 первого и место 36 второго."},
    };
    for (const Case& c : cases) {
        SolveResult result = Result(0.97, 64, std::nullopt, StopReason::kConfirmed);
        result.blocks = 2;
        result.mistake = analysis::WritingMistake{};
        result.mistake->kind = c.kind;
        result.mistake->place = c.place;
        result.mistake->block = c.block;
        result.mistake->letter = c.letter;
        result.mistake->second_place = c.second_place;
        result.mistake->second_block = c.second_block;
        result.mistake->second_in_block = c.second_in_block;
        result.mistake->second_letter = c.second_letter;
        const std::vector<std::string> lines = Words(VerdictLines(result), c.language);
        // ASSERT leaves the whole test, not just this turn of the loop, so the expected line is
        // printed to tell which case stopped it.
        ASSERT_GE(lines.size(), 3U) << c.letters_line;
        EXPECT_EQ(lines.at(1), c.letters_line);
        EXPECT_EQ(lines.at(2), c.block_line);
    }
}

// The mistake's line follows the grille's, counted from 1 as people count.
TEST(SolveWords, AMistakeInWritingIsNamedWithItsPlace) {
    using analysis::WritingMistake;
    SolveResult wrong_turn = Result(0.9, 64, std::nullopt, StopReason::kConfirmed);
    wrong_turn.mistake = WritingMistake{};
    wrong_turn.mistake->kind = WritingMistake::Kind::kPassesOutOfOrder;
    // Entry i is the stencil position, from zero, in which pass i was written. The list first
    // departs from 0, 1, 2, 3 at index 2, and the line names the 3rd position.
    wrong_turn.mistake->positions = {0, 1, 3, 2};
    EXPECT_EQ(Words(VerdictLines(wrong_turn), kRu).at(1),
              "Ошибка в записи: перед 3-м положением трафарет повернули не в ту сторону "
              "(проходы вписаны в положениях 1, 2, 4, 3); текст прочитан в верном порядке.");
    SolveResult shuffled = wrong_turn;
    // This order is not put down to one wrong turn, so the general sentence is expected, with the
    // order found and the right one side by side, each number raised by one.
    shuffled.mistake->positions = {0, 2, 3, 1};
    EXPECT_EQ(Words(VerdictLines(shuffled), kEn).at(1),
              "A mistake in writing: the passes were written in the stencil's positions 1, 3, 4, "
              "2 instead of 1, 2, 3, 4; the text is read in their right order.");
    // The copy keeps the positions of the first result, but the line for this kind is built from
    // pass alone: pass 2 is the 3rd, written by the cells of the position before it.
    SolveResult previous = wrong_turn;
    previous.blocks = 3;
    previous.mistake->kind = WritingMistake::Kind::kPassInPreviousOrder;
    previous.mistake->pass = 2;
    previous.mistake->block = 1;
    const std::vector<std::string> lines = Words(VerdictLines(previous), kRu);
    EXPECT_EQ(lines.at(1),
              "Ошибка в записи: 3-й проход вписан по порядку клеток 2-го положения и повёрнут "
              "вместе с буквами; текст прочитан с исправленным порядком.");
    EXPECT_EQ(lines.at(2), "Ошибка — в блоке 2 из 3.");
    SolveResult row = wrong_turn;
    row.mistake->kind = WritingMistake::Kind::kRowTwice;
    // row is the copied row from zero, so 4 is row 5, and the lost one is the next. On a board of
    // side 8 that row holds cells 5 × 8 = 40 to 47, and their count gives the 8 characters in the
    // sentence.
    row.mistake->row = 4;
    row.mistake->cells = {40, 41, 42, 43, 44, 45, 46, 47};
    EXPECT_EQ(Words(VerdictLines(row), kEn).at(1),
              "A mistake in writing: row 5 of the board was copied twice and row 6 left out; its "
              "8 characters are lost and shown in the text as “?”.");
    SolveResult swapped = wrong_turn;
    swapped.mistake->kind = WritingMistake::Kind::kNeighboursSwapped;
    // place is the index of the first of the two neighbours: 36 gives characters 37 and 38.
    swapped.mistake->place = 36;
    EXPECT_EQ(Words(VerdictLines(swapped), kRu).at(1),
              "Ошибка в записи: знаки 37 и 38 криптограммы переставлены; текст прочитан с ними "
              "на своих местах.");
}

TEST(SolveWords, PositionsThatReadAreNamedWhenOthersDoNot) {
    SolveResult result = Result(0.45, 64, std::nullopt, StopReason::kConfirmed);
    // Flag i belongs to position i + 1. The sentence puts the positions that read first and the
    // others after them.
    result.positions_reading = std::array<bool, 4>{true, true, false, false};
    EXPECT_EQ(Words(VerdictLines(result), kRu).at(1),
              "Положения трафарета 1 и 2 читаются по-русски, 3 и 4 — нет: возможно, при записи "
              "криптограммы ошиблись так, что программа не смогла это исправить.");
    // The result's language names what the text reads as, apart from the interface language the
    // sentence is written in. With one position failing, the verb has to become singular: "2 does
    // not".
    result.language = analysis::Language::kEnglish;
    result.positions_reading = std::array<bool, 4>{true, false, true, true};
    EXPECT_EQ(Words(VerdictLines(result), kEn).at(1),
              "Positions 1, 3 and 4 of the stencil read as English, 2 does not: the cryptogram may "
              "have been written with a mistake the program could not undo.");
}

}  // namespace
}  // namespace zilmarin
