// Preset files (".EQF"): a profile-style text file with a "Tavorin" header section of version 100
// and one section per saved group. Internal to prefs/effects.
#pragma once

#include <string>
#include <string_view>

#include "engine/map_api.h"
#include "prefs/effects/effects_context.h"

// The file's text: the header, then each group of groups in file order with the engine's values
// of this moment.
std::string PresetText(PlayerEngine* engine, const PresetGroups& groups);
// Writes PresetText to path through a temporary file renamed over it; false when it cannot.
bool SavePreset(PlayerEngine* engine, std::u16string_view path, const PresetGroups& groups);

// Applies the values the file holds to the engine, group by group; a file that cannot be read
// or whose version is not 100 changes nothing. A value that is not a whole number is ignored;
// the others are limited to the pages' ranges (bands and preamp 0..63, enables 0..1, rates
// 0..100, delays to the reverb page's steps 50..200 by 25, bass boost 0..20). False when nothing
// was applied.
bool LoadPreset(PlayerEngine* engine, std::u16string_view path);
