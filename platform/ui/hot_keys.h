// Hot keys: a claimed key (with its modifiers) reaches the claiming window as WM_HOTKEY instead
// of a key press. All on the user-interface thread.
#pragma once

#include "platform/ui/message_queue.h"

namespace ce {

inline constexpr UINT MOD_ALT = 0x0001;
inline constexpr UINT MOD_CONTROL = 0x0002;
inline constexpr UINT MOD_SHIFT = 0x0004;
inline constexpr UINT MOD_WIN = 0x0008;

// A press of the key while exactly the claimed Alt, Ctrl and Shift modifiers are held posts
// WM_HOTKEY (wParam: identifier, lParam: MAKELPARAM(the claim's modifiers, virtualKey)) to the
// window, and neither it nor its release reaches the focus. MOD_WIN matches with or without the
// Windows key held, as the device's application buttons carry that modifier themselves; a claim
// without it needs the Windows key up, and wins over a MOD_WIN claim of the same key when the
// Windows key is up. Delivered also while the window is disabled, a menu is open or a modal
// dialog runs, but only while the player is active: the active window is the claiming window's
// top-level window or one it owns, or no window is active (the player hidden in the background).
// While another top-level window is active the key is an ordinary key press.
// Fails when another claim has the same key and modifiers. A window may hold several claims
// under one identifier; a destroyed window loses its claims.
bool RegisterHotKey(HWND window, int identifier, UINT modifiers, UINT virtualKey);
// Gives back every claim of the window with that identifier; false when it had none.
bool UnregisterHotKey(HWND window, int identifier);

}  // namespace ce
