// The text helpers the save dialog's filter reading and path arithmetic share.
#pragma once

#include <string_view>
#include <vector>

namespace ce {

inline std::u16string_view TrimBlanks(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// The parts between separators, empty ones included ("a;;b" gives "a", "", "b").
inline std::vector<std::u16string_view> SplitText(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string_view> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::u16string_view::npos; end = text.find(separator, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace ce
