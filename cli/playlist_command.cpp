// tavorin-cli playlist: reads playlist files into one playlist, appending, as the player does
// when it opens them, and prints its entries, with those it left out in their place.
#include "cli/playlist_command.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/failure.h"
#include "cli/json_line.h"
#include "engine/map_api.h"
#include "platform/base/last_error.h"
#include "playlist/playlist.h"
#include "playlist/playlist_files.h"

namespace {

struct SkippedEntry {
    int position;  // the index the entry would have had
    std::u16string path;
    std::u16string title;
    unsigned reason;
};

// Keeps the entries the player drops silently for their length or for being a pipe or device.
class ReportingPlaylist final : public Playlist {
public:
    using Playlist::Playlist;

    bool AddFile(std::u16string_view path, std::u16string_view title) override {
        // The playlist refuses a pipe or device before reading its tags, so asking why only after a
        // refusal keeps a long playlist from paying for the question on every entry.
        if (Playlist::AddFile(path, title)) return true;
        const unsigned reason = IsUrl(path) ? 0 : ReadableFileReason(path);
        if (reason == ENAMETOOLONG || reason == ce::kErrorNotRegularFile)
            skipped_.push_back({Count(), std::u16string(path), std::u16string(title), reason});
        return false;
    }

    const std::vector<SkippedEntry>& Skipped() const { return skipped_; }

private:
    std::vector<SkippedEntry> skipped_;
};

JsonLine EntryLine(std::u16string_view path, std::u16string_view title) {
    JsonLine line;
    line.Add("path", DisplayText(std::u16string(path)));
    if (title.empty()) {
        line.AddNull("title");
    } else {
        line.Add("title", DisplayText(std::u16string(title)));
    }
    return line;
}

// Why a playlist file gave nothing: the file's own fault, a name that is no playlist's, or the read.
std::string PlaylistFailure(const std::u16string& path) {
    if (const unsigned reason = ReadableFileReason(path); reason != 0) return ReasonText(reason);
    if (!IsPlaylistFile(path)) return ReasonText(ce::kErrorUnknownFormat) + " (not .m3u, .m3u8 or .pls)";
    const unsigned reason = ce::GetLastError();
    return reason != 0 ? ReasonText(reason) : "cannot be read";
}

}  // namespace

ExitStatus RunPlaylistCommand(int argc, char** argv) {
    if (argc < 1) return PrintUsage();
    PlayerEngine* engine = mapCreate();
    bool failed = false;
    {
        ReportingPlaylist playlist(engine);
        for (int index = 0; index < argc; ++index) {
            const std::u16string path = ArgumentPath(argv[index]);
            ce::SetLastError(0);
            if (LoadPlaylist(playlist, path)) continue;
            JsonLine line;
            line.Add("playlist", DisplayText(path));
            ReportFailure(&line, DisplayText(path), PlaylistFailure(path));
            line.Print();
            failed = true;
        }
        std::size_t skipped = 0;
        for (int index = 0; index <= playlist.Count(); ++index) {
            for (; skipped < playlist.Skipped().size() && playlist.Skipped()[skipped].position == index; ++skipped) {
                const SkippedEntry& entry = playlist.Skipped()[skipped];
                JsonLine line = EntryLine(entry.path, entry.title);
                ReportFailure(&line, DisplayText(entry.path), ReasonText(entry.reason));
                line.Print();
                failed = true;
            }
            if (const PlaylistEntry* entry = playlist.Entry(index)) {
                EntryLine(entry->path, entry->playlistTitle).Print();
            }
        }
    }
    mapDestroy(engine);
    return failed ? ExitStatus::kFailed : ExitStatus::kDone;
}
