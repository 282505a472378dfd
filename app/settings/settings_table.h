// The tables of stored values: name, where the value lives and what it falls back to. One load
// and one save loop serve every table, and the settings command lists values through them.
#pragma once

#include <span>

#include "app/settings/app_settings.h"
#include "app/settings/settings_value.h"

// The engine-held settings, staged while they pass between the store and the engine.
struct EngineAudioSettings {
    MapEffect effects[4];  // by MapEffectKind
    MapEqualizer equalizer;
    std::int32_t bassBoost;
};

EngineAudioSettings ReadEngineAudio(PlayerEngine* engine);
// Surround, 3D chorus, reverb, echo, then the equalizer and the bass boost.
void ApplyEngineAudio(PlayerEngine* engine, const EngineAudioSettings& audio);

struct SettingsImage {
    AppSettings& settings;
    EngineAudioSettings audio;
};

enum class WhenMissing {
    Keep,  // the field keeps its present value (initial value, the engine's value)
    Default,  // the field takes defaultNumber; a string becomes empty, the font the initial one
};

struct SettingEntry {
    const char16_t* name;
    SettingField (*field)(SettingsImage& image);
    WhenMissing whenMissing;
    std::int32_t defaultNumber;  // for WhenMissing::Default numbers
};

// The base values, in save order.
std::span<const SettingEntry> AppSettingValues();

// key may be null: every value then counts as missing.
void ReadValues(ce::HKEY key, std::span<const SettingEntry> entries, SettingsImage& image);
void WriteValues(ce::HKEY key, std::span<const SettingEntry> entries, SettingsImage& image);
