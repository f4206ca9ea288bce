#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zilmarin {

// The one rule by which every message of every face shows a text it did not
// write itself (a file name, a key, a code, a sentence, what the solver read):
// characters that would act rather than show (C0 and C1 controls, DEL, the
// marks that override or isolate the direction of the text around them) and
// halves of a character split from their other half are written as their codes, bytes that are no UTF-8 as \xNN, and a text longer
// than kWholeQuote code units is cut to its start and its end around "…", so
// that no input can rewrite a terminal, turn a line around or make a message
// of megabytes.
//
// kWholeQuote keeps every text a sheet of the classroom quotes whole (an
// answer of N = 8 is 256 characters).
inline constexpr std::size_t kWholeQuote = 320;
inline constexpr std::size_t kExcerptStart = 240;
inline constexpr std::size_t kExcerptEnd = 40;

// As UTF-8.
std::string QuotedText(std::u16string_view text);
// Bytes meant to be UTF-8, such as a file's name or a command line's argument.
std::string QuotedBytes(std::string_view bytes);
// A whole line of a message, made of words and quotes, shown by the same rule
// but never cut: for what prints a line whose parts may not all have been
// quoted (a library's own messages, which carry what was typed).
std::string SafeLine(std::string_view line);
// As UTF-16, for the window.
std::u16string QuotedUnits(std::u16string_view text);

// Whether a code unit is one that the rule writes as its code.
bool ActsRatherThanShows(char16_t unit);

}  // namespace zilmarin
