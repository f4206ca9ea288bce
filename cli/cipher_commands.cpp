// encrypt and decrypt: whole texts through one stencil, block after block.
#include <sysexits.h>

#include <algorithm>

#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/key_input.h"
#include "cli/messages.h"
#include "cli/text_input.h"
#include "common/utf8.h"
#include "grille/blocks.h"
#include "grille/convention.h"
#include "grille/key_format.h"
#include "grille/key_size.h"
#include "grille/letters.h"

namespace zilmarin::cli {

namespace {
KeyInput ReadKey(const std::string& key, const std::string& key_file, int side) {
    return key_file.empty() ? ReadKeyArgument(key, side) : ReadKeyFile(key_file, side);
}

GrilleConvention ConventionOf(const ConventionOptions& options, int side) {
    return {side, options.turn, options.backwards, options.centre};
}

// The convention's fields in a JSON object, for results of other conventions.
void AddConvention(JsonObject& object, const GrilleConvention& convention) {
    object.Number("side", convention.side)
        .Text("turn", convention.turn == TurnDirection::kClockwise ? u"cw" : u"ccw")
        .Boolean("backwards", convention.backwards);
    if (HasCentre(convention.side)) {
        object.Text("centre", convention.centre == CentreCell::kEmpty ? u"empty" : u"letter");
    }
}

// Five characters, a space, five more: the way cryptograms were sent.
std::u16string InGroupsOfFive(std::u16string_view text) {
    std::u16string grouped;
    grouped.reserve(text.size() + text.size() / 5);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool low_half = text[i] >= 0xDC00 && text[i] < 0xE000 && i > 0 &&
                              text[i - 1] >= 0xD800 && text[i - 1] < 0xDC00;
        if (!low_half) {
            if (characters != 0 && characters % 5 == 0) {
                grouped += u' ';
            }
            ++characters;
        }
        grouped += text[i];
    }
    return grouped;
}

// The smallest N whose one block holds the text; the largest when none does.
int SizeForText(std::size_t length) {
    for (int size = kMinGrilleSize; size < kMaxGrilleSize; ++size) {
        if (BlockLength(size) >= length) {
            return size;
        }
    }
    return kMaxGrilleSize;
}

// The line break after a text that a reader drops whole: CR LF after a text
// that ends in CR, so that the CR is not taken for part of the break.
std::string LineEnd(std::u16string_view text) {
    return text.ends_with(u'\r') ? "\r\n" : "\n";
}
// The stencil of --key or --key-file, or why it cannot encrypt.
struct GivenStencil {
    std::optional<Stencil> stencil;
    std::optional<Outcome> refusal;
};

GivenStencil ReadGivenStencil(const EncryptOptions& options) {
    KeyInput key = ReadKey(options.key, options.key_file, options.convention.side);
    if (!key.failure) {
        key.failure = TurnDiffers(key, options.convention.turn);
    }
    if (key.failure) {
        return {std::nullopt, Refusal(key.failure->exit_code, key.failure->message)};
    }
    if (const auto fault = FindOrbitFault(*key.grille)) {
        return {std::nullopt, Refusal(EX_DATAERR, messages::NotTurningGrille(*fault))};
    }
    if (options.size != 0 && 2 * options.size != key.grille->side) {
        return {std::nullopt, Refusal(EX_USAGE, messages::SizeDiffersFromKey(
                                                    options.size, key.grille->side / 2))};
    }
    return {std::move(key.grille), std::nullopt};
}
}  // namespace

Outcome Encrypt(const EncryptOptions& options) {
    // Room for the fill of the last block, so that the text is never moved.
    TextInput input = ReadTextInput(options.input, kTextInputBound, BlockLength(kMaxGrilleSize));
    if (!input.ok()) {
        return input.outcome;
    }
    if (input.text.empty()) {
        return Refusal(EX_DATAERR, messages::EmptyText());
    }
    if (options.letters_only) {
        input.text = LettersOnly(input.text);
        if (input.text.empty()) {
            return Refusal(EX_DATAERR, messages::NoLetters());
        }
    }
    const int asked_side = options.convention.side;
    if (options.size != 0 && asked_side != 0 && asked_side != 2 * options.size) {
        return Refusal(EX_USAGE, messages::SizeAndSideDiffer(options.size, asked_side));
    }
    std::optional<Stencil> given;
    if (!options.key.empty() || !options.key_file.empty()) {
        GivenStencil key = ReadGivenStencil(options);
        if (key.refusal) {
            return std::move(*key.refusal);
        }
        given = std::move(key.stencil);
    }
    const int side = given               ? given->side
                     : asked_side != 0   ? asked_side
                     : options.size != 0 ? 2 * options.size
                                         : 2 * SizeForText(input.text.size());
    const GrilleConvention convention = ConventionOf(options.convention, side);
    const std::size_t block = BlockLength(convention);
    const auto random = MakeRandomSource(options.seed.value_or(ClockSeed()));
    // A new stencil is drawn before the fill, as in the window.
    const Stencil stencil = given ? *given : RandomStencilOfSide(side, *random);
    std::u16string cryptogram;
    if (options.letters_only) {
        cryptogram = std::move(input.text);
        const std::size_t message_length = cryptogram.size();
        FillFromOwnLetters(cryptogram, FilledLength(message_length, convention), *random);
        PlaceFill(cryptogram, message_length, convention);
    } else {
        cryptogram = PrepareText(std::move(input.text), convention, *random);
    }
    EncryptInPlace(stencil, convention, cryptogram);
    const std::size_t blocks = cryptogram.size() / block;
    if (options.groups) {
        cryptogram = InGroupsOfFive(cryptogram);
    }
    const std::u16string key = KeyFormText(stencil, KeyLayout::kDigits);
    if (options.json) {
        Outcome outcome;
        JsonObject object;
        if (options.convention.IsWindowsFor(side)) {
            object.Number("size", side / 2);
        } else {
            AddConvention(object, convention);
        }
        outcome.output = object.Number("blocks", static_cast<long long>(blocks))
                             .Text("key", key)
                             .Text("cryptogram", cryptogram)
                             .Finish();
        return outcome;
    }
    // The key's line, then the cryptogram's, written in pieces.
    Outcome outcome;
    outcome.output = EncodeUtf8(key) + LineEnd(key);
    outcome.text_end = LineEnd(cryptogram);
    outcome.text = std::move(cryptogram);
    return outcome;
}

Outcome Decrypt(const DecryptOptions& given) {
    KeyInput key = ReadKey(given.key, given.key_file, given.convention.side);
    DecryptOptions options = given;
    // A key file that says its rule is read under it, unless another is asked.
    if (const ConventionOptions asked = options.convention;
        key.rule && asked.turn == TurnDirection::kClockwise && !asked.backwards &&
        asked.centre == CentreCell::kEmpty) {
        options.convention.turn = key.rule->turn;
        options.convention.backwards = key.rule->backwards;
        options.convention.centre = key.rule->centre;
    }
    if (!key.failure) {
        key.failure = TurnDiffers(key, options.convention.turn);
    }
    if (key.failure) {
        return Refusal(key.failure->exit_code, key.failure->message);
    }
    const Stencil& stencil = *key.grille;
    if (options.convention.side != 0 && options.convention.side != stencil.side) {
        return Refusal(EX_USAGE,
                       messages::SideDiffersFromKey(options.convention.side, stencil.side));
    }
    std::u16string cryptogram;
    Outcome outcome;
    if (options.input.empty() && key.cryptogram) {
        cryptogram = std::move(*key.cryptogram);
    } else {
        TextInput input = ReadTextInput(options.input, kTextInputBound);
        if (!input.ok()) {
            return input.outcome;
        }
        cryptogram = std::move(input.text);
    }
    if (options.groups) {
        cryptogram = WithoutWhiteSpace(std::move(cryptogram));
    }
    const GrilleConvention convention = ConventionOf(options.convention, stencil.side);
    const bool windows = options.convention.IsWindowsFor(stencil.side);
    const std::size_t block = BlockLength(convention);
    if (cryptogram.empty()) {
        return Refusal(EX_DATAERR, messages::EmptyCryptogram());
    }
    if (cryptogram.size() % block != 0) {
        return Refusal(EX_DATAERR, windows ? messages::CryptogramNotWholeBlocks(cryptogram.size(),
                                                                                stencil.side / 2)
                                           : messages::CryptogramNotWholeBlocksOfSide(
                                                 cryptogram.size(), block, stencil.side));
    }
    if (const auto fault = FindOrbitFault(stencil)) {
        outcome.messages.push_back(messages::DecryptingNonGrille(*fault));
    }
    const std::size_t blocks = cryptogram.size() / block;
    std::u16string text = std::move(cryptogram);
    if (!DecryptInPlace(stencil, convention, text)) {
        text = DecryptBlocks(stencil, convention, text);  // four characters for each hole
    }
    if (options.spaces) {
        // Without a branch on each unit (see MarkSpaces).
        for (char16_t& unit : text) {
            unit = unit == u'_' ? u' ' : unit;
        }
    }
    if (options.json) {
        JsonObject object;
        if (windows) {
            object.Number("size", stencil.side / 2);
        } else {
            AddConvention(object, convention);
        }
        outcome.output = object.Number("blocks", static_cast<long long>(blocks))
                             .Text("key", KeyFormText(stencil, KeyLayout::kDigits))
                             .Text("text", text)
                             .Finish();
        return outcome;
    }
    outcome.text_end = LineEnd(text);
    outcome.text = std::move(text);
    return outcome;
}

}  // namespace zilmarin::cli
