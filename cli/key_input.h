#pragma once

#include <optional>
#include <string>

#include "cli/io_files.h"
#include "grille/stencil.h"

namespace zilmarin::cli {

// A key from the command line or from a key file, and what followed the key in
// that file.
//
// A key file holds the key either on one line or as a grid of lines; when its
// first line with digits is a whole key, whatever follows that line is the
// cryptogram (the two-line file that the window saves); otherwise the key runs
// to the first blank line and the cryptogram follows it.
struct KeyInput {
    std::optional<Stencil> stencil;
    std::optional<std::u16string> cryptogram;
    std::optional<Failure> failure;
};

KeyInput ReadKeyArgument(const std::string& key_text);
KeyInput ReadKeyFile(const std::string& path);

// The key and the cryptogram of a key file's text; `path` names it in messages.
// The text is taken over, so that a long cryptogram is not copied.
KeyInput SplitKeyFile(std::u16string text, const std::string& path);

// The first problem of a key text as a message, or the stencil.
KeyInput ParseKeyText(std::u16string_view text);

}  // namespace zilmarin::cli
