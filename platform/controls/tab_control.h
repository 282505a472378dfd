// The tab control ("SysTabControl32"): one row of tabs along the top (or, with TCS_BOTTOM, the
// bottom) edge over a display area. A tap on a tab or the Left and Right keys ask the parent with
// TCN_SELCHANGING (a nonzero answer keeps the current tab) and then report TCN_SELCHANGE; setting
// the selection by message notifies nothing. Tabs that do not fit scroll with two arrows at the
// end of the row.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/notify.h"

namespace ce {

inline constexpr std::u16string_view kTabControlClass = u"SysTabControl32";

inline constexpr std::uint32_t TCS_BOTTOM = 0x0002;

// TCITEM mask bits.
inline constexpr UINT TCIF_TEXT = 0x0001;
inline constexpr UINT TCIF_IMAGE = 0x0002;
inline constexpr UINT TCIF_PARAM = 0x0008;
inline constexpr UINT TCIF_STATE = 0x0010;

struct TCITEM {
    UINT mask;
    std::uint32_t dwState;
    std::uint32_t dwStateMask;
    char16_t* pszText;  // read when setting; filled up to cchTextMax characters when getting
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};

inline constexpr UINT TCM_FIRST = 0x1300;
inline constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
// wParam the index, lParam the TCITEM; false for an index outside the tabs.
inline constexpr UINT TCM_GETITEM = TCM_FIRST + 60;
inline constexpr UINT TCM_SETITEM = TCM_FIRST + 61;
// wParam the index (past the end appends), lParam the TCITEM; returns the index or -1.
inline constexpr UINT TCM_INSERTITEM = TCM_FIRST + 62;
inline constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
inline constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
// wParam the index, lParam a RECT filled in client coordinates (scrolled tabs lie outside).
inline constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
// -1 when nothing is selected.
inline constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
// wParam the index; returns the previous selection, -1 for an index outside the tabs.
inline constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
// wParam false: lParam's window rectangle becomes the display area inside it; true: the
// reverse, the display area becomes the window rectangle around it.
inline constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;

inline constexpr UINT TCN_FIRST = 0u - 550;
inline constexpr UINT TCN_SELCHANGE = TCN_FIRST - 1;
inline constexpr UINT TCN_SELCHANGING = TCN_FIRST - 2;

// Idempotent; true once the class exists.
bool RegisterTabControlClass();

}  // namespace ce
