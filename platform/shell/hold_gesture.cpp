// The tap-and-hold wait: a loop on a timer of its own that looks at the thread's pointer
// messages without taking them, and the ring of red dots drawn over everything meanwhile.
#include "platform/shell/hold_gesture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/base/clock.h"
#include "platform/base/dpi.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/input.h"
#include "platform/ui/paint.h"
#include "platform/ui/screen.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"

namespace ce {
namespace {

constexpr UINT kFirstPointerMessage = WM_MOUSEMOVE;
constexpr UINT kLastPointerMessage = WM_MOUSEWHEEL;
constexpr int kDotCount = 8;
constexpr std::uint32_t kDotStepMs = kHoldTimeMs / kDotCount;
constexpr COLORREF kDotColour = RGB(255, 0, 0);
constexpr UINT_PTR kStepTimer = 1;

// The dots appear clockwise from the top, one per step; the pixels under them are given back to
// the windows there (and the desktop) when the ring goes.
class DotRing {
public:
    explicit DotRing(POINT centre)
        : centre_(centre),
          radius_(ScaleX(12)),
          dotRadius_(std::max(1, ScaleX(2))),
          brush_(CreateSolidBrush(kDotColour)) {}
    ~DotRing() {
        DeleteObject(brush_);
        if (shown_ > 0) {
            const int reach = radius_ + dotRadius_;
            ExposeScreenArea(RECT{centre_.x - reach, centre_.y - reach, centre_.x + reach + 1, centre_.y + reach + 1});
        }
    }
    DotRing(const DotRing&) = delete;
    DotRing& operator=(const DotRing&) = delete;

    // Draws the first count dots; all of them again, as a paint meanwhile may have covered some.
    void Show(int count) {
        if (count <= 0) {
            return;
        }
        HDC dc = GetDC(nullptr);
        for (int dot = 0; dot < count; ++dot) {
            const double angle = 2 * std::numbers::pi * dot / kDotCount;
            DrawDot(dc, POINT{centre_.x + static_cast<int>(std::lround(radius_ * std::sin(angle))),
                              centre_.y - static_cast<int>(std::lround(radius_ * std::cos(angle)))});
        }
        ReleaseDC(nullptr, dc);
        shown_ = count;
    }

private:
    // A filled disc, one span per row.
    void DrawDot(HDC dc, POINT at) const {
        for (int dy = -dotRadius_; dy < dotRadius_; ++dy) {
            const double middle = dy + 0.5;
            const double squared = dotRadius_ * dotRadius_ - middle * middle;
            const int half = static_cast<int>(std::lround(std::sqrt(squared)));
            const RECT span{at.x - half, at.y + dy, at.x + half, at.y + dy + 1};
            FillRect(dc, &span, brush_);
        }
    }

    const POINT centre_;
    const int radius_;
    const int dotRadius_;
    const HBRUSH brush_;
    int shown_ = 0;
};

bool StaysNear(const MSG& move, POINT press) {
    POINT point{GET_X_LPARAM(move.lParam), GET_Y_LPARAM(move.lParam)};
    ClientToScreen(move.hwnd, &point);
    return std::abs(point.x - press.x) <= HoldTolerance() && std::abs(point.y - press.y) <= HoldTolerance();
}

// Drops the waiting moves that stay near the press; true when the next pointer message (left
// queued) ends the wait.
bool PointerEndsWait(POINT press) {
    MSG message;
    while (PeekMessage(&message, nullptr, kFirstPointerMessage, kLastPointerMessage, PM_NOREMOVE)) {
        if (message.message != WM_MOUSEMOVE || !StaysNear(message, press)) {
            return true;
        }
        PeekMessage(&message, nullptr, kFirstPointerMessage, kLastPointerMessage, PM_REMOVE);
    }
    return false;
}

// A right press whose handler runs after the button already came up has its release waiting.
bool IsRightPress() {
    if (GetKeyState(VK_RBUTTON) < 0) {
        return true;
    }
    MSG message;
    return PeekMessage(&message, nullptr, kFirstPointerMessage, kLastPointerMessage, PM_NOREMOVE) &&
           message.message == WM_RBUTTONUP;
}

// Handles one message of the nested loop; false for WM_QUIT, which is posted again.
bool HandleOther(const MSG& message, HWND stepTimer) {
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    if (message.hwnd != stepTimer) {
        DispatchMessage(&message);
    }
    return true;
}

// True when the press is held still for the hold time. Waiting takes only messages outside the
// pointer range, so pointer input stays in the queue in its order and is looked at after each
// dot step.
bool WaitForHold(POINT press) {
    if (PointerEndsWait(press)) {
        return false;
    }
    const HWND stepTimer = CreateMessageWindow(nullptr);
    bool held = false;
    {
        DotRing ring(press);
        const std::uint32_t start = GetTickCount();
        for (;;) {
            const std::uint32_t elapsed = GetTickCount() - start;
            if (elapsed >= kHoldTimeMs) {
                held = true;
                break;
            }
            ring.Show(static_cast<int>(elapsed / kDotStepMs));
            const std::uint32_t nextStep = std::min((elapsed / kDotStepMs + 1) * kDotStepMs, kHoldTimeMs);
            SetTimer(stepTimer, kStepTimer, nextStep - elapsed, nullptr);
            MSG message;
            GetMessage(&message, nullptr, 0, kFirstPointerMessage - 1);
            bool going = HandleOther(message, stepTimer);
            while (going && PeekMessage(&message, nullptr, kLastPointerMessage + 1, ~0u, PM_REMOVE)) {
                going = HandleOther(message, stepTimer);
            }
            if (!going || PointerEndsWait(press)) {
                break;
            }
        }
    }
    DestroyWindow(stepTimer);
    return held;
}

void NotifyHold(HWND client, POINT press) {
    const bool child = (GetWindowLongPtr(client, GWL_STYLE) & WS_CHILD) != 0;
    const HWND target = child ? GetParent(client) : client;
    NMRGINFO record{};
    record.hdr.hwndFrom = client;
    record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(client));
    record.hdr.code = GN_CONTEXTMENU;
    record.ptAction = press;
    SendMessage(target, WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
}

}  // namespace

// About the wobble of a stylus tip held still.
void InstallHoldGesture() { SetGestureRecognizer(&SHRecognizeGesture); }

UINT SHRecognizeGesture(const SHRGINFO* info) {
    if (info == nullptr || !IsTreeWindow(info->hwndClient)) {
        return 0;
    }
    POINT press = info->ptDown;
    ClientToScreen(info->hwndClient, &press);
    const bool held = GetKeyState(VK_LBUTTON) < 0 ? WaitForHold(press) : IsRightPress();
    // Something handled during the wait may have destroyed the window.
    if (!held || !IsWindow(info->hwndClient)) {
        return 0;
    }
    if ((info->dwFlags & SHRG_NOTIFYPARENT) != 0) {
        NotifyHold(info->hwndClient, press);
    }
    return GN_CONTEXTMENU;
}

}  // namespace ce
