// A picture button of the main window: a strip of equal frames drawn at a place, pressed and
// released by the pen. The skin owns the pictures; the window decides what a release does.
#pragma once

#include "platform/gfx/gdi.h"
#include "platform/ui/message_queue.h"

inline constexpr int kPushButton = 0;  // frame 0 normal, frame 1 while pressed
inline constexpr int kMultiStateButton = 1;  // shows frame `state`

struct ImageButton {
    ce::HBITMAP image = nullptr;  // `frames` frames side by side
    ce::HBITMAP altImage = nullptr;  // the same layout, shown while a multi-state button is held
    ce::RECT rect{};  // width: one frame; height: the strip's
    bool pressed = false;
    int frames = 0;
    int kind = kPushButton;
    int state = 0;  // 0 <= state < frames
};

// Gives button picture (which it then holds) and places it with its top-left corner at (x, y).
// False, leaving the button and the picture to the caller, without a picture or frames.
bool SetUpImageButton(ImageButton& button, ce::HBITMAP picture, int frames, int x, int y);

// Draws the button's current face at its rect over the magenta key colour; nothing without a
// picture or for a state outside the frames.
void DrawImageButton(const ImageButton& button, ce::HDC dc);
void DrawImageButtonOnWindow(const ImageButton& button, ce::HWND window);

void PressImageButton(ImageButton& button);
// Marks the button released; a multi-state button moves to its next state, after the last back
// to 0, when advance is true.
void ReleaseImageButton(ImageButton& button, bool advance);
// True when point lies in rect (left and top inclusive, right and bottom exclusive).
bool HitImageButton(const ImageButton& button, ce::POINT point);
