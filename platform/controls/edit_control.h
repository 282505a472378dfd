// The edit control ("Edit"): single- and multi-line text entry with a blinking caret, selection
// by stylus and keys, the clipboard and one level of undo, with the handheld's styles, messages
// and notifications.
#pragma once

#include <cstdint>

#include "platform/res/styles.h"
#include "platform/ui/ui.h"

namespace ce {

// Styles beside ES_LEFT, ES_AUTOHSCROLL, ES_NUMBER and ES_PASSWORD (platform/res/styles.h).
inline constexpr std::uint32_t ES_CENTER = 0x0001;
inline constexpr std::uint32_t ES_RIGHT = 0x0002;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_UPPERCASE = 0x0008;
inline constexpr std::uint32_t ES_LOWERCASE = 0x0010;
inline constexpr std::uint32_t ES_AUTOVSCROLL = 0x0040;
inline constexpr std::uint32_t ES_NOHIDESEL = 0x0100;
inline constexpr std::uint32_t ES_READONLY = 0x0800;
inline constexpr std::uint32_t ES_WANTRETURN = 0x1000;

// Messages. Positions and lengths count UTF-16 units.
inline constexpr UINT EM_GETSEL = 0x00B0;  // wParam, lParam: optional DWORD* start, end
inline constexpr UINT EM_SETSEL = 0x00B1;  // start (-1: deselect), end (-1: the end); the caret at end
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_GETMODIFY = 0x00B8;
inline constexpr UINT EM_SETMODIFY = 0x00B9;
inline constexpr UINT EM_GETLINECOUNT = 0x00BA;  // lines as drawn, wrapped ones counted
inline constexpr UINT EM_REPLACESEL = 0x00C2;  // wParam: can undo; lParam: the text
inline constexpr UINT EM_LIMITTEXT = 0x00C5;  // wParam: characters, 0 for the largest limit
inline constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
inline constexpr UINT EM_CANUNDO = 0x00C6;
inline constexpr UINT EM_UNDO = 0x00C7;
inline constexpr UINT EM_SETPASSWORDCHAR = 0x00CC;  // 0 shows the text again
inline constexpr UINT EM_EMPTYUNDOBUFFER = 0x00CD;
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT EM_GETPASSWORDCHAR = 0x00D2;
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;

// Notifications in the high word of WM_COMMAND's wParam. A change the user makes (typing, cut,
// paste, clear, undo) and EM_REPLACESEL send EN_UPDATE then EN_CHANGE; WM_SETTEXT sends neither.
// EN_MAXTEXT comes first when the limit kept text out.
inline constexpr int EN_SETFOCUS = 0x0100;
inline constexpr int EN_KILLFOCUS = 0x0200;
inline constexpr int EN_CHANGE = 0x0300;
inline constexpr int EN_UPDATE = 0x0400;
inline constexpr int EN_MAXTEXT = 0x0501;

// Registers the class once; later calls only report success.
bool RegisterEditClass();

}  // namespace ce
