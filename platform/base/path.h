// Native paths. Wide paths are UTF-16; the file system sees their UTF-8 form. A native name that
// is not valid UTF-8 keeps each such byte as a lone surrogate U+DC80..U+DCFF (Utf8Invalid::Escape),
// so every name the system gives converts back to the same bytes.
#pragma once

#include <string>
#include <string_view>

namespace ce {

inline constexpr char16_t kPathSeparator = u'/';

std::string NativePath(std::u16string_view path);
std::u16string WidePath(std::string_view nativePath);
// True when the path holds such escaped bytes: only its native form names the file.
bool HasEscapedBytes(std::u16string_view path);

// The program's own executable path and folder.
std::u16string ModulePath();
std::u16string ModuleFolder();

// Joins a folder and a name with one separator between them.
std::u16string JoinPath(std::u16string_view folder, std::u16string_view name);

// The part after the last separator, and the part before it ("" when there is none, "/" for a
// name in the root).
std::u16string_view FileNameOf(std::u16string_view path);
std::u16string_view FolderOf(std::u16string_view path);

// The part of the file name after its last '.', without the dot; "" when there is none. A name
// that starts with its only dot (".hidden") has no extension.
std::u16string_view ExtensionOf(std::u16string_view path);

// Absolute form of a path relative to the current folder; an absolute path is returned as it is.
std::u16string AbsolutePath(std::u16string_view path);

}  // namespace ce
