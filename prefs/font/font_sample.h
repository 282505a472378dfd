// A static control drawn as a sample of a font: white ground, its own text in black, centred and
// word-wrapped, without prefix processing. A tap on it runs onTap.
#pragma once

#include <functional>

#include "platform/gfx/gdi_types.h"
#include "platform/ui/window.h"

// font gives the font to draw with at each paint (null: the control's own); the control keeps
// both callbacks until it is destroyed.
void ShowAsFontSample(ce::HWND label, std::function<ce::HFONT()> font, std::function<void()> onTap = {});
