// The soft-key menu bar at the bottom of the screen: a top-most window owned by its parent,
// ScaleY(26) high and as wide as the screen, whose buttons come from a menu-bar resource (a
// popup item makes a text button that opens the popup, a command item a button that sends its
// command) and from tool-bar messages (picture buttons, with labels from the bar's strings).
// Buttons send WM_COMMAND (wParam the command, lParam the bar) to the parent; a popup sends the
// menu loop's messages (platform/ui/menus/popup_menu.h) with the button's command in the high
// word of WM_INITMENUPOPUP's lParam. It goes with DestroyWindow or with its parent and is shown
// and hidden with ShowWindow. User-interface thread only.
#pragma once

#include <cstdint>

#include "platform/ui/menus/menu.h"

namespace ce {

inline constexpr DWORD SHCMBF_EMPTYBAR = 0x0001;  // no buttons from the resource
inline constexpr DWORD SHCMBF_HIDDEN = 0x0002;
inline constexpr DWORD SHCMBF_HIDESIPBUTTON = 0x0004;  // there is no input-panel button anyway
inline constexpr DWORD SHCMBF_COLORBK = 0x0008;  // clrBk is the background colour
inline constexpr DWORD SHCMBF_HMENU = 0x0010;  // nToolBarId names a menu resource (it always does)

struct SHMENUBARINFO {
    DWORD cbSize;
    HWND hwndParent;
    DWORD dwFlags;
    UINT nToolBarId;  // the menu-bar resource
    HINSTANCE hInstRes;
    int nBmpId;  // tool-bar bitmap resource, 0 for none
    int cBmpImages;
    HWND hwndMB;  // out: the bar
    COLORREF clrBk;
};

// False (and no bar) without a parent window or when the resource is missing.
bool SHCreateMenuBar(SHMENUBARINFO* info);

// Tool-bar messages the bar answers. Commands name buttons in TB_CHECKBUTTON, TB_ENABLEBUTTON,
// TB_SETSTATE and TB_GETSTATE; indexes in TB_INSERTBUTTON and TB_DELETEBUTTON.
inline constexpr UINT TB_ENABLEBUTTON = WM_USER + 1;  // wParam command, LOWORD(lParam) enable
inline constexpr UINT TB_CHECKBUTTON = WM_USER + 2;  // wParam command, LOWORD(lParam) check
inline constexpr UINT TB_SETSTATE = WM_USER + 17;  // wParam command, LOWORD(lParam) state
inline constexpr UINT TB_GETSTATE = WM_USER + 18;  // the state, or -1
// wParam the image count (accepted for shape: the bitmap's whole strip is added), lParam a
// TBADDBITMAP naming a tool-bar bitmap resource; the index of its first image, or -1.
inline constexpr UINT TB_ADDBITMAP = WM_USER + 19;
inline constexpr UINT TB_ADDBUTTONS = WM_USER + 20;  // wParam count, lParam TBBUTTON array
inline constexpr UINT TB_INSERTBUTTON = WM_USER + 21;  // wParam index (past the end appends)
inline constexpr UINT TB_DELETEBUTTON = WM_USER + 22;
inline constexpr UINT TB_BUTTONCOUNT = WM_USER + 24;
inline constexpr UINT TB_GETITEMRECT = WM_USER + 29;  // wParam index, lParam RECT* in the bar
// wParam an instance: lParam is a string resource whose "|" separate several strings; wParam
// 0: lParam points to a double-terminated list. The index of the first string added, or -1.
inline constexpr UINT TB_ADDSTRING = WM_USER + 28;
// lParam a button's command: the HMENU of its popup, or 0.
inline constexpr UINT SHCMBM_GETSUBMENU = WM_USER + 401;
// The menu loaded from the resource, or 0.
inline constexpr UINT SHCMBM_GETMENU = WM_USER + 402;

inline constexpr BYTE TBSTATE_CHECKED = 0x01;
inline constexpr BYTE TBSTATE_ENABLED = 0x04;
inline constexpr BYTE TBSTYLE_BUTTON = 0x00;
inline constexpr BYTE TBSTYLE_CHECK = 0x02;  // a tap toggles TBSTATE_CHECKED, then sends
inline constexpr BYTE TBSTYLE_AUTOSIZE = 0x10;  // as wide as picture and label need

struct TBBUTTON {
    int iBitmap;  // image index, or -1 for none
    int idCommand;
    BYTE fsState;
    BYTE fsStyle;
    std::uintptr_t dwData;
    std::intptr_t iString;  // index into the bar's strings, or -1 for no label
};

struct TBADDBITMAP {
    HINSTANCE hInst;
    UINT_PTR nID;
};

}  // namespace ce
