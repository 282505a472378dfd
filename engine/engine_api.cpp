// The engine's life, sources and settings: create, destroy, open, close, the equalizer, effect
// and output settings, buffer and streaming information, and the plug-in list.
#include <cmath>
#include <cstring>

#include "engine/player_engine.h"
#include "engine/plugin/plugin_loader.h"
#include "engine/refusal_reason.h"
#include "engine/source_dispatch.h"
#include "engine/stream/stream_thread.h"

namespace {

// Carries out the engine's control calls on a PlayerEngine that mapCreate returns and the caller
// hands back to mapDestroy. Opening closes the old source first, then asks the source table's
// types in turn or lets the stream accept a URL; sourceType leaves SOURCE_NONE once one has
// accepted. Calls that change the source or the output options hold controlLock, which must be
// re-entrant because mapOpen, mapClose and mapStop nest under it. The equalizer is guarded by
// decodeLock instead, since the decode thread uses the decoder it changes.
std::int32_t PreampGain(std::int32_t preamp) {
    // The scale runs downwards: preamp 31 gives exponent 0 and a gain of 256, preamp 0 gives 10 to
    // the power 1 and about 2560, preamp 62 gives 10 to the power -1 and 25.6, truncated to 25.
    return static_cast<std::int32_t>(256.0 * std::pow(10.0, 0.05 * (preamp - 31) * (-20.0 / 31.0)));
}

}  // namespace

PlayerEngine* mapCreate() {
    auto* engine = new PlayerEngine();
    const MapOutputOptions& options = engine->outputOptions;
    engine->output.SetDeviceSettings(options.bufferLenMs, options.alwaysOpenDevice != 0, options.fade != 0);
    engine->atTrackStart = 1;
    // The stream keeps the address of the flag, not its value, so it sees mapStop raise it. The
    // engine object must therefore outlive the stream's use of the flag.
    engine->stream.SetStopFlag(&engine->stopRequested);
    LoadPlugins(*engine);
    return engine;
}

void mapDestroy(PlayerEngine* engine) {
    if (engine == nullptr) return;
    // The order matters: mapClose joins the decode thread and closes the sources while the device
    // and the plug-ins still exist. Unloading the plug-ins earlier could pull code from under a
    // source or a running thread.
    mapClose(engine);
    engine->output.Close();
    UnloadPlugins(*engine);
    delete engine;
}

void mapSetNotifyWindow(PlayerEngine* engine, ce::HWND window) {
    engine->notifyWindow = window;
    engine->stream.SetNotifyWindow(window);
}

BOOL mapOpen(PlayerEngine* engine, const char16_t* path) {
    ce::ScopedLock controlGuard(engine->controlLock);
    mapClose(engine);
    engine->atTrackStart = 1;
    if (!AcceptFilePath(path)) return 0;
    // The first type that accepts wins; the name's extension decides nothing.
    for (const SourceOps& ops : SourceTable()) {
        if (ops.open(*engine, path)) {
            engine->sourceType = ops.type;
            return 1;
        }
    }
    return RefuseFile(path);
}

BOOL mapOpenUrl(PlayerEngine* engine, const char16_t* url) {
    ce::ScopedLock controlGuard(engine->controlLock);
    mapClose(engine);
    // The source checks the "http://" prefix and that the socket layer started.
    if (!engine->stream.AcceptUrl(url)) return 0;
    engine->sourceType = SOURCE_STREAM;
    // Accepting a URL is a state of its own, ahead of any connection.
    engine->streamingState = STREAMING_ACCEPTED;
    return 1;
}

void mapClose(PlayerEngine* engine) {
    ce::ScopedLock controlGuard(engine->controlLock);
    mapStop(engine);
    engine->source.reset();
    engine->stream.Close();
    engine->formatInfo = {};
    engine->totalSamples = 0;
    engine->path[0] = 0;
    engine->sourceType = SOURCE_NONE;
    engine->streamingState = STREAMING_NONE;
}

void mapGetStreamInfo(PlayerEngine* engine, MapStreamInfo* info) {
    ce::ScopedLock controlGuard(engine->controlLock);
    // Without a source the caller's structure stays as it was, so a caller that reads it
    // regardless must initialise it first.
    if (info == nullptr || engine->sourceType == SOURCE_NONE) return;
    info->mpegVersion = engine->formatInfo.mpegVersion;
    info->layer = engine->formatInfo.layer;
    info->channels = engine->formatInfo.channels;
    info->sampleRate = engine->formatInfo.sampleRate;
    info->bitrate = engine->formatInfo.bitrate;
    info->durationMs = mapGetDuration(engine);
}

BOOL mapIsPlayable(PlayerEngine* engine, const char16_t* path) {
    if (!AcceptFilePath(path)) return 0;
    // Any accepting type makes it playable, so the probe order serves here too.
    for (const SourceOps& ops : SourceTable()) {
        if (ops.check(*engine, path)) return 1;
    }
    return RefuseFile(path);
}

void mapSetEqualizer(PlayerEngine* engine, const MapEqualizer* equalizer) {
    if (equalizer == nullptr) return;
    ce::ScopedLock controlGuard(engine->controlLock);
    bool changed = false;
    {
        // decodeLock: the decode thread's decoders read the record under it.
        ce::ScopedLock decodeGuard(engine->decodeLock);
        changed = std::memcmp(&engine->equalizer, equalizer, sizeof *equalizer) != 0;
        engine->equalizer = *equalizer;
        ++engine->equalizerVersion;
        engine->equalizerEnabled = equalizer->enabled;
        engine->preamp = equalizer->preamp;
        engine->preampGain = PreampGain(equalizer->preamp);
        SendEqualizerToPlugins(*engine);
    }
    // The MPEG decoder applies the equalizer to what it decodes, and the device holds what was
    // decoded before: decode again from the sound being heard, so the change is heard at once
    // rather than a buffer later (seeks land on the sample).
    const bool running = engine->playState == MAP_PLAYING || engine->playState == MAP_PAUSED;
    if (changed && running && engine->sourceType == SOURCE_MPEG) mapSeek(engine, mapGetPosition(engine));
}

void mapGetEqualizer(PlayerEngine* engine, MapEqualizer* equalizer) {
    if (equalizer == nullptr) return;
    // The same lock as in mapSetEqualizer, so the copy is never half old and half new.
    ce::ScopedLock decodeGuard(engine->decodeLock);
    *equalizer = engine->equalizer;
}

// The units take their own locks, so a change reaches a playing run between two blocks.
void mapSetEffect(PlayerEngine* engine, std::int32_t kind, const MapEffect* effect) {
    if (effect != nullptr) engine->effects.SetEffect(kind, *effect);
}

void mapGetEffect(PlayerEngine* engine, std::int32_t kind, MapEffect* effect) {
    if (effect != nullptr) engine->effects.GetEffect(kind, *effect);
}

void mapSetBassBoost(PlayerEngine* engine, std::int32_t level) { engine->effects.SetBassBoost(level); }

std::int32_t mapGetBassBoost(PlayerEngine* engine) { return engine->effects.GetBassBoost(); }

BOOL mapSetOutputOptions(PlayerEngine* engine, const MapOutputOptions* options) {
    if (options == nullptr) return 0;
    ce::ScopedLock controlGuard(engine->controlLock);
    if (engine->playState != MAP_STOPPED) return 0;
    if (options->prebufferPercent < 0 || options->prebufferPercent > 100) return 0;
    const MapOutputOptions& stored = engine->outputOptions;
    if (options->bufferLenMs != stored.bufferLenMs || options->alwaysOpenDevice != stored.alwaysOpenDevice ||
        options->fade != stored.fade) {
        engine->output.Close();
        if (!engine->output.SetDeviceSettings(options->bufferLenMs, options->alwaysOpenDevice != 0,
                                              options->fade != 0)) {
            return 0;
        }
    }
    engine->outputOptions = *options;
    return 1;
}

void mapGetOutputOptions(PlayerEngine* engine, MapOutputOptions* options) {
    if (options == nullptr) return;
    ce::ScopedLock controlGuard(engine->controlLock);
    *options = engine->outputOptions;
}

void mapSetPeakMeter(PlayerEngine* engine, BOOL enabled) {
    engine->output.SetPeakMeter(enabled != 0);
    // The window may have cleared its meters; the next peaks go out even when unchanged.
    engine->levelsStale = true;
}

BOOL mapGetPeakMeter(PlayerEngine* engine) { return engine->output.PeakMeter() ? 1 : 0; }

void mapReleaseDevice(PlayerEngine* engine) {
    ce::ScopedLock controlGuard(engine->controlLock);
    // Stopping joins the decode thread before the device closes. Once stopped, the call closes a
    // device that was being kept open between tracks.
    if (engine->playState != MAP_STOPPED) mapStop(engine);
    engine->output.Close();
}

void mapGetBufferInfo(PlayerEngine* engine, std::int32_t* outputTotal, std::int32_t* outputFilled,
                      std::int32_t* networkTotal, std::int32_t* networkFilled) {
    std::int32_t total = 0;
    std::int32_t filled = 0;
    engine->output.BufferInfo(&total, &filled);
    // The two locals are reused for the network figures, so the output figures must be handed over
    // before the next query.
    if (outputTotal != nullptr) *outputTotal = total;
    if (outputFilled != nullptr) *outputFilled = filled;
    engine->stream.GetBufferInfo(&total, &filled);
    if (networkTotal != nullptr) *networkTotal = total;
    if (networkFilled != nullptr) *networkFilled = filled;
}

void mapSetStreamingOptions(PlayerEngine* engine, const MapStreamingOptions* options) {
    if (options == nullptr) return;
    // Refused while a stream is connected: the options apply from the next connection.
    engine->stream.SetOptions(*options);
}

void mapGetStreamingOptions(PlayerEngine* engine, MapStreamingOptions* options) {
    if (options == nullptr) return;
    engine->stream.GetOptions(options);
}

StreamingState mapGetStreamingState(PlayerEngine* engine) {
    return static_cast<StreamingState>(engine->streamingState.load());
}

std::int32_t mapGetStreamingBufferCount(PlayerEngine* engine) {
    // Depends on the order of the StreamingState values: a state placed before
    // STREAMING_CONNECTING reports 0 without asking the stream.
    return engine->streamingState >= STREAMING_CONNECTING ? engine->stream.FilledCount() : 0;
}

BOOL mapGetStreamingInfo(PlayerEngine* engine, char16_t* name, char16_t* genre, char16_t* url) {
    // The source leaves a text it does not have untouched; the caller gets it empty.
    for (char16_t* text : {name, genre, url}) {
        // Each text is optional; a null pointer is skipped here and passed on as null.
        if (text != nullptr) text[0] = 0;
    }
    return engine->stream.GetStationInfo(name, genre, url);
}

BOOL mapGetStreamingTitle(PlayerEngine* engine, char16_t* title) {
    if (title == nullptr) return 0;
    // Emptied first, so the caller has a terminated string even when no title is found.
    title[0] = 0;
    return CurrentStreamTitle(*engine, title);
}

std::int32_t mapGetPluginCount(PlayerEngine* engine) { return static_cast<std::int32_t>(engine->plugins.size()); }

DecoderPlugin* mapGetPlugin(PlayerEngine* engine, std::int32_t index) {
    // The sign is tested before the cast to an unsigned index. A null result marks the end for a
    // caller that counts upwards; a returned descriptor must not be used after mapDestroy has
    // unloaded the plug-ins.
    if (index < 0 || index >= mapGetPluginCount(engine)) return nullptr;
    return engine->plugins[static_cast<std::size_t>(index)].descriptor;
}
