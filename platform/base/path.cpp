// Native path conversion and the path arithmetic the player needs.
#include "platform/base/path.h"

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/base/wide_string.h"

namespace ce {

// Must use the same Utf8Invalid mode as WidePath, or names that are not valid UTF-8 would not
// convert back to their own bytes.
std::string NativePath(std::u16string_view path) { return ToUtf8(path, Utf8Invalid::Escape); }

std::u16string WidePath(std::string_view nativePath) { return FromUtf8(nativePath, Utf8Invalid::Escape); }

bool HasEscapedBytes(std::u16string_view path) {
    return std::any_of(path.begin(), path.end(), [](char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; });
}

// Empty when the link cannot be read, and ModuleFolder is then empty too.
std::u16string ModulePath() {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        // readlink adds no terminator and cuts a long result without an error, so a completely
        // filled buffer may hold a cut path and is doubled for another try.
        if (static_cast<std::size_t>(length) < buffer.size())
            return WidePath({buffer.data(), static_cast<std::size_t>(length)});
        buffer.resize(buffer.size() * 2);
    }
}

// FolderOf returns a view into the temporary path, so it is copied before that temporary ends.
std::u16string ModuleFolder() { return std::u16string(FolderOf(ModulePath())); }

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name) {
    while (!name.empty() && name.front() == kPathSeparator) name.remove_prefix(1);
    while (folder.size() > 1 && folder.back() == kPathSeparator) folder.remove_suffix(1);
    // With no folder the name stays relative, even if it began with a separator: "" and "/a" give
    // "a".
    if (folder.empty()) return std::u16string(name);
    std::u16string joined(folder);
    // Only the root still ends with a separator here: "/" and "a" give "/a", "/music//" and "/a"
    // give "/music/a".
    if (joined.back() != kPathSeparator) joined += kPathSeparator;
    joined += name;
    return joined;
}

// The result is a view into path and lives no longer than its text. A path ending in a separator
// has an empty name.
std::u16string_view FileNameOf(std::u16string_view path) {
    const std::size_t separator = path.rfind(kPathSeparator);
    return separator == std::u16string_view::npos ? path : path.substr(separator + 1);
}

std::u16string_view FolderOf(std::u16string_view path) {
    const std::size_t separator = path.rfind(kPathSeparator);
    if (separator == std::u16string_view::npos) return {};
    // A name in the root keeps the root as its folder, so the result is still a path.
    return path.substr(0, separator == 0 ? 1 : separator);
}

std::u16string_view ExtensionOf(std::u16string_view path) {
    // Searching the name alone keeps a dot in a folder from counting: "/a.b/c" has no extension.
    const std::u16string_view name = FileNameOf(path);
    const std::size_t dot = name.rfind(u'.');
    return dot == std::u16string_view::npos || dot == 0 ? std::u16string_view() : name.substr(dot + 1);
}

// Leading "./" parts are dropped, but ".." and links are not resolved: "../a" in "/music" gives
// "/music/../a".
std::u16string AbsolutePath(std::u16string_view path) {
    if (!path.empty() && path.front() == kPathSeparator) return std::u16string(path);
    std::vector<char> buffer(PATH_MAX);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        // ERANGE means only that the buffer is too small; on any other error the caller gets the
        // relative path back unchanged.
        if (errno != ERANGE) return std::u16string(path);
        buffer.resize(buffer.size() * 2);
    }
    while (path.size() >= 2 && path[0] == u'.' && path[1] == kPathSeparator) path.remove_prefix(2);
    const std::u16string current = WidePath(buffer.data());
    return path.empty() || path == u"." ? current : JoinPath(current, path);
}

}  // namespace ce
