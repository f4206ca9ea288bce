#include "cli/text_input.h"

#include <sysexits.h>

#include "cli/io_files.h"
#include "cli/messages.h"
#include "common/final_line_break.h"
#include "common/utf8.h"

namespace zilmarin::cli {

Outcome Refusal(int exit_code, std::string message) {
    return {exit_code, {}, {std::move(message)}};
}

std::string Outcome::AllBytes() const {
    std::string bytes = output;
    AppendUtf8(text, bytes);
    return bytes + text_end;
}

TextInput ReadTextInput(const std::string& path, std::size_t bound_bytes, std::size_t spare_room) {
    TextInput input;
    ReadResult file = ReadInput(path, bound_bytes);
    if (file.failure) {
        input.outcome = Refusal(file.failure->exit_code, file.failure->message);
        return input;
    }
    Utf8Decoding decoded =
        DecodeUtf8(WithoutFinalLineBreak(WithoutByteOrderMark(file.bytes.View())), spare_room);
    // The bytes are no longer needed: give them back before the text is worked on.
    file.bytes.Release();
    if (decoded.bad_byte_offset) {
        input.outcome = Refusal(EX_DATAERR, messages::NotUtf8(path, *decoded.bad_byte_offset));
        return input;
    }
    input.text = std::move(decoded.text);
    return input;
}

std::u16string WithoutWhiteSpace(std::u16string text) {
    std::erase_if(text, [](char16_t unit) {
        return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n';
    });
    return text;
}

}  // namespace zilmarin::cli
