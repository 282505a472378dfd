// The equalizer's response as the MPEG decoder applies it, drawn on the equalizer page so a
// user sees what the sliders do. Internal to prefs/effects.
#pragma once

#include "engine/map_api.h"
#include "platform/gfx/gdi.h"

// The gain in dB at fraction 0..1 along a logarithmic frequency axis from the middle of the
// lowest subband to the top of the highest (0 when the equalizer is off).
double ResponseDbAt(const MapEqualizer& equalizer, double fraction);

// Draws the frame, the 0 dB line and the curve over area, from +20 dB at the top to -20 dB at
// the bottom; the curve is grey while the equalizer is off.
void DrawResponseCurve(ce::HDC dc, const ce::RECT& area, const MapEqualizer& equalizer);
