// The engine's fixed tag record turned into an entry's texts.
#include "playlist/playlist_entry.h"

#include "platform/base/wide_string.h"

PlaylistTags::PlaylistTags(const MapTagInfo& tags)
    : title(ce::WideView(tags.title)),
      artist(ce::WideView(tags.artist)),
      album(ce::WideView(tags.album)),
      comment(ce::WideView(tags.comment)),
      genre(ce::WideView(tags.genre)),
      year(tags.year),
      track(tags.track) {}
