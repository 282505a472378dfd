// The about box: the program's name and icon, and how full the engine's buffers are, refreshed
// twice a second while the box is open.
#pragma once

#include "engine/map_api.h"
#include "platform/ui/window.h"

// Runs the box modally over owner until OK or Cancel. User-interface thread only.
void ShowAbout(ce::HWND owner, PlayerEngine* engine);
