// Focus, capture, key state, and the entry points a host calls with pointer and key input.
// Input becomes posted messages to the window it belongs to, so it keeps its order with the
// other posted messages. All on the user-interface thread.
#pragma once

#include "platform/gfx/gdi_types.h"
#include "platform/ui/message_queue.h"

namespace ce {

// Sends WM_KILLFOCUS (wParam: the new focus) to the old focus and WM_SETFOCUS (wParam: the old
// one) to the new; returns the old focus. Null removes the focus.
HWND SetFocus(HWND window);
HWND GetFocus();

// The captured window gets every pointer message, also outside itself. Losing the capture
// sends WM_CAPTURECHANGED (lParam: the new capture).
HWND SetCapture(HWND window);
bool ReleaseCapture();
HWND GetCapture();

// High bit (negative) while the key is down; low bit toggles with each press.
short GetKeyState(int virtualKey);

// Double clicks: a second left or right press within this time and distance on a window whose
// class has CS_DBLCLKS becomes a double-click message.
inline constexpr std::uint32_t kDoubleClickMs = 500;
inline constexpr int kDoubleClickDistance = 4;

enum class MouseButton { kLeft, kRight };

// Pointer input at screen coordinates. It goes to the capture, else to the deepest visible
// window under the point whose parents are enabled (a disabled child passes it to its parent;
// a disabled top-level window gets none), in client coordinates with the button and modifier
// flags.
void HostMouseButton(MouseButton button, bool down, POINT screenPoint);
// Moves only: the layer never sends a move of its own.
void HostMouseMove(POINT screenPoint);
// Wheel turns: WM_MOUSEWHEEL to the window under the pointer (or the capture), the turn in the
// high word of wParam (kWheelDelta per click, positive away from the user), the screen point in
// lParam. Windows that do not scroll pass it to their parent (DefWindowProc).
inline constexpr int kWheelDelta = 120;
void HostMouseWheel(int clicks, POINT screenPoint);
// Key input to the focus window (dropped without one); the key state changes at once.
void HostKeyDown(int virtualKey);
void HostKeyUp(int virtualKey);
void HostChar(char16_t character);

}  // namespace ce
