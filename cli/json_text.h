#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zilmarin::cli {

// One flat JSON object, written as the fields are added.
//
// Texts are UTF-16 and may hold a lone surrogate half (see utf8_text.h); JSON
// writes that as a \u escape, which a JSON library would refuse on output, so
// the few objects of this tool are written here.
class JsonObject {
public:
    JsonObject& Number(std::string_view name, long long value);
    JsonObject& Decimal(std::string_view name, double value);
    JsonObject& Boolean(std::string_view name, bool value);
    JsonObject& Text(std::string_view name, std::u16string_view value);
    JsonObject& Texts(std::string_view name, const std::vector<std::u16string>& values);
    // An array of objects, each written as it stands.
    JsonObject& Objects(std::string_view name, const std::vector<JsonObject>& values);
    JsonObject& Numbers(std::string_view name, const std::vector<long long>& values);
    // An object, or null when there is none.
    JsonObject& Object(std::string_view name, const std::optional<JsonObject>& value);
    // The object, ended by a line break.
    std::string Finish() const;

private:
    std::string Closed() const;
    void Name(std::string_view name);
    std::string body_;
};

// A JSON string literal of a UTF-16 text, quotes included.
std::string JsonString(std::u16string_view text);

}  // namespace zilmarin::cli
