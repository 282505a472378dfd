// The chooser's view of the file system: the subfolders a tree item shows, the files the list
// shows for a folder, and the bounds that keep both safe on any tree (links back up, paths too
// long for the player, the whole system below '/').
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace chooser {

struct Subfolder {
    std::u16string name;
    bool hasChildren = false;  // holds a folder the chooser would show
    bool readable = false;  // its names may be listed and its files reached
    bool isVolume = false;  // a mounted file system
};

// The subfolders of folder in case-insensitive name order. Left out: hidden (dot) names, names
// whose path would not fit the player's 260 characters, and links to folder itself or one of its
// ancestors, so no tree path runs in a circle. An unreadable folder has none.
std::vector<Subfolder> ListSubfolders(std::u16string_view folder);

struct FoundFile {
    std::u16string path;
    std::u16string name;
    std::uint64_t size = 0;
};

// Most folders one subfolder search reads; what lies past them is not listed.
inline constexpr std::size_t kMaxSearchedFolders = 2000;

// The regular files of folder matching "*.ext" for each extension in turn ("*" matches every
// file), a file matching two extensions listed once, in name order within an extension. With
// subfolders, then those of every subfolder depth first, each folder read once however links
// reach it, the hidden ones skipped, at most kMaxSearchedFolders, and none below '/' (the whole
// system is no music folder). Paths that would not fit 260 characters are left out.
std::vector<FoundFile> ListFiles(std::u16string_view folder, std::span<const std::u16string> extensions,
                                 bool subfolders);

// Whether a path fits the player's buffers with its terminator.
bool PathFits(std::u16string_view path);

// The size column: up to 1024 bytes "1024B", above 1 MiB "1.0MB", otherwise "1.0KB".
std::u16string SizeText(std::uint64_t bytes);

}  // namespace chooser
