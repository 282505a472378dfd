// Loading and looking up a track's lyrics for the tavorin-cli subcommands that show them.
#include "cli/track_lyrics.h"

#include "cli/commands.h"

TrackLyrics::TrackLyrics(const char* trackArgument) : read_(document_.Load(ArgumentPath(trackArgument))) {}

std::optional<LyricSlot> TrackLyrics::CurrentSlot(double position) {
    if (!document_.LocateLine(position, false)) return std::nullopt;
    const LyricSlot& slot = document_.Window()[kCurrentSlot];
    if (slot.line == nullptr) return std::nullopt;
    return slot;
}
