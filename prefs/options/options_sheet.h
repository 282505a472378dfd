// The options sheet: every page of the player's options over one settings object. The pages act
// only on OK; the caller then applies what changed (skin, peak meter, key claims, ...).
#pragma once

#include "app/settings/main_settings.h"
#include "engine/map_api.h"
#include "platform/ui/window.h"

// Runs the sheet modally over owner; true after OK. Decoder and streaming options are handed to
// the engine at once when it is stopped; while it plays they wait for the next track, and a
// message says so when they changed.
bool ShowOptions(ce::HWND owner, MainSettings& settings, PlayerEngine* engine);
