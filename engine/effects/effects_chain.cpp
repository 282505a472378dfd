// The effect chain: routes parameters by kind and runs the units in the engine's order.
#include "engine/effects/effects_chain.h"

// Surround is absent because it keeps no buffer or format: it computes each frame from that frame
// alone.
void EffectsChain::Prepare(int channels, int sampleRate) {
    bassBoost_.Prepare(channels, sampleRate);
    echo_.Prepare(channels, sampleRate);
    reverb_.Prepare(channels, sampleRate);
    if (channels == 2) {
        chorus_.Prepare(sampleRate);
    } else {
        // Frees rings left from an earlier stereo format.
        chorus_.Release();
    }
}

// Units work in place on one buffer, so each hears the previous one's output: echo's copies also
// feed the reverb, and reordering the calls changes the sound.
void EffectsChain::Process(void* data, std::uint32_t length, int bits, int channels) {
    // Surround steps through samples in pairs, so another channel count would mix samples that are
    // not a left and right.
    if (channels == 2) {
        chorus_.Process(data, length, bits);
        surround_.Process(data, length, bits);
    }
    bassBoost_.Process(data, length, bits);
    echo_.Process(data, length, bits);
    reverb_.Process(data, length, bits);
}

void EffectsChain::ClearState() {
    reverb_.Reset();
    echo_.Reset();
    bassBoost_.Reset();
    chorus_.Reset();
}

// Echo and reverb then pass audio through unchanged, because their Process returns on an empty
// ring.
void EffectsChain::Release() {
    echo_.Release();
    reverb_.Release();
    bassBoost_.Release();
    chorus_.Release();
}

void EffectsChain::SetEffect(std::int32_t kind, const MapEffect& effect) {
    switch (kind) {
        case MAP_REVERB:
            reverb_.Set(effect);
            break;
        case MAP_ECHO:
            echo_.Set(effect);
            break;
        case MAP_SURROUND:
            surround_.Set(effect);
            break;
        case MAP_CHORUS3D:
            chorus_.Set(effect);
            break;
        default:
            break;
    }
}

// Returns the values as limited by the unit: an echo delay set to 5000 reads back as 2000.
void EffectsChain::GetEffect(std::int32_t kind, MapEffect& effect) const {
    switch (kind) {
        case MAP_REVERB:
            effect = reverb_.Get();
            break;
        case MAP_ECHO:
            effect = echo_.Get();
            break;
        case MAP_SURROUND:
            effect = surround_.Get();
            break;
        case MAP_CHORUS3D:
            effect = chorus_.Get();
            break;
        default:
            break;
    }
}

void EffectsChain::SetBassBoost(std::int32_t level) { bassBoost_.Set(level); }

std::int32_t EffectsChain::GetBassBoost() const { return bassBoost_.Get(); }
