// Whatever the user gives (a file's name, a key, a code, an option's value)
// reaches the terminal by one quoting rule: its controls, direction marks and
// bytes that are no UTF-8 as codes, and a long one as a bounded excerpt.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/program_run.h"

namespace zilmarin::cli::testing {
namespace {

constexpr const char* kActing[] = {"\x1b", "\a", "\xC2\x9B", "\xE2\x80\xAE", "\xFF"};

void ExpectNothingActs(const std::string& err) {
    for (const std::string acting : kActing) {
        EXPECT_EQ(err.find(acting), std::string::npos) << err;
    }
}

TEST(HostileText, EveryMessageQuotesWhatTheUserGave) {
    TempFolder folder;
    const std::string hostile = "\x1b]0;x\a\xC2\x9B\xE2\x80\xAE\xFF";
    const std::string shown = "\\x1b]0;x\\x07\\x9b\\u202E\\xff";
    // A key must be UTF-8 to be read at all.
    const std::string text = "\x1b[1m\a\xC2\x9B\xE2\x80\xAE";
    const std::string text_shown = "\\x1b[1m\\x07\\x9b\\u202E";
    struct Case {
        std::string arguments;
        int exit_code;
        std::string err;
    };
    const std::string missing = folder.File(hostile + ".txt");
    const std::string missing_shown = folder.File(shown + ".txt");
    for (const Case& c : {
             Case{"encrypt '" + missing + "'", 66,
                  "zilmarin-cli: не удаётся открыть «" + missing_shown +
                      "»: No such file or directory\n"},
             Case{"decrypt --key-file '" + missing + "'", 66,
                  "zilmarin-cli: не удаётся открыть «" + missing_shown +
                      "»: No such file or directory\n"},
             Case{"show '10" + text + "'", 65,
                  "zilmarin-cli: ключ: знак «\\x1b» на месте 3 — в ключе бывают только 0, 1 и "
                  "пробелы\n"},
             Case{"show --side 2 '1,1 " + text + "'", 65,
                  "zilmarin-cli: список отверстий (строка,столбец): «" + text_shown +
                      "» на месте 5 — не пара «строка,столбец» чисел от 1\n"},
             Case{"show --turn '" + hostile + "' 1000000101010000", 64,
                  "zilmarin-cli: --turn: «" + shown + "» — можно только cw, ccw\n"},
             Case{"check '" + hostile + "' x", 65,
                  "zilmarin-cli: Ошибка! Код задания «" + shown +
                      "» неверен. Код — восемь букв и цифр, например 4K7Q-2MXR: проверьте "
                      "каждый знак\n"},
             Case{"encrypt --size '" + hostile + "'", 64,
                  "--size: Value " + shown +
                      " not in range 2 to 15\n"
                      "Run with --help for more information.\n"},
         }) {
        const ProgramRun run = RunProgram(folder, c.arguments, "", "LANG=C.UTF-8");
        EXPECT_EQ(run.exit_code, c.exit_code) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
        ExpectNothingActs(run.err);
    }
}

TEST(HostileText, ALongArgumentIsQuotedAsABoundedExcerpt) {
    TempFolder folder;
    const std::string code = "Q" + std::string(100'000, 'A') + "Z";
    const ProgramRun run = RunProgram(folder, "check '" + code + "' x");
    EXPECT_EQ(run.exit_code, 65);
    // 240 characters of its start, "…", 40 of its end.
    const std::string excerpt = "Q" + std::string(239, 'A') + "…" + std::string(39, 'A') + "Z";
    EXPECT_NE(run.err.find("«" + excerpt + "»"), std::string::npos) << run.err.substr(0, 400);
    EXPECT_LT(run.err.size(), 1000u);
}

// A teacher's sentences as a student writes them: an accent written as a mark
// after its letter is put together, so the answer "Café" has the four cells
// typed; an emoji, which would take two cells, is refused by its line and code.
TEST(HostileText, ATeachersSentencesAreComposedAndWhatNoCellHoldsIsRefused) {
    TempFolder folder;
    const std::string composed =
        folder.Write("composed.txt", "Cafe\xCC\x81 au lait with warm bread and jam\n");
    const ProgramRun made =
        RunProgram(folder, "worksheet --json --kind decrypt --size 4 --count 1 --sentences '" +
                               composed + "'");
    EXPECT_EQ(made.exit_code, 0) << made.err;
    EXPECT_NE(made.out.find("\"answer\": \"Caf\xC3\xA9 au lait"), std::string::npos) << made.out;
    EXPECT_EQ(made.out.find("\xCC\x81"), std::string::npos) << made.out;

    const std::string emoji =
        folder.Write("emoji.txt", "A plain sentence of the class\nSmile \xF0\x9F\x98\x80 now\n");
    const ProgramRun refused = RunProgram(
        folder, "worksheet --size 4 --count 1 --sentences '" + emoji + "'", "", "LANG=C.UTF-8");
    EXPECT_EQ(refused.exit_code, 65);
    EXPECT_EQ(
        refused.err,
        "zilmarin-cli: Ошибка! В строке 2 файла предложений знак U+1F600 («\xF0\x9F\x98\x80»), "
        "а его не вписать в одну клетку. В клетку вписывают одну букву, цифру, знак или "
        "пробел: уберите этот знак или напишите иначе\n");
    EXPECT_EQ(refused.out, "");
}

// What solve quotes of its input reaches the terminal with its control and
// direction-changing characters shown by their codes: an escape sequence in a
// known word cannot retitle the terminal, return the cursor or turn the line.
TEST(HostileText, SolveQuotesAKnownWordWithoutLettingItActOnTheTerminal) {
    TempFolder folder;
    folder.Write("cryptogram.txt", "AMNEIFJBKCODPGHL");
    const ProgramRun run = RunProgram(
        folder,
        "solve --crib '\x1b]0;owned\a\r\xE2\x80\xAE' '" + folder.File("cryptogram.txt") + "'", "",
        "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C");
    EXPECT_EQ(run.exit_code, 65) << run.err;
    EXPECT_EQ(run.out, "");
    for (const std::string acting : {"\x1b", "\a", "\r", "\xE2\x80\xAE"}) {
        EXPECT_EQ(run.err.find(acting), std::string::npos) << run.err;
    }
    EXPECT_NE(run.err.find("zilmarin-cli: «\\x1b]0;owned\\x07\\x0d\\u202E»: ни один трафарет не "
                           "прочтёт это слово"),
              std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace zilmarin::cli::testing
