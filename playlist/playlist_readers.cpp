// Reading M3U and PLS playlists into the playlist, and resolving their relative entries.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/base/code_page.h"
#include "platform/base/file.h"
#include "platform/base/ini_file.h"
#include "platform/base/path.h"
#include "playlist/playlist_files.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool ReadWholeFile(std::u16string_view path, std::string& content) {
    ce::File file;
    if (!file.OpenRead(path)) return false;
    char buffer[64 * 1024];
    for (;;) {
        std::uint32_t done = 0;
        if (!file.Read(buffer, sizeof buffer, done)) return false;
        if (done == 0) return true;
        content.append(buffer, done);
    }
}

// Line feeds are split off already; files made on Windows also end their lines with a CR.
std::string_view TrimLine(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

// The folder relative entries are found in: that of the playlist's absolute path.
std::u16string PlaylistFolder(std::u16string_view path) { return std::u16string(ce::FolderOf(ce::AbsolutePath(path))); }

}  // namespace

bool AddRelative(Playlist& playlist, std::u16string_view folder, std::u16string_view path, std::u16string_view title) {
    if (Playlist::IsUrl(path) || path.starts_with(ce::kPathSeparator)) return playlist.AddFile(path, title);
    std::u16string joined = ce::JoinPath(folder, path);
    if (!Playlist::IsAddable(joined) && path.find(u'\\') != std::u16string_view::npos) {
        std::u16string native(path);
        std::replace(native.begin(), native.end(), u'\\', ce::kPathSeparator);
        joined = ce::JoinPath(folder, native);
    }
    return playlist.AddFile(joined, title);
}

bool ReadM3u(Playlist& playlist, std::u16string_view path) {
    std::string content;
    if (!ReadWholeFile(path, content)) return false;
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
        AddRelative(playlist, folder, ce::MultiByteToWide(codePage, line), pendingTitle);
        pendingTitle.clear();
    }
    return true;
}

bool ReadPls(Playlist& playlist, std::u16string_view path) {
    if (ce::File file; !file.OpenRead(path)) return false;
    const std::u16string folder = PlaylistFolder(path);
    for (int number = 1;; ++number) {
        const std::u16string suffix = ce::FromUtf8(std::to_string(number));
        std::u16string entryPath;
        if (!ce::ReadIniValue(path, u"playlist", u"File" + suffix, entryPath)) break;
        std::u16string title;
        ce::ReadIniValue(path, u"playlist", u"Title" + suffix, title);
        AddRelative(playlist, folder, entryPath, title);
    }
    return true;
}
