// Popup menus shown and tracked until the user chooses an item or closes them. The menu loop is
// a nested GetMessage loop on the user-interface thread: timers, posted messages and painting
// keep flowing inside it, and the host's idle hook keeps the screen live.
//
// Messages to the owner, in order:
//   WM_ENTERMENULOOP  wParam true for a tracked popup, false for a menu-bar popup;
//   WM_INITMENUPOPUP  wParam the popup's HMENU; LOWORD(lParam) its position in the menu it
//                     comes from (0 for a tracked popup); HIWORD(lParam) the command of the
//                     menu-bar button the popup belongs to, 0 for tracked popups and for
//                     sub-menus. Sent again for each sub-menu as it opens. The handler may
//                     change the items; they are laid out after it returns.
//   WM_EXITMENULOOP   wParam as for WM_ENTERMENULOOP, once the menu is closed;
//   WM_COMMAND        wParam the chosen command, lParam 0: posted after the menu closed, so it
//                     arrives after tracking returned.
// While the menu is open it takes the pointer (capture) and every key press of the thread, also
// when no window had the focus (the menu then holds it until it closes):
// Up and Down move between the selectable items, Right opens a sub-menu, Left and Escape close
// one level, Enter chooses. A tap on an item chooses it, a tap outside closes with nothing,
// dragging highlights. The press that opened the menu does not choose with its release.
// The menu closes with nothing chosen when a WM_HOTKEY arrives (dispatched once the menu is
// closed), when WM_QUIT arrives (posted again for the outer loop), when the owner or the menu
// is destroyed, or when the menu loses the capture.
#pragma once

#include "platform/ui/menus/menu.h"

namespace ce {

// Alignment of the menu against the point, and what tracking reports.
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
// No WM_INITMENUPOPUP and no WM_COMMAND.
inline constexpr UINT TPM_NONOTIFY = 0x0080;
// Tracking returns the chosen command (0 for none) instead of posting WM_COMMAND.
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// A screen rectangle the menu should not cover; accepted for shape.
struct TPMPARAMS {
    UINT cbSize;
    RECT rcExclude;
};

// Shows popup with the point (x, y) in screen coordinates placed as flags say; a menu that
// would leave the screen is moved inside it (and scrolls when taller than the screen). Returns
// after the menu closed: with TPM_RETURNCMD the chosen command or 0, else true. False (0) when
// the menu or owner is not valid, the menu has no items, or another menu loop is running.
// The owner may be hidden.
int TrackPopupMenuEx(HMENU popup, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params);
int TrackPopupMenu(HMENU popup, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);

// The menu bar's entry: tracks the popup of the menu-bar button buttonCommand at position
// among the bar's buttons, as described above.
int TrackMenuBarPopup(HMENU popup, UINT flags, int x, int y, HWND owner, int position, UINT buttonCommand);

// True while a menu loop runs on the thread.
bool IsMenuLoopActive();

}  // namespace ce
