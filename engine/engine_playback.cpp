// The playback half of the API: play, pause, stop, seek, position, duration and state.

#include "engine/decode_thread.h"
#include "engine/media_time.h"
#include "engine/player_engine.h"
#include "engine/plugin/plugin_loader.h"
#include "engine/source_dispatch.h"

namespace {

// Runs the transport controls by changing playState, decodeThread and the seek fields that the
// decode thread shares. mapPlay joins the previous run's thread before it makes a new one, and
// mapStop joins the current one before it clears the run's fields. mapPause toggles, so mapPlay
// resumes through it. Stop and the relative seeks end in mapSeek. These calls nest while holding
// controlLock, so it must be recursive; stateLock and decodeLock are taken after it, not before.
bool IsFileSource(std::int32_t type) { return type >= SOURCE_MPEG && type <= SOURCE_PLUGIN; }

// A finished run's thread, or one that has just posted state 0 and is returning, is joined here.
void JoinEndedThread(PlayerEngine& engine) {
    if (!engine.decodeThread) return;
    // Callers hold controlLock during this wait, so a decode thread that waited for that lock on
    // its way out would deadlock here.
    engine.decodeThread->Wait();
    engine.decodeThread.reset();
}

}  // namespace

BOOL mapPlay(PlayerEngine* engine) {
    ce::ScopedLock controlGuard(engine->controlLock);
    const std::int32_t type = engine->sourceType;
    if (type == SOURCE_NONE) return 0;
    const std::int32_t state = engine->playState;
    if (state == MAP_PAUSED) {
        mapPause(engine);
        return 1;
    }
    if (state != MAP_STOPPED) return 0;
    JoinEndedThread(*engine);
    std::unique_ptr<ce::Thread> thread = CreateDecodeThread(*engine);
    // On failure playState is still MAP_STOPPED, so a later mapPlay can try again.
    if (!thread) return 0;
    engine->decodeThread = std::move(thread);
    // Starting before the thread runs, so a second mapPlay is refused.
    SetPlayState(*engine, MAP_STARTING);
    engine->decodeThread->Resume();
    return 1;
}

std::uint32_t mapGetOutputError(PlayerEngine* engine) { return engine->output.OpenError(); }

void mapPause(PlayerEngine* engine) {
    ce::ScopedLock controlGuard(engine->controlLock);
    // The range ends at SOURCE_PLUGIN, so a SOURCE_STREAM run is neither paused nor resumed here.
    if (!IsFileSource(engine->sourceType)) return;
    // Under stateLock: the decode thread's prebuffer restart and finish see the pause whole.
    ce::ScopedLock stateGuard(engine->stateLock);
    if (engine->playState == MAP_PLAYING) {
        engine->output.Pause(true);
        engine->prebuffering = 0;
        ChangePlayState(*engine, MAP_PLAYING, MAP_PAUSED);
    } else if (engine->playState == MAP_PAUSED) {
        // With every block filled the output can go on at once; otherwise the decode thread's
        // prebuffer restart has to release it.
        if (engine->output.AllBlocksInUse()) {
            engine->output.Pause(false);
        } else {
            engine->prebuffering = 1;
        }
        ChangePlayState(*engine, MAP_PAUSED, MAP_PLAYING);
    }
}

void mapStop(PlayerEngine* engine) {
    ce::ScopedLock controlGuard(engine->controlLock);
    if (engine->decodeThread) {
        // Set before the reset, so that a thread woken by it already finds the request.
        engine->stopRequested = 1;
        // Wakes a decode thread that waits for a free block.
        if (!PluginPlaysItself(*engine)) engine->output.Reset();
        JoinEndedThread(*engine);
    }
    // Cleared only after the join, or the old run could miss the request; left set, it would meet
    // the next run.
    engine->stopRequested = 0;
    engine->seekBase = 0;
    engine->trailingCut = 0;
    engine->prebuffering = 0;
    engine->queuedSinceSeek = 0;
    engine->seekPending = 0;
    engine->atTrackStart = 1;
    // No thread is left, so this only rewinds the source. A refusal, as with nothing open, is
    // ignored.
    mapSeek(engine, 0);
}

std::int32_t mapGetDuration(PlayerEngine* engine) {
    if (engine->sourceType == SOURCE_NONE) return 0;
    return FramesToMs(engine->totalSamples, engine->formatInfo.sampleRate);
}

std::uint32_t mapGetTotalSamples(PlayerEngine* engine) {
    return engine->sourceType == SOURCE_NONE ? 0 : engine->totalSamples.load();
}

SourceType mapGetSourceType(PlayerEngine* engine) { return static_cast<SourceType>(engine->sourceType.load()); }

BOOL mapSeek(PlayerEngine* engine, std::int32_t ms) {
    ce::ScopedLock controlGuard(engine->controlLock);
    ce::ScopedLock decodeGuard(engine->decodeLock);
    if (engine->sourceType == SOURCE_NONE) return 0;
    // A step back past the start lands on it: position 3000 less 5000 gives -2000, then 0.
    if (ms < 0) ms = 0;
    // The end itself is refused, not clamped: at a duration of 10000, 9999 passes and 10000 fails.
    // A duration of 0 refuses even a seek to 0.
    if (ms >= mapGetDuration(engine)) return 0;
    const SourceOps* ops = FindSourceOps(engine->sourceType);
    if (ops == nullptr || !ops->seek(*engine, ms)) return 0;
    // Read after the source's seek has run, so the flag goes by the base in force now.
    engine->atTrackStart = engine->seekBase == 0 ? 1 : 0;
    engine->queuedSinceSeek = 0;
    engine->trailingCut = 0;
    // Below normal until the prebuffer is full again.
    if (engine->decodeThread) engine->decodeThread->SetPriority(ce::kPriorityBelowNormal);
    return 1;
}

BOOL mapSeekForward(PlayerEngine* engine, std::int32_t ms) {
    ce::ScopedLock controlGuard(engine->controlLock);
    if (engine->sourceType == SOURCE_NONE) return 0;
    return mapSeek(engine, mapGetPosition(engine) + ms);
}

BOOL mapSeekBack(PlayerEngine* engine, std::int32_t ms) {
    ce::ScopedLock controlGuard(engine->controlLock);
    if (engine->sourceType == SOURCE_NONE) return 0;
    return mapSeek(engine, mapGetPosition(engine) - ms);
}

std::int32_t mapGetPosition(PlayerEngine* engine) {
    ce::ScopedLock controlGuard(engine->controlLock);
    if (engine->sourceType == SOURCE_NONE) return 0;
    const std::int32_t sampleRate = engine->formatInfo.sampleRate;
    if (engine->playState == MAP_STOPPED) return FramesToMs(engine->seekBase, sampleRate);
    if (PluginPlaysItself(*engine)) return PluginPosition(*engine);
    // Widened before the sum so it cannot wrap at 32 bits. At 44100 Hz, base 441000 plus 22050
    // played gives 10500 ms.
    return FramesToMs(std::uint64_t{engine->seekBase} + engine->output.Position(), sampleRate);
}

MapState mapGetState(PlayerEngine* engine) { return static_cast<MapState>(engine->playState.load()); }
