// The classroom's exercises: their codes (worked out apart from the program,
// from the layout of their bits and the check's field), sets made again from a
// code alone, the built-in sentences, a teacher's own file, and the set's file.
#include <gtest/gtest.h>

#include <set>

#include "analysis/language/model_files.h"
#include "analysis/reading/certainty.h"
#include "common/classroom/classroom_words.h"
#include "common/classroom/exercise_code.h"
#include "common/classroom/exercise_set.h"
#include "common/classroom/sentences.h"
#include "common/classroom/set_file.h"
#include "common/utf8.h"
#include "grille/blocks.h"

namespace zilmarin::classroom {
namespace {

constexpr std::string_view kSymbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

struct CodeCase {
    ExerciseCode code;
    const char* text;
};
const CodeCase kCodes[] = {
    {{ExerciseKind::kDecrypt, 2, 1, SentenceSource::kBuiltInRussian, 0}, "0000-0000"},
    {{ExerciseKind::kBreak, 8, 60, SentenceSource::kTeachersEnglish, kMaxSeed}, "NJNY-ZYZ9"},
    {{ExerciseKind::kDecrypt, 2, 1, SentenceSource::kTeachersRussian, 5}, "H420-220S"},
    {{ExerciseKind::kEncrypt, 2, 1, SentenceSource::kTeachersRussian, 5}, "S420-2209"},
    {{ExerciseKind::kBreak, 2, 1, SentenceSource::kTeachersRussian, 5}, "1420-220W"},
    {{ExerciseKind::kDecrypt, 4, 7, SentenceSource::kBuiltInRussian, 12345}, "MV7S-XYE8"},
};

TEST(ExerciseCode, IsWrittenAndReadBackAsAPersonTypesIt) {
    for (const CodeCase& c : kCodes) {
        EXPECT_EQ(CodeText(c.code), c.text);
        EXPECT_EQ(ReadCode(c.text), c.code) << c.text;
    }
    const ExerciseCode code = kCodes[2].code;  // H420-220S
    for (const char* typed : {"h420-220s", "H420220S", " H420 220S ", "H42O-22OS"}) {
        EXPECT_EQ(ReadCode(typed), code) << typed;
    }
    const ExerciseCode seventh = kCodes[5].code;  // MV7S-XYE8, with no look-alike
    EXPECT_EQ(ReadCode("mv7s-xye8"), seventh);
}

TEST(ExerciseCode, AnyOneSlipIsRefusedRatherThanReadAsAnotherExercise) {
    for (const CodeCase& c : kCodes) {
        std::string symbols = c.text;
        symbols.erase(4, 1);
        for (std::size_t at = 0; at < symbols.size(); ++at) {
            for (const char other : kSymbols) {
                if (other == symbols[at]) {
                    continue;
                }
                std::string typed = symbols;
                typed[at] = other;
                EXPECT_FALSE(ReadCode(typed)) << c.text << " as " << typed;
            }
        }
        for (std::size_t at = 0; at + 1 < 7; ++at) {
            if (symbols[at] != symbols[at + 1]) {
                std::string typed = symbols;
                std::swap(typed[at], typed[at + 1]);
                EXPECT_FALSE(ReadCode(typed)) << c.text << " as " << typed;
            }
        }
    }
    for (const char* typed : {"", "H420-220", "H420-220SS", "H420-22US", "H420*220S"}) {
        EXPECT_FALSE(ReadCode(typed)) << typed;
    }
}

std::vector<std::u16string> Own(std::initializer_list<const char16_t*> sentences) {
    return {sentences.begin(), sentences.end()};
}

TEST(ExerciseSet, EveryExerciseIsMadeAgainFromItsCode) {
    const auto own = Own({u"Мы разгадали шифр и открыли сундук", u"Ёж спит под ёлкой у пруда",
                          u"Завтра контрольная по геометрии"});
    for (const ExerciseKind kind :
         {ExerciseKind::kDecrypt, ExerciseKind::kEncrypt, ExerciseKind::kBreak}) {
        for (const SentenceSource source :
             {SentenceSource::kBuiltInRussian, SentenceSource::kBuiltInEnglish,
              SentenceSource::kTeachersRussian}) {
            SetRequest request{kind, 5, 60, source, own, 4242};
            const auto made = MakeSet(request);
            ASSERT_TRUE(std::holds_alternative<std::vector<Exercise>>(made));
            const auto& set = std::get<std::vector<Exercise>>(made);
            ASSERT_EQ(set.size(), 60u);
            std::set<std::string> codes;
            for (std::size_t i = 0; i < set.size(); ++i) {
                const Exercise& exercise = set[i];
                const std::string code = CodeText(exercise.code);
                codes.insert(code);
                const auto again = MakeExercise(*ReadCode(code), own);
                ASSERT_TRUE(std::holds_alternative<Exercise>(again));
                const Exercise& rebuilt = std::get<Exercise>(again);
                EXPECT_EQ(rebuilt.stencil, exercise.stencil);
                EXPECT_EQ(rebuilt.cryptogram, exercise.cryptogram);
                EXPECT_EQ(rebuilt.known_word, exercise.known_word);
                EXPECT_FALSE(FindOrbitFault(exercise.stencil));
                EXPECT_EQ(exercise.prepared.size(), 100u);
                EXPECT_EQ(exercise.prepared.substr(0, exercise.sentence.size()),
                          MarkSpaces(exercise.sentence));
                EXPECT_EQ(DecryptBlocks(exercise.stencil, exercise.cryptogram), exercise.prepared);
                if (i > 0) {
                    EXPECT_NE(exercise.sentence, set[i - 1].sentence) << "neighbours " << i;
                }
            }
            EXPECT_EQ(codes.size(), 60u);
        }
    }
}

TEST(ExerciseSet, BreakExercisesAreLongEnoughAndTellTheirLongestWord) {
    for (const SentenceSource source :
         {SentenceSource::kBuiltInRussian, SentenceSource::kBuiltInEnglish}) {
        const auto made = MakeSet({ExerciseKind::kBreak, 8, 30, source, {}, 7});
        ASSERT_TRUE(std::holds_alternative<std::vector<Exercise>>(made));
        for (const Exercise& exercise : std::get<std::vector<Exercise>>(made)) {
            EXPECT_GE(exercise.sentence.size(), IsEnglish(source) ? 52u : 46u);
            EXPECT_NE(exercise.sentence.find(exercise.known_word), std::u16string::npos);
        }
    }
    const auto made = MakeSet({ExerciseKind::kBreak, 4, 1, SentenceSource::kTeachersRussian,
                               Own({u"Мы разгадали шифр и открыли сундук"}), 1});
    EXPECT_EQ(std::get<std::vector<Exercise>>(made).front().known_word, u"разгадали");
}

TEST(ExerciseSet, RefusesWhatCannotBeMadeAndSaysWhy) {
    using Kind = SetProblem::Kind;
    struct Case {
        SetRequest request;
        SetProblem problem;
    };
    const auto ru = SentenceSource::kBuiltInRussian;
    const auto own = SentenceSource::kTeachersRussian;
    const Case cases[] = {
        {{ExerciseKind::kDecrypt, 2, 5, ru, {}, 1},
         {.kind = Kind::kNoneFits, .limit = 16, .size = 2}},
        {{ExerciseKind::kDecrypt, 9, 5, ru, {}, 1}, {.kind = Kind::kSize, .size = 9}},
        {{ExerciseKind::kDecrypt, 4, 0, ru, {}, 1}, {.kind = Kind::kCount}},
        {{ExerciseKind::kDecrypt, 4, 61, ru, {}, 1}, {.kind = Kind::kCount}},
        {{ExerciseKind::kDecrypt, 4, 5, ru, {}, kMaxSeed + 1}, {.kind = Kind::kSeed}},
        {{ExerciseKind::kDecrypt, 2, 5, own, {}, 1}, {.kind = Kind::kNoSentences}},
        {{ExerciseKind::kEncrypt, 2, 5, own, Own({u"Ёж спит", u"Ёж спит под ёлкой"}), 1},
         {.kind = Kind::kTooLong,
          .index = 2,
          .sentence = u"Ёж спит под ёлкой",
          .length = 17,
          .limit = 16,
          .size = 2}},
        {{ExerciseKind::kBreak, 4, 5, own, Own({u"Ёж спит"}), 1},
         {.kind = Kind::kTooShort,
          .index = 1,
          .sentence = u"Ёж спит",
          .length = 7,
          .limit = 11,
          .size = 4}},
    };
    for (const Case& c : cases) {
        const auto made = MakeSet(c.request);
        ASSERT_TRUE(std::holds_alternative<SetProblem>(made));
        EXPECT_EQ(std::get<SetProblem>(made), c.problem) << static_cast<int>(c.problem.kind);
    }
}

// The set's filter of break exercises is the unicity estimate of the models
// this build made, over a uniform choice of symbols.
TEST(ExerciseSet, BreakableLengthsAreTheSolversOwnEstimate) {
    for (const auto language : {analysis::Language::kRussian, analysis::Language::kEnglish}) {
        analysis::ModelError error;
        const auto model = analysis::LoadModel(language, &error);
        ASSERT_TRUE(model);
        for (int size = kMinSize; size <= kMaxSize; ++size) {
            EXPECT_EQ(ShortestBreakableMessage(language == analysis::Language::kEnglish, size),
                      analysis::ShortestUniqueMessage(*model, size))
                << size;
        }
    }
}

TEST(Sentences, TheBuiltInOnesAreEnoughEverydaySentencesForAClass) {
    for (const bool english : {false, true}) {
        const auto& sentences = BuiltInSentences(english);
        EXPECT_GE(sentences.size(), 60u);
        EXPECT_EQ(std::set<std::u16string>(sentences.begin(), sentences.end()).size(),
                  sentences.size());
        for (const std::u16string& sentence : sentences) {
            EXPECT_GE(sentence.size(), 20u) << EncodeUtf8(sentence);
            EXPECT_LE(sentence.size(), 60u) << EncodeUtf8(sentence);
            EXPECT_TRUE(IsSentenceText(sentence));
        }
    }
    EXPECT_EQ(BuiltInSentences(false).front(), u"Утром над рекой стоял густой туман");
    EXPECT_EQ(BuiltInSentences(true).front(), u"The river was hidden by a thick fog");
}

TEST(Sentences, ATeachersFileIsReadOneSentenceALine) {
    using Kind = SentenceFileProblem::Kind;
    const auto read = ReadSentences(
        "\xEF\xBB\xBF\xD0\x9F\xD0\xB5\xD1\x80\xD0\xB2\xD0\xBE\xD0\xB5\r\n\n  Second\tline  \n"
        "last");
    ASSERT_TRUE(std::holds_alternative<std::vector<std::u16string>>(read));
    EXPECT_EQ(std::get<std::vector<std::u16string>>(read),
              Own({u"Первое", u"Second line", u"last"}));
    struct Case {
        const char* bytes;
        SentenceFileProblem::Kind kind;
        std::size_t line;
    };
    for (const Case c :
         {Case{"one\nt\xC3wo\n", Kind::kNotText, 2},
          Case{"one\ntwo\nthree\x1B[2J\n", Kind::kNotText, 3},
          Case{"\xED\xA0\x80 half\n", Kind::kNotText, 1}, Case{" \n\t\r\n", Kind::kEmpty, 0}}) {
        const auto problem = ReadSentences(c.bytes);
        ASSERT_TRUE(std::holds_alternative<SentenceFileProblem>(problem)) << c.bytes;
        EXPECT_EQ(std::get<SentenceFileProblem>(problem).kind, c.kind);
        EXPECT_EQ(std::get<SentenceFileProblem>(problem).line, c.line);
    }
}

// A teacher's sentence is written as a student writes it, a character a
// cell: a decomposed accent is put together, and what no cell can hold is
// refused with its line and its code.
TEST(Sentences, ATeachersSentenceIsComposedAndEachCharacterGoesInOneCell) {
    // "Café", "ёж" and "й" written decomposed: the letter, then U+0301, U+0308, U+0306.
    const auto read = ReadSentences(
        "Cafe\xCC\x81 au lait\n\xD0\xB5\xCC\x88\xD0\xB6 "
        "\xD0\xB8\xCC\x86\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<std::u16string>>(read));
    EXPECT_EQ(std::get<std::vector<std::u16string>>(read),
              Own({u"Caf\u00E9 au lait", u"\u0451\u0436 \u0439"}));

    struct Case {
        const char* bytes;
        std::size_t line;
        char32_t character;
    };
    for (const Case c : {
             Case{"ok\nSmile \xF0\x9F\x98\x80 please\n", 2, 0x1F600},  // two cells
             Case{"Left \xE2\x80\xAE right\n", 1, 0x202E},             // direction override
             Case{"a\xE2\x80\x8B"
                  "b\n",
                  1, 0x200B},                           // zero width space
             Case{"x\n\ny \xEF\xBF\xBF\n", 3, 0xFFFF},  // noncharacter
             Case{"y \xEF\xBF\xBE\n", 1, 0xFFFE},       // noncharacter
             Case{"\xCC\x81 alone\n", 1, 0x0301},       // a mark on nothing
             Case{"q\xE2\x80\xA8r\n", 1, 0x2028},       // line separator
             Case{"p\xEE\x80\x80\n", 1, 0xE000},        // private use
         }) {
        const auto problem = ReadSentences(c.bytes);
        ASSERT_TRUE(std::holds_alternative<SentenceFileProblem>(problem)) << c.bytes;
        const auto& refused = std::get<SentenceFileProblem>(problem);
        EXPECT_EQ(refused.kind, SentenceFileProblem::Kind::kNotOneCell) << c.bytes;
        EXPECT_EQ(refused.line, c.line) << c.bytes;
        EXPECT_EQ(refused.character, c.character) << c.bytes;
    }
    EXPECT_EQ(Words(SentenceFileLine({SentenceFileProblem::Kind::kNotOneCell, 2, 0x1F600}),
                    InterfaceLanguage::kEnglish),
              "Error! Line 2 of the sentences file holds the character U+1F600 (“😀”), which "
              "does not go into one cell.\rA cell takes one letter, digit, sign or space: "
              "remove the character or write it otherwise");
    EXPECT_FALSE(IsSentenceText(u"Cafe\u0301"));
    EXPECT_FALSE(IsSentenceText(u"Smile \U0001F600"));
    EXPECT_TRUE(IsSentenceText(u"Caf\u00E9, «ёлка» — 1\u00A0000 ₽"));
}

TEST(SetFile, ReadsBackWhatTheSetWasMadeFromAndRefusesAnythingElse) {
    for (const SetRequest& request :
         {SetRequest{ExerciseKind::kBreak, 6, 3, SentenceSource::kBuiltInEnglish, {}, 99},
          SetRequest{ExerciseKind::kEncrypt, 3, 2, SentenceSource::kTeachersRussian,
                     Own({u"Ёж спит под «ёлкой»", u"Кот \"Барсик\""}), 0}}) {
        const auto set = std::get<std::vector<Exercise>>(MakeSet(request));
        const std::string file = SetFileText(request, set);
        EXPECT_NE(file.find("\"code\": \"" + CodeText(set[1].code) + "\""), std::string::npos);
        const auto read = ReadSetFile(file);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->kind, request.kind);
        EXPECT_EQ(read->size, request.size);
        EXPECT_EQ(read->count, request.count);
        EXPECT_EQ(read->source, request.source);
        EXPECT_EQ(read->seed, request.seed);
        EXPECT_EQ(read->own_sentences, request.own_sentences);
    }
    const char* not_sets[] = {
        "",
        "[1, 2]",
        "{\"format\": \"zilmarin-exercise-set\", \"version\": 1}",
        R"({"format": "zilmarin-exercise-set", "version": 1, "kind": "decrypt", "size": 9,
            "count": 1, "language": "ru", "seed": 1, "sentences": "built-in"})",
        R"({"format": "zilmarin-exercise-set", "version": 1, "kind": "decrypt", "size": 4,
            "count": 1, "language": "ru", "seed": 1, "sentences": ["ok", 5]})",
        R"({"format": "zilmarin-exercise-set", "version": 1, "kind": "decrypt", "size": 4,
            "count": 1, "language": "ru", "seed": 1, "sentences": ["\u001b[2J"]})",
        R"({"format": "zilmarin-exercise-set", "version": 2, "kind": "decrypt", "size": 4,
            "count": 1, "language": "ru", "seed": 1, "sentences": "built-in"})",
        R"({"format": "zilmarin-exercise-set", "version": 1, "kind": "decrypt", "size": 4.5,
            "count": 1, "language": "ru", "seed": 1, "sentences": "built-in"})",
    };
    for (const char* text : not_sets) {
        EXPECT_FALSE(ReadSetFile(text)) << text;
    }
}

}  // namespace
}  // namespace zilmarin::classroom
