#include "grille/blocks.h"

#include <algorithm>

#include "grille/marks.h"

namespace zilmarin {

std::u16string MarkSpaces(std::u16string text) {
    // Every unit written, with no branch on whether it is a space: std::replace
    // tests and writes each one apart, and misses its branch at most spaces.
    for (char16_t& unit : text) {
        unit = unit == u' ' ? kSpaceMark : unit;
    }
    return text;
}

void FillToLength(std::u16string& text, std::size_t length, RandomSource& random,
                  std::u16string_view alphabet) {
    const std::u16string_view drawn_from = alphabet.empty() ? kFillerAlphabet : alphabet;
    const int alphabet_size = static_cast<int>(drawn_from.size());
    while (text.size() < length) {
        text += drawn_from[static_cast<std::size_t>(random.Uniform(alphabet_size))];
    }
}

std::u16string PrepareText(std::u16string text, int size, RandomSource& random) {
    return PrepareText(std::move(text), GrilleRule{}.ForSize(size), random);
}

std::u16string EncryptBlocks(const Stencil& stencil, std::u16string_view prepared) {
    return EncryptBlocks(stencil, GrilleRule{}.OnSide(stencil.side), prepared);
}

std::u16string DecryptBlocks(const Stencil& stencil, std::u16string_view cryptogram) {
    return DecryptBlocks(stencil, GrilleRule{}.OnSide(stencil.side), cryptogram);
}

std::u16string EncryptBlocks(std::span<const std::uint32_t> order, std::size_t block_length,
                             std::u16string_view prepared) {
    if (order.size() != block_length || block_length == 0) {
        return {};  // no turning grille: its positions would overwrite cells
    }
    std::u16string cryptogram(prepared.size() / block_length * block_length, u'\0');
    for (std::size_t start = 0; start < cryptogram.size(); start += block_length) {
        const char16_t* in = prepared.data() + start;
        char16_t* out = cryptogram.data() + start;
        for (std::size_t i = 0; i < block_length; ++i) {
            out[order[i]] = in[i];
        }
    }
    return cryptogram;
}

std::u16string DecryptBlocks(std::span<const std::uint32_t> order, std::size_t block_length,
                             std::u16string_view cryptogram) {
    const std::size_t blocks = block_length == 0 ? 0 : cryptogram.size() / block_length;
    std::u16string text(blocks * order.size(), u'\0');
    char16_t* out = text.data();
    for (std::size_t block = 0; block < blocks; ++block) {
        const char16_t* in = cryptogram.data() + block * block_length;
        for (const std::uint32_t cell : order) {
            *out++ = in[cell];
        }
    }
    return text;
}

namespace {
template <typename Move>
bool TransposeInPlace(std::span<const std::uint32_t> order, std::size_t block_length,
                      std::u16string& text, Move move) {
    if (order.size() != block_length || block_length == 0 || text.size() % block_length != 0) {
        return false;
    }
    std::u16string scratch(block_length, u'\0');
    for (std::size_t start = 0; start < text.size(); start += block_length) {
        char16_t* block = text.data() + start;
        std::copy_n(block, block_length, scratch.data());
        for (std::size_t i = 0; i < block_length; ++i) {
            move(block, scratch.data(), i, order[i]);
        }
    }
    return true;
}
}  // namespace

bool EncryptBlocksInPlace(std::span<const std::uint32_t> order, std::size_t block_length,
                          std::u16string& text) {
    return TransposeInPlace(order, block_length, text,
                            [](char16_t* block, const char16_t* plain, std::size_t i,
                               std::uint32_t cell) { block[cell] = plain[i]; });
}

bool DecryptBlocksInPlace(std::span<const std::uint32_t> order, std::size_t block_length,
                          std::u16string& text) {
    return TransposeInPlace(order, block_length, text,
                            [](char16_t* block, const char16_t* cryptogram, std::size_t i,
                               std::uint32_t cell) { block[i] = cryptogram[cell]; });
}

}  // namespace zilmarin
