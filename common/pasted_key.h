#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/phrases.h"

namespace zilmarin {

// What a key field refused for its length holds when it is a key pasted as
// people paste one: with its final line break, across lines, in groups with
// spaces, or followed by its cryptogram (the two lines `zilmarin-cli encrypt`
// prints). Decrypt still refuses such a field, since it takes a key by its
// length; the refusal then names the cause and offers to put the parts where
// they belong. One rule for every face.
struct PastedKey {
    enum class Cause {
        kLineBreaks,           // the digits are the key once the line breaks go
        kSpaces,               // the same for spaces between the digits
        kSpacesAndLineBreaks,  // both
        kCryptogramAfterKey,   // a key's lines, then the rest of the text
    };
    Cause cause = Cause::kLineBreaks;
    std::u16string key;         // the key's digits, 4N² of them
    std::u16string cryptogram;  // what followed the key, less a final line break
};

// Nothing when the text holds no key of an accepted length in its first lines
// of digits and white space, or holds it as it is (nothing to take apart).
std::optional<PastedKey> ReadPastedKey(std::u16string_view text);

// The Decrypt refusal for such a field: the first line the window's own, the
// second the cause. `field_length` is the refused length.
PhraseLine PastedKeyRefusal(const PastedKey& pasted, std::size_t field_length);
// The words of the command that takes the parts apart.
PhraseLine PastedKeyCommand(const PastedKey& pasted);

}  // namespace zilmarin
