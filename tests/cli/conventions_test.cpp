// zilmarin-cli with the other grille conventions and key forms: the real
// program for one convention per option, the commands for round trips.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "cli/commands.h"
#include "grille/key_forms.h"
#include "tests/cli/program_run.h"
#include "tests/cli/temp_folder.h"

namespace zilmarin::cli {
namespace {

using testing::ProgramRun;
using testing::RunProgram;
using testing::TempFolder;

// The grilles of tests/grille/convention_test.cpp, worked by hand there.
TEST(Conventions, EachOptionOnTheCommandLine) {
    TempFolder folder;
    const std::string drawing = folder.Write("drawing.key", "#...\n...#\n.#.#\n....\n");
    // As the window saves a key and its cryptogram under another rule.
    const std::string ruled =
        folder.Write("ruled.txt",
                     "rule: ccw forwards centre-empty\n0010110000000101001000000\n"
                     "GSATBCMHINJODUEVWFPQKRLX\n");
    struct Case {
        std::string arguments;
        std::string input;
        std::string output;
    };
    const Case cases[] = {
        {"decrypt --side 5 --turn ccw --key 0010110000000101001000000 -",
         "AAMTEELTTDHMTNMINEILELOE\n", "MEETMEATTHEOLDMILLATNINE\n"},
        {"encrypt --turn ccw --key '1 8 10 12' -", "ABCDEFGHIJKLMNOP",
         "1000000101010000\nAEFMINJBKCGDHOPL\n"},
        {"encrypt --backwards --key '1,1 2,4 3,2 3,4' -", "ABCDEFGHIJKLMNOP",
         "1000000101010000\nPDCLHKGOFNBMAJIE\n"},
        {"decrypt --backwards --key-file '" + drawing + "' -", "PDCLHKGOFNBMAJIE",
         "ABCDEFGHIJKLMNOP\n"},
        {"encrypt --side 3 --centre letter --key 010000001 -", "ABCDEFGHI",
         "010000001\nEAGHICDFB\n"},
        {"encrypt --side 3 --key 010000001 -", "ABCDEFGH", "010000001\nEAGHCDFB\n"},
        {"encrypt --letters-only --groups --key-file '" + drawing + "' -",
         "Ab, c! d-e f\ng h i j k l m n o p.", "1000000101010000\nAMNEI FJBKC ODPGH L\n"},
        {"decrypt --groups --key 1000000101010000 -", "AMNEI FJBKC\nODPGH L", "ABCDEFGHIJKLMNOP\n"},
        {"decrypt --key-file '" + ruled + "'", "", "ABCDEFGHIJKLMNOPQRSTUVWX\n"},
        {"show --as positions 1000000101010000", "", "1,1 2,4 3,2 3,4\n"},
        {"show --as numbers --side 5 '1,3 1,5 2,1 3,4 4,1 4,4'", "", "3 5 6 14 16 19\n"},
        {"show --as drawing '1 8 10 12'", "", "#...\n...#\n.#.#\n....\n"},
        // Other tools' forms, worked on paper for the worked example's stencil.
        {"show --as turns 1000000101010000", "", "1442\n3231\n3141\n4223\n"},
        {"show --as turns --turn ccw 1000000101010000", "", "1224\n3431\n3121\n2443\n"},
        {"show --as quarters 1000000101010000", "", "1234\n"},
        {"decrypt --key 1442323131414223 -", "AMNEIFJBKCODPGHL", "ABCDEFGHIJKLMNOP\n"},
        {"decrypt --key 1234 -", "AMNEIFJBKCODPGHL", "ABCDEFGHIJKLMNOP\n"},
        {"show --as digits --turn ccw 1224343131212443", "", "1000000101010000\n"},
        {"encrypt --json --turn ccw --key 1000000101010000 -", "ABCDEFGHIJKLMNOP",
         "{\"side\":4,\"turn\":\"ccw\",\"backwards\":false,\"blocks\":1,"
         "\"key\":\"1000000101010000\",\"cryptogram\":\"AEFMINJBKCGDHOPL\"}\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(folder, c.arguments, c.input);
        EXPECT_EQ(run.exit_code, 0) << c.arguments << "\n" << run.err;
        EXPECT_EQ(run.out, c.output) << c.arguments;
        EXPECT_EQ(run.err, "") << c.arguments;
    }
}

TEST(Conventions, RefusalsWriteNothing) {
    TempFolder folder;
    struct Case {
        std::string arguments;
        std::string input;
        int exit_code;
        std::string message_part;
    };
    const Case cases[] = {
        {"encrypt --side 31", "abc", 64, "--side"},
        {"encrypt --turn left", "abc", 64, "«left»"},
        {"show --as picture 1000000101010000", "", 64, "«picture»"},
        {"encrypt --size 2 --side 6", "abc", 64, "--size 2 — это сторона 4, а --side 6"},
        {"encrypt --side 5 --key 1000000101010000", "abc", 64, "стороной ключа (4)"},
        {"encrypt --key '1,1 1,1 3,2 3,4'", "abc", 65, "«1,1» на месте 5 — это отверстие уже"},
        {"encrypt --key '1 8 10 999'", "abc", 65, "«999» на месте 8 — за краем доски 30 × 30"},
        {"encrypt --key '#..\n...'", "abc", 65, "рисунок ключа: в строке 1 клеток 3"},
        {"encrypt --key 010010001", "abc", 65, "центральная клетка (строка 2 столбец 2)"},
        {"decrypt --side 3 --key 010000001", "ABCDEFGHI", 65, "(8 при стороне 3)"},
        {"encrypt --letters-only", "12, 34!", 65, "нет букв"},
        {"decrypt --key 1224343131212443", "AMNEIFJBKCODPGHL", 64, "укажите --turn ccw"},
        {"decrypt --key 1442323131414224", "AMNEIFJBKCODPGHL", 65,
         "укажите сторону: --side 8 или --side 4"},
    };
    for (const Case& c : cases) {
        const ProgramRun run =
            RunProgram(folder, c.arguments + " -o '" + folder.File("new.txt") + "'", c.input);
        EXPECT_EQ(run.exit_code, c.exit_code) << c.arguments << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message_part), std::string::npos) << c.arguments << "\n"
                                                                   << run.err;
        EXPECT_TRUE(run.out.empty()) << c.arguments;
        EXPECT_EQ(folder.EntryCount(), 0u) << c.arguments;
    }
}

TEST(Conventions, EncryptedFilesReadBackUnderTheirConvention) {
    TempFolder folder;
    const std::string text = "Встреча в полночь у старой мельницы, пароль прежний.";
    for (const int side : {2, 3, 5, 8, 11, 30}) {
        for (const bool ccw : {false, true}) {
            for (const bool backwards : {false, true}) {
                EncryptOptions encrypt;
                encrypt.input = folder.Write("plain", text);
                encrypt.seed = static_cast<std::uint64_t>(side);
                encrypt.convention.side = side;
                encrypt.convention.turn =
                    ccw ? TurnDirection::kCounterClockwise : TurnDirection::kClockwise;
                encrypt.convention.backwards = backwards;
                encrypt.convention.centre = ccw ? CentreCell::kLastCharacter : CentreCell::kEmpty;
                const Outcome encrypted = Encrypt(encrypt);
                ASSERT_EQ(encrypted.exit_code, 0) << side;
                DecryptOptions decrypt;
                decrypt.key_file = folder.Write("saved", encrypted.AllBytes());
                decrypt.convention = encrypt.convention;
                decrypt.convention.side = 0;  // from the key
                decrypt.spaces = true;
                const Outcome decrypted = Decrypt(decrypt);
                ASSERT_EQ(decrypted.exit_code, 0) << side;
                // A backwards message follows its fill, the line's end after it.
                const std::string read = decrypted.AllBytes();
                EXPECT_EQ(backwards ? read.substr(read.size() - text.size() - 1, text.size())
                                    : read.substr(0, text.size()),
                          text)
                    << side;
            }
        }
    }
}

TEST(Conventions, KeygenDrawsEvenSidesAsBeforeAndOddSidesAsGrilles) {
    KeygenOptions by_size;
    by_size.size = 4;
    by_size.seed = 9;
    KeygenOptions by_side = by_size;
    by_side.side = 8;
    EXPECT_EQ(Keygen(by_side).output, Keygen(by_size).output);
    KeygenOptions odd;
    odd.side = 7;
    odd.seed = 5;
    odd.count = 20;
    odd.layout = KeyLayout::kPositions;
    const std::string keys = Keygen(odd).output;
    std::size_t start = 0;
    for (int i = 0; i < 20; ++i) {
        const std::size_t end = keys.find('\n', start);
        const std::u16string line(keys.begin() + static_cast<long>(start),
                                  keys.begin() + static_cast<long>(end));
        const KeyFormReading reading = ReadKeyForms(line);
        ASSERT_TRUE(reading.stencil) << i;
        EXPECT_EQ(reading.stencil->side, 7);
        EXPECT_FALSE(FindOrbitFault(*reading.stencil)) << i;
        start = end + 1;
    }
}

// A letter of 108 capitals written backwards as a whole on paper, then cut into
// three 6 × 6 blocks, each written through the window's grille: the cryptogram
// is the reversed letter encrypted forwards. Decrypted and solved, it reads in
// the letter's own order, first block first.
TEST(Conventions, AWholeMessageWrittenBackwardsReadsInItsOwnOrder) {
    TempFolder folder;
    const std::string letter =
        "MEETMEATTHEOLDMILLBYTHERIVERATMIDNIGHTBRINGTHELETTERSANDTHEMAPANDTELLNOONEWHEREYOUARE"
        "GOINGTONIGHTDEARFRIENDS";
    ASSERT_EQ(letter.size(), 108u);
    const std::string reversed(letter.rbegin(), letter.rend());
    const std::string key = "000000110001000001000100001100101000";
    const ProgramRun written =
        RunProgram(folder, "encrypt --key " + key + " '" + folder.Write("r.txt", reversed) + "'");
    ASSERT_EQ(written.exit_code, 0) << written.err;
    const std::string cryptogram = written.out.substr(key.size() + 1, 108);
    const std::string file = folder.Write("cryptogram.txt", cryptogram);

    const ProgramRun decrypted =
        RunProgram(folder, "decrypt --backwards --key " + key + " '" + file + "'");
    ASSERT_EQ(decrypted.exit_code, 0) << decrypted.err;
    EXPECT_EQ(decrypted.out, letter + "\n");

    // In Russian, the program's language in every locale but an English one.
    const ProgramRun solved = RunProgram(folder, "solve --json '" + file + "'", "",
                                         "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C");
    ASSERT_EQ(solved.exit_code, 0) << solved.err;
    EXPECT_NE(solved.out.find("\"text\":\"" + letter + "\""), std::string::npos) << solved.out;
    EXPECT_NE(solved.out.find("\"side\":6,\"turn\":\"cw\",\"backwards\":true"), std::string::npos)
        << solved.out;
    EXPECT_NE(solved.err.find("сообщение вписано задом наперёд"), std::string::npos) << solved.err;
}

}  // namespace
}  // namespace zilmarin::cli
