#include "grille/blocks.h"

#include <algorithm>

#include "grille/marks.h"

namespace zilmarin {

std::u16string MarkSpaces(std::u16string_view text) {
    std::u16string marked(text);
    std::replace(marked.begin(), marked.end(), u' ', kSpaceMark);
    return marked;
}

void FillToLength(std::u16string& text, std::size_t length, RandomSource& random) {
    const int alphabet_size = static_cast<int>(kFillerAlphabet.size());
    while (text.size() < length) {
        text += kFillerAlphabet[static_cast<std::size_t>(random.Uniform(alphabet_size))];
    }
}

std::u16string PrepareText(std::u16string_view text, int size, RandomSource& random) {
    const std::size_t block = BlockLength(size);
    const std::size_t blocks = std::max<std::size_t>(1, (text.size() + block - 1) / block);
    std::u16string prepared = MarkSpaces(text);
    FillToLength(prepared, blocks * block, random);
    return prepared;
}

std::u16string EncryptBlocks(const Stencil& stencil, std::u16string_view prepared) {
    const std::vector<std::uint32_t> order = BlockOrder(stencil);
    const std::size_t block = stencil.CellCount();
    if (order.size() != block) {
        return {};  // no turning grille: its positions would overwrite cells
    }
    std::u16string cryptogram(prepared.size(), u'\0');
    for (std::size_t start = 0; start + block <= prepared.size(); start += block) {
        const char16_t* in = prepared.data() + start;
        char16_t* out = cryptogram.data() + start;
        for (std::size_t i = 0; i < order.size(); ++i) {
            out[order[i]] = in[i];
        }
    }
    return cryptogram;
}

std::u16string DecryptBlocks(const Stencil& stencil, std::u16string_view cryptogram) {
    const std::vector<std::uint32_t> order = BlockOrder(stencil);
    const std::size_t block = stencil.CellCount();
    const std::size_t blocks = block == 0 ? 0 : cryptogram.size() / block;
    std::u16string text(blocks * order.size(), u'\0');
    char16_t* out = text.data();
    for (std::size_t start = 0; start + block <= cryptogram.size(); start += block) {
        const char16_t* in = cryptogram.data() + start;
        for (const std::uint32_t cell : order) {
            *out++ = in[cell];
        }
    }
    return text;
}

}  // namespace zilmarin
