// Directory listing filtered by a wildcard pattern, sorted by name.
#include "platform/base/find_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/last_error.h"
#include "platform/base/path.h"
#include "platform/base/wide_string.h"

namespace ce {

namespace {

// Compares single UTF-16 units. Identical units skip the case folding; others are the same when
// their lower-case forms are.
bool SameLetter(char16_t a, char16_t b) { return a == b || WideToLower(a) == WideToLower(b); }

// What may remain of the pattern once the name is used up: any '*', and a final ".*" that
// stands for "with any extension or none".
bool MatchesEmpty(std::u16string_view rest) {
    // A rest of "*.*" walks star, dot, star to its end and is accepted; ".mp3" stops at the 'm'
    // and is refused.
    std::size_t index = 0;
    while (index < rest.size() && rest[index] == u'*') ++index;
    if (index < rest.size() && rest[index] == u'.')
        ++index;
    else
        return index == rest.size();
    // A dot with no '*' after it needs a real dot: "readme." does not match "readme".
    if (index == rest.size()) return false;
    while (index < rest.size() && rest[index] == u'*') ++index;
    return index == rest.size();
}

// Keeps the directory's own bytes beside the entry as the sort key. UTF-16 order would differ:
// U+1F600 starts with the unit D83D, below U+FF01, but with the UTF-8 byte F0, above EF.
struct Found {
    std::string nativeName;
    FindEntry entry;
};

}  // namespace

bool WildcardMatch(std::u16string_view pattern, std::u16string_view name) {
    // Greedy match that backtracks to the last '*' only: linear for these patterns.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::u16string_view::npos;
    std::size_t resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            // The '*' takes nothing at first; resume marks where its share of the name ends.
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || SameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (star != std::u16string_view::npos) {
            // The last '*' takes one more unit and the rest of the pattern is tried again. With
            // "*ab" on "aab", 'b' fails at index 1, so 'a' is retried there and the match
            // succeeds.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    return MatchesEmpty(pattern.substr(p));
}

std::vector<FindEntry> FindFiles(std::u16string_view pattern) {
    // Wildcards count only in the last component; a '*' in the folder part reaches opendir as an
    // ordinary character.
    const std::size_t separator = pattern.rfind(kPathSeparator);
    const std::u16string_view namePattern =
        separator == std::u16string_view::npos ? pattern : pattern.substr(separator + 1);
    std::u16string_view folder = separator == std::u16string_view::npos ? u"." : pattern.substr(0, separator);
    if (folder.empty()) folder = u"/";

    std::vector<FindEntry> entries;
    DIR* directory = opendir(NativePath(folder).c_str());
    if (directory == nullptr) {
        SetLastError(static_cast<unsigned>(errno));
        return entries;
    }
    // The descriptor belongs to the directory stream: closedir releases it, so it must not be
    // closed separately.
    const int folderDescriptor = dirfd(directory);
    struct stat folderStatus;
    const bool haveFolderStatus = fstat(folderDescriptor, &folderStatus) == 0;

    std::vector<Found> found;
    while (const dirent* item = readdir(directory)) {
        if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0) continue;
        FindEntry entry;
        entry.name = WidePath(item->d_name);
        if (!WildcardMatch(namePattern, entry.name)) continue;
        struct stat status;
        // A broken link is still listed, as the link itself.
        if (fstatat(folderDescriptor, item->d_name, &status, 0) == 0 ||
            fstatat(folderDescriptor, item->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            entry.isFolder = S_ISDIR(status.st_mode);
            entry.isFile = S_ISREG(status.st_mode);
            entry.isMountPoint = entry.isFolder && haveFolderStatus && status.st_dev != folderStatus.st_dev;
            entry.size = entry.isFolder ? 0 : static_cast<std::uint64_t>(status.st_size);
        }
        // A name whose status cannot be read, such as one deleted since readdir, is still listed,
        // with its flags false and size 0.
        found.push_back({item->d_name, std::move(entry)});
    }
    closedir(directory);

    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.nativeName < b.nativeName; });
    entries.reserve(found.size());
    for (Found& item : found) entries.push_back(std::move(item.entry));
    return entries;
}

}  // namespace ce
