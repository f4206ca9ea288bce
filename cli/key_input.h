#pragma once

#include <optional>
#include <string>

#include "cli/io_files.h"
#include "grille/convention.h"
#include "grille/stencil.h"

namespace zilmarin::cli {

// A key from the command line or from a key file, and what followed the key in
// that file.
//
// A key is written in any form that ReadKeyForms reads. A key file holds the
// key either on one line or as a grid of lines; when its first line is a whole
// key, whatever follows that line is the cryptogram (the two-line file that the
// window saves); otherwise the key runs to the first blank line and the
// cryptogram follows it. `side` 0 takes the side from the key; another is the
// side that a list of holes is laid on.
struct KeyInput {
    std::optional<Stencil> grille;
    std::optional<Stencil> stencil;  // the same, when its side is even
    std::optional<std::u16string> cryptogram;
    std::optional<Failure> failure;
    // The way the stencil turns, where the key's form tells it (turns).
    std::optional<TurnDirection> turn;
    // The rule a key file says it was saved under.
    std::optional<GrilleRule> rule;
};

// A refusal when the key's form tells another turn than the one asked for.
std::optional<Failure> TurnDiffers(const KeyInput& key, TurnDirection asked);

KeyInput ReadKeyArgument(const std::string& key_text, int side = 0);
KeyInput ReadKeyFile(const std::string& path, int side = 0);

// The key and the cryptogram of a key file's text; `path` names it in messages.
// The text is taken over, so that a long cryptogram is not copied.
KeyInput SplitKeyFile(std::u16string text, const std::string& path, int side = 0);

// The first problem of a key text as a message, or the stencil.
KeyInput ParseKeyText(std::u16string_view text, int side = 0);

}  // namespace zilmarin::cli
