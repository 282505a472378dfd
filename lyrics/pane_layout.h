// Where the playlist and the two lyrics panes stand in each display mode, as a pure function of
// the screen, its dpi and the full-screen offset; the panes' drawing metrics come with it.
#pragma once

#include "platform/gfx/gdi_types.h"

// Sizes designed for 96 dpi in device pixels: (n * dpi + 48) / 96 in integer arithmetic.
struct DpiScale {
    int dpiX = 96;
    int dpiY = 96;
    int X(int value) const { return (value * dpiX + 48) / 96; }
    int Y(int value) const { return (value * dpiY + 48) / 96; }
};

struct PaneGeometry {
    int screenWidth = 0;
    int screenHeight = 0;
    DpiScale scale;
    int fullScreenOffset = 0;  // 0, or the hidden menu bar's height while full screen
};

// Rectangles in the main window's client coordinates; a hidden part's rectangle is empty.
struct PaneLayout {
    bool playlistShown = false;
    bool lyricsShown = false;
    bool compareShown = false;
    ce::RECT playlist{};
    ce::RECT lyrics{};
    ce::RECT compare{};
    // What the drawing measures against; 0 in display mode 0, where no pane shows.
    int paneWidth = 0;
    int paneHeight = 0;
    int anchor = 0;  // the y at which the current line stands in the multi-line sentence modes
    // False on a screen too small for the lyrics area: every size was raised to 1 and the panes
    // draw nothing.
    bool drawable = true;
};

// Display modes: 0 playlist, 1 playlist and lyrics, 2 lyrics, 3 lyrics and comparison, 4 all;
// another value lays out as mode 0.
PaneLayout LayoutPanes(int showMode, const PaneGeometry& geometry);
