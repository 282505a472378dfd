// Where the player panel's elements lie, as a pure function of the screen, its dpi and the
// full-screen offset; the drawing and the pointer input read the same rectangles.
#pragma once

#include "platform/gfx/gdi_types.h"

struct PanelGeometry {
    int screenWidth = 0;
    int screenHeight = 0;
    int dpiX = 96;
    int dpiY = 96;
    int fullScreenOffset = 0;  // h: the hidden menu bar's height while full screen, else 0
    bool hasVolumeSlider = true;  // the art has the slider and knob pictures
};

struct PanelLayout {
    int panelWidth = 1;  // at least 1, so buffers can always be made
    int panelHeight = 1;
    bool drawable = false;  // false on a screen too small for any panel: nothing is drawn
    ce::RECT displayFrame{};
    ce::RECT info{};
    ce::RECT songNumber{};
    ce::RECT playOptions{};
    ce::RECT time{};
    ce::RECT title{};
    ce::RECT state{};
    ce::RECT statusLine{};
    ce::RECT peaks{};
    ce::RECT seekBar{};  // the redraw area; taps use seekTap, twice as high
    ce::RECT seekTap{};
    int seekPictureLeft = 0;
    int seekPictureWidth = 1;  // the fill's full width
    ce::RECT volumeSlider{};  // empty without the slider pictures
    int volumeKnobWidth = 1;
    // Scaled design sizes the drawing needs beside the rectangles.
    int scrollGap = 0;
    int scrollStep = 0;
    int digitOffsets[5] = {};
};

// The design's scaling: (n * dpi + 48) / 96 in integer arithmetic.
int ScaleBy(int value, int dpi);

PanelLayout ComputePanelLayout(const PanelGeometry& geometry);
