// Focus, capture and key state, and the host's entry points that turn pointer and key input into
// posted messages for the window they belong to.
#include "platform/ui/input.h"

#include <array>
#include <cstdlib>
#include <unordered_map>

#include "platform/base/clock.h"
#include "platform/ui/window_data.h"

namespace ce {
namespace {

// Turns the host's pointer and key calls into posted window messages, and keeps the focus, capture
// and key state they depend on. A button or key call first updates the key table, then a target is
// picked: the capture or the window under the point for the pointer, the focus for keys. Input is
// posted and handled later, while a change of focus or capture calls the window procedures at
// once. Everything shares one state record, and ForgetInput takes a window out of each field that
// names it.
struct InputState {
    HWND focus = nullptr;
    HWND capture = nullptr;
    std::array<unsigned char, 256> keys{};  // 0x80 down, 0x01 toggled
    // Keys whose last press became a hot key: their release and character stay away from the focus.
    std::array<bool, 256> hotKeysDown{};
    // The last focus within each top-level window, for activation to give back.
    std::unordered_map<HWND, HWND> lastFocus;
    // The last press, for double clicks.
    HWND clickWindow = nullptr;
    MouseButton clickButton = MouseButton::kLeft;
    std::uint32_t clickTime = 0;
    POINT clickPoint{0, 0};
};

// Touched on the user-interface thread only.
InputState& State() {
    // Allocated once and never deleted, so no destructor runs at program exit and late callers
    // still find the record.
    static InputState* state = new InputState;
    return *state;
}

bool IsDown(int virtualKey) { return (State().keys[static_cast<std::size_t>(virtualKey)] & 0x80) != 0; }

// Built from the key table when the message is posted. HostMouseButton updates the table first, so
// a left press already carries MK_LBUTTON and its release no longer does.
WPARAM MouseKeys() {
    return (IsDown(VK_LBUTTON) ? MK_LBUTTON : 0) | (IsDown(VK_RBUTTON) ? MK_RBUTTON : 0) |
           (IsDown(VK_SHIFT) ? MK_SHIFT : 0) | (IsDown(VK_CONTROL) ? MK_CONTROL : 0);
}

void SetKey(int virtualKey, bool down) {
    unsigned char& key = State().keys[static_cast<std::size_t>(virtualKey & 0xFF)];
    // Only the change from up to down flips the toggle bit, so a repeat leaves it alone: 0x00
    // becomes 0x81 on the first press, stays 0x81 on repeats, and the release leaves 0x01.
    if (down && (key & 0x80) == 0) {
        key ^= 0x01;
    }
    key = static_cast<unsigned char>(down ? key | 0x80 : key & ~0x80);
}

// Without capture, a window that answers HTTRANSPARENT passes the pointer to its parent.
HWND PointerTarget(POINT screenPoint) {
    const HWND capture = GetCapture();
    if (capture != nullptr) {
        return capture;
    }
    HWND target = DeepestWindowAt(screenPoint, true);
    // A top-level window ends the climb without being asked, since it has no parent to pass the
    // pointer to.
    while (target != nullptr && target->parent != nullptr &&
           CallProcedure(target, WM_NCHITTEST, 0, MAKELPARAM(screenPoint.x, screenPoint.y)) == HTTRANSPARENT) {
        // The procedure just called may have destroyed the target, so its parent is read only
        // while it still exists.
        target = IsWindow(target) ? target->parent : nullptr;
    }
    return target != nullptr && IsWindow(target) ? target : nullptr;
}

void PostPointer(HWND window, UINT message, POINT screenPoint) {
    // With the origin at (100, 50), the screen point (110, 60) is posted as (10, 10). A capturing
    // window also gets points above or left of it, which come out negative.
    const POINT origin = ScreenOrigin(window);
    PostMessage(window, message, MouseKeys(), MAKELPARAM(screenPoint.x - origin.x, screenPoint.y - origin.y));
}

// A second press close in time and place on a double-click window becomes a double click.
bool IsDoubleClick(HWND window, MouseButton button, POINT screenPoint) {
    // The call records the press as well as judging it, so it must run once per press and not for
    // releases.
    InputState& state = State();
    const std::uint32_t now = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: presses at 0xFFFFFFF0 and
    // 0x10 are 32 ms apart.
    const bool doubled = state.clickWindow == window && state.clickButton == button &&
                         now - state.clickTime <= kDoubleClickMs &&
                         std::abs(screenPoint.x - state.clickPoint.x) <= kDoubleClickDistance &&
                         std::abs(screenPoint.y - state.clickPoint.y) <= kDoubleClickDistance &&
                         (window->windowClass->info.style & CS_DBLCLKS) != 0;
    // A third press starts over.
    state.clickWindow = doubled ? nullptr : window;
    state.clickButton = button;
    state.clickTime = now;
    state.clickPoint = screenPoint;
    return doubled;
}

// The key that types a control character, so that a hot key's character is held back too.
int KeyOfCharacter(char16_t character) {
    switch (character) {
        case u'\r':
            return VK_RETURN;
        case u'\t':
            return VK_TAB;
        case u'\b':
            return VK_BACK;
        case u'\x1B':
            return VK_ESCAPE;
        default:
            return 0;
    }
}

void PostKey(UINT message, WPARAM key, LPARAM flags) {
    // The focus is looked up for each message, so a press and its release go to different windows
    // when the focus moves in between.
    const HWND focus = GetFocus();
    if (focus != nullptr) {
        PostMessage(focus, message, key, flags);
    }
}

}  // namespace

HWND SetFocus(HWND window) {
    // A refused window leaves the focus as it was. The null result looks the same as having had no
    // focus before.
    if (window != nullptr && !IsTreeWindow(window)) {
        return nullptr;
    }
    InputState& state = State();
    const HWND previous = GetFocus();
    if (window == previous) {
        return previous;
    }
    // Stored before either handler runs, so GetFocus already gives the new window during
    // WM_KILLFOCUS.
    state.focus = window;
    if (window != nullptr) {
        // Removing the focus later leaves this entry in place, so the top-level window still
        // remembers it.
        state.lastFocus[TopLevelOf(window)] = window;
    }
    if (previous != nullptr) {
        CallProcedure(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    }
    // The old focus's handler may have moved the focus on.
    if (window != nullptr && state.focus == window) {
        CallProcedure(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return previous;
}

// A stored handle that fails the check reads as no focus; the field itself is left alone.
HWND GetFocus() { return IsOwnWindow(State().focus) ? State().focus : nullptr; }

HWND SetCapture(HWND window) {
    if (window != nullptr && !IsTreeWindow(window)) {
        return nullptr;
    }
    InputState& state = State();
    const HWND previous = GetCapture();
    // Stored before the message goes out, so the handler of WM_CAPTURECHANGED sees the new
    // capture. Capturing the same window again sends nothing.
    state.capture = window;
    if (previous != nullptr && previous != window) {
        CallProcedure(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    }
    return previous;
}

bool ReleaseCapture() {
    SetCapture(nullptr);
    return true;
}

HWND GetCapture() { return IsOwnWindow(State().capture) ? State().capture : nullptr; }

short GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 0xFF) {
        return 0;
    }
    const unsigned char key = State().keys[static_cast<std::size_t>(virtualKey)];
    // Bit 15 is the sign of a short: 0x81 in the table gives 0x8001, which is negative, and 0x01
    // gives 1.
    return static_cast<short>(((key & 0x80) != 0 ? 0x8000 : 0) | (key & 0x01));
}

// Sends no messages, unlike SetFocus and SetCapture, so no handler runs while the window is being
// forgotten.
void ForgetInput(HWND window) {
    InputState& state = State();
    if (state.focus == window) {
        state.focus = nullptr;
    }
    if (state.capture == window) {
        state.capture = nullptr;
    }
    if (state.clickWindow == window) {
        state.clickWindow = nullptr;
    }
    state.lastFocus.erase(window);
    // Top-level windows that remembered this one fall back to themselves, so LastFocusWithin does
    // not hand out the forgotten handle.
    for (auto& [topLevel, focus] : state.lastFocus) {
        if (focus == window) {
            focus = topLevel;
        }
    }
}

HWND LastFocusWithin(HWND topLevel) {
    const auto found = State().lastFocus.find(topLevel);
    return found != State().lastFocus.end() ? found->second : nullptr;
}

void HostMouseButton(MouseButton button, bool down, POINT screenPoint) {
    const bool left = button == MouseButton::kLeft;
    // Done before the target is known, so the key state follows the button even when no window
    // takes the press.
    SetKey(left ? VK_LBUTTON : VK_RBUTTON, down);
    HWND target = PointerTarget(screenPoint);
    if (target == nullptr) {
        return;
    }
    // Activation comes before the press is posted. A captured press activates nothing.
    if (down && GetCapture() == nullptr) {
        ActivateTappedWindow(target);
        if (!IsWindow(target)) {
            return;
        }
    }
    UINT message = 0;
    if (!down) {
        message = left ? WM_LBUTTONUP : WM_RBUTTONUP;
    } else if (IsDoubleClick(target, button, screenPoint)) {
        message = left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
    } else {
        message = left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    }
    PostPointer(target, message, screenPoint);
}

void HostMouseMove(POINT screenPoint) {
    const HWND target = PointerTarget(screenPoint);
    if (target != nullptr) {
        PostPointer(target, WM_MOUSEMOVE, screenPoint);
    }
}

void HostMouseWheel(int clicks, POINT screenPoint) {
    const HWND target = PointerTarget(screenPoint);
    if (target != nullptr && clicks != 0) {
        // The point stays in screen coordinates, unlike the other pointer messages. One click
        // towards the user is -120, held as 0xFF88 in the high word.
        PostMessage(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(MouseKeys()), clicks * kWheelDelta),
                    MAKELPARAM(screenPoint.x, screenPoint.y));
    }
}

void HostKeyDown(int virtualKey) {
    // Bit 30 of the flags: the key was already down (a repeat).
    const LPARAM flags = 1 | (IsDown(virtualKey & 0xFF) ? (1 << 30) : 0);
    // Must follow the flags above, which read the old state; set earlier, it would make a first
    // press look like a repeat.
    SetKey(virtualKey, true);
    bool& hotKey = State().hotKeysDown[static_cast<std::size_t>(virtualKey & 0xFF)];
    hotKey = TakeHotKey(virtualKey);
    if (!hotKey) {
        PostKey(WM_KEYDOWN, static_cast<WPARAM>(virtualKey), flags);
    }
}

void HostKeyUp(int virtualKey) {
    SetKey(virtualKey, false);
    bool& hotKey = State().hotKeysDown[static_cast<std::size_t>(virtualKey & 0xFF)];
    // The focus was not sent the last press, so it does not get the release either.
    if (hotKey) {
        hotKey = false;
        return;
    }
    PostKey(WM_KEYUP, static_cast<WPARAM>(virtualKey), static_cast<LPARAM>(1 | (1u << 30) | (1u << 31)));
}

void HostChar(char16_t character) {
    const int key = KeyOfCharacter(character);
    // While VK_RETURN is marked as a hot key, u'\r' stops here. A character without a mapped key
    // gives 0 and is posted.
    if (key != 0 && State().hotKeysDown[static_cast<std::size_t>(key)]) {
        return;
    }
    PostKey(WM_CHAR, character, 1);
}

}  // namespace ce
