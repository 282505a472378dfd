// How the player's values read on the bus: status and loop names, track object paths, file URLs,
// and the locations a client's URI may name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/mpris/mpris_state.h"

const char* PlaybackStatusName(MprisStatus status);
// Repeat 0, 1, 2 read "None", "Playlist", "Track"; other names are refused.
const char* LoopStatusName(int repeat);
std::optional<int> RepeatOfLoopStatus(std::string_view name);

// The object path of a track serial; serial 0 is the path meaning "no track".
std::string TrackObjectPath(std::int64_t serial);
// The serial a path names, 0 for the "no track" path, nothing for any other path.
std::optional<std::int64_t> TrackSerialOf(std::string_view path);

// "file://" and the path's bytes, those outside the unreserved set and '/' percent-encoded. An
// address ("scheme://...") is returned as it is.
std::string LocationUrl(std::u16string_view location);
// The path of a "file:" URI (empty or "localhost" host, absolute path, escapes decoded to the
// file system's bytes), or an "http://" address (the streams the player plays) as it is; nothing for any other URI.
std::optional<std::u16string> LocationOfUri(std::string_view uri);
