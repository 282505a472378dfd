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
    // Window thread, under controlLock, with nothing open. On success the type's state is in
    // engine.source and formatInfo and totalSamples describe it; on failure nothing stays open.
    BOOL (*open)(PlayerEngine& engine, const char16_t* path);
    // Decode thread: returns a DecodeResult and never finishes the run itself.
    int (*decodeLoop)(PlayerEngine& engine);
    // Under controlLock and decodeLock. On success sets seekBase and seekPending and resets the
    // output; on failure changes nothing.
    BOOL (*seek)(PlayerEngine& engine, std::int32_t ms);
    // End of every run, decode thread, under decodeLock: the next run starts from the beginning.
    void (*rewind)(PlayerEngine& engine);
    // Tags of the open source and of any file; 0 when there are none.
    BOOL (*tags)(PlayerEngine& engine, MapTagInfo* tags);
    BOOL (*fileTags)(PlayerEngine& engine, const char16_t* path, MapTagInfo* tags);
    // Bits per sample of the PCM the open file decodes to, which the output runs at.
    int (*outputBits)(const PlayerEngine& engine);
};

// The file source types in probe order.
std::span<const SourceOps> SourceTable();

// The operations of a source type, or null for none and for types without file operations.
const SourceOps* FindSourceOps(std::int32_t type);

// The bits of the types whose PCM is always 16-bit.
int SixteenBitOutput(const PlayerEngine& engine);
