// A small JSON reader for the LRCLIB-style answers: objects, arrays, strings (with \u escapes),
// numbers, true, false and null. Strings stay UTF-8.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct JsonValue {
    using Array = std::vector<JsonValue>;
    using Object = std::map<std::string, JsonValue, std::less<>>;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

    const Array* AsArray() const { return std::get_if<Array>(&value); }
    // The member's text; empty when it is missing or no string.
    std::string Text(std::string_view member) const;
};

// Nothing for malformed text, text after the value, or nesting deeper than 64.
std::optional<JsonValue> ParseJson(std::string_view text);
