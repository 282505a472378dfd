// Path pieces the playlist reads: the stem of a file name and the record limit.
#pragma once

#include <algorithm>
#include <string_view>

#include "platform/base/path.h"
#include "platform/base/wide_string.h"

// The file name without its extension and its dot.
inline std::u16string_view StemOf(std::u16string_view path) {
    const std::u16string_view name = ce::FileNameOf(path);
    const std::u16string_view extension = ce::ExtensionOf(path);
    return extension.empty() ? name : name.substr(0, name.size() - extension.size() - 1);
}

// True when text and its terminator fit a path or title record.
inline bool FitsRecord(std::u16string_view text) { return text.size() < ce::kMaxPath; }

// The text a title record would hold: up to its first zero, cut to kMaxPath - 1 characters.
inline std::u16string_view RecordText(std::u16string_view text) {
    return text.substr(0, std::min(text.find(u'\0'), ce::kMaxPath - 1));
}
