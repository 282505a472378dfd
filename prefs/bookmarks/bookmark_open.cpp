// Reading a bookmark's entries aside and swapping them into the playlist.
#include "prefs/bookmarks/bookmark_open.h"

#include "platform/base/file.h"
#include "playlist/playlist_files.h"

namespace {

// The existence test is for plain files: a playlist goes to LoadPlaylist first, and a web address
// skips the test.
bool ReadInto(Playlist& list, std::u16string_view path) {
    if (IsPlaylistFile(path)) return LoadPlaylist(list, path);
    if (!Playlist::IsUrl(path) && !ce::PathExists(path)) return false;
    return list.AddFile(path);
}

}  // namespace

bool ReplaceWithBookmark(Playlist& playlist, std::u16string_view path) {
    Playlist read(playlist.Engine());
    read.Options() = playlist.Options();
    // Set before reading, so that filling this temporary list does not open an entry.
    read.SetAutoOpen(false);
    if (!ReadInto(read, path) || read.Count() == 0) return false;
    // From here the old entries are gone, hence the checks above.
    playlist.DeleteAll();
    for (int index = 0; index < read.Count(); ++index) {
        const PlaylistEntry& entry = *read.Entry(index);
        playlist.AddFile(entry.path, entry.playlistTitle);
    }
    return playlist.Count() > 0;
}
