// One JSON object on one line, built field by field, for the machine-readable output of
// tavorin-cli. Field order is the order of the calls, so the output stays stable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Escapes UTF-8 text for a JSON string: quote, backslash and control characters.
std::string JsonEscape(std::string_view text);

class JsonLine {
public:
    JsonLine& Add(std::string_view key, std::int64_t value);
    JsonLine& Add(std::string_view key, bool value);
    // UTF-8 text.
    JsonLine& Add(std::string_view key, std::string_view text);
    JsonLine& Add(std::string_view key, const char* text) { return Add(key, std::string_view(text)); }
    JsonLine& Add(std::string_view key, int value) { return Add(key, static_cast<std::int64_t>(value)); }
    // A nested object (another JsonLine's Text()) or null.
    JsonLine& AddRaw(std::string_view key, std::string_view json);
    JsonLine& AddNull(std::string_view key) { return AddRaw(key, "null"); }

    std::string Text() const { return "{" + fields_ + "}"; }
    // Writes the line to standard output and flushes it, so a reading tool sees it at once.
    void Print() const;

private:
    void Key(std::string_view key);
    std::string fields_;
};
