// The cover of the dark display: a top-most window over the whole screen, active so that keys
// reach it too, gone with the first tap or key.
#include "prefs/options/display_wake.h"

#include "platform/ui/activation.h"
#include "platform/ui/input.h"
#include "platform/ui/paint.h"
#include "platform/ui/screen.h"
#include "prefs/options/display_power.h"

namespace {

constexpr char16_t kCoverClass[] = u"TavorinDisplayCover";

ce::HWND cover = nullptr;

ce::LRESULT CoverProcedure(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    switch (message) {
        case ce::WM_LBUTTONDOWN:
        case ce::WM_RBUTTONDOWN:
        case ce::WM_KEYDOWN:
            LightDisplay();
            return 0;
        case ce::WM_LBUTTONUP:
        case ce::WM_RBUTTONUP:
        case ce::WM_KEYUP:
        case ce::WM_CHAR:
        case ce::WM_PAINT:
            if (message == ce::WM_PAINT) ce::ValidateRect(window, nullptr);
            return 0;
        case ce::WM_NCDESTROY:
            if (cover == window) cover = nullptr;
            break;
        default:
            break;
    }
    return ce::DefWindowProc(window, message, wParam, lParam);
}

bool RegisterCoverClass() {
    static const bool registered = [] {
        ce::WNDCLASS windowClass;
        windowClass.procedure = CoverProcedure;
        windowClass.className = kCoverClass;
        return ce::RegisterClass(&windowClass) != 0;
    }();
    return registered;
}

}  // namespace

bool DarkenDisplay(ce::HWND owner) {
    if (!DisplayOff()) return false;
    if (cover == nullptr && RegisterCoverClass()) {
        const ce::SIZE screen = ce::Screen::Get().Size();
        // Shown only once known, so the owner can tell its activation apart.
        cover = ce::CreateWindowEx(ce::WS_EX_TOPMOST, kCoverClass, u"", ce::WS_POPUP, 0, 0, screen.cx, screen.cy, owner,
                                   nullptr, nullptr, nullptr);
        if (cover != nullptr) {
            ce::ShowWindow(cover, ce::SW_SHOW);
            ce::SetFocus(cover);
        }
    }
    return true;
}

void LightDisplay() {
    DisplayOn();
    if (cover == nullptr) return;
    const ce::HWND gone = cover;
    cover = nullptr;
    ce::DestroyWindow(gone);
}

ce::HWND DisplayCover() { return cover; }
