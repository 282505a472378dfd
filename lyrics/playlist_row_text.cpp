// The playlist row's text rule.
#include "lyrics/playlist_row_text.h"

#include "platform/base/wide_string.h"
#include "playlist/path_text.h"
#include "playlist/playlist.h"

std::u16string PlaylistRowText(const PlaylistEntry& entry) {
    if (!entry.tags.title.empty()) return entry.tags.title;
    // A saved playlist gives its entries their titles and their tags are not read at start, so
    // without this a list shows titles before a restart and file names after it.
    if (!entry.playlistTitle.empty()) return entry.playlistTitle;
    const std::u16string_view path = entry.path;
    if (Playlist::IsUrl(path)) return std::u16string(path);
    const std::u16string_view stem = StemOf(path);
    return std::u16string(stem.empty() ? path : stem);
}
