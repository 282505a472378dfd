// Opening a bookmark: its playlist's entries, or its one file, replace the playlist.
#pragma once

#include <string_view>

#include "playlist/playlist.h"

// Reads path into a list of its own first, so that the playlist is emptied and refilled only
// when the bookmark gave at least one entry. A file must exist; a web address is taken as it is.
// False, with the playlist untouched, when nothing could be read. Refilling opens the first
// entry through the playlist's host, as adding to an empty list does.
bool ReplaceWithBookmark(Playlist& playlist, std::u16string_view path);
