// Writing the playlist as M3U without risking the old file, telling playlist files by name,
// and where the default playlist lives.
#include "playlist/playlist_files.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/base/code_page.h"
#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/base/replace_file.h"
#include "platform/base/user_folders.h"
#include "playlist/path_text.h"

namespace {

// Loading picks a reader by the file name's extension and appends what it finds to the playlist.
// Saving first resolves the target, because the target's folder decides which entry paths are
// shortened, then builds the whole text in memory, writes it to a temporary file and renames that
// over the old one. The helpers share no state, and the default path is worked out from the
// environment again on each call.
enum class PlaylistKind { None, M3u, Pls };

PlaylistKind KindOf(std::u16string_view path) {
    const std::u16string extension = ce::WideToLower(ce::ExtensionOf(path).substr(0, 3));
    if (extension == u"m3u") return PlaylistKind::M3u;
    if (extension == u"pls") return PlaylistKind::Pls;
    return PlaylistKind::None;
}

// A title is one line of the file.
std::u16string OneLine(std::u16string text) {
    for (char16_t& c : text) {
        if (c == u'\n' || c == u'\r') c = u' ';
    }
    return text;
}

std::string M3uText(Playlist& playlist, std::u16string_view base, unsigned codePage) {
    std::string text = "#EXTM3U\n";
    for (int index = 0; index < playlist.Count(); ++index) {
        const PlaylistEntry* entry = playlist.Entry(index);
        std::u16string_view path = entry->path;
        // Such a path would read back as two lines.
        if (path.find_first_of(u"\r\n") != std::u16string_view::npos) continue;
        std::u16string name;
        playlist.DisplayName(index, name);
        const int seconds = entry->streamInfo.durationMs != 0 ? entry->streamInfo.durationMs / 1000 : -1;
        if (path.starts_with(base)) path.remove_prefix(base.size());
        text += "#EXTINF:" + std::to_string(seconds) + "," + ce::WideToMultiByte(codePage, OneLine(name)) + "\n";
        // A name that is no valid text has no form in any code page: its own bytes are written,
        // which the readers take as a native name.
        text += (ce::HasEscapedBytes(path) ? ce::NativePath(path) : ce::WideToMultiByte(codePage, path)) + "\n";
    }
    return text;
}

}  // namespace

bool IsPlaylistFile(std::u16string_view path) { return KindOf(path) != PlaylistKind::None; }

bool IsUtf8PlaylistName(std::u16string_view path) { return ce::WideToLower(ce::ExtensionOf(path)) == u"m3u8"; }

bool LoadPlaylist(Playlist& playlist, std::u16string_view path) {
    WaitCursor wait(playlist.Host());
    PlaylistChangeBatch batch(playlist);
    switch (KindOf(path)) {
        case PlaylistKind::M3u:
            return ReadM3u(playlist, path);
        case PlaylistKind::Pls:
            return ReadPls(playlist, path);
        case PlaylistKind::None:
            break;
    }
    return false;
}

bool WriteM3u(Playlist& playlist, std::u16string_view path) {
    ce::FileReplacement replacement;
    if (!replacement.Begin(path)) return false;
    // Relative to the file written, which is a link's target when path is a link.
    std::u16string base(ce::FolderOf(replacement.Target()));
    if (base.empty() || base.back() != ce::kPathSeparator) base += ce::kPathSeparator;
    const unsigned codePage = IsUtf8PlaylistName(path) ? ce::kCodePageUtf8 : ce::kCodePageAnsi;
    const std::string text = M3uText(playlist, base, codePage);
    return replacement.Output().Write(text.data(), static_cast<std::uint32_t>(text.size())) && replacement.Commit();
}

bool SavePlaylist(Playlist& playlist, std::u16string_view path) {
    // The titles written come from the tags: a title saved before its tags were read would stand
    // for them at every later start.
    playlist.ReadPendingTags(playlist.Count());
    if (playlist.Count() > 0) return WriteM3u(playlist, path);
    return ce::DeleteFile(path) || !ce::PathExists(path);
}

std::u16string DefaultPlaylistPath() { return ce::JoinPath(ce::UserDataFolder(), u"tavorin.m3u"); }
