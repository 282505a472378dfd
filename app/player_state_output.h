// The player's state lines (tavorin --state): one JSON object per line on the standard output,
// flushed, each time what the panel shows changes, so a test driving the window from outside can
// follow it. Fields: "state" (the engine's), "entry" (current index, -1 none), "count",
// "title", "time" (as the time display shows it, "mm:ss"), "skin" (the skin file, empty for the
// built-in pictures) and "display" (1 lit, 0 switched off); before the first, one line per
// element a test taps, {"layout":NAME,"rect":[left,top,right,bottom]} in screen pixels, NAME being
// "button0" to "button7", "time" and "seek". Keep them stable.
#pragma once

#include <string>

struct PlayerStateSnapshot {
    int state = 0;
    int entry = -1;
    int count = 0;
    std::u16string title;
    int shownSeconds = 0;
    std::u16string skin;
    int display = 1;

    bool operator==(const PlayerStateSnapshot&) const = default;
};

std::string PlayerStateLine(const PlayerStateSnapshot& snapshot);
std::string PlayerLayoutLine(const char* name, int left, int top, int right, int bottom);
