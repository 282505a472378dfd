// The messages every control answers alike.
#include "platform/controls/control.h"

#include "platform/gfx/gdi.h"

namespace ce {

namespace {

// Messages run down a chain: TextControl answers the font messages and hands the rest to Control,
// which turns paint, enable, size and capture messages into virtual calls and leaves the remainder
// to DefWindowProc. Held presses share one timer id per window, and the timer runs until
// StopPressRepeat kills it; the default PressEnded does not.
constexpr UINT_PTR kPressRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 100;

}  // namespace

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
            // lParam names the window gaining the capture, null when it is merely released, so a
            // release ends the press too, while taking the capture again does not.
            if (reinterpret_cast<HWND>(lParam) != window_) {
                PressEnded();
            }
            return 0;
        case WM_CANCELMODE:
            ReleaseOwnCapture();
            return 0;
        default:
            return DefWindowProc(window_, message, wParam, lParam);
    }
}

LRESULT TextControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFONT:
            font_ = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(static_cast<std::uintptr_t>(lParam)) != 0) {
                InvalidateRect(window_, nullptr, true);
            }
            // Called once font_ is stored, so an override that measures with Font() gets the new
            // font.
            FontChanged();
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_);
        default:
            return Control::Handle(message, wParam, lParam);
    }
}

HFONT TextControl::Font() const {
    return font_ != nullptr ? font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void Control::Enabled(bool /*enabled*/) { InvalidateWhole(); }

void Control::Resized(int /*width*/, int /*height*/) { InvalidateWhole(); }

LRESULT Control::SetTextRedrawn(const char16_t* text) {
    const LRESULT result = DefWindowProc(window_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    InvalidateWhole();
    return result;
}

void Control::ReleaseOwnCapture() const {
    if (GetCapture() == window_) {
        ReleaseCapture();
    }
}

void Control::StartPressRepeat() const { SetTimer(window_, kPressRepeatTimer, kFirstRepeatMs, nullptr); }

void Control::StopPressRepeat() const { KillTimer(window_, kPressRepeatTimer); }

bool Control::PressRepeatDue(UINT_PTR timer) const {
    if (timer != kPressRepeatTimer) {
        return false;
    }
    // Setting a timer with the same window and id replaces the running one, so the first tick
    // turns the 400 ms wait into a 100 ms period.
    SetTimer(window_, kPressRepeatTimer, kRepeatMs, nullptr);
    return true;
}

}  // namespace ce
