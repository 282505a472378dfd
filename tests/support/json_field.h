// Reading one field of the flat JSON lines the programs write.
#pragma once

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

}  // namespace testsupport
