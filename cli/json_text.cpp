#include "cli/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/utf8.h"

namespace zilmarin::cli {

namespace {
std::string Escape(char16_t unit) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(unit));
    return escaped;
}
}  // namespace

std::string JsonString(std::u16string_view text) {
    std::string literal = "\"";
    std::size_t start = 0;
    const auto flush = [&](std::size_t end) {
        literal += EncodeUtf8(text.substr(start, end - start));
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        const bool low = unit >= 0xDC00 && unit < 0xE000;
        if (high && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] < 0xE000) {
            ++at;
            continue;
        }
        std::string escape;
        if (unit == u'"') {
            escape = "\\\"";
        } else if (unit == u'\\') {
            escape = "\\\\";
        } else if (unit == u'\n') {
            escape = "\\n";
        } else if (unit == u'\r') {
            escape = "\\r";
        } else if (unit == u'\t') {
            escape = "\\t";
        } else if (unit < 0x20 || high || low) {
            escape = Escape(unit);
        } else {
            continue;
        }
        flush(at);
        literal += escape;
        start = at + 1;
    }
    flush(text.size());
    return literal + "\"";
}

void JsonObject::Name(std::string_view name) {
    body_ += body_.empty() ? "{" : ",";
    body_ += '"';
    body_ += name;
    body_ += "\":";
}

JsonObject& JsonObject::Number(std::string_view name, long long value) {
    Name(name);
    body_ += std::to_string(value);
    return *this;
}

JsonObject& JsonObject::Decimal(std::string_view name, double value) {
    Name(name);
    if (!std::isfinite(value)) {
        body_ += "null";
        return *this;
    }
    // to_chars ignores the locale: a decimal point always, as JSON wants.
    char digits[32];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6).ptr;
    body_.append(digits, end);
    return *this;
}

JsonObject& JsonObject::Boolean(std::string_view name, bool value) {
    Name(name);
    body_ += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::Text(std::string_view name, std::u16string_view value) {
    Name(name);
    body_ += JsonString(value);
    return *this;
}

JsonObject& JsonObject::Texts(std::string_view name, const std::vector<std::u16string>& values) {
    Name(name);
    body_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        body_ += i == 0 ? "" : ",";
        body_ += JsonString(values[i]);
    }
    body_ += ']';
    return *this;
}

JsonObject& JsonObject::Objects(std::string_view name, const std::vector<JsonObject>& values) {
    Name(name);
    body_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        body_ += i == 0 ? "" : ",";
        body_ += values[i].Closed();
    }
    body_ += ']';
    return *this;
}

JsonObject& JsonObject::Numbers(std::string_view name, const std::vector<long long>& values) {
    Name(name);
    body_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0) {
            body_ += ',';
        }
        body_ += std::to_string(values[i]);
    }
    body_ += ']';
    return *this;
}

JsonObject& JsonObject::Object(std::string_view name, const std::optional<JsonObject>& value) {
    Name(name);
    body_ += value ? value->Closed() : "null";
    return *this;
}

std::string JsonObject::Closed() const {
    return (body_.empty() ? std::string("{") : body_) + "}";
}

std::string JsonObject::Finish() const {
    return Closed() + "\n";
}

}  // namespace zilmarin::cli
