// The MPEG type's tags: ID3v1 at the end of the open file or of any MPEG file.
#include "engine/mpeg/id3v1.h"
#include "engine/mpeg/mpeg_source.h"

BOOL MpegTags(PlayerEngine& engine, MapTagInfo* tags) { return ReadId3v1(engine.path, tags); }

BOOL MpegFileTags(PlayerEngine&, const char16_t* path, MapTagInfo* tags) {
    return MpegContentCheck(path) && ReadId3v1(path, tags) ? 1 : 0;
}
