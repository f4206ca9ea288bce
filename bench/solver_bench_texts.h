#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "grille/random_source.h"

// The texts solver_bench encrypts: held-out prose, messages cut from it, and
// the everyday sentences of a class.
namespace zilmarin::bench {

// Held-out prose, and where its sentences start.
struct Prose {
    std::u16string text;
    std::vector<std::size_t> sentence_starts;
};

// The held-out prose as the program prepares a text: lines joined by spaces,
// every space written as "_"; or, letters only, its letters in capitals.
Prose ReadProse(const std::string& path, bool letters_only);

// A message begins as a sentence does: the first sentence that starts at or
// after `from` and leaves room for a whole block (wrapping round to the start).
// Each text is looked for after the end of the one before, so none overlap.
std::size_t SentenceStart(const Prose& prose, std::size_t from, std::size_t block);

// A message of about `share` of the block from `start`, cut after its last whole
// word, and filled up to the block: with the program's own fill, or with letters
// drawn from the message's own letters.
std::u16string ShortMessage(const std::u16string& prose, std::size_t start, std::size_t block,
                            double share, bool own_letters_fill, RandomSource& random,
                            std::size_t* message_length);

// The sentences of the file, one to a line and spaces written "_", that fill a
// sixth to a half of the block: what a class would write on a board this size.
std::vector<std::u16string> ClassSentences(const std::string& path, std::size_t block);
// Every sentence of the file of 15 to 60 characters that fits the block.
std::vector<std::u16string> HeldOutSentences(const std::string& path, std::size_t block);

// The first word of six letters or more, as a person who knows the message
// might remember it.
std::u16string FirstLongWord(std::u16string_view text);

}  // namespace zilmarin::bench
