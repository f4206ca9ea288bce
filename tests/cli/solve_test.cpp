// zilmarin-cli solve, run as a user runs it: a cryptogram in, its key and text out.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/cli/temp_folder.h"

namespace zilmarin::cli {
namespace {

using testing::TempFolder;

struct CliRun {
    int exit_code = -1;
    std::string out;
    std::string err;
};

CliRun RunCli(const TempFolder& folder, const std::string& arguments,
              const std::string& locale = "C") {
    // In Russian, the program's language in every locale but an English one.
    const std::string command = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=" + locale + " '" +
                                ZILMARIN_CLI_PATH + "' " + arguments + " </dev/null >'" +
                                folder.File("out") + "' 2>'" + folder.File("err") + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempFolder::Read(folder.File("out")),
            TempFolder::Read(folder.File("err"))};
}

// 100 characters: one block of a 10 × 10 board.
const std::string kMessage =
    "Встретимся завтра в десять утра у старого моста через реку. Принеси карту и фонарь, "
    "дорога неблизкая";

TEST(Solve, FindsTheKeyOfAnEncryptedMessage) {
    TempFolder folder;
    const std::string plain = folder.Write("message.txt", kMessage);
    const CliRun encrypted =
        RunCli(folder, "encrypt --seed 11 -o '" + folder.File("c.txt") + "' '" + plain + "'");
    ASSERT_EQ(encrypted.exit_code, 0) << encrypted.err;
    const std::string saved = TempFolder::Read(folder.File("c.txt"));
    const std::string key = saved.substr(0, saved.find('\n'));
    ASSERT_EQ(key.size(), 100u);
    folder.Write("cryptogram.txt", saved.substr(key.size() + 1));

    const CliRun solved = RunCli(folder, "solve --seed 3 '" + folder.File("cryptogram.txt") + "'");
    ASSERT_EQ(solved.exit_code, 0) << solved.err;
    std::string expected_text = kMessage;
    for (std::size_t at = expected_text.find(' '); at != std::string::npos;
         at = expected_text.find(' ', at)) {
        expected_text.replace(at, 1, "_");
    }
    EXPECT_EQ(solved.out, key + "\n" + expected_text + "\n");
    // The verdict, and no progress line when standard error is a file.
    EXPECT_EQ(solved.err.find('\r'), std::string::npos) << solved.err;
    EXPECT_NE(solved.err.find("zilmarin-cli: Сообщение — весь текст (100 знаков)"),
              std::string::npos)
        << solved.err;
    EXPECT_NE(solved.err.find(": текст, вероятно, прочитан верно.\n"), std::string::npos)
        << solved.err;

    const CliRun json =
        RunCli(folder, "solve --json --lang ru --seed 3 '" + folder.File("cryptogram.txt") + "'");
    ASSERT_EQ(json.exit_code, 0) << json.err;
    for (const std::string& part : std::vector<std::string>{
             "\"size\":5", "\"blocks\":1", "\"language\":\"ru\"", "\"key\":\"" + key + "\"",
             "\"text\":\"" + expected_text + "\"", "\"message_length\":100,",
             "\"score\":", "\"confidence\":", "\"alternatives\":[],", "\"seconds\":"}) {
        EXPECT_NE(json.out.find(part), std::string::npos) << part << " in " << json.out;
    }
}

// The JSON object of a solve, and the number of one of its fields.
double JsonNumber(const std::string& json, const std::string& name) {
    const std::size_t at = json.find("\"" + name + "\":");
    return at == std::string::npos ? -1 : std::strtod(json.c_str() + at + name.size() + 3, nullptr);
}

// Encrypts the message with zilmarin-cli and keeps the cryptogram alone.
std::string EncryptedWithoutKey(const TempFolder& folder, const std::string& message,
                                const std::string& arguments) {
    const std::string plain = folder.Write("message.txt", message);
    const CliRun encrypted = RunCli(folder, "encrypt " + arguments + " '" + plain + "'");
    EXPECT_EQ(encrypted.exit_code, 0) << encrypted.err;
    const std::size_t line_end = encrypted.out.find('\n');
    return folder.Write("cryptogram.txt", encrypted.out.substr(line_end + 1));
}

TEST(Solve, TellsWhereAShortMessageEndsAndHowItWasFilled) {
    TempFolder folder;
    // 45 code units: 10 + 1 + 1 + 1 + 6 + 1 + 8 + 1 + 5 + 1 + 1 + 1 + 7 + 1 (the full stop),
    // filled up with 55 characters of this program's fill to a block of 100.
    const std::string cryptogram = EncryptedWithoutKey(
        folder, "Встретимся у старой мельницы ровно в полночь.", "--size 5 --seed 2");

    const CliRun json = RunCli(folder, "solve --json '" + cryptogram + "'");
    ASSERT_EQ(json.exit_code, 0) << json.err;
    for (const std::string& part : std::vector<std::string>{
             "\"size\":5,", "\"text\":\"Встретимся_у_старой_мельницы_ровно_в_полночь.",
             "\"message_length\":45,", "\"padding\":\"program\","}) {
        EXPECT_NE(json.out.find(part), std::string::npos) << part << " in " << json.out;
    }
    EXPECT_GE(JsonNumber(json.out, "confidence"), 0.5) << json.out;
    // A readable text ends the search by the restarts, not by the clock.
    EXPECT_TRUE(json.out.find("\"stop_reason\":\"confirmed\"") != std::string::npos ||
                json.out.find("\"stop_reason\":\"held\"") != std::string::npos)
        << json.out;

    struct Case {
        std::string locale;
        std::string message_line;
    };
    const Case cases[] = {
        {"C",
         "zilmarin-cli: Сообщение — первые 45 из 100 знаков, дальше дополнение: случайные буквы "
         "и цифры, как дополняет эта программа.\n"},
        {"en_US.UTF-8",
         "zilmarin-cli: The message is the first 45 of 100 characters, then fill: random "
         "letters and digits, as this program fills.\n"},
    };
    for (const Case& c : cases) {
        const CliRun words = RunCli(folder, "solve '" + cryptogram + "'", c.locale);
        ASSERT_EQ(words.exit_code, 0) << words.err;
        EXPECT_NE(words.err.find(c.message_line), std::string::npos) << words.err;
        // The key and the text still come on two lines, as scripts read them.
        const std::size_t key_end = words.out.find('\n');
        ASSERT_EQ(key_end, 100u) << words.out;
        EXPECT_EQ(words.out.find('\n', key_end + 1), words.out.size() - 1) << words.out;
    }
}

TEST(Solve, LeavesTheFillOfALongCryptogramUnread) {
    TempFolder folder;
    // 80 characters: five blocks of a 4 × 4 board, more than the search reads.
    const std::string cryptogram = EncryptedWithoutKey(
        folder, "Тайное общество собирается ровно в полночь у старой мельницы за рекой. Пароль пр",
        "--size 2 --seed 4");
    const CliRun json = RunCli(folder, "solve --json '" + cryptogram + "'");
    ASSERT_EQ(json.exit_code, 0) << json.err;
    for (const std::string& part :
         std::vector<std::string>{"\"size\":2,", "\"blocks\":5,", "\"message_length\":80,",
                                  "\"padding\":null,", "\"stop_reason\":\"exhausted\""}) {
        EXPECT_NE(json.out.find(part), std::string::npos) << part << " in " << json.out;
    }
    EXPECT_NE(json.err.find("zilmarin-cli: Сообщение — весь текст (80 знаков): признаков "
                            "дополнения не найдено.\n"),
              std::string::npos)
        << json.err;
    EXPECT_NE(json.err.find(" с: перебраны все трафареты.\n"), std::string::npos) << json.err;
}

TEST(Solve, SaysSoWhenTheTextProbablyReadsWrong) {
    TempFolder folder;
    // 36 letters in no language: one block of a 6 × 6 board, every stencil tried.
    const std::string cryptogram =
        folder.Write("cryptogram.txt", "жщаъпыюрвёэцйфгчшкулмхзбдтьоиснея_ъщ");
    const CliRun json = RunCli(folder, "solve --json '" + cryptogram + "'");
    ASSERT_EQ(json.exit_code, 0) << json.err;
    EXPECT_LT(JsonNumber(json.out, "confidence"), 0.5) << json.out;
    EXPECT_GE(JsonNumber(json.out, "confidence"), 0) << json.out;
    EXPECT_NE(json.out.find("\"stop_reason\":\"exhausted\""), std::string::npos) << json.out;
    EXPECT_NE(json.err.find("zilmarin-cli: Уверенность низкая ("), std::string::npos) << json.err;
    EXPECT_NE(json.err.find("): текст, возможно, прочитан неверно.\n"), std::string::npos)
        << json.err;
    // Letters in no language read about as badly through many stencils.
    EXPECT_NE(json.out.find("\"alternatives\":[{\"key\":\""), std::string::npos) << json.out;
    EXPECT_NE(json.err.find("zilmarin-cli: Ответ не единственный: другие трафареты ("),
              std::string::npos)
        << json.err;
}

TEST(Solve, WarnsBeforeSearchingOfAMessageTooShortForOneAnswer) {
    TempFolder folder;
    // "привет_мир" and 90 characters of this program's fill with 23 digits, each
    // standing for 39 / 10 characters of fill: 23 · 3.9 ≈ 90. Russian at N = 5
    // takes 23 characters to tell stencils apart by the count, and 6 % more as its
    // sentences were measured to need: 25. The order does not matter: a
    // transposition keeps the characters.
    const std::string cryptogram = folder.Write(
        "cryptogram.txt",
        "привет_миржткбжгп98рзэ7оёмп6ямффвзм4викрёюё9у8а07вврс773атокбви9швна77амюаф1шиэе9шц2н1б"
        "82о8эк2ёжцуаг");
    const CliRun run = RunCli(folder, "solve --seconds 5 '" + cryptogram + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err.rfind("zilmarin-cli: Внимание: около 90 знаков блока похожи на "
                            "дополнение, и на сообщение остаётся около 10 — меньше 25, при которых "
                            "трафарет N = 5 можно узнать единственным образом",
                            0),
              0U)
        << run.err;
}

TEST(Solve, RefusesWhatItCannotSolve) {
    TempFolder folder;
    folder.Write("short.txt", "абвгдежзийклмнопрст");
    struct Case {
        std::string arguments;
        int exit_code;
        std::string message_part;
    };
    const Case cases[] = {
        {"solve '" + folder.File("short.txt") + "'", 65,
         "Ошибка! Криптограмма неверной длины (19): на 3 длиннее ближайших целых блоков (16). "
         "Взломать можно целые блоки решётки со стороной от 4 до 30, без одного-двух знаков или "
         "с одним-двумя лишними"},
        {"solve --variants default '" + folder.File("short.txt") + "'", 65,
         "(19): на 3 длиннее ближайших целых блоков (16). Взломать можно целые блоки решётки со "
         "стороной 2N, без одного-двух знаков или с одним-двумя лишними: по 4N² знаков"},
        {"solve '" + folder.File("missing.txt") + "'", 66, "не удаётся открыть"},
        {"solve --lang es '" + folder.File("short.txt") + "'", 64, "--lang"},
        {"solve --seconds -1 '" + folder.File("short.txt") + "'", 64, "--seconds"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(folder, c.arguments);
        EXPECT_EQ(run.exit_code, c.exit_code) << c.arguments << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message_part), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

// A model file that is no model: the refusal names it and says why, in the
// user's language, and nothing is written.
TEST(Solve, SaysInTheUsersLanguageWhyAModelCannotBeUsed) {
    TempFolder folder;
    folder.Write("ru.ngrams", "not a model");
    folder.Write("c.txt", "привет, как дела");  // prose: the model of prose is read
    setenv("ZILMARIN_MODEL_DIR", folder.File("").c_str(), 1);
    const CliRun english = RunCli(folder, "solve '" + folder.File("c.txt") + "'", "en_US.UTF-8");
    const CliRun russian = RunCli(folder, "solve '" + folder.File("c.txt") + "'");
    unsetenv("ZILMARIN_MODEL_DIR");
    EXPECT_EQ(english.exit_code, 72);  // EX_OSFILE
    EXPECT_NE(english.err.find("Error! The file “" + folder.File("ru.ngrams") +
                               "” is not a language model."),
              std::string::npos)
        << english.err;
    EXPECT_NE(
        russian.err.find("Ошибка! Файл «" + folder.File("ru.ngrams") + "» — не языковая модель."),
        std::string::npos)
        << russian.err;
    EXPECT_EQ(english.out + russian.out, "");
}

// A full block of a 16 × 16 grille, turned counter-clockwise: the solver, not
// told how it was written, names the convention.
TEST(Solve, NamesTheConventionOfACounterClockwiseGrille) {
    TempFolder folder;
    const std::string prose =
        "Now it came to pass in the days when the judges ruled, that there was a famine in the "
        "land. And a certain man of Bethlehem went to sojourn in the country of Moab, he, and his "
        "wife, and his two sons. And the name of the man was Elimelech, and the name of his wife";
    ASSERT_GE(prose.size(), 256u);
    const std::string plain = folder.Write("message.txt", prose.substr(0, 256));
    const CliRun encrypted = RunCli(folder, "encrypt --side 16 --turn ccw --seed 4 -o '" +
                                                folder.File("c.txt") + "' '" + plain + "'");
    ASSERT_EQ(encrypted.exit_code, 0) << encrypted.err;
    const std::string saved = TempFolder::Read(folder.File("c.txt"));
    folder.Write("cryptogram.txt", saved.substr(saved.find('\n') + 1));

    const CliRun solved = RunCli(folder, "solve --json '" + folder.File("cryptogram.txt") + "'");
    ASSERT_EQ(solved.exit_code, 0) << solved.err;
    EXPECT_NE(solved.out.find("\"side\":16"), std::string::npos) << solved.out;
    EXPECT_NE(solved.out.find("\"turn\":\"ccw\""), std::string::npos) << solved.out;
    EXPECT_NE(solved.out.find("\"backwards\":false"), std::string::npos) << solved.out;
    EXPECT_NE(solved.out.find("Now_it_came_to_pass"), std::string::npos) << solved.out;
    EXPECT_NE(solved.err.find("Решётка: сторона 16, поворот против часовой стрелки"),
              std::string::npos)
        << solved.err;
}

// What is known must fit the grille: each refusal names its fault, and nothing
// is searched.
TEST(Solve, RefusesKnownCellsAndWordsNoStencilCanHave) {
    TempFolder folder;
    folder.Write("cryptogram.txt", "AMNEIFJBKCODPGHL");
    const std::string file = " '" + folder.File("cryptogram.txt") + "'";
    const std::pair<std::string, std::string> cases[] = {
        {"--known '10?0 0001 0101 000x'", "на месте 19"},
        {"--known '10?0 0001 0101'", "клеток 12"},
        // Cells (1, 1) and (1, 4) lie in one orbit: a quarter turn takes one to the other.
        {"--known '1?\?1 ?\?\?\? ?\?\?\? ?\?\?\?'", "(1, 1), (1, 4), (4, 4), (4, 1)"},
        {"--known '?\?\?\? ?00? ?00? ?\?\?\?'",
         "все клетки четвёрки (2, 2), (2, 3), (3, 3), (3, 2)"},
        {"--known '" + std::string(40, '?') + "'", "клеток 40"},
        {"--crib KEEP", "«KEEP»: ни один трафарет не прочтёт это слово"},
    };
    for (const auto& [options, message] : cases) {
        const CliRun solved = RunCli(folder, "solve " + options + file);
        EXPECT_EQ(solved.exit_code, 65) << options;
        EXPECT_NE(solved.err.find(message), std::string::npos) << options << ": " << solved.err;
        EXPECT_TRUE(solved.out.empty()) << options;
    }
}

// Every stencil of N = 3 is read, and the message is certain: it holds the
// letters of "zebra" but not the word, so it is not the message "zebra" was
// known of.
TEST(Solve, SaysWhatTheTextLacksOfTheKnownWords) {
    TempFolder folder;
    const std::string plain = folder.Write("message.txt", "Please bring a dozen eggs home today");
    const CliRun encrypted =
        RunCli(folder, "encrypt --seed 5 -o '" + folder.File("c.txt") + "' '" + plain + "'");
    ASSERT_EQ(encrypted.exit_code, 0) << encrypted.err;
    const std::string saved = TempFolder::Read(folder.File("c.txt"));
    folder.Write("cryptogram.txt", saved.substr(saved.find('\n') + 1));

    const CliRun solved = RunCli(folder, "solve --json --lang en --crib zebra --crib dozen '" +
                                             folder.File("cryptogram.txt") + "'");
    ASSERT_EQ(solved.exit_code, 0) << solved.err;
    EXPECT_NE(solved.out.find("\"text\":\"Please_bring_a_dozen_eggs_home_today\""),
              std::string::npos)
        << solved.out;
    EXPECT_NE(solved.out.find("\"confidence\":0,"), std::string::npos) << solved.out;
    EXPECT_NE(solved.out.find("\"missing_cribs\":[\"zebra\"]"), std::string::npos) << solved.out;
    EXPECT_NE(
        solved.err.find("zilmarin-cli: В тексте нет того, что известно о сообщении: «zebra».\n"),
        std::string::npos)
        << solved.err;
}

// Half of the worked example's key known: the rest is found.
TEST(Solve, KeepsTheKnownCellsOfTheKey) {
    TempFolder folder;
    folder.Write("cryptogram.txt", "AMNEIFJBKCODPGHL");
    const CliRun solved = RunCli(folder,
                                 "solve --lang en --seconds 1 --variants default --known "
                                 "'1?0? 0?0? 0?0? 0?0?' '" +
                                     folder.File("cryptogram.txt") + "'");
    ASSERT_EQ(solved.exit_code, 0) << solved.err;
    EXPECT_EQ(solved.out.substr(0, 17), "1000000101010000\n");
}

TEST(Solve, ReadsACryptogramWrittenInGroupsOfFiveAsItsLettersAlone) {
    TempFolder folder;
    // 144 letters: one block of N = 6, written in groups as encrypt --groups writes them.
    const std::string message =
        "Когда он вошёл в комнату, все уже сидели за столом и молча ждали, что он скажет им о "
        "поездке в город и о том, что видел там по дороге домой. Никто не хотел начинать "
        "разговоры о деньгах.";
    const std::string grouped =
        EncryptedWithoutKey(folder, message, "--letters-only --groups --size 6 --seed 5");
    std::string letters = TempFolder::Read(grouped);
    ASSERT_EQ(letters[10], ' ');  // five Cyrillic letters of two bytes each
    std::erase(letters, ' ');
    const std::string ungrouped = folder.Write("letters.txt", letters);

    const CliRun from_groups = RunCli(folder, "solve --groups '" + grouped + "'");
    ASSERT_EQ(from_groups.exit_code, 0) << from_groups.err;
    const CliRun from_letters = RunCli(folder, "solve '" + ungrouped + "'");
    ASSERT_EQ(from_letters.exit_code, 0) << from_letters.err;
    EXPECT_EQ(from_groups.out, from_letters.out);
    // The key's 144 cells and the text's 144 letters.
    EXPECT_EQ(from_groups.out.find('\n'), 144U) << from_groups.out;
}

}  // namespace
}  // namespace zilmarin::cli
