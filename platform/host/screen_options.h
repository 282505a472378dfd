// The device screen's size, dpi and zoom, from the front of the command line and the environment.
#pragma once

#include <string>
#include <vector>

namespace ce {

struct ScreenOptions {
    int width = 480;
    int height = 640;
    int dpi = 192;
    int zoom = 1;  // host window pixels per screen pixel
};

struct ParsedScreenOptions {
    ScreenOptions options;
    std::vector<std::string> remaining;  // the arguments after the screen options, in order
    bool valid = true;  // false when a value is malformed; the options then hold the defaults
};

// TAVORIN_SCREEN, TAVORIN_DPI and TAVORIN_ZOOM first, then `--screen WxH`, `--dpi N` and
// `--zoom N` (also `--name=value`) from the front of arguments, which win. Parsing stops at the
// first other argument or after `--`, so paths that look like options still reach the player.
// getVariable returns null for an unset variable.
ParsedScreenOptions ParseScreenOptions(const std::vector<std::string>& arguments,
                                       const char* (*getVariable)(const char*));

}  // namespace ce
