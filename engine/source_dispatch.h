// The operations every file source type provides, chosen by sourceType, in one table whose order
// is the probe order of mapOpen, mapIsPlayable and mapGetFileTagInfo. Internal to engine/.
#pragma once

#include <cstdint>
#include <span>

#include "engine/map_api.h"

struct PlayerEngine;

struct SourceOps {
    SourceType type;
    // Content check without opening the file for play (mapIsPlayable).
    BOOL (*check)(PlayerEngine& engine, const char16_t* path);
    // Window thread, under controlLock, with nothing open. On success formatInfo and
    // totalSamples describe the source; on failure nothing of this type stays open.
    BOOL (*open)(PlayerEngine& engine, const char16_t* path);
    // Decode thread: returns a DecodeResult and never finishes the run itself.
    int (*decodeLoop)(PlayerEngine& engine);
    // Under controlLock and decodeLock. On success sets seekBase and seekPending and resets the
    // output; on failure changes nothing.
    BOOL (*seek)(PlayerEngine& engine, std::int32_t ms);
    // End of every run, decode thread, under decodeLock: the next run starts from the beginning.
    void (*rewind)(PlayerEngine& engine);
    // mapClose calls every type's close; a type that is not open does nothing.
    void (*close)(PlayerEngine& engine);
    // Tags of the open source and of any file; 0 when there are none.
    BOOL (*tags)(PlayerEngine& engine, MapTagInfo* tags);
    BOOL (*fileTags)(PlayerEngine& engine, const char16_t* path, MapTagInfo* tags);
};

// The file source types in probe order.
std::span<const SourceOps> SourceTable();

// The operations of a source type, or null for none and for types without file operations.
const SourceOps* FindSourceOps(std::int32_t type);

// Tags of the MPEG type (ID3v1), in track_tags.cpp.
BOOL MpegTags(PlayerEngine& engine, MapTagInfo* tags);
BOOL MpegFileTags(PlayerEngine& engine, const char16_t* path, MapTagInfo* tags);
