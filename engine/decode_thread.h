// The decode thread of a playback run and the state transitions the API shares with it.
// Internal to engine/.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/thread.h"

struct PlayerEngine;

// Creates the decode thread held, so the caller can store it before it runs; null when the
// system refuses a thread. The routine prepares the output, runs the source's decode loop and
// finishes the run exactly once, posting state 0 once.
std::unique_ptr<ce::Thread> CreateDecodeThread(PlayerEngine& engine);

enum class Prepared { kReady, kFailed, kStopped };

// Decode thread: opens and pauses the output for formatInfo at bits per sample (which the run
// keeps in outputBits) and prepares the effects. kStopped when stopRequested came first.
Prepared PrepareOutput(PlayerEngine& engine, int bits);

// Ends a run, once: drains the output when asked, tears the run down, rewinds the source and
// posts state 0 with the failure flag. Returns false when a seek interrupted the drain; the
// caller then runs its decode loop again.
bool Finish(PlayerEngine& engine, bool drain, bool failure);

// Changes the play state from one value to another (posting WM_MAP_STATE) only when it still
// holds the first; false otherwise. Under stateLock.
bool ChangePlayState(PlayerEngine& engine, std::int32_t from, std::int32_t to);
