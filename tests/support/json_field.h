// Reading one field of the flat JSON lines the programs write.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace testsupport {

// The raw text after "key": the string between its quotes (escapes left as they are), or up to the
// next comma or brace; an array comes back with its brackets.
inline std::optional<std::string> FieldText(const std::string& line, const std::string& key) {
    const std::string marker = "\"" + key + "\":";
    const std::size_t start = line.find(marker);
    if (start == std::string::npos) return std::nullopt;
    const std::size_t valueStart = start + marker.size();
    if (line[valueStart] == '"') {
        const std::size_t end = line.find('"', valueStart + 1);
        return line.substr(valueStart + 1, end - valueStart - 1);
    }
    if (line[valueStart] == '[') {
        return line.substr(valueStart, line.find(']', valueStart) + 1 - valueStart);
    }
    return line.substr(valueStart, line.find_first_of(",}", valueStart) - valueStart);
}

// A screen rectangle as the layout lines write it.
struct FieldRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
    bool Empty() const { return right <= left || bottom <= top; }
};

// "key":[l,t,r,b] of a line.
inline std::optional<FieldRect> RectField(const std::string& line, const std::string& key) {
    const std::optional<std::string> text = FieldText(line, key);
    FieldRect rect;
    if (!text || std::sscanf(text->c_str(), "[%d,%d,%d,%d]", &rect.left, &rect.top, &rect.right, &rect.bottom) != 4) {
        return std::nullopt;
    }
    return rect;
}

}  // namespace testsupport
