// Directory search with a wildcard pattern in the last path component ("/music/*.mp3",
// "/music/*.*", "/music/*"). '*' and '?' match case-insensitively; "*.*" also matches names
// without a dot, as the handheld's search did. "." and ".." are never returned. The order is by
// name (byte order of the UTF-8 names), so every listing is deterministic.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ce {

struct FindEntry {
    std::u16string name;  // the name only, without the folder
    bool isFolder = false;  // links are followed
    bool isFile = false;  // a regular file (links followed): not a pipe, socket or device
    bool isMountPoint = false;  // a folder on another device than its parent
    std::uint64_t size = 0;
};

// An empty result when the folder does not exist or nothing matches.
std::vector<FindEntry> FindFiles(std::u16string_view pattern);

// The match itself, exposed for callers that filter names they already have.
bool WildcardMatch(std::u16string_view pattern, std::u16string_view name);

}  // namespace ce
