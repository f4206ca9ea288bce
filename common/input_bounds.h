#pragma once

#include <cstddef>

namespace zilmarin {

// The most bytes each kind of input may have. A reader takes at most this and
// refuses a larger input in words, before it has cost more memory than it is
// worth: a device that never ends (/dev/zero) or a file written by mistake.

inline constexpr std::size_t kMebibyte = std::size_t{1} << 20;

// A text to encrypt or a cryptogram to decrypt, or a key file with its
// cryptogram: the command line writes texts of any length block by block, and
// such a text costs about three times its size while it is worked on.
inline constexpr std::size_t kTextInputBound = 256 * kMebibyte;

// A cryptogram to break: a class's message is a few kilobytes, and more than a
// thousand blocks of the largest grille tell the search nothing that fewer do.
inline constexpr std::size_t kSolveInputBound = 1 * kMebibyte;

// What the window opens into its fields, which read one block of at most 900
// characters: more would only make the fields slow.
inline constexpr std::size_t kWindowTextBound = 16 * kMebibyte;

// A teacher's file of sentences (each fits a block of at most 256 characters:
// some ten thousand of them), and a set of exercises, which holds its own
// sentences beside 60 students' exercises (about 1 KB each). A set is parsed
// whole, and a parse costs dozens of times the file's size.
inline constexpr std::size_t kSentencesFileBound = kMebibyte;
inline constexpr std::size_t kSetFileBound = 2 * kMebibyte;
// A student's answer, one block of at most 256 characters.
inline constexpr std::size_t kAnswerBound = kMebibyte;

}  // namespace zilmarin
