// One playlist item: a file path or "http://" address with what is known about it. Its texts are
// kept at their length, so a long list costs what its names and tags hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/map_api.h"
#include "platform/base/wide_string.h"

// The tags of an entry, as the engine's record gives them.
struct PlaylistTags {
    std::u16string title;
    std::u16string artist;
    std::u16string album;
    std::u16string comment;
    std::u16string genre;
    std::int32_t year = 0;
    std::int32_t track = 0;

    PlaylistTags() = default;
    explicit PlaylistTags(const MapTagInfo& tags);
};

// An entry's texts are shorter than ce::kMaxPath, as the records they come from and go to.
struct PlaylistEntry {
    std::u16string path;  // set once when the entry is added, never changed
    std::u16string playlistTitle;  // from a playlist file, a station name, or the file name
    MapStreamInfo streamInfo{};  // filled when the entry is opened and when it starts
    PlaylistTags tags;  // from the file when added (or later: tagsPending), from the engine when opened
    bool tagsPending = false;  // added while tags were deferred, not read yet
    int played = 0;  // shuffle: played since the marks were last cleared
    int sortMark = 0;  // scratch of Sort; bit kSortMarkCurrent is the playlist's
};

// The bit of sortMark that Sort uses for the current entry; a list view may use the others.
inline constexpr int kSortMarkCurrent = 1;
