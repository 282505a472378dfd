// Records that controls and the window system pass with WM_NOTIFY, WM_DRAWITEM and WM_COPYDATA.
#pragma once

#include <cstdint>

#include "platform/gfx/gdi_types.h"
#include "platform/ui/message_queue.h"

namespace ce {

// The head of every WM_NOTIFY record; wParam carries the control's id too.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

// Notification codes every common control may send (negative, as the handheld numbers them).
inline constexpr UINT NM_FIRST = 0u;
inline constexpr UINT NM_CLICK = NM_FIRST - 2;
inline constexpr UINT NM_DBLCLK = NM_FIRST - 3;
inline constexpr UINT NM_RETURN = NM_FIRST - 4;
inline constexpr UINT NM_RCLICK = NM_FIRST - 5;
inline constexpr UINT NM_SETFOCUS = NM_FIRST - 7;
inline constexpr UINT NM_KILLFOCUS = NM_FIRST - 8;

// Sends WM_NOTIFY with header to the control's parent, filling hwndFrom, idFrom and code.
LRESULT SendNotify(HWND control, UINT code, NMHDR* header);

// WM_COMMAND from a control: wParam = MAKEWPARAM(id, code), lParam = the control.
// Sends WM_COMMAND with the control's id and code to its parent.
LRESULT SendCommandToParent(HWND control, int code);

// WM_DRAWITEM kinds, actions and states.
inline constexpr UINT ODT_LISTBOX = 2;
inline constexpr UINT ODT_COMBOBOX = 3;
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODT_STATIC = 5;
inline constexpr UINT ODT_LISTVIEW = 102;
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr UINT ODA_SELECT = 0x0002;
inline constexpr UINT ODA_FOCUS = 0x0004;
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_GRAYED = 0x0002;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_CHECKED = 0x0008;
inline constexpr UINT ODS_FOCUS = 0x0010;

// lParam of WM_DRAWITEM; wParam is the control's id. The parent answers true when it drew.
struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    std::uintptr_t itemData;
};

// lParam of WM_COPYDATA; wParam is the sending window. The data lives only during the send.
struct COPYDATASTRUCT {
    std::uintptr_t dwData;
    std::uint32_t cbData;
    const void* lpData;
};

}  // namespace ce
