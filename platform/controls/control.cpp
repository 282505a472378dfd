// The messages every control answers alike.
#include "platform/controls/control.h"

namespace ce {

LRESULT Control::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ENABLE:
            Enabled(wParam != 0);
            return 0;
        case WM_SIZE:
            Resized(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) != window_) {
                PressEnded();
            }
            return 0;
        case WM_CANCELMODE:
            if (GetCapture() == window_) {
                ReleaseCapture();
            }
            return 0;
        default:
            return DefWindowProc(window_, message, wParam, lParam);
    }
}

void Control::Enabled(bool /*enabled*/) { InvalidateWhole(); }

void Control::Resized(int /*width*/, int /*height*/) { InvalidateWhole(); }

}  // namespace ce
