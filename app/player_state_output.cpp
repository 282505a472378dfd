// The text of a state line.
#include "app/player_state_output.h"

#include <cstdio>

#include "cli/json_line.h"
#include "platform/base/wide_string.h"

std::string PlayerStateLine(const PlayerStateSnapshot& snapshot) {
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", snapshot.shownSeconds / 60, snapshot.shownSeconds % 60);
    JsonLine line;
    line.Add("state", snapshot.state)
        .Add("entry", snapshot.entry)
        .Add("count", snapshot.count)
        .Add("title", ce::ToUtf8(snapshot.title))
        .Add("time", time);
    return line.Text();
}
