// What the name typed into the save dialog asks for: a folder to open or a file path, with the
// extension a bare name gets, and why such a path cannot be taken.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ce {

struct TypedName {
    std::u16string path;  // clean and absolute; empty for a blank name
    bool isFolder;  // an existing folder, or a name ending in '/', "." or ".."
};

// typed is taken from folder unless it starts with '/'; blanks around it are dropped. A file name
// without an extension gets typeExtension, or defaultExtension (a leading dot ignored) when the
// type has none; no extension at all when defaultExtension is null.
TypedName ResolveTypedName(std::u16string_view folder, std::u16string_view typed, std::u16string_view typeExtension,
                           const char16_t* defaultExtension);

enum class PathProblem { kNone, kMissingFolder, kTooLong };

// kTooLong when path and its terminator exceed capacity or what the file system takes;
// kMissingFolder when its folder does not exist and folderMustExist.
PathProblem CheckSavePath(std::u16string_view path, bool folderMustExist, std::size_t capacity);

}  // namespace ce
