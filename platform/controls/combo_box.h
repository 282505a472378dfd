// The combo box control ("ComboBox"): a selection field (CBS_DROPDOWNLIST) or an edit field
// (CBS_DROPDOWN) with an arrow that drops a list box down in a top-most pop-up. Notifications
// reach the parent through WM_COMMAND.
#pragma once

#include "platform/ui/ui.h"

namespace ce {

inline constexpr LRESULT CB_OKAY = 0;
inline constexpr LRESULT CB_ERR = -1;

// Only with an edit (CBS_DROPDOWN); a drop-down list answers CB_ERR.
inline constexpr UINT CB_GETEDITSEL = 0x0140;  // wParam, lParam: optional DWORD* start, end
inline constexpr UINT CB_LIMITTEXT = 0x0141;  // wParam: characters, 0 for the largest limit
inline constexpr UINT CB_SETEDITSEL = 0x0142;  // lParam: MAKELPARAM(start, end)
// The list's messages, answered as the list box's LB_* counterparts are (CB_ERR for LB_ERR).
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_FINDSTRING = 0x014C;
inline constexpr UINT CB_SELECTSTRING = 0x014D;
// Shows the entry in the field (the edit's text); sends no notification.
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;  // wParam: open or close
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
// wParam -1: the field's height; else the rows of the list.
inline constexpr UINT CB_SETITEMHEIGHT = 0x0153;
inline constexpr UINT CB_GETITEMHEIGHT = 0x0154;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
inline constexpr UINT CB_FINDSTRINGEXACT = 0x0158;

// Notification codes in the high word of WM_COMMAND's wParam. Choosing from the open list sends
// CBN_SELCHANGE for each move of the selection, then CBN_SELENDOK (or CBN_SELENDCANCEL, with the
// selection put back and CBN_SELCHANGE when that changed it) and CBN_CLOSEUP once the list is
// hidden. The field shows the new entry before CBN_SELCHANGE.
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_DBLCLK = 2;
inline constexpr int CBN_SETFOCUS = 3;
inline constexpr int CBN_KILLFOCUS = 4;
inline constexpr int CBN_EDITCHANGE = 5;  // typing changed the edit; the selection is cleared
inline constexpr int CBN_EDITUPDATE = 6;
inline constexpr int CBN_DROPDOWN = 7;
inline constexpr int CBN_CLOSEUP = 8;
inline constexpr int CBN_SELENDOK = 9;
inline constexpr int CBN_SELENDCANCEL = 10;

// Idempotent; true once the class exists. Registers the list box class too; the edit class
// (RegisterEditClass) must exist before a CBS_DROPDOWN combo box is made.
bool RegisterComboBoxClass();

}  // namespace ce
