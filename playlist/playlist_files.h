// Playlist files: M3U (read and written) and PLS (read), told apart by the file name's extension,
// and the default playlist the player keeps between runs. Reading appends to the playlist.
// Files are 8-bit text in the system ANSI code page; a ".m3u8" name or a UTF-8 byte-order mark
// means UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playlist/playlist.h"

// True when the file name's extension, cut to three characters, is "m3u" or "pls" in any case.
bool IsPlaylistFile(std::u16string_view path);
// True for a ".m3u8" name, which is UTF-8 whatever the system code page.
bool IsUtf8PlaylistName(std::u16string_view path);

// Reads an M3U or PLS file by its extension, with the wait cursor shown. False when the path is
// no playlist file or cannot be opened. An entry's path is its text in the file's code page, or,
// when that names no file, its bytes as a native file name. Every entry goes through
// Playlist::AddFile, which refuses what it cannot hold (a path of 260 characters or more), so a
// playlist that overrides it sees each refused entry in its place.
bool LoadPlaylist(Playlist& playlist, std::u16string_view path);
// False when the file cannot be opened.
bool ReadM3u(Playlist& playlist, std::u16string_view path);
bool ReadPls(Playlist& playlist, std::u16string_view path);

// Writes the whole playlist as M3U, whatever the name's extension, with paths inside the
// playlist's folder relative to it. The old file is replaced only once the new one is complete;
// false (old file kept) when it cannot be written.
bool WriteM3u(Playlist& playlist, std::u16string_view path);
// An empty playlist removes the file; any other is written with WriteM3u.
bool SavePlaylist(Playlist& playlist, std::u16string_view path);

// $TAVORIN_HOME/tavorin.m3u, else $XDG_DATA_HOME/tavorin/tavorin.m3u, else
// ~/.local/share/tavorin/tavorin.m3u.
std::u16string DefaultPlaylistPath();

// Adds an entry read from a playlist in folder: an address or absolute path as it stands, a
// relative one joined to the folder (with '\' read as '/' when only that form exists). title may
// be empty. The result is AddFile's.
bool AddRelative(Playlist& playlist, std::u16string_view folder, std::u16string_view path, std::u16string_view title);
