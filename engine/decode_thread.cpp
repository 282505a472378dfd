// The decode thread's skeleton: preparing the output, block delivery with silence suppression
// and the prebuffer, the common seek handling, and the one finish that ends every run.
#include "engine/decode_thread.h"

#include <cstring>

#include "engine/player_engine.h"
#include "engine/plugin/plugin_loader.h"
#include "engine/source_dispatch.h"
#include "engine/stream/stream_thread.h"
#include "platform/base/clock.h"

namespace {

// The window only stores and draws the peaks, so posting the ones it was last sent again would
// change nothing there and only wake its thread: one message per block, one per millisecond
// while draining. The (0, 0) at the end of a run always goes out.
void PostLevels(PlayerEngine& engine, ce::WPARAM left, ce::LPARAM right, bool always) {
    const ce::HWND window = engine.notifyWindow;
    const bool stale = engine.levelsStale.exchange(false);
    if (!always && !stale && window == engine.levelWindow && left == engine.levelLeft && right == engine.levelRight) {
        return;
    }
    engine.levelWindow = window;
    engine.levelLeft = left;
    engine.levelRight = right;
    if (window != nullptr) ce::PostMessage(window, WM_MAP_LEVEL, left, right);
}

void PostLevels(PlayerEngine& engine) {
    PostLevels(engine, static_cast<ce::WPARAM>(engine.output.PeakLeft()),
               static_cast<ce::LPARAM>(engine.output.PeakRight()), false);
}

void SetDecodePriority(PlayerEngine& engine, int priority) {
    // Best effort: a refused priority never fails the run.
    if (engine.decodeThread) engine.decodeThread->SetPriority(priority);
}

// Starts the held output when the prebuffer phase is still on and the state is playing. Under
// stateLock, so a pause cannot slip in between the test and the restart.
bool EndPrebuffering(PlayerEngine& engine) {
    ce::ScopedLock stateGuard(engine.stateLock);
    if (!engine.prebuffering || engine.playState != MAP_PLAYING) return false;
    engine.output.Pause(false);
    engine.prebuffering = 0;
    return true;
}

}  // namespace

// controlLock is only tried: mapStop may hold it (even several times, inside mapOpen or mapClose)
// while it waits for this thread, so a blocking wait here could never end.
Prepared PrepareOutput(PlayerEngine& engine, int bits) {
    while (!engine.controlLock.TryEnter()) {
        if (engine.stopRequested) return Prepared::kStopped;
        ce::Sleep(1);
    }
    ce::ScopedLock controlGuard(engine.controlLock, ce::ScopedLock::Adopt{});
    if (engine.stopRequested) return Prepared::kStopped;

    // The output refuses a format it cannot play and keeps the reason.
    const int channels = engine.formatInfo.channels;
    const int sampleRate = engine.formatInfo.sampleRate;
    if (!engine.output.Open(channels, sampleRate, bits)) return Prepared::kFailed;
    engine.blockSize = engine.output.BlockSize();
    engine.outputBits = bits;
    engine.output.Pause(true);
    engine.effects.Prepare(channels, sampleRate);
    engine.prebuffering = 1;
    SetDecodePriority(engine, ce::kPriorityBelowNormal);
    return Prepared::kReady;
}

// Ends the run. Returns false when a seek interrupted the drain: the caller runs the decode loop
// again. Everything else of the run is torn down here and only here.
bool Finish(PlayerEngine& engine, bool drain, bool failure) {
    const bool playsItself = PluginPlaysItself(engine);
    if (drain) {
        if (engine.currentBlock != nullptr && engine.freeBytes < engine.blockSize) {
            DeliverBlock(engine, engine.currentBlock, engine.blockSize - engine.freeBytes);
        }
        engine.currentBlock = nullptr;
        engine.freeBytes = 0;
        for (;;) {
            // A seek resets the output, which then looks drained: test the seek first.
            if (engine.seekPending) return false;
            if (engine.stopRequested || engine.output.Drained()) break;
            // A track shorter than the prebuffer still plays.
            EndPrebuffering(engine);
            ce::Sleep(1);
            PostLevels(engine);
        }
    }
    if (!playsItself) engine.output.EndRun();
    {
        ce::ScopedLock decodeGuard(engine.decodeLock);
        engine.effects.Release();
    }
    if (!playsItself && (!engine.outputOptions.alwaysOpenDevice || failure)) engine.output.Close();
    if (engine.sourceType == SOURCE_STREAM) EndStreamRun(engine);
    {
        ce::ScopedLock decodeGuard(engine.decodeLock);
        engine.currentBlock = nullptr;
        engine.freeBytes = 0;
        engine.seekBase = 0;
        engine.prebuffering = 0;
        engine.stopRequested = 0;
        engine.seekPending = 0;
        // As after mapStop, so that a replay after a trailing cut plays the whole track.
        engine.trailingCut = 0;
        engine.queuedSinceSeek = 0;
        engine.atTrackStart = 1;
        if (const SourceOps* ops = FindSourceOps(engine.sourceType)) ops->rewind(engine);
    }
    PostLevels(engine, 0, 0, true);
    SetPlayState(engine, MAP_STOPPED, failure);
    return true;
}

namespace {

std::uint32_t DecodeThreadRoutine(PlayerEngine& engine) {
    if (engine.sourceType == SOURCE_STREAM) {
        RunStream(engine);
        return 0;
    }
    SetPlayState(engine, MAP_STARTING);
    const SourceOps* ops = FindSourceOps(engine.sourceType);
    switch (ops != nullptr ? PrepareOutput(engine, ops->outputBits(engine)) : Prepared::kFailed) {
        case Prepared::kFailed:
            Finish(engine, false, true);
            return 0;
        case Prepared::kStopped:
            Finish(engine, false, false);
            return 0;
        case Prepared::kReady:
            break;
    }
    SetPlayState(engine, MAP_PLAYING);
    for (;;) {
        const int result = ops->decodeLoop(engine);
        if (result != kDecodeEnd) {
            Finish(engine, false, result == kDecodeFailed);
            return 0;
        }
        if (Finish(engine, true, false)) return 0;
    }
}

}  // namespace

std::unique_ptr<ce::Thread> CreateDecodeThread(PlayerEngine& engine) {
    return ce::Thread::Create([&engine] { return DecodeThreadRoutine(engine); }, true);
}

ce::WaveHeader* TakeFreeBlock(PlayerEngine& engine) {
    ce::WaveHeader* block = engine.output.NextFreeBlock();
    engine.currentBlock = block;
    engine.freeBytes = block != nullptr ? engine.blockSize : 0;
    return block;
}

void DeliverBlock(PlayerEngine& engine, ce::WaveHeader* block, std::uint32_t length) {
    if (block == engine.currentBlock) {
        engine.currentBlock = nullptr;
        engine.freeBytes = 0;
    }
    // mapStop has reset the output already; a block queued now would land out of order.
    if (engine.stopRequested) return;

    const std::uint32_t bytesPerSample = static_cast<std::uint32_t>(engine.outputBits / 8);
    const std::uint32_t channels = static_cast<std::uint32_t>(engine.formatInfo.channels);
    const std::uint32_t sampleRate = static_cast<std::uint32_t>(engine.formatInfo.sampleRate);
    const std::uint32_t frameBytes = bytesPerSample * channels;
    const bool suppressZero = engine.outputOptions.suppressZeroSamples != 0;

    if (engine.sourceType != SOURCE_STREAM) {
        if (engine.atTrackStart) {
            engine.output.CancelFade();
            if (suppressZero) {
                const std::uint32_t silent = engine.output.CountSilence(false, block->data, length);
                engine.seekBase += silent / frameBytes;
                if (silent >= length) {
                    block->bufferLength = 0;
                    engine.output.Queue(block);
                    ce::Sleep(1);
                    return;
                }
                std::memmove(block->data, block->data + silent, length - silent);
                length -= silent;
            }
            engine.atTrackStart = 0;
        } else if (suppressZero) {
            if (engine.trailingCut) {
                block->bufferLength = 0;
                engine.output.Queue(block);
                return;
            }
            // The last 10 seconds; a track of 10 seconds or less never qualifies.
            const std::uint64_t total = engine.totalSamples;
            const std::uint64_t tail = 10 * std::uint64_t{sampleRate};
            if (total > tail && std::uint64_t{engine.seekBase} + engine.queuedSinceSeek >= total - tail) {
                const std::uint32_t silent = engine.output.CountSilence(true, block->data, length);
                if (silent > bytesPerSample * sampleRate * channels / 100) {
                    engine.trailingCut = 1;
                    length -= silent;
                }
            }
        }
    }

    block->bufferLength = length;
    block->bytesRecorded = length;
    engine.effects.Process(block->data, length, engine.outputBits, static_cast<int>(channels));
    PostLevels(engine);
    engine.output.Queue(block);
    engine.queuedSinceSeek += length / frameBytes;

    if (!engine.prebuffering || engine.playState != MAP_PLAYING) return;
    const std::uint32_t queued = engine.output.FramesWritten() - engine.output.Position();
    const std::int64_t wanted = static_cast<std::int64_t>(engine.outputOptions.bufferLenMs) * sampleRate / 1000 *
                                engine.outputOptions.prebufferPercent / 100;
    if (queued < wanted && !engine.output.AllBlocksInUse()) return;
    if (EndPrebuffering(engine)) SetDecodePriority(engine, engine.outputOptions.threadPriority);
}

void HandlePendingSeek(PlayerEngine& engine) {
    if (engine.playState == MAP_PLAYING) engine.prebuffering = 1;
    engine.effects.ClearState();
    if (!PluginPlaysItself(engine)) engine.output.Reset();
    engine.seekPending = 0;
    engine.currentBlock = nullptr;
    engine.freeBytes = 0;
}

void ApplyPreamp(PlayerEngine& engine, char* data, std::uint32_t length) {
    const std::int32_t gain = engine.preampGain;
    if (engine.equalizerEnabled && gain != 256) engine.output.ApplyPreamp(data, length, gain);
}

void SetPlayState(PlayerEngine& engine, std::int32_t state, bool failure) {
    ce::ScopedLock stateGuard(engine.stateLock);
    if (engine.playState.exchange(state) == state) return;
    PostToWindow(engine, WM_MAP_STATE, static_cast<ce::WPARAM>(state), state == MAP_STOPPED && failure ? 1 : 0);
}

bool ChangePlayState(PlayerEngine& engine, std::int32_t from, std::int32_t to) {
    ce::ScopedLock stateGuard(engine.stateLock);
    if (engine.playState != from) return false;
    SetPlayState(engine, to);
    return true;
}

void PostToWindow(PlayerEngine& engine, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    if (ce::HWND window = engine.notifyWindow) ce::PostMessage(window, message, wParam, lParam);
}
