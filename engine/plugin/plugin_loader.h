// Decoder plug-ins inside the engine: the folder scan with its validation, the unload, the
// equalizer hand-over, and the plug-in file source type (type 4) behind the dispatch table.
// The folders scanned are listed in engine/decoder_plugin.h. Internal to engine/.
#pragma once

#include <cstdint>

#include "engine/map_api.h"
#include "engine/player_engine.h"

// Takes a plug-in's reported format (file or stream info) as the open source's format and
// returns its bits per sample. 0, changing nothing, for a format the output and the position
// arithmetic cannot take.
template <typename Info>
int TakePluginFormat(PlayerEngine& engine, const Info& info) {
    const int bits = info.bitsPerSample;
    if (info.channels < 1 || info.channels > 2 || info.sampleRate <= 0 ||
        (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        return 0;
    }
    engine.formatInfo = {};
    engine.formatInfo.channels = info.channels;
    engine.formatInfo.sampleRate = info.sampleRate;
    engine.formatInfo.bitrate = info.bitrate;
    return bits;
}

// The state of a file a plug-in opened: which plug-in, and the bits it decodes to. The plug-in's
// close is called when the state goes.
struct PluginSource final : SourceState {
    PluginSource(const LoadedPlugin& entry, int index, int bits) : entry(entry), index(index), bits(bits) {}
    ~PluginSource() override;
    PluginSource(const PluginSource&) = delete;
    PluginSource& operator=(const PluginSource&) = delete;

    const LoadedPlugin entry;
    const int index;  // in engine.plugins
    const int bits;
};

// Loads every valid plug-in of the plug-in folders into engine.plugins (end of mapCreate).
void LoadPlugins(PlayerEngine& engine);
// Calls each plug-in's quit and unloads it, first entry first (mapDestroy).
void UnloadPlugins(PlayerEngine& engine);
// Gives each plug-in with its own equalizer a copy of engine.equalizer. Under decodeLock.
void SendEqualizerToPlugins(PlayerEngine& engine);

// True when the open file's plug-in plays the audio itself: the engine then leaves the device
// alone and asks the plug-in for the position.
bool PluginPlaysItself(const PlayerEngine& engine);
// The position the self-playing plug-in reports, in ms (0 when it reports none).
std::int32_t PluginPosition(PlayerEngine& engine);

// The plug-in source type's operations (SourceOps).
BOOL PluginCheck(PlayerEngine& engine, const char16_t* path);
BOOL PluginOpen(PlayerEngine& engine, const char16_t* path);
int PluginDecodeLoop(PlayerEngine& engine);
BOOL PluginSeek(PlayerEngine& engine, std::int32_t ms);
void PluginRewind(PlayerEngine& engine);
int PluginOutputBits(const PlayerEngine& engine);
BOOL PluginTags(PlayerEngine& engine, MapTagInfo* tags);
BOOL PluginFileTags(PlayerEngine& engine, const char16_t* path, MapTagInfo* tags);
