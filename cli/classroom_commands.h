#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/commands.h"

namespace zilmarin::cli {

struct WorksheetOptions {
    std::string kind = "decrypt";  // decrypt, encrypt or break
    int size = 4;
    int count = 30;
    std::string sentences;  // a teacher's file; empty: the built-in sentences
    std::string language = "ru";
    std::optional<std::uint32_t> seed;  // nothing: from the clock
    bool json = false;                  // the set's file
};

struct CheckOptions {
    std::string code;
    std::optional<std::string> answer;  // nothing: standard input
    std::string set;                    // the set's file, for a teacher's sentences
};

// A set of exercises for a class: every student's code, key, what the sheet
// shows and the answer, as text or as the set's file.
Outcome Worksheet(const WorksheetOptions& options);

// Whether an answer to the exercise of a code is right: exit code 0 when it
// is, 1 when it is not, with what its mistakes are.
Outcome Check(const CheckOptions& options);

}  // namespace zilmarin::cli
