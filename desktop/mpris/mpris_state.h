// The records that cross between the player window and the bus thread: the state the window
// publishes after each change, and the requests a desktop client makes of the player.
#pragma once

#include <cstdint>
#include <string>

enum class MprisStatus { kStopped, kPlaying, kPaused };

// The current entry as the desktop sees it; texts are UTF-8.
struct MprisTrack {
    std::int64_t serial = 0;  // a new number for each entry made current; 0 when there is none
    std::int64_t lengthUs = 0;
    std::string title;
    std::string artist;
    std::string album;
    std::string url;
    std::string lyrics;  // the lines of the loaded lyrics, one per line; empty when none

    bool operator==(const MprisTrack&) const = default;
};

struct MprisState {
    MprisStatus status = MprisStatus::kStopped;
    int repeat = 0;  // the player's Repeat: 0 none, 1 the whole list, 2 the one track
    bool shuffle = false;
    double volume = 0;  // 0 to 1
    int entry = -1;  // the playlist's current index, -1 with none
    bool canSeek = false;  // a file of known length (not a stream)
    std::int64_t positionUs = 0;
    MprisTrack track;

    bool operator==(const MprisState&) const = default;
};

struct MprisRequest {
    enum class Kind {
        kPlay,
        kPause,
        kPlayPause,
        kStop,
        kNext,
        kPrevious,
        kSeekBy,  // value: microseconds, either way
        kSetPosition,  // track: the serial it is meant for; value: microseconds
        kOpenLocation,  // location: a path or a stream's address
        kSetVolume,  // level
        kSetRepeat,  // value: 0 to 2
        kSetShuffle,  // value: 0 or 1
        kRaise,
        kQuit,
    };
    Kind kind = Kind::kPlay;
    std::int64_t value = 0;
    std::int64_t track = 0;
    double level = 0;
    std::u16string location;

    bool operator==(const MprisRequest&) const = default;
};
