// EffectsChain: the five effect units of the engine and the order in which they shape each output
// block: for two channels 3D chorus then surround, then bass boost, echo and reverb.
//
// Callers: the decode thread runs Prepare when the output is prepared for a format, Process on
// each block before it is queued, ClearState when it handles a seek and Release at the end of a
// run. The window thread sets and reads parameters at any time; each unit takes its own lock
// (innermost) for a set and for a whole block, so a change lands between two blocks. Reads do not
// lock. Parameters persist across runs.
#pragma once

#include <cstdint>

#include "engine/effects/bass_boost_unit.h"
#include "engine/effects/chorus_unit.h"
#include "engine/effects/delay_unit.h"
#include "engine/effects/surround_unit.h"
#include "engine/map_api.h"

class EffectsChain {
public:
    void Prepare(int channels, int sampleRate);
    // Works in place on length bytes of interleaved PCM; 8 and 16 bits, other widths pass as they are.
    void Process(void* data, std::uint32_t length, int bits, int channels);
    // Forgets the history (delay lines, filter, chorus rings) so no old audio follows a seek.
    void ClearState();
    // Frees the rings and stops the filter until the next Prepare.
    void Release();

    // kind is a MapEffectKind; other kinds are ignored and leave effect untouched.
    void SetEffect(std::int32_t kind, const MapEffect& effect);
    void GetEffect(std::int32_t kind, MapEffect& effect) const;
    // Levels are limited to 0..20.
    void SetBassBoost(std::int32_t level);
    std::int32_t GetBassBoost() const;

private:
    DelayUnit reverb_{DelayMode::kReverb};
    DelayUnit echo_{DelayMode::kEcho};
    SurroundUnit surround_;
    ChorusUnit chorus_;
    BassBoostUnit bassBoost_;
};
