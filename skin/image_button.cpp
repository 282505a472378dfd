// Drawing, pressing, releasing and hit testing of one picture button.
#include "skin/image_button.h"

#include "platform/ui/paint.h"
#include "skin/bitmap_operations.h"

using namespace ce;

// Turns a strip of equal frames into a clickable picture: setup derives the rect from one frame's
// size, and drawing and hit testing both rely on that rect afterwards. Pressing and releasing only
// change the record, so the caller has to redraw. A strip 60 wide with 2 frames placed at x = 10
// gives a rect from 10 to 40.
bool SetUpImageButton(ImageButton& button, HBITMAP picture, int frames, int x, int y) {
    if (!picture || frames <= 0) return false;
    const SIZE size = BitmapSize(picture);
    button.image = picture;
    button.frames = frames;
    button.rect = {x, y, x + size.cx / frames, y + size.cy};
    return true;
}

void DrawImageButton(const ImageButton& button, HDC dc) {
    const bool multiState = button.kind == kMultiStateButton;
    const int frame = multiState ? button.state : (button.pressed ? 1 : 0);
    // A push button with a single frame asks for frame 1 while pressed and so draws nothing.
    if (!button.image || frame < 0 || frame >= button.frames) return;
    const HBITMAP strip = multiState && button.pressed && button.altImage ? button.altImage : button.image;
    const int width = button.rect.right - button.rect.left;
    const int height = button.rect.bottom - button.rect.top;
    // The cell size comes from the rect, so altImage needs frames of the same size as image.
    HBITMAP face = CopyFrame(strip, frame, width, height);
    if (!face) return;
    DrawTransparent(dc, face, button.rect.left, button.rect.top, width, height, kMagenta);
    DeleteObject(face);
}

void DrawImageButtonOnWindow(const ImageButton& button, HWND window) {
    // The window DC's origin is the window's corner, not the client area's, so rects count from
    // there.
    HDC dc = GetWindowDC(window);
    if (!dc) return;
    DrawImageButton(button, dc);
    ReleaseDC(window, dc);
}

void PressImageButton(ImageButton& button) { button.pressed = true; }

void ReleaseImageButton(ImageButton& button, bool advance) {
    button.pressed = false;
    if (button.kind == kMultiStateButton && advance)
        button.state = button.state + 1 >= button.frames ? 0 : button.state + 1;
}

bool HitImageButton(const ImageButton& button, POINT point) { return PtInRect(&button.rect, point); }
