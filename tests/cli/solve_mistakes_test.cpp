// zilmarin-cli solve on cryptograms copied with a mistake: the letters or the
// row a copy lost are found, named, and read around.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/program_run.h"
#include "tests/cli/temp_folder.h"

namespace zilmarin::cli {
namespace {

using testing::ProgramRun;
using testing::TempFolder;

// In Russian, the program's language in every locale but an English one.
ProgramRun Solve(const TempFolder& folder, const std::string& arguments) {
    return testing::RunProgram(folder, arguments, "",
                               "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C");
}

// A block of N = 3 worked on paper, its eleventh character left out
// (letter_mistakes_test.cpp): read with "?" in its place, the place named in
// the verdict and in --json.
TEST(Solve, NamesALetterLeftOutAndShowsItAsAQuestionMark) {
    TempFolder folder;
    folder.Write("short.txt", "РАМЫ_ОИГ_МО_СУМСЯОС_Т_ЗАСТТВАТРАРЕТ");
    const ProgramRun solved = Solve(folder, "solve --lang ru '" + folder.File("short.txt") + "'");
    ASSERT_EQ(solved.exit_code, 0) << solved.err;
    EXPECT_EQ(solved.out,
              "001100001010010000000100000000010011\nМЫ_?СТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА\n");
    EXPECT_NE(solved.err.find("zilmarin-cli: В криптограмме пропущен знак после её 10-го знака; в "
                              "тексте на его месте «?».\n"),
              std::string::npos)
        << solved.err;
    const ProgramRun json =
        Solve(folder, "solve --json --lang ru '" + folder.File("short.txt") + "'");
    ASSERT_EQ(json.exit_code, 0) << json.err;
    // Counted from 1 as the verdict counts: block 1, the place of the 11th
    // character, before which the letter was left out.
    EXPECT_NE(json.out.find("\"mistake\":{\"kind\":\"letter-missing\",\"block\":1,\"place\":11,"
                            "\"letter\":null,\"pass\":null,\"row\":null,"),
              std::string::npos)
        << json.out;
}

// Four blocks of the window's example key worked on paper, the text's 41st
// and 62nd characters left out (letter_mistakes_test.cpp): both read as "?",
// both places named, each in its block.
TEST(Solve, NamesTwoLettersLeftOutInTwoBlocks) {
    TempFolder folder;
    folder.Write("short.txt", "З_мртараовыт__уме_и_окрдюе_мя_м,__чньдоачтео_р,_неьд_тсым_иеш_");
    // One run: --json prints the verdict's lines as a plain solve does.
    const ProgramRun json =
        Solve(folder, "solve --json --lang ru '" + folder.File("short.txt") + "'");
    ASSERT_EQ(json.exit_code, 0) << json.err;
    EXPECT_NE(
        json.out.find("\"key\":\"1000000101010000\",\"text\":\"Завтра_утром_мы_едем_к_морю,_и_"
                      "я_очень_р?да,_что_ты_едешь_с_н?ми\""),
        std::string::npos)
        << json.out;
    EXPECT_NE(json.err.find("zilmarin-cli: В криптограмме пропущены два знака: после её 36-го и "
                            "после её 49-го знака; в тексте на их местах «?».\nzilmarin-cli: "
                            "Это блоки 3 и 4 из 4: место 5 первого и место 3 второго.\n"),
              std::string::npos)
        << json.err;
    EXPECT_NE(json.out.find("\"mistake\":{\"kind\":\"letter-missing\",\"block\":3,\"place\":37,"),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"second_block\":4,\"second_place\":50,\"second_letter\":null}"),
              std::string::npos)
        << json.out;
}

// The same four blocks with the third row of the second block's board left
// out: its cells 9 to 12 held the text's 27th, 19th, 31st and 20th characters
// (the key writes text place src[k] into cell k, src = 0 12 13 4 8 5 9 1 10 2
// 14 3 15 6 7 11), shown as "?"; the row is named.
TEST(Solve, NamesARowLeftOutAndShowsItsCharactersAsQuestionMarks) {
    TempFolder folder;
    folder.Write("short.txt", "З_мртараовыт__уме_и_окрдя_м,__чнаьдоачтео_р,_наеьд_тсым_иеш_");
    const ProgramRun json =
        Solve(folder, "solve --json --lang ru '" + folder.File("short.txt") + "'");
    ASSERT_EQ(json.exit_code, 0) << json.err;
    EXPECT_NE(
        json.out.find("\"key\":\"1000000101010000\",\"text\":\"Завтра_утром_мы_ед??_к_мор?,_и?"
                      "я_очень_рада,_что_ты_едешь_с_нами\""),
        std::string::npos)
        << json.out;
    EXPECT_NE(json.err.find("zilmarin-cli: Ошибка в записи: строка 3 доски пропущена целиком; её "
                            "знаки (4) потеряны и показаны в тексте как «?».\nzilmarin-cli: "
                            "Ошибка — в блоке 2 из 4.\n"),
              std::string::npos)
        << json.err;
    // Its characters are lost: never called probably right.
    EXPECT_EQ(json.err.find("вероятно, прочитан верно"), std::string::npos) << json.err;
    EXPECT_NE(json.out.find("\"mistake\":{\"kind\":\"row-left-out\",\"block\":2,\"place\":25,"
                            "\"letter\":null,\"pass\":null,\"row\":3,\"positions\":[1,2,3,4],"
                            "\"cells\":[9,10,11,12],"),
              std::string::npos)
        << json.out;
}

}  // namespace
}  // namespace zilmarin::cli
