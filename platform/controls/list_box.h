// The list box control ("ListBox"): a single-selection list of text entries with item data, a
// vertical scroll bar drawn inside its window (WS_VSCROLL), a border (WS_BORDER) and the
// keyboard and stylus selection. Notifications reach the parent through WM_COMMAND.
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

namespace ce {

inline constexpr LRESULT LB_OKAY = 0;
inline constexpr LRESULT LB_ERR = -1;

inline constexpr std::uint32_t LBS_DISABLENOSCROLL = 0x1000;

// lParam: the text. Return the new entry's index, or LB_ERR.
inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_INSERTSTRING = 0x0181;  // wParam: the index, -1 for the end
// Return the entries left, or LB_ERR.
inline constexpr UINT LB_DELETESTRING = 0x0182;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
// Multiple-selection lists only; a single-selection list answers LB_ERR.
inline constexpr UINT LB_SETSEL = 0x0185;
// wParam: the index; -1 (LB_ERR with the return) clears the selection. Sends no notification.
inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETSEL = 0x0187;
inline constexpr UINT LB_GETCURSEL = 0x0188;
// wParam: the index, lParam: a buffer of LB_GETTEXTLEN + 1 characters. Returns the length.
inline constexpr UINT LB_GETTEXT = 0x0189;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B;
// wParam: search after this index (-1: all), lParam: the prefix. Selects and returns the index.
inline constexpr UINT LB_SELECTSTRING = 0x018C;
inline constexpr UINT LB_GETTOPINDEX = 0x018E;
// As LB_SELECTSTRING without selecting; case-insensitive.
inline constexpr UINT LB_FINDSTRING = 0x018F;
inline constexpr UINT LB_SETTOPINDEX = 0x0197;
// wParam: the index, lParam: the RECT to fill (client coordinates, also for rows out of view).
inline constexpr UINT LB_GETITEMRECT = 0x0198;
inline constexpr UINT LB_GETITEMDATA = 0x0199;
inline constexpr UINT LB_SETITEMDATA = 0x019A;
// lParam: the height in pixels (1 to 255) for every row.
inline constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
inline constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
// As LB_FINDSTRING for the whole text.
inline constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;

// Notification codes (LBS_NOTIFY), in the high word of WM_COMMAND's wParam.
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int LBN_SELCANCEL = 3;
inline constexpr int LBN_SETFOCUS = 4;
inline constexpr int LBN_KILLFOCUS = 5;

// Idempotent; true once the class exists.
bool RegisterListBoxClass();

}  // namespace ce
