// Reading M3U and PLS playlists into the playlist, and resolving their relative entries.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/base/code_page.h"
#include "platform/base/file.h"
#include "platform/base/ini_file.h"
#include "platform/base/path.h"
#include "playlist/path_text.h"
#include "playlist/playlist_files.h"

namespace {

// Both readers pass each listed path, with the folder of the playlist file, to AddRelative, which
// decides how it is resolved. Entries are added as they are met, and one that is refused does not
// stop the rest. ReadM3u takes in the whole file and cuts it into lines, while ReadPls looks up
// numbered keys one at a time.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Line feeds are split off already; files made on Windows also end their lines with a CR.
std::string_view TrimLine(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

// The folder relative entries are found in: that of the playlist's absolute path.
std::u16string PlaylistFolder(std::u16string_view path) { return std::u16string(ce::FolderOf(ce::AbsolutePath(path))); }

// An address or absolute path as it stands, a relative one joined to the folder (with '\' read
// as '/' when only that form exists).
std::u16string ResolveEntry(std::u16string_view folder, std::u16string_view path) {
    if (Playlist::IsUrl(path) || path.starts_with(ce::kPathSeparator)) return std::u16string(path);
    std::u16string joined = ce::JoinPath(folder, path);
    if (!Playlist::IsAddable(joined) && path.find(u'\\') != std::u16string_view::npos) {
        std::u16string native(path);
        std::replace(native.begin(), native.end(), u'\\', ce::kPathSeparator);
        joined = ce::JoinPath(folder, native);
    }
    return joined;
}

// One entry of a playlist file: its text in the file's code page, and its bytes taken as a native
// file name, which is what WriteM3u writes for a name that is no valid text.
struct EntryText {
    std::u16string text;
    std::u16string native;
};

void AddEntry(Playlist& playlist, std::u16string_view folder, const EntryText& entry, std::u16string_view title) {
    std::u16string path = ResolveEntry(folder, entry.text);
    if (entry.native != entry.text && !Playlist::IsAddable(path)) {
        std::u16string nativePath = ResolveEntry(folder, entry.native);
        if (Playlist::IsAddable(nativePath)) path = std::move(nativePath);
    }
    playlist.AddFile(path, title);
}

}  // namespace

bool AddRelative(Playlist& playlist, std::u16string_view folder, std::u16string_view path, std::u16string_view title) {
    return playlist.AddFile(ResolveEntry(folder, path), title);
}

bool ReadM3u(Playlist& playlist, std::u16string_view path) {
    std::string content;
    if (!ce::ReadWholeFile(path, content)) return false;
    std::string_view text = content;
    unsigned codePage = IsUtf8PlaylistName(path) ? ce::kCodePageUtf8 : ce::kCodePageAnsi;
    if (text.starts_with(kUtf8ByteOrderMark)) {
        text.remove_prefix(kUtf8ByteOrderMark.size());
        codePage = ce::kCodePageUtf8;
    }
    const std::u16string folder = PlaylistFolder(path);
    std::u16string pendingTitle;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = TrimLine(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty()) continue;
        if (line.front() == '#') {
            const std::size_t comma = line.find(',');
            if (!line.starts_with("#EXTINF") || comma == std::string_view::npos) continue;
            const std::size_t start = line.find_first_not_of(' ', comma + 1);
            if (start != std::string_view::npos) pendingTitle = ce::MultiByteToWide(codePage, line.substr(start));
            continue;
        }
        AddEntry(playlist, folder, {ce::MultiByteToWide(codePage, line), ce::WidePath(line)}, pendingTitle);
        pendingTitle.clear();
    }
    return true;
}

bool ReadPls(Playlist& playlist, std::u16string_view path) {
    ce::IniFile file;
    if (!file.Load(path)) return false;
    const std::u16string folder = PlaylistFolder(path);
    for (int number = 1;; ++number) {
        const std::u16string suffix = ce::FromUtf8(std::to_string(number));
        EntryText entry;
        if (!file.Find(u"playlist", u"File" + suffix, entry.text)) break;
        file.FindNative(u"playlist", u"File" + suffix, entry.native);
        std::u16string title;
        file.Find(u"playlist", u"Title" + suffix, title);
        AddEntry(playlist, folder, entry, title);
    }
    return true;
}
