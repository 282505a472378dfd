// The dark display: switched off, the screen is covered by a window of its own that takes the
// first tap or key anywhere, which switches the display on again and does nothing else. Without
// it a display switched off with auto-on unset would stay black.
#pragma once

#include "platform/ui/window.h"

// Switches the display off and covers the screen; owner is the window the cover belongs to.
// False when the driver refused (nothing is covered then).
bool DarkenDisplay(ce::HWND owner);
// Switches the display on and takes the cover away.
void LightDisplay();
// The cover, or null while the display is lit.
ce::HWND DisplayCover();
