// Listing folders and files for the chooser, bounded against link loops, long paths and the size
// of the whole file system.
#include "prefs/chooser/chooser_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <utility>

#include "platform/base/find_files.h"
#include "platform/base/path.h"
#include "platform/base/wide_format.h"
#include "platform/base/wide_string.h"

namespace chooser {

namespace {

using FolderIdentity = std::pair<dev_t, ino_t>;

// Fills identity with the device and inode stat reports; both are needed because inode numbers
// repeat across file systems. stat follows links, so a link gets its target's identity. On failure
// identity keeps its old value, so callers must test the result first.
bool IdentityOf(std::u16string_view path, FolderIdentity& identity) {
    struct stat status;
    if (stat(ce::NativePath(path).c_str(), &status) != 0) return false;
    identity = {status.st_dev, status.st_ino};
    return true;
}

// The folder and every folder above it, as the system sees them (links followed).
std::set<FolderIdentity> ChainOf(std::u16string_view folder) {
    std::set<FolderIdentity> chain;
    FolderIdentity identity;
    if (IdentityOf(u"/", identity)) chain.insert(identity);
    // The search starts at index 1 so the leading separator does not yield an empty prefix. For
    // "/a/b/c" the loop adds "/a" and "/a/b"; the root was added before it and the full path is
    // added after it. A prefix stat cannot resolve is left out.
    for (std::size_t end = folder.find(ce::kPathSeparator, 1); end != std::u16string_view::npos;
         end = folder.find(ce::kPathSeparator, end + 1)) {
        if (IdentityOf(folder.substr(0, end), identity)) chain.insert(identity);
    }
    if (IdentityOf(folder, identity)) chain.insert(identity);
    return chain;
}

// R_OK lets the names be listed and X_OK lets the entries be reached; a folder with just one of
// the two counts as unreadable.
bool Readable(std::u16string_view folder) { return access(ce::NativePath(folder).c_str(), R_OK | X_OK) == 0; }

bool Hidden(std::u16string_view name) { return name.starts_with(u'.'); }

// Names equal but for case fall back to an exact comparison, so "Song" and "song" get a fixed
// order instead of counting as equivalent in the sort.
bool ByName(std::u16string_view a, std::u16string_view b) {
    const int order = ce::WideCompareNoCase(a, b);
    return order != 0 ? order < 0 : a < b;
}

// The shown subfolders' names, in name order.
std::vector<ce::FindEntry> ShownFolders(std::u16string_view folder) {
    std::vector<ce::FindEntry> folders;
    for (ce::FindEntry& entry : ce::FindFiles(ce::JoinPath(folder, u"*"))) {
        if (entry.isFolder && !Hidden(entry.name) && PathFits(ce::JoinPath(folder, entry.name))) {
            folders.push_back(std::move(entry));
        }
    }
    std::sort(folders.begin(), folders.end(),
              [](const ce::FindEntry& a, const ce::FindEntry& b) { return ByName(a.name, b.name); });
    return folders;
}

// Holds the state of one search: the folders already entered and the files found so far. Both grow
// across the recursive Folder calls, so an instance serves one start folder, and Take empties it
// at the end.
class FileSearch {
public:
    explicit FileSearch(std::span<const std::u16string> extensions) : extensions_(extensions) {}

    void Folder(std::u16string_view folder, bool subfolders) {
        FolderIdentity identity;
        // The identity is recorded before anything below is read, so a link leading back up ends
        // here instead of recursing forever. A folder that cannot be resolved ends its branch the
        // same way.
        if (!IdentityOf(folder, identity) || !visited_.insert(identity).second) return;
        // The current folder is already counted, so the 2000th is still read and the 2001st is
        // not. Folders still waiting in the callers' loops also return here, without their files
        // being listed.
        if (visited_.size() > kMaxSearchedFolders) return;
        Files(folder);
        // The folder's own files are in the list by now, so a search started at '/' still shows
        // the files lying directly in it.
        if (!subfolders || folder == u"/") return;
        for (const ce::FindEntry& entry : ShownFolders(folder)) Folder(ce::JoinPath(folder, entry.name), true);
    }

    std::vector<FoundFile> Take() { return std::move(found_); }

private:
    void Files(std::u16string_view folder) {
        // Lives for one folder, so equal names in different folders are both kept. With the
        // extensions "mp3" and "*", a.mp3 is added in the first pass and skipped in the second.
        std::set<std::u16string> listed;
        for (const std::u16string& extension : extensions_) {
            std::vector<ce::FindEntry> matches = ce::FindFiles(ce::JoinPath(folder, u"*." + extension));
            std::sort(matches.begin(), matches.end(),
                      [](const ce::FindEntry& a, const ce::FindEntry& b) { return ByName(a.name, b.name); });
            for (ce::FindEntry& entry : matches) {
                std::u16string path = ce::JoinPath(folder, entry.name);
                // The insertion stands last in the condition, so just names that passed the other
                // tests are recorded as listed.
                if (!entry.isFile || Hidden(entry.name) || !PathFits(path) || !listed.insert(entry.name).second)
                    continue;
                // path was built from the name above, and listed holds its own copy, so the name
                // can be moved out here.
                found_.push_back(FoundFile{std::move(path), std::move(entry.name), entry.size});
            }
        }
    }

    std::span<const std::u16string> extensions_;
    std::set<FolderIdentity> visited_;
    std::vector<FoundFile> found_;
};

}  // namespace

// Counts UTF-16 units and uses a strict comparison: with a limit of 260, a path of 259 units fits
// and one of 260 does not.
bool PathFits(std::u16string_view path) { return path.size() < ce::kMaxPath; }

std::vector<Subfolder> ListSubfolders(std::u16string_view folder) {
    std::vector<Subfolder> subfolders;
    if (!Readable(folder)) return subfolders;
    const std::set<FolderIdentity> chain = ChainOf(folder);
    for (ce::FindEntry& entry : ShownFolders(folder)) {
        const std::u16string path = ce::JoinPath(folder, entry.name);
        FolderIdentity identity;
        // A dangling link or a folder removed since the listing fails to resolve and is dropped.
        // Two links to the same folder elsewhere both stay, since the chain holds just folder and
        // its ancestors.
        if (!IdentityOf(path, identity) || chain.contains(identity)) continue;
        Subfolder subfolder{std::move(entry.name), false, Readable(path), entry.isMountPoint};
        // The readable test comes first, so an unreadable folder is not listed and reports no
        // children.
        subfolder.hasChildren = subfolder.readable && !ShownFolders(path).empty();
        subfolders.push_back(std::move(subfolder));
    }
    return subfolders;
}

std::vector<FoundFile> ListFiles(std::u16string_view folder, std::span<const std::u16string> extensions,
                                 bool subfolders) {
    FileSearch search(extensions);
    if (Readable(folder)) search.Folder(folder, subfolders);
    return search.Take();
}

std::u16string SizeText(std::uint64_t bytes) {
    constexpr std::uint64_t kKilo = 1024;
    constexpr std::uint64_t kMega = 1048576;
    // The limits are inclusive at the lower unit: 1024 gives "1024B", 1025 gives "1.0KB", 1048576
    // gives "1024.0KB" and 1048577 gives "1.0MB".
    if (bytes <= kKilo) return ce::WideFormat(u"%lluB", static_cast<unsigned long long>(bytes));
    if (bytes > kMega) return ce::WideFormat(u"%.1fMB", static_cast<double>(bytes) / kMega);
    return ce::WideFormat(u"%.1fKB", static_cast<double>(bytes) / kKilo);
}

}  // namespace chooser
