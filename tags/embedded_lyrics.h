// Lyrics an audio file carries in its tags, read and never written: ID3v2 SYLT (timed) and USLT,
// and the Vorbis comments LYRICS and UNSYNCEDLYRICS of an Ogg Vorbis file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tags {

struct TimedLyricLine {
    double time;  // seconds
    std::u16string text;
};

struct EmbeddedLyrics {
    // SYLT: one line per entry, or, where entries are syllables, the entries from one line
    // break to the next joined at the first one's time.
    std::vector<TimedLyricLine> timed;
    // USLT or a Vorbis comment when there is no SYLT: the text as stored (it may be LRC).
    std::u16string text;
};

// The first lyrics found (SYLT, then USLT, then LYRICS, then UNSYNCEDLYRICS); nothing when the
// file has none or is no regular file. SYLT times in MPEG frames are turned into seconds with the
// frame length of the file's first frame.
std::optional<EmbeddedLyrics> ReadEmbeddedLyrics(std::u16string_view path);

}  // namespace tags
