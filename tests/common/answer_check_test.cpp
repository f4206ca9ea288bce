// Answers aligned with the right one, and a student's mistakes in writing a
// block named, in the words every face shows. Worked out on paper with the
// key 1000000101010000 (N = 2): its positions' holes, row by row, are the
// cells 0 7 9 11 | 3 5 13 14 | 4 6 8 15 | 1 2 10 12, so the block
// "Кот_спит_у_печки" is the board К е ч с / _ п у о / _ т к _ / и и т п.
#include <gtest/gtest.h>

#include <span>

#include "common/classroom/answer_check.h"
#include "common/classroom/classroom_words.h"
#include "common/utf8.h"
#include "grille/key_format.h"

namespace zilmarin::classroom {
namespace {

Exercise Made(ExerciseKind kind, std::u16string sentence, std::u16string prepared) {
    Exercise exercise;
    exercise.code = {kind, 2, 1, SentenceSource::kTeachersRussian, 5};
    exercise.stencil = *ParseKey(u"1000000101010000").stencil;
    exercise.sentence = std::move(sentence);
    exercise.prepared = std::move(prepared);
    return exercise;
}

// What the check says, line by line.
std::vector<std::string> Said(const Exercise& exercise, std::u16string_view answer,
                              InterfaceLanguage language = InterfaceLanguage::kRussian) {
    const CheckResult result = CheckAnswer(exercise, answer);
    std::vector<std::string> lines{Words(CheckLine(result), language)};
    for (const PhraseLine& detail : CheckDetails(result)) {
        lines.push_back(Words(detail, language));
    }
    return lines;
}

using Lines = std::vector<std::string>;

struct Case {
    const char16_t* answer;
    Lines said;
};

void ExpectSaid(const Exercise& exercise, std::span<const Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(Said(exercise, c.answer), c.said) << EncodeUtf8(c.answer);
    }
}

TEST(AnswerCheck, OneSlipIsOneMistakeAndTheCheckSaysWhichAndWhere) {
    const Exercise decrypt = Made(ExerciseKind::kDecrypt, u"Ёж спит", u"Ёж_спитQWERTYUIO");
    const Case cases[] = {
        {u" Ёж спит", {"Неверно: одна ошибка.", "Перед знаком 1 лишний знак «_»."}},
        {u"Ёжспит", {"Неверно: одна ошибка.", "Пропущен знак 3 («_»)."}},
        {u"Ёж псит", {"Неверно: одна ошибка.", "Знаки 4 и 5 («с» и «п») переставлены."}},
        {u"Ёж спот", {"Неверно: одна ошибка.", "Знак 6 — «о» вместо «и»."}},
        {u"Ёж сспит", {"Неверно: одна ошибка.", "Знак 4 («с») написан дважды."}},
        {u"Ёж спи", {"Неверно: одна ошибка.", "Пропущен знак 7 («т»)."}},
        {u"ёж_спит и ещё", {"Верно."}},
        {u"Ёж  спит", {"Неверно: одна ошибка.", "Знак 3 («_») написан дважды."}},
        {u"Ж спт", {"Неверно: ошибок — 2.", "Пропущен знак 1 («Ё»).", "Пропущен знак 6 («и»)."}},
        // More slips than are named: how many, and where the first is.
        {u"Уж смолк",
         {"Неверно: первая ошибка — в знаке 1; неверных или недостающих знаков — 4 "
          "из 7."}},
        {u"", {"Неверно: первая ошибка — в знаке 1; неверных или недостающих знаков — 7 из 7."}},
        {u"абвгдеёжзи",
         {"Неверно: первая ошибка — в знаке 1; неверных или недостающих знаков — 7 "
          "из 7."}},
    };
    ExpectSaid(decrypt, cases);
    EXPECT_EQ(Said(decrypt, u" Ёж спит", InterfaceLanguage::kEnglish),
              (Lines{"Wrong: one mistake.", "An extra “_” stands before character 1."}));
}

TEST(AnswerCheck, AMistakeInWritingTheBlockIsNamed) {
    const Exercise encrypt = Made(ExerciseKind::kEncrypt, u"Кот спит у печки", u"Кот_спит_у_печки");
    const Case cases[] = {
        {u"Кечс_пуо_тк_иитп", {"Верно."}},
        // "_у_п" into the fourth position's holes, "ечки" into the third's.
        {u"К_усепчокт__пити",
         {"Неверно: перед третьим положением трафарет повернули не в ту сторону, и части текста "
          "вписаны в положениях 1, 2, 4, 3."}},
        {u"Кспе_чуо_ти_ткип",
         {"Неверно: трафарет поворачивали против часовой стрелки, и части текста вписаны в "
          "положениях 1, 4, 3, 2."}},
        // "спит" into cells 0 7 9 11, then turned: to 3 14 5 13.
        {u"Кечс_иуо_тк_итпп",
         {"Неверно: знаки положения 2 вписаны в порядке отверстий положения 1, как если бы их "
          "вписали до поворота и повернули вместе с трафаретом."}},
        // "Кот_" into cells 1 2 10 12, the fourth position's, turned: to 7 11 9 0.
        {u"_ечс_пуК_ткоиитп",
         {"Неверно: знаки положения 1 вписаны в порядке отверстий положения 4, как если бы их "
          "вписали до поворота и повернули вместе с трафаретом."}},
        {u"Кечс_пуо_пуоиитп", {"Неверно: строка 2 доски переписана дважды, а строка 3 пропущена."}},
        {u"Кечс_пуоиитп", {"Неверно: строка 3 доски пропущена."}},
        {u"Кечсп_уо_тк_иитп",
         {"Неверно: одна ошибка.", "Знаки 5-й и 6-й клеток («_» и «п») переставлены."}},
        {u"Кечс_уо_тк_иитп", {"Неверно: одна ошибка.", "После 5-й клетки пропущен знак «п»."}},
        {u"ечс_пуо_тк_иитп", {"Неверно: одна ошибка.", "Пропущен знак 1-й клетки («К»)."}},
        {u"Кечс_ппуо_тк_иитп", {"Неверно: одна ошибка.", "Знак 6-й клетки («п») написан дважды."}},
        {u"################",
         {"Неверно: первая ошибка — в 1-й клетке; неверных или недостающих знаков — 16 из 16."}},
        // The wrong turn and, besides, one letter.
        {u"Каусепчокт__пити",
         {"Неверно: перед третьим положением трафарет повернули не в ту сторону, и части текста "
          "вписаны в положениях 1, 2, 4, 3.",
          "Кроме того:", "В 2-й клетке «а» вместо «_»."}},
    };
    ExpectSaid(encrypt, cases);
    EXPECT_EQ(Said(encrypt, u"К_усепчокт__пити", InterfaceLanguage::kEnglish),
              (Lines{"Wrong: before the third position the stencil was turned the wrong way, and "
                     "the text's parts were written in positions 1, 2, 4, 3."}));
}

TEST(AnswerCheck, AMistakeThatMovesOnlyFillIsNoMistake) {
    // "Ёж спит" fills the first two positions; the last two hold only fill,
    // so their order does not count, nor does the fill written otherwise.
    const Exercise encrypt = Made(ExerciseKind::kEncrypt, u"Ёж спит", u"Ёж_спитQWERTYUIO");
    for (const char16_t* answer : {u"ЁYUпWиEжR_IсOтQT", u"ЁRIпYиUжW_OсEтQT", u"ё..П.И.Ж. .С.Т.."}) {
        EXPECT_EQ(Said(encrypt, answer), Lines{"Верно."}) << EncodeUtf8(answer);
    }
    // A fill cell left out moves every cell after it.
    EXPECT_EQ(Said(encrypt, u"ЁUпWиEжR_IсOтQT"),
              (Lines{"Неверно: одна ошибка.", "После 1-й клетки пропущен знак «Y»."}));
}

}  // namespace
}  // namespace zilmarin::classroom
