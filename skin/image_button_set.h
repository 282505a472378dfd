// The pen on the main window's picture buttons, one gesture at a time. A release lifts every
// pressed button, wherever the pen went, and names a command only for a button that was pressed
// where the pen went down and is under the pen where it comes up; so a button the pen slid off
// never stays pressed, and a later tap ending on it does not run it.
#pragma once

#include <cstdint>
#include <span>

#include "skin/image_button.h"

struct ImageButtonChange {
    int index = -1;  // the first button concerned, in index order; -1 for none
    std::uint32_t changed = 0;  // bit i: button i shows another face and is to be redrawn
};

// Presses every button under point; index is the first of them. A button still pressed from a
// gesture whose release never came is lifted first.
ImageButtonChange PressImageButtonsAt(std::span<ImageButton> buttons, ce::POINT point);
// Releases every pressed button; index is the button whose command runs, or -1. That button
// advances its state when its bit is set in advancing (a button whose face shows a state the
// window keeps, such as play and pause, is left to the window).
ImageButtonChange ReleaseImageButtonsAt(std::span<ImageButton> buttons, ce::POINT point, std::uint32_t advancing);
