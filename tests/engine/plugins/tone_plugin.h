/* What the tone-generator test plug-in records about the calls it received, read by the tests
 * through its extra export toneState(). */
#ifndef TAVORIN_TONE_PLUGIN_H
#define TAVORIN_TONE_PLUGIN_H

#include "engine/decoder_plugin.h"

#ifdef __cplusplus
#include <atomic>
typedef std::atomic<int> ToneCounter;
extern "C" {
#else
#include <stdatomic.h>
typedef atomic_int ToneCounter;
#endif

typedef struct ToneState {
    ToneCounter initCalls;
    ToneCounter quitCalls;
    ToneCounter startCalls;
    ToneCounter decodeCalls;
    ToneCounter stopCalls;
    ToneCounter closeCalls;
    ToneCounter equalizerCalls;
    ToneCounter lastSeekMs;
    DecoderEqualizer equalizer; /* the last record received */
} ToneState;

typedef ToneState* (*ToneStateFunction)(void);

#ifdef __cplusplus
}
#endif

#endif
