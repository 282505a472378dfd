// Path pieces the playlist reads: the extension and stem of a file name, and the record limit.
#pragma once

#include <string_view>

#include "platform/base/path.h"
#include "platform/base/wide_string.h"

// The text after the last '.' of the file name (never of a folder), empty when there is none.
// A leading dot marks a hidden name, not an extension.
inline std::u16string_view ExtensionOf(std::u16string_view path) {
    const std::u16string_view name = ce::FileNameOf(path);
    const std::size_t dot = name.rfind(u'.');
    return dot == std::u16string_view::npos || dot == 0 ? std::u16string_view() : name.substr(dot + 1);
}

// The file name without its extension and its dot.
inline std::u16string_view StemOf(std::u16string_view path) {
    const std::u16string_view name = ce::FileNameOf(path);
    const std::u16string_view extension = ExtensionOf(path);
    return extension.empty() ? name : name.substr(0, name.size() - extension.size() - 1);
}

// True when text and its terminator fit a path or title record.
inline bool FitsRecord(std::u16string_view text) { return text.size() < ce::kMaxPath; }
