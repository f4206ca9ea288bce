// The classroom loop through the real zilmarin-cli: a whole set made, every
// student's answer checked by its code alone, and a teacher's own sentences,
// whose check needs the set's file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/utf8.h"
#include "tests/cli/program_run.h"

namespace zilmarin::cli::testing {
namespace {

using nlohmann::json;

// Russian messages whatever the machine's locale.
const std::string kRussian = "env LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C";

// Makes the text one shell word. Nothing is special inside single quotes but the quote itself, so
// each one closes the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The answer with its first letter replaced by another.
std::string WithSlip(std::string answer) {
    answer[0] = answer[0] == 'Q' ? 'Z' : 'Q';  // the first byte of a Cyrillic letter too
    // A Cyrillic letter is two bytes in UTF-8. Once its first byte is replaced, the second
    // (10xxxxxx) would stand alone and the answer would no longer be text, so it goes too: «Кот»
    // becomes «Qот». One byte is dropped at most, which suits letters of two bytes but not longer
    // ones.
    if (static_cast<unsigned char>(answer[1]) >= 0x80 &&
        (static_cast<unsigned char>(answer[1]) & 0xC0) == 0x80) {
        answer.erase(1, 1);
    }
    return answer;
}

// No check here passes --set, so the program has to recover the exercise, whichever of the three
// kinds it is, from the code on the command line.
TEST(Classroom, EveryStudentOfASetIsCheckedByTheCodeAlone) {
    const TempFolder folder;
    for (const char* kind : {"decrypt", "encrypt", "break"}) {
        const ProgramRun made = RunProgram(
            folder,
            std::string("worksheet --kind ") + kind + " --size 8 --count 60 --seed 31 --json", "",
            kRussian);
        // Stops the test before the parse, which would throw on output that is not JSON and hide
        // the program's own error message.
        ASSERT_EQ(made.exit_code, 0) << made.err;
        const json set = json::parse(made.out);
        ASSERT_EQ(set["students"].size(), 60u);
        // Compares the whole output as bytes, so codes, keys, answers and even the order of the
        // JSON must repeat for the seed.
        EXPECT_EQ(RunProgram(folder,
                             std::string("worksheet --kind ") + kind +
                                 " --size 8 --count 60 --seed 31 --json",
                             "", kRussian)
                      .out,
                  made.out)
            << "the same seed makes the same set";
        // Each fifth student, to keep the test quick.
        for (std::size_t i = 0; i < 60; i += 5) {
            const json& student = set["students"][i];
            const std::string code = student["code"];
            const std::string answer = student["answer"];
            // In an encryption exercise the cryptogram is the answer, so the student's entry must
            // not give it away; the other two kinds start from it.
            EXPECT_EQ(student.contains("cryptogram"), std::string(kind) != "encrypt");
            const ProgramRun right =
                RunProgram(folder, "check " + code + " " + Quoted(answer), "", kRussian);
            EXPECT_EQ(right.exit_code, 0) << kind << ' ' << code << right.err;
            EXPECT_EQ(right.out, "Верно.\n");
            // A text's first letter mistyped; a cryptogram's cells all, as only
            // those its message reaches count.
            const bool cryptogram = std::string(kind) == "encrypt";
            // The wrong answer goes in as RunProgram's third argument, not on the command line, so
            // it needs no quoting. The row of # has one for each byte of the answer, which is at
            // least one for each cell.
            const ProgramRun wrong = RunProgram(
                folder, "check " + code,
                cryptogram ? std::string(answer.size(), '#') : WithSlip(answer), kRussian);
            EXPECT_EQ(wrong.exit_code, 1) << kind << ' ' << code << wrong.err;
            // The cell in the first message depends on the exercise, so only the words around its
            // number are matched. For a text, WithSlip puts Q first unless the answer already
            // begins with Q, and so the mistake is sign 1.
            EXPECT_TRUE(cryptogram ? wrong.out.starts_with("Неверно: первая ошибка — в ") &&
                                         wrong.out.find("-й клетке; ") != std::string::npos
                                   : wrong.out.starts_with("Неверно: одна ошибка.\nЗнак 1 — «Q» "
                                                           "вместо «"))
                << wrong.out;
            // The message may name the letter that belongs in first place, so the two bytes of a
            // Cyrillic first letter are left out of the search; the rest of the answer must not
            // appear.
            EXPECT_EQ(wrong.out.find(answer.substr(2)), std::string::npos) << "never the answer";
        }
    }
}

// A student who turned the stencil the wrong way before the third position
// wrote the third part of the text into the fourth position's holes and the
// fourth into the third's: the cryptogram of the text with those two parts
// changed round, as zilmarin-cli encrypt makes it.
TEST(Classroom, ATeachersCheckOfAnEncryptionNamesAWrongTurn) {
    // Size 3 means a grid of 6 × 6, so each of the four positions opens 9 of the 36 cells and the
    // text falls into parts of 9 characters.
    const TempFolder folder;
    const json set = json::parse(
        RunProgram(folder, "worksheet --kind encrypt --size 3 --count 1 --seed 4 --json", "",
                   kRussian)
            .out);
    const json& student = set["students"][0];
    // Decoded to UTF-16 so that sizes and cuts count characters; in UTF-8 a Cyrillic letter would
    // count as two and the parts would be cut in the wrong places.
    const std::u16string text = DecodeUtf8(std::string(student["text"])).text;
    ASSERT_EQ(text.size(), 36u);
    const std::u16string turned =
        text.substr(0, 18) + text.substr(27, 9) + text.substr(18, 9);  // parts 1, 2, 4, 3
    const ProgramRun encrypted = RunProgram(folder, "encrypt --key " + std::string(student["key"]),
                                            EncodeUtf8(turned), kRussian);
    ASSERT_EQ(encrypted.exit_code, 0) << encrypted.err;
    // The cryptogram follows the first line of the output. Were there no line break, npos + 1
    // would wrap to 0 and the whole output would be kept.
    const std::string cryptogram = encrypted.out.substr(encrypted.out.find('\n') + 1);
    const ProgramRun check = RunProgram(
        folder, "check " + std::string(student["code"]) + " " + Quoted(cryptogram), "", kRussian);
    EXPECT_EQ(check.exit_code, 1) << check.err;
    // Matched in full, so the wrong turn must be the one thing reported, not a list of the cells
    // it changed.
    EXPECT_EQ(check.out,
              "Неверно: перед третьим положением трафарет повернули не в ту сторону, и части "
              "текста вписаны в положениях 1, 2, 4, 3.\n");
    // The same cryptogram with a cell left out, and one with two cells changed round.
    const std::u16string wrong = DecodeUtf8(cryptogram).text;
    // Keeps the 36 cells without what the output has after them, then removes the one at index 20,
    // the 21st. Cells 1 to 20 stay in place and the rest move up by one, hence "After cell 20" in
    // the message.
    const ProgramRun both = RunProgram(folder,
                                       "check " + std::string(student["code"]) + " " +
                                           Quoted(EncodeUtf8(wrong.substr(0, 36).erase(20, 1))),
                                       "", "env LANGUAGE=en");
    EXPECT_EQ(both.exit_code, 1);
    // Only the beginning is compared: the wrong turn must still be recognised, and named first,
    // although the missing cell shifts everything after it.
    EXPECT_TRUE(
        both.out.starts_with("Wrong: before the third position the stencil was turned "
                             "the wrong way, and the text's parts were written in "
                             "positions 1, 2, 4, 3.\nBesides:\nAfter cell 20, “"))
        << both.out;
}

TEST(Classroom, AMistypedCodeIsRefusedNotReadAsAnotherExercise) {
    const TempFolder folder;
    const json set = json::parse(
        RunProgram(folder, "worksheet --size 4 --count 2 --seed 8 --json", "", kRussian).out);
    std::string code = set["students"][0]["code"];
    // Picks a character that differs from the one there, so the code is changed whatever the seed
    // gave. The string is a copy; the set keeps the true code for the second half of the test.
    code[2] = code[2] == '7' ? '8' : '7';
    const ProgramRun run = RunProgram(folder, "check " + code + " 'что угодно'", "", kRussian);
    // 65 is the sysexits code for bad input data. It sets a refused code apart from a wrong
    // answer, which exits with 1.
    EXPECT_EQ(run.exit_code, 65);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Код задания «" + code + "» неверен."), std::string::npos) << run.err;
    // An answer that is no text is refused, not compared.
    const std::string answer = folder.Write("answer", "\xff\xfe");
    const ProgramRun bytes = RunProgram(
        folder, "check " + std::string(set["students"][0]["code"]) + " \"$(cat '" + answer + "')\"",
        "", kRussian);
    EXPECT_EQ(bytes.exit_code, 65) << bytes.out;
    EXPECT_NE(bytes.err.find("не UTF-8"), std::string::npos) << bytes.err;
}

TEST(Classroom, ATeachersOwnSentencesAreCheckedWithTheSetsFile) {
    const TempFolder folder;
    // The empty line between the two sentences must be skipped: the set lists two sentences, not
    // three.
    const std::string sentences =
        folder.Write("sentences.txt", "Ёж спит под ёлкой\n\nКот спит на печи\n");
    const ProgramRun made =
        RunProgram(folder,
                   "worksheet --json --size 3 --count 4 --seed 2 --sentences " + Quoted(sentences) +
                       " -o " + Quoted(folder.File("set.json")),
                   "", kRussian);
    ASSERT_EQ(made.exit_code, 0) << made.err;
    const json set = json::parse(TempFolder::Read(folder.File("set.json")));
    EXPECT_EQ(set["sentences"], json::array({"Ёж спит под ёлкой", "Кот спит на печи"}));
    const std::string code = set["students"][1]["code"];
    const std::string answer = set["students"][1]["answer"];

    // The code and answer are both right here, but the code cannot carry the teacher's sentences.
    // The exit code is therefore 64, a mistake in the command's use, and not 65.
    const ProgramRun without =
        RunProgram(folder, "check " + code + " " + Quoted(answer), "", kRussian);
    EXPECT_EQ(without.exit_code, 64);
    EXPECT_NE(without.err.find("составлено из предложений учителя"), std::string::npos);
    const ProgramRun with = RunProgram(
        folder,
        "check " + code + " " + Quoted(answer) + " --set " + Quoted(folder.File("set.json")), "",
        kRussian);
    EXPECT_EQ(with.exit_code, 0) << with.err;

    // Another set of the same sentences does not hold this exercise.
    RunProgram(folder,
               "worksheet --json --size 3 --count 4 --seed 3 --sentences " + Quoted(sentences) +
                   " -o " + Quoted(folder.File("other.json")),
               "", kRussian);
    // The sentences are the same but the seed is 3 instead of 2, so the code must be looked up in
    // the set given. The answer x does not matter, as the refusal comes in place of a verdict on
    // it.
    const ProgramRun other = RunProgram(
        folder, "check " + code + " x --set " + Quoted(folder.File("other.json")), "", kRussian);
    EXPECT_EQ(other.exit_code, 65);
    EXPECT_NE(other.err.find("нет в этом наборе"), std::string::npos) << other.err;
    // The plain sentence file stands in for a set, to show that a file of another kind gets its
    // own message.
    const ProgramRun not_a_set =
        RunProgram(folder, "check " + code + " x --set " + Quoted(sentences), "", kRussian);
    EXPECT_EQ(not_a_set.exit_code, 65);
    EXPECT_NE(not_a_set.err.find("не набор заданий"), std::string::npos) << not_a_set.err;
}

TEST(Classroom, ASentenceThatCannotBeUsedIsNamed) {
    const TempFolder folder;
    struct Case {
        std::string file;
        std::string arguments;
        std::string message;
    };
    // Size 2 gives a block of 4 × 4 = 16 cells. In the first case «Кот спит» (8) fits and the 25
    // characters of the next sentence do not, so the message must name sentence 2. The last case
    // has a byte that is not UTF-8, and there the line of the file is named.
    const Case cases[] = {
        {"Кот спит\nЁж спит под ёлкой у пруда\n", "--size 2",
         "Предложение 2 («Ёж спит под ёлкой у пруда») длиннее блока: в нём 25 знаков, а в блоке "
         "при N = 2 — 16."},
        {"Ёж спит\n", "--size 4 --kind break",
         "Предложение 1 («Ёж спит») слишком короткое для взлома"},
        {"Кот\n\xFF\n", "--size 2", "В строке 2 файла предложений не текст."},
    };
    for (const Case& c : cases) {
        const std::string path = folder.Write("own.txt", c.file);
        const ProgramRun run = RunProgram(
            folder, "worksheet " + c.arguments + " --sentences " + Quoted(path), "", kRussian);
        EXPECT_EQ(run.exit_code, 65) << c.message;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // A word no choice has is refused in the user's language.
    for (const auto& [arguments, message] :
         {std::pair{"worksheet --kind nope",
                    "--kind: «nope» — можно только decrypt, encrypt, break"},
          std::pair{"worksheet --language de", "--language: «de» — можно только ru, en"}}) {
        const ProgramRun run = RunProgram(folder, arguments, "", kRussian);
        // A bad option value is a mistake in the command, 64, while the unusable sentence files
        // above are bad data, 65.
        EXPECT_EQ(run.exit_code, 64) << arguments;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    // Without --sentences the program falls back on its built-in ones, and it must say so when
    // none fits 16 cells. LANGUAGE=en checks that this message follows the user's language too.
    const ProgramRun english = RunProgram(folder, "worksheet --size 2", "", "env LANGUAGE=en");
    EXPECT_NE(english.err.find("None of the built-in sentences fits a block of 16 characters."),
              std::string::npos)
        << english.err;
}

}  // namespace
}  // namespace zilmarin::cli::testing
