// One playlist item: a file path or "http://" address with what is known about it.
#pragma once

#include "engine/map_api.h"
#include "platform/base/wide_string.h"

// Every field is zero when an entry is created.
struct PlaylistEntry {
    char16_t path[ce::kMaxPath];  // set once when the entry is added, never changed
    char16_t playlistTitle[ce::kMaxPath];  // from a playlist file, a station name, or the file name
    MapStreamInfo streamInfo;  // filled when the entry is opened and when it starts
    MapTagInfo tags;  // from the file when added, from the engine when opened
    int played;  // shuffle: played since the marks were last cleared
    int sortMark;  // scratch of Sort; bit kSortMarkCurrent is the playlist's
};

// The bit of sortMark that Sort uses for the current entry; a list view may use the others.
inline constexpr int kSortMarkCurrent = 1;
