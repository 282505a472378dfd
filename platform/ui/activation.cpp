// The active top-level window: WM_ACTIVATE to the windows losing and gaining it, the z-order and
// the keyboard focus that follow it.
#include "platform/ui/activation.h"

#include "platform/ui/input.h"
#include "platform/ui/window_data.h"

namespace ce {
namespace {

// Touched on the user-interface thread only.
HWND activeWindow = nullptr;

bool IsEnabledItself(HWND window) { return (window->style & WS_DISABLED) == 0; }

bool CanTakeActivation(HWND window) {
    return IsTreeWindow(window) && window->parent == nullptr && !window->destroying && IsShownItself(window) &&
           (window->exStyle & WS_EX_NOACTIVATE) == 0;
}

// Keys go to the control that last had the focus in the window, else to the window itself; a
// disabled window takes no keys.
void RestoreFocus(HWND window) {
    const HWND focus = GetFocus();
    if (focus != nullptr && (focus == window || IsChild(window, focus))) {
        return;
    }
    if (!IsEnabledItself(window)) {
        if (focus != nullptr) {
            SetFocus(nullptr);
        }
        return;
    }
    HWND target = LastFocusWithin(window);
    if (target == nullptr || !IsWindowVisible(target) || !IsWindowEnabled(target)) {
        target = window;
    }
    SetFocus(target);
}

// Only a shown window of its band above it, other than its own, sends it to the top: hidden
// windows in front cost no repaint.
void RaiseWindow(HWND window) {
    const bool topmost = (window->exStyle & WS_EX_TOPMOST) != 0;
    for (HWND above : TopLevelWindows()) {
        if (above == window) {
            return;
        }
        if (IsShownItself(above) && ((above->exStyle & WS_EX_TOPMOST) != 0) == topmost && !IsOwnedBy(above, window)) {
            SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            return;
        }
    }
}

// Handlers may move the activation on or destroy windows at every step.
void Activate(HWND window, WPARAM how) {
    const HWND previous = GetActiveWindow();
    if (window == previous) {
        return;
    }
    if (window != nullptr) {
        RaiseWindow(window);
        if (!IsWindow(window)) {
            return;
        }
    }
    activeWindow = window;
    if (previous != nullptr) {
        CallProcedure(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(window));
    }
    if (activeWindow != window) {
        return;
    }
    if (window == nullptr) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsOwnWindow(previous) && (focus == previous || IsChild(previous, focus))) {
            SetFocus(nullptr);
        }
        return;
    }
    CallProcedure(window, WM_ACTIVATE, how, reinterpret_cast<LPARAM>(previous));
    if (activeWindow == window && IsWindow(window)) {
        RestoreFocus(window);
    }
}

// The owner when it can take the activation, else the frontmost other visible enabled window.
HWND Successor(HWND window) {
    const HWND owner = window->owner;
    if (owner != nullptr && CanTakeActivation(owner) && IsEnabledItself(owner)) {
        return owner;
    }
    for (HWND candidate : TopLevelWindows()) {
        if (candidate != window && CanTakeActivation(candidate) && IsEnabledItself(candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

}  // namespace

void ActivateShownWindow(HWND window) {
    if (CanTakeActivation(window) && IsEnabledItself(window)) {
        Activate(window, WA_ACTIVE);
    }
}

void ActivateTappedWindow(HWND window) {
    if (!IsTreeWindow(window)) {
        return;
    }
    const HWND topLevel = TopLevelOf(window);
    if (topLevel != GetActiveWindow() && CanTakeActivation(topLevel) && IsEnabledItself(topLevel)) {
        Activate(topLevel, WA_CLICKACTIVE);
    }
}

void PassActivationOn(HWND window) {
    if (window != nullptr && window == GetActiveWindow()) {
        Activate(Successor(window), WA_ACTIVE);
    }
}

void ForgetActivation(HWND window) {
    if (activeWindow == window) {
        activeWindow = nullptr;
    }
}

HWND SetActiveWindow(HWND window) {
    if (!IsTreeWindow(window)) {
        return nullptr;
    }
    const HWND topLevel = TopLevelOf(window);
    if (!CanTakeActivation(topLevel)) {
        return nullptr;
    }
    const HWND previous = GetActiveWindow();
    Activate(topLevel, WA_ACTIVE);
    return previous;
}

HWND GetActiveWindow() { return IsTreeWindow(activeWindow) ? activeWindow : nullptr; }

bool SetForegroundWindow(HWND window) {
    if (!IsTreeWindow(window) || !CanTakeActivation(TopLevelOf(window))) {
        return false;
    }
    const HWND topLevel = TopLevelOf(window);
    Activate(topLevel, WA_ACTIVE);
    // Already active: still brought to the front.
    if (IsWindow(topLevel)) {
        RaiseWindow(topLevel);
    }
    return true;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

}  // namespace ce
