// The save dialog's file types, read from the caller's double-zero filter: a description and the
// patterns its files match, and the extension a typed name takes from the type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ce {

struct FileType {
    std::u16string description;
    std::vector<std::u16string> patterns;  // "*.m3u"; never empty
};

// Each description with its ';'-separated patterns, until an empty string. A pair without a
// pattern ends the list too. Null or an empty list gives one type for every file.
std::vector<FileType> ReadFileTypes(const char16_t* filter);

// A file name (not a folder) the type lists.
bool MatchesFileType(const FileType& type, std::u16string_view name);

// "m3u" for a type whose first pattern is "*.m3u"; empty when that pattern names no one extension.
std::u16string ExtensionOfType(const FileType& type);

}  // namespace ce
