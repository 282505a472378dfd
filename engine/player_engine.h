// The engine object behind the map* API, and the protocol the decode loops of every source type
// share with the engine core: taking free output blocks, delivering them, the common part of seek
// handling and the preamp. Internal to engine/.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/effects/effects_chain.h"
#include "engine/map_api.h"
#include "engine/output/audio_output.h"
#include "engine/stream/stream_source.h"
#include "platform/base/dynamic_library.h"
#include "platform/base/sync.h"
#include "platform/base/thread.h"

// The seven integers that describe the open source.
struct FormatInfo {
    std::int32_t mpegVersion;  // 1 MPEG-1, 2 MPEG-2, 3 MPEG-2.5; 0 for other sources
    std::int32_t layer;  // 1 to 3; 0 for other sources
    std::int32_t channels;
    std::int32_t sampleRate;  // Hz
    std::int32_t bitrate;  // kbit/s
    std::int32_t frameBytes;  // MPEG only; the average for variable bit rate
    std::int32_t samplesPerFrame;  // MPEG only
};

struct LoadedPlugin {
    ce::ModuleHandle module;
    DecoderPlugin* descriptor;
    std::uint32_t capabilities;
};

// What the open file's source type keeps while it is open (its file, decoder and buffers): made
// by the type's open, dropped by mapClose. Only the type's own operations look inside.
struct SourceState {
    virtual ~SourceState() = default;
};

// Result of a decode loop.
enum DecodeResult : int { kDecodeEnd = 0, kDecodeStopped = 1, kDecodeFailed = 2 };

struct PlayerEngine {
    // Lock order: controlLock before decodeLock.
    ce::CriticalSection controlLock;
    ce::CriticalSection decodeLock;

    std::atomic<ce::HWND> notifyWindow{nullptr};
    // The peaks last posted with WM_MAP_LEVEL and the window they went to (decode thread only),
    // so that a repeat is left out; set levelsStale to have the next post go out regardless.
    ce::HWND levelWindow = nullptr;
    ce::WPARAM levelLeft = 0;
    ce::LPARAM levelRight = 0;
    std::atomic<bool> levelsStale{true};
    char16_t path[kMapPathLength] = {};

    std::atomic<std::int32_t> sourceType{SOURCE_NONE};
    std::atomic<std::int32_t> playState{MAP_STOPPED};
    std::atomic<std::int32_t> streamingState{STREAMING_NONE};
    // Makes a state change and its WM_MAP_STATE one step, and the output's pause or restart one
    // step with the state it follows. Taken after controlLock and decodeLock, before the output's.
    ce::CriticalSection stateLock;

    std::unique_ptr<ce::Thread> decodeThread;

    std::atomic<std::uint32_t> totalSamples{0};
    std::atomic<std::uint32_t> seekBase{0};
    std::atomic<std::uint32_t> queuedSinceSeek{0};
    FormatInfo formatInfo = {};

    MapEqualizer equalizer = {0, 31, {31, 31, 31, 31, 31, 31, 31, 31, 31, 31}};
    // Counts equalizer changes, under decodeLock with the record: a decoder that applies the
    // equalizer itself takes the record again when the count moved.
    std::uint32_t equalizerVersion = 0;
    std::atomic<std::int32_t> equalizerEnabled{0};
    std::atomic<std::int32_t> preamp{31};
    std::atomic<std::int32_t> preampGain{256};  // 8.8 fixed point, 256 = unity

    MapOutputOptions outputOptions = {2, 500, 10, 0, 0, 0, 0};
    EffectsChain effects;

    // The block being filled by the decode thread and its free bytes; the run's output format.
    ce::WaveHeader* currentBlock = nullptr;
    std::uint32_t freeBytes = 0;
    std::uint32_t blockSize = 0;
    std::int32_t outputBits = 16;

    std::atomic<std::int32_t> stopRequested{0};
    std::atomic<std::int32_t> seekPending{0};
    std::atomic<std::int32_t> prebuffering{0};
    std::atomic<std::int32_t> atTrackStart{0};
    std::atomic<std::int32_t> trailingCut{0};

    std::vector<LoadedPlugin> plugins;
    // The stream plug-in of the current stream run, -1 for none.
    int streamPlugin = -1;

    // The open file's state while sourceType is a file type, else null.
    std::unique_ptr<SourceState> source;
    AudioOutput output;
    // HTTP streams: the station connection (which keeps the streaming options); its stop flag
    // is stopRequested.
    StreamSource stream;
    // The title from the comments of the current logical Ogg stream, under decodeLock; empty
    // between runs. WM_MAP_STREAM_TITLE points to copies that rotate, as the source's titles do.
    char16_t streamTitle[kMapPathLength] = {};
    char16_t postedStreamTitles[StreamSource::kTitleSlots][kMapPathLength] = {};
    int nextPostedStreamTitle = 0;
};

// The open file's state as the type State, null when no file of that type is open.
template <typename State>
State* SourceOf(const PlayerEngine& engine) {
    return dynamic_cast<State*>(engine.source.get());
}

// Waits for a free output block, makes it the current block and returns it; freeBytes becomes
// blockSize. Decode thread only, never under decodeLock.
ce::WaveHeader* TakeFreeBlock(PlayerEngine& engine);

// Silence suppression, effects, the level message, queuing and the prebuffer restart for a block
// of length bytes. Forgets the current block when it is the one delivered. Decode thread only.
void DeliverBlock(PlayerEngine& engine, ce::WaveHeader* block, std::uint32_t length);

// The part of the pending-seek handling every decode loop shares, called under decodeLock when
// seekPending is set: prebuffering again when playing, effect state cleared, output reset,
// seekPending cleared, current block forgotten. A loop adds its own resets after it.
void HandlePendingSeek(PlayerEngine& engine);

// The time-domain preamp on decoded PCM, when the equalizer is enabled and the gain is not unity.
void ApplyPreamp(PlayerEngine& engine, char* data, std::uint32_t length);

// Sets the play state and posts WM_MAP_STATE when it changed; lParam only for state 0.
void SetPlayState(PlayerEngine& engine, std::int32_t state, bool failure = false);

// Posts a message to the notify window, if there is one.
void PostToWindow(PlayerEngine& engine, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
