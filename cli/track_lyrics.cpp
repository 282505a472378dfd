// Loading and looking up a track's lyrics for the tavorin-cli subcommands that show them.
#include "cli/track_lyrics.h"

#include <cerrno>

#include "cli/commands.h"
#include "cli/failure.h"

TrackLyrics::TrackLyrics(const char* trackArgument)
    : track_(ArgumentPath(trackArgument)), read_(document_.Load(track_)) {}

std::string TrackLyrics::MissingReason() const {
    // The files Load tries, in its order: the .lrc file, then the same name as .txt.
    const std::u16string lrc = LyricsPathFor(document_.Settings(), track_);
    const std::u16string txt = lrc.substr(0, lrc.size() - 3) + u"txt";
    for (const std::u16string& path : {lrc, txt}) {
        const unsigned reason = ReadableFileReason(path);
        if (reason != 0 && reason != ENOENT) return DisplayText(path) + ": " + ReasonText(reason);
    }
    return "no lyrics file";
}

std::optional<LyricSlot> TrackLyrics::CurrentSlot(double position) {
    if (!document_.LocateLine(position, false)) return std::nullopt;
    const LyricSlot& slot = document_.Window()[kCurrentSlot];
    if (slot.line == nullptr) return std::nullopt;
    return slot;
}
