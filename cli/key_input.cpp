#include "cli/key_input.h"

#include <sysexits.h>

#include "cli/messages.h"
#include "common/input_bounds.h"
#include "common/key_file.h"
#include "common/utf8.h"
#include "grille/key_forms.h"

namespace zilmarin::cli {

namespace {
KeyInput Failed(Failure failure) {
    KeyInput input;
    input.failure = std::move(failure);
    return input;
}

KeyInput Read(std::optional<Stencil> grille, std::optional<std::u16string> cryptogram,
              std::optional<TurnDirection> turn) {
    KeyInput input;
    input.turn = turn;
    input.stencil = EvenStencilOf(*grille);
    input.grille = std::move(grille);
    input.cryptogram = std::move(cryptogram);
    return input;
}

KeyInput Refused(const KeyFormProblem& problem) {
    const int code = problem.fault == KeyFormProblem::Fault::kSideDiffers ? EX_USAGE : EX_DATAERR;
    return Failed(Failure{code, messages::KeyRefused(problem)});
}
}  // namespace

KeyInput ParseKeyText(std::u16string_view text, int side) {
    KeyFormReading reading = ReadKeyForms(text, side);
    if (!reading.stencil) {
        return Refused(reading.problem);
    }
    return Read(std::move(reading.stencil), std::nullopt, reading.turn);
}

KeyInput ReadKeyArgument(const std::string& key_text, int side) {
    const Utf8Decoding decoded = DecodeUtf8(key_text);
    if (decoded.bad_byte_offset) {
        return Failed(Failure{EX_DATAERR, messages::NotUtf8("--key", *decoded.bad_byte_offset)});
    }
    return ParseKeyText(decoded.text, side);
}

KeyInput ReadKeyFile(const std::string& path, int side) {
    // A key file may hold the cryptogram too.
    ReadResult file = ReadInput(path, kTextInputBound);
    if (file.failure) {
        return Failed(*file.failure);
    }
    Utf8Decoding decoded = DecodeUtf8(WithoutByteOrderMark(file.bytes.View()));
    file.bytes.Release();
    if (decoded.bad_byte_offset) {
        return Failed(Failure{EX_DATAERR, messages::NotUtf8(path, *decoded.bad_byte_offset)});
    }
    return SplitKeyFile(std::move(decoded.text), path, side);
}

KeyInput SplitKeyFile(std::u16string text, const std::string& path, int side) {
    KeyFileReading reading = ReadKeyFileText(std::move(text), side);
    if (reading.no_key) {
        return Failed(Failure{EX_DATAERR, messages::KeyFileWithoutKey(path)});
    }
    if (!reading.grille) {
        return Refused(reading.form_problem);
    }
    KeyInput input = Read(std::move(reading.grille), std::move(reading.cryptogram), reading.turn);
    input.rule = reading.rule;
    return input;
}

std::optional<Failure> TurnDiffers(const KeyInput& key, TurnDirection asked) {
    if (!key.turn || *key.turn == asked) {
        return std::nullopt;
    }
    return Failure{EX_USAGE, messages::KeyTurnDiffers(*key.turn)};
}

}  // namespace zilmarin::cli
