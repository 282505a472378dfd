// The effects sheet of the player's Effects command: the equalizer, surround with 3D chorus,
// reverb with echo, bass boost and the preset list. Every control acts on the engine at once;
// there is no apply step, and either closing button keeps what was set.
#pragma once

#include "engine/map_api.h"
#include "platform/ui/window.h"

// Runs the sheet modally over owner; the band slider's class is installed around the run.
void ShowEffects(ce::HWND owner, PlayerEngine* engine);
