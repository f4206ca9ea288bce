#pragma once

#include <cstddef>
#include <string>

#include "cli/commands.h"
#include "common/input_bounds.h"

namespace zilmarin::cli {

// The text of an input file or of standard input: UTF-8 decoded, one final line
// break dropped. On failure `outcome` holds the exit code and the message.
// More than `bound_bytes` are refused (common/input_bounds.h).
// `spare_room`: code units that the text can grow by without being moved.
struct TextInput {
    std::u16string text;
    Outcome outcome;
    bool ok() const { return outcome.exit_code == 0; }
};
TextInput ReadTextInput(const std::string& path, std::size_t bound_bytes,
                        std::size_t spare_room = 0);

// An outcome that refuses with one message.
Outcome Refusal(int exit_code, std::string message);

// A cryptogram written in groups: its spaces, tabs and line breaks dropped.
std::u16string WithoutWhiteSpace(std::u16string text);

}  // namespace zilmarin::cli
