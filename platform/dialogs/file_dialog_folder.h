// The save dialog's folder model: the rows one folder shows for a file type, and the folder paths
// the dialog walks (clean absolute paths, the parent, where to start).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/file_dialog_types.h"

namespace ce {

enum class FolderEntryKind { kParent, kFolder, kFile };

struct FolderEntry {
    FolderEntryKind kind;
    std::u16string name;  // ".." for the parent row
};

// The parent row (except in '/'), the subfolders, then the regular files of the type, each group
// in case-insensitive name order; pipes, sockets and devices are left out without being opened.
// Names starting with a dot are hidden, as file managers hide them. A folder that cannot be read
// shows the parent row only.
std::vector<FolderEntry> ListFolder(std::u16string_view folder, const FileType& type);

// Whether the folder's names may be listed and its files reached (read and search permission).
bool FolderReadable(std::u16string_view folder);

// An absolute path with repeated separators, "." and ".." resolved by name, no separator at the
// end but for the root. A relative path is taken from the current folder.
std::u16string CleanPath(std::u16string_view path);

// The folder above ('/' stays '/').
std::u16string ParentFolder(std::u16string_view folder);

// The first readable folder of: requested, the home folder, '/'.
std::u16string StartFolder(std::u16string_view requested);

}  // namespace ce
