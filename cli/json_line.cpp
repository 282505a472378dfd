// JSON string escaping and line output for tavorin-cli.
#include "cli/json_line.h"

#include <cstdio>

// Builds a JSON object as text. fields_ holds the fields without their braces; each adding method
// first calls Key for the comma and name, then appends its value, and returns the object so calls
// can be chained. Keys and text values pass through JsonEscape, numbers and raw JSON do not.
std::string JsonEscape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size() + 2);
    for (const char character : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would compare as negative, below 0x20,
        // and be escaped; the unsigned value lets it be copied as it is.
        const auto byte = static_cast<unsigned char>(character);
        switch (character) {
            case '"':
                escaped += "\\\"";
                break;
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\b':
                escaped += "\\b";
                break;
            case '\f':
                escaped += "\\f";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", byte);
                    escaped += code;
                } else {
                    escaped += character;
                }
        }
    }
    return escaped;
}

// Empty fields_ marks the first field, which gets no comma: "a" then "b" gives "a":1,"b":2.
// Repeated keys are not detected.
void JsonLine::Key(std::string_view key) {
    if (!fields_.empty()) fields_ += ',';
    fields_ += '"';
    fields_ += JsonEscape(key);
    fields_ += "\":";
}

JsonLine& JsonLine::Add(std::string_view key, std::int64_t value) {
    Key(key);
    fields_ += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, bool value) {
    Key(key);
    fields_ += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, std::string_view text) {
    Key(key);
    fields_ += '"';
    fields_ += JsonEscape(text);
    fields_ += '"';
    return *this;
}

// The value goes in unescaped and unchecked, so the caller must pass complete, valid JSON.
JsonLine& JsonLine::AddRaw(std::string_view key, std::string_view json) {
    Key(key);
    fields_ += json;
    return *this;
}

void JsonLine::Print() const {
    const std::string line = Text() + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}
