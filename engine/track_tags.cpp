// Tags of the open track and of any file, through the source types in probe order, and the
// ID3v1 genre names.
#include "engine/mpeg/genre_names.h"
#include "engine/player_engine.h"
#include "engine/refusal_reason.h"
#include "engine/source_dispatch.h"
#include "platform/base/file.h"
#include "platform/base/last_error.h"
#include "platform/base/wide_string.h"

BOOL mapGetTagInfo(PlayerEngine* engine, MapTagInfo* tags) {
    if (tags == nullptr) return 0;
    ce::ScopedLock controlGuard(engine->controlLock);
    const SourceOps* ops = FindSourceOps(engine->sourceType);
    return ops != nullptr ? ops->tags(*engine, tags) : 0;
}

BOOL mapGetFileTagInfo(PlayerEngine* engine, const char16_t* path, MapTagInfo* tags) {
    if (!AcceptFilePath(path)) return 0;
    if (tags == nullptr) {
        ce::SetLastError(EINVAL);
        return 0;
    }
    for (const SourceOps& ops : SourceTable()) {
        if (ops.fileTags(*engine, path, tags)) return 1;
    }
    // Playlists ask this of every entry without a title: one more open names the reason, where
    // probing every type again to tell an untagged track from an unknown format would double the
    // cost of reading a long playlist.
    ce::File file;
    ce::SetLastError(file.OpenRead(path) ? ENODATA : ce::GetLastError());
    return 0;
}

// The buffer needs room for 32 characters; an index without a name leaves it untouched.
void mapGetGenreName(PlayerEngine*, std::int32_t index, char16_t* buffer) {
    const char16_t* name = GenreName(index);
    if (name != nullptr && buffer != nullptr) ce::CopyWide(buffer, 32, name);
}
