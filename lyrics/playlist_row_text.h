// The text a playlist row shows: the entry's tag title, else a name made from its path. Shorter
// than the player's display name, which adds the artist.
#pragma once

#include <string>

#include "playlist/playlist_entry.h"

// The tag title when set, else the title a playlist file or a station gave. Otherwise a web
// address whole (cutting it at a dot or a slash leaves no
// name), and for a file its name without the extension; the whole path when that leaves nothing.
std::u16string PlaylistRowText(const PlaylistEntry& entry);
