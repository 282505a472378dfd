// Listing a folder for the save dialog and the path arithmetic it walks folders with.
#include "platform/dialogs/file_dialog_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/base/file.h"
#include "platform/base/find_files.h"
#include "platform/base/path.h"
#include "platform/base/user_folders.h"
#include "platform/base/wide_string.h"
#include "platform/dialogs/file_dialog_text.h"

namespace ce {

namespace {

bool ByName(const FolderEntry& a, const FolderEntry& b) {
    const int order = WideCompareNoCase(a.name, b.name);
    return order != 0 ? order < 0 : a.name < b.name;
}

// Follows links: a link to a regular file is listed as the file.
bool IsRegularFile(std::u16string_view path) {
    struct stat status;
    return stat(NativePath(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

bool FolderReadable(std::u16string_view folder) {
    return IsFolder(folder) && access(NativePath(folder).c_str(), R_OK | X_OK) == 0;
}

std::vector<FolderEntry> ListFolder(std::u16string_view folder, const FileType& type) {
    std::vector<FolderEntry> folders;
    std::vector<FolderEntry> files;
    for (FindEntry& found : FindFiles(JoinPath(folder, u"*"))) {
        if (found.name.starts_with(u'.')) {
            continue;
        }
        if (found.isFolder) {
            folders.push_back(FolderEntry{FolderEntryKind::kFolder, std::move(found.name)});
        } else if (MatchesFileType(type, found.name) && IsRegularFile(JoinPath(folder, found.name))) {
            files.push_back(FolderEntry{FolderEntryKind::kFile, std::move(found.name)});
        }
    }
    std::sort(folders.begin(), folders.end(), ByName);
    std::sort(files.begin(), files.end(), ByName);
    std::vector<FolderEntry> rows;
    rows.reserve(folders.size() + files.size() + 1);
    if (CleanPath(folder) != u"/") {
        rows.push_back(FolderEntry{FolderEntryKind::kParent, u".."});
    }
    rows.insert(rows.end(), std::make_move_iterator(folders.begin()), std::make_move_iterator(folders.end()));
    rows.insert(rows.end(), std::make_move_iterator(files.begin()), std::make_move_iterator(files.end()));
    return rows;
}

std::u16string CleanPath(std::u16string_view path) {
    const std::u16string absolute = AbsolutePath(path);
    std::vector<std::u16string_view> parts;
    for (const std::u16string_view part : SplitText(absolute, kPathSeparator)) {
        if (part == u"..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != u".") {
            parts.push_back(part);
        }
    }
    std::u16string clean;
    for (const std::u16string_view part : parts) {
        clean += kPathSeparator;
        clean += part;
    }
    return clean.empty() ? std::u16string(1, kPathSeparator) : clean;
}

std::u16string ParentFolder(std::u16string_view folder) { return CleanPath(JoinPath(folder, u"..")); }

std::u16string StartFolder(std::u16string_view requested) {
    if (!requested.empty() && FolderReadable(requested)) {
        return CleanPath(requested);
    }
    if (const std::u16string home = HomeFolder(); !home.empty() && FolderReadable(home)) {
        return CleanPath(home);
    }
    return std::u16string(1, kPathSeparator);
}

}  // namespace ce
