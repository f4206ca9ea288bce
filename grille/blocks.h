#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "grille/convention.h"
#include "grille/random_source.h"
#include "grille/stencil.h"

namespace zilmarin {

// Code units in one block of the window's grille of size N: 4N².
constexpr std::size_t BlockLength(int size) {
    return BlockLength(GrilleConvention{2 * size});
}

// The text with every space written as "_".
std::u16string MarkSpaces(std::u16string text);

// Appends characters drawn from the filler alphabet until the text has `length`
// code units; a text that long already is left as it is.
// `alphabet` is the filler alphabet unless another is given.
void FillToLength(std::u16string& text, std::size_t length, RandomSource& random,
                  std::u16string_view alphabet = {});

// A text ready for writing through the window's grille of size N: spaces
// marked, then filled up to a whole number of blocks (one block at least), as
// PrepareText under the window's rule.
std::u16string PrepareText(std::u16string text, int size, RandomSource& random);

// Writes a prepared text block after block through the same turning grille,
// under the window's rule on the stencil's side. `prepared` holds a whole
// number of blocks and the stencil is a turning grille.
std::u16string EncryptBlocks(const Stencil& stencil, std::u16string_view prepared);

// Reads a cryptogram of a whole number of blocks back through a stencil, block
// after block; a stencil that is no turning grille reads four characters for each
// of its holes from every block, as a decryption on the board does.
std::u16string DecryptBlocks(const Stencil& stencil, std::u16string_view cryptogram);

// The same with the stencil's BlockOrder made once beforehand, for many texts:
// each block is then one pass over `order`.
std::u16string EncryptBlocks(std::span<const std::uint32_t> order, std::size_t block_length,
                             std::u16string_view prepared);
std::u16string DecryptBlocks(std::span<const std::uint32_t> order, std::size_t block_length,
                             std::u16string_view cryptogram);

// The same in the text's own storage, with one block of scratch, for long texts.
// Only a turning grille's order (a permutation of the block) can work in place:
// for any other these return false and leave the text as it is, as they do for a
// text that is no whole number of blocks.
bool EncryptBlocksInPlace(std::span<const std::uint32_t> order, std::size_t block_length,
                          std::u16string& text);
bool DecryptBlocksInPlace(std::span<const std::uint32_t> order, std::size_t block_length,
                          std::u16string& text);

}  // namespace zilmarin
