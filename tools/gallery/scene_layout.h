// Where the gallery's controls go in its main window, from the window's size and the height of a
// line of text, so the same scene fits 240 x 320 at 96 dpi and 480 x 640 at 192 dpi.
#pragma once

#include "platform/gfx/gdi_types.h"

namespace gallery {

struct SceneLayout {
    ce::RECT scripts;  // the five lines drawn with DrawText
    ce::RECT label;
    ce::RECT check;
    ce::RECT radioOne;
    ce::RECT radioTwo;
    ce::RECT edit;
    ce::RECT combo;  // the field only; the open list hangs below it
    ce::RECT list;
    ce::RECT tree;
    ce::RECT trackbar;
    ce::RECT buddy;  // the up-down's edit; the arrows take its right end
    ce::RECT buttons[5];  // push, dialog, menu, message box, property sheet
};

inline constexpr int kScriptLines = 5;
inline constexpr int kButtonCount = 5;

// lineHeight: the height of a line of the window's font, in pixels.
SceneLayout ComputeSceneLayout(int width, int height, int lineHeight);

}  // namespace gallery
