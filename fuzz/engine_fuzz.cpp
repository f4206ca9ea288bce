// Feeds any key, cryptogram and source text to the engine, as the commands would.
//
// Input: byte 0 picks the test and the speed, byte 1 the size N of an
// encryption or the rule of a decryption, bytes 2-3 where the key ends or the
// rule of an encryption; the rest are UTF-16 code units (little-endian pairs),
// any value, lone surrogates included. A rule's bits: 1 turns counter-clockwise,
// 2 writes backwards, 4 takes an odd side, 8 writes the last letter in its
// centre; 16 of byte 1 keeps a decryption to the window's own rule.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/grille_engine.h"
#include "grille/blocks.h"
#include "grille/input_checks.h"
#include "grille/key_size.h"
#include "testing/fake_window.h"

namespace {

using zilmarin::testing::FakeWindow;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::u16string CodeUnits(const std::uint8_t* data, std::size_t size) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        units += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    }
    return units;
}

zilmarin::GrilleRule RuleOf(std::uint8_t bits) {
    zilmarin::GrilleRule rule;
    rule.turn = (bits & 1) != 0 ? zilmarin::TurnDirection::kCounterClockwise
                                : zilmarin::TurnDirection::kClockwise;
    rule.backwards = (bits & 2) != 0;
    rule.odd_side = (bits & 4) != 0;
    rule.centre = rule.odd_side && (bits & 8) != 0 ? zilmarin::CentreCell::kLastCharacter
                                                   : zilmarin::CentreCell::kEmpty;
    return rule;
}

void Decrypt(FakeWindow& window, const std::u16string& key, const std::u16string& cryptogram) {
    if (zilmarin::CheckDecryptInput(key, cryptogram, window.rule) !=
        zilmarin::InputRefusal::kNone) {
        return;
    }
    zilmarin::GrilleEngine engine(window);
    window.SetKeyText(key);
    window.SetCryptogramText(cryptogram);
    const bool windows = window.rule.IsWindows();
    engine.DecryptText();
    if (windows) {
        const int size = *zilmarin::AcceptedGrilleSize(key.size());
        const auto holes = std::count(key.begin(), key.end(), u'1');
        Require(window.TableWidth() == size);
        Require(window.TableBlock().RowCount() == 2 * size);
        Require(window.SourceText().size() == static_cast<std::size_t>(4 * holes));
        return;
    }
    // Every whole block read: four letters for each hole but the centre, and
    // the centre's letter when the rule writes one.
    const int side = zilmarin::SquareKeySide(key.size());
    const std::size_t centre = static_cast<std::size_t>(side / 2) * side + side / 2;
    std::size_t holes = 0;
    for (std::size_t cell = 0; cell < key.size(); ++cell) {
        holes += key[cell] == u'1' && !(side % 2 != 0 && cell == centre) ? 1 : 0;
    }
    const zilmarin::GrilleConvention convention = window.rule.ForSize(side / 2);
    Require(window.rule.odd_side == (side % 2 != 0));
    Require(window.TableBlock().RowCount() == side);
    const std::size_t blocks = cryptogram.size() / zilmarin::BlockLength(convention);
    const std::size_t centre_letter =
        convention.centre == zilmarin::CentreCell::kLastCharacter ? 1 : 0;
    Require(window.SourceText().size() == blocks * (4 * holes + centre_letter));
}

void RoundTrip(FakeWindow& window, int size, std::u16string source) {
    const std::size_t block = zilmarin::BlockLength(window.rule.ForSize(size));
    source.resize(std::min(source.size(), block));
    if (zilmarin::CheckEncryptInput(source, window.rule, size) != zilmarin::InputRefusal::kNone) {
        return;
    }
    zilmarin::GrilleEngine engine(window);
    window.SetTableWidth(size);
    window.SetSourceText(source);
    engine.EncryptText();
    Require(zilmarin::CheckDecryptInput(window.KeyText(), window.CryptogramText(), window.rule) ==
            zilmarin::InputRefusal::kNone);
    engine.DecryptText();
    std::replace(source.begin(), source.end(), u' ', u'_');
    const std::u16string back = window.SourceText();
    Require(back.size() == block);
    // A backwards message ends the text, its fill before it.
    Require(back.compare(window.rule.backwards ? block - source.size() : 0, source.size(),
                         source) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    FakeWindow window(zilmarin::MakeRandomSource(data[0]));
    window.recording = false;
    window.SetAnimationSpeed(1 + data[0] % 100);
    const std::u16string units = CodeUnits(data + 4, size - 4);
    if (data[0] & 0x80) {
        // Mostly small boards, which run fast; the top sixteenth of byte 1 reaches every size.
        const int grille_size = data[1] >= 0xF0 ? 2 + data[1] % 14 : 2 + data[1] % 4;
        window.rule = RuleOf(data[2]);
        RoundTrip(window, grille_size, units);
    } else {
        const std::size_t split = std::min<std::size_t>(data[2] | (data[3] << 8), units.size());
        window.rule = (data[1] & 16) != 0 ? zilmarin::GrilleRule{} : RuleOf(data[1]);
        Decrypt(window, units.substr(0, split), units.substr(split));
    }
    return 0;
}
