// One small exercise of each kind, worked out by hand at N = 2: the worked
// example's stencil 1000000101010000, which writes block places 0–15 into the
// cells 0 7 9 11 | 3 5 13 15 | 8 10 1 2 | 12 14 4 6, and "Ёж спит" with nine
// characters of fill. Its sheet's cells, its code, and answers checked.
#include <gtest/gtest.h>

#include "common/classroom/answer_check.h"
#include "common/paper/worksheet_pages.h"
#include "common/utf8.h"
#include "grille/key_format.h"

namespace zilmarin::classroom {
namespace {

Exercise HandMade(ExerciseKind kind) {
    Exercise exercise;
    exercise.code = {kind, 2, 1, SentenceSource::kTeachersRussian, 5};
    exercise.stencil = *ParseKey(u"1000000101010000").stencil;
    exercise.sentence = u"Ёж спит";
    exercise.prepared = u"Ёж_спитQWERTYUIO";
    // Cell c holds the prepared text's place p, read off the order above.
    exercise.cryptogram = u"ЁYUпWиEжR_IсOтQT";
    if (kind == ExerciseKind::kBreak) {
        exercise.known_word = u"спит";
    }
    return exercise;
}

std::vector<std::string> CellLetters(const paper::Drawing& page) {
    std::vector<std::string> letters;
    for (const paper::Shape& shape : page.shapes) {
        const auto* label = std::get_if<paper::Label>(&shape);
        if (label != nullptr && label->anchor == paper::Anchor::kMiddle) {
            letters.push_back(label->text);
        }
    }
    return letters;
}

std::string AllText(const paper::Drawing& page) {
    std::string text;
    for (const paper::Shape& shape : page.shapes) {
        if (const auto* label = std::get_if<paper::Label>(&shape)) {
            text += label->text + '\n';
        }
    }
    return text;
}

TEST(Worksheet, AStudentsPageWritesTheCryptogramIntoTheBoardsCells) {
    const std::vector<std::string> board{"Ё", "Y", "U", "п", "W", "и", "E", "ж",
                                         "R", "_", "I", "с", "O", "т", "Q", "T"};
    for (const auto& [kind, code] : {std::pair{ExerciseKind::kDecrypt, "H420-220S"},
                                     std::pair{ExerciseKind::kBreak, "1420-220W"}}) {
        const std::vector<Exercise> set{HandMade(kind)};
        const auto pages = paper::WorksheetPages(set, InterfaceLanguage::kRussian);
        // The student's page, the stencil (none to break), the answers.
        ASSERT_EQ(pages.size(), kind == ExerciseKind::kBreak ? 2u : 3u);
        EXPECT_EQ(CellLetters(pages[0]), board);
        const std::string text = AllText(pages[0]);
        EXPECT_NE(text.find(std::string("Код задания: ") + code), std::string::npos);
        EXPECT_NE(text.find("Имя:"), std::string::npos);
        EXPECT_EQ(text.find("Ёж спит"), std::string::npos) << "the answer is not on the sheet";
        if (kind == ExerciseKind::kBreak) {
            EXPECT_NE(text.find("«спит»"), std::string::npos);
        }
        const std::string answers = AllText(pages.back());
        for (const std::string& shown : {std::string("1. Код ") + code,
                                         std::string("1000000101010000"), std::string("Ёж спит")}) {
            EXPECT_NE(answers.find(shown), std::string::npos) << shown;
        }
    }
    // The encryption's board is empty, its text under it; its answer the cryptogram.
    const std::vector<Exercise> set{HandMade(ExerciseKind::kEncrypt)};
    const auto pages = paper::WorksheetPages(set, InterfaceLanguage::kEnglish);
    EXPECT_TRUE(CellLetters(pages[0]).empty());
    EXPECT_NE(AllText(pages[0]).find("Ёж_спитQWERTYUIO"), std::string::npos);
    EXPECT_NE(AllText(pages[0]).find("Exercise code: S420-2209"), std::string::npos);
    EXPECT_NE(AllText(pages[1]).find("S420-2209"), std::string::npos) << "on the stencil's rim";
    EXPECT_NE(AllText(pages[2]).find("ЁYUпWиEжR_IсOтQT"), std::string::npos);
}

TEST(Worksheet, TheBoardsCellsAreTheStencilsAndTheAnswersFillPagesInTurn) {
    std::vector<Exercise> set;
    for (int student = 1; student <= 60; ++student) {
        Exercise exercise = HandMade(ExerciseKind::kDecrypt);
        exercise.code.student = student;
        set.push_back(exercise);
    }
    const auto pages = paper::WorksheetPages(set, InterfaceLanguage::kRussian);
    ASSERT_GT(pages.size(), 121u) << "60 students, 60 stencils, and more than one answer page";
    int cells = 0;
    for (const paper::Shape& shape : pages[0].shapes) {
        const auto* box = std::get_if<paper::Box>(&shape);
        cells += box != nullptr && box->width == 10 && box->height == 10;
    }
    EXPECT_EQ(cells, 16);
    std::size_t answered = 0;
    for (std::size_t page = 120; page < pages.size(); ++page) {
        const std::string text = AllText(pages[page]);
        for (std::size_t at = text.find("Код "); at != std::string::npos;
             at = text.find("Код ", at + 1)) {
            ++answered;
        }
        for (const paper::Shape& shape : pages[page].shapes) {
            EXPECT_LE(std::get<paper::Label>(shape).at.y, pages[page].height_mm);
        }
    }
    EXPECT_EQ(answered, 60u);
}

TEST(AnswerCheck, ComparesAsAPersonReadsAndNeverTellsTheAnswer) {
    struct Case {
        ExerciseKind kind;
        const char16_t* answer;
        std::size_t wrong;
        std::size_t first_wrong;
    };
    const Case cases[] = {
        {ExerciseKind::kDecrypt, u"Ёж спит", 0, 0},
        {ExerciseKind::kDecrypt, u"ЁЖ_СПИТ", 0, 0},
        {ExerciseKind::kDecrypt, u"еж спит", 0, 0},
        {ExerciseKind::kDecrypt, u"Ёж_спитQWERTYUIO", 0, 0},  // with the fill
        {ExerciseKind::kDecrypt, u"Ёж спитxyz", 0, 0},        // or other characters after
        {ExerciseKind::kDecrypt, u"Ёж спот", 1, 6},
        {ExerciseKind::kDecrypt, u"Ёж спи", 1, 7},  // one missing
        {ExerciseKind::kDecrypt, u"Ёжспит", 1, 3},  // the space left out, one slip
        {ExerciseKind::kDecrypt, u"", 7, 1},
        {ExerciseKind::kBreak, u"ёж спит", 0, 0},
        // The cryptogram's message cells are 1 4 6 8 10 12 14 (from 1); the rest is fill.
        {ExerciseKind::kEncrypt, u"ЁYUпWиEжR_IсOтQT", 0, 0},
        {ExerciseKind::kEncrypt, u"ё..П.И.Ж. .С.Т..", 0, 0},
        {ExerciseKind::kEncrypt, u"ЁYUп\nWиEж\nR_Iс\nOтQT", 0, 0},
        {ExerciseKind::kEncrypt, u"ЁYUпWаEжR_IсOтQT", 1, 6},
        // Cells 9 to 16 left out, three of them the message's.
        {ExerciseKind::kEncrypt, u"ЁYUпWиEж", 3, 9},
    };
    for (const Case& c : cases) {
        const CheckResult result = CheckAnswer(HandMade(c.kind), c.answer);
        EXPECT_EQ(result.compared, 7u);
        EXPECT_EQ(result.wrong, c.wrong) << EncodeUtf8(c.answer);
        EXPECT_EQ(result.first_wrong, c.first_wrong) << EncodeUtf8(c.answer);
        EXPECT_EQ(result.Right(), c.wrong == 0);
    }
}

}  // namespace
}  // namespace zilmarin::classroom
