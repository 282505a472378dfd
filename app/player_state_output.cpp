// The text of a state line.
#include "app/player_state_output.h"

#include <cstdio>

#include "cli/json_line.h"
#include "platform/base/wide_string.h"

// Turns a snapshot or a rectangle into the text of one JSON object and leaves the line break to
// the caller. Minutes have at least two digits and are not folded into hours: 125 seconds read
// 02:05 and 6000 read 100:00. The field names and their order are the output format.
std::string PlayerStateLine(const PlayerStateSnapshot& snapshot) {
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", snapshot.shownSeconds / 60, snapshot.shownSeconds % 60);
    JsonLine line;
    line.Add("state", snapshot.state)
        .Add("entry", snapshot.entry)
        .Add("count", snapshot.count)
        .Add("title", ce::ToUtf8(snapshot.title))
        .Add("time", time)
        .Add("skin", ce::ToUtf8(snapshot.skin))
        .Add("display", snapshot.display);
    return line.Text();
}

std::string PlayerLayoutLine(const char* name, int left, int top, int right, int bottom) {
    JsonLine line;
    line.Add("layout", name)
        .AddRaw("rect", "[" + std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right) + "," +
                            std::to_string(bottom) + "]");
    return line.Text();
}
