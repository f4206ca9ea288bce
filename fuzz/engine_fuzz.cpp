// Feeds any key, cryptogram and source text to the engine, as the commands would.
//
// Input: byte 0 picks the test and the speed, byte 1 the size N of an
// encryption, bytes 2-3 where the key ends; the rest are UTF-16 code units
// (little-endian pairs), any value, lone surrogates included.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/grille_engine.h"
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

void Decrypt(FakeWindow& window, const std::u16string& key, const std::u16string& cryptogram) {
    if (zilmarin::CheckDecryptInput(key, cryptogram) != zilmarin::InputRefusal::kNone) {
        return;
    }
    zilmarin::GrilleEngine engine(window);
    window.SetKeyText(key);
    window.SetCryptogramText(cryptogram);
    engine.DecryptText();
    const int size = *zilmarin::AcceptedGrilleSize(key.size());
    const auto holes = std::count(key.begin(), key.end(), u'1');
    Require(window.TableWidth() == size);
    Require(window.TableBlock().RowCount() == 2 * size);
    Require(window.SourceText().size() == static_cast<std::size_t>(4 * holes));
}

void RoundTrip(FakeWindow& window, int size, std::u16string source) {
    source.resize(std::min<std::size_t>(source.size(), 4 * size * size));
    if (zilmarin::CheckEncryptInput(source) != zilmarin::InputRefusal::kNone) {
        return;
    }
    zilmarin::GrilleEngine engine(window);
    window.SetTableWidth(size);
    window.SetSourceText(source);
    engine.EncryptText();
    Require(zilmarin::CheckDecryptInput(window.KeyText(), window.CryptogramText()) ==
            zilmarin::InputRefusal::kNone);
    engine.DecryptText();
    std::replace(source.begin(), source.end(), u' ', u'_');
    const std::u16string back = window.SourceText();
    Require(back.size() == static_cast<std::size_t>(4 * size * size));
    Require(back.compare(0, source.size(), source) == 0);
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
        RoundTrip(window, grille_size, units);
    } else {
        const std::size_t split = std::min<std::size_t>(data[2] | (data[3] << 8), units.size());
        Decrypt(window, units.substr(0, split), units.substr(split));
    }
    return 0;
}
