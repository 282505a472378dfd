// The notification area: icons that windows put into the task bar. A tap on an icon posts the
// icon's callback message to its window (wParam: the icon's id, lParam: the pointer message,
// WM_LBUTTONDOWN, WM_LBUTTONDBLCLK for a quick second tap or WM_RBUTTONDOWN), also while that
// window is hidden. An icon goes with NIM_DELETE or with its window.
#pragma once

#include <cstdint>

#include "platform/gfx/icon.h"
#include "platform/ui/message_queue.h"

namespace ce {

inline constexpr DWORD NIM_ADD = 0;
inline constexpr DWORD NIM_MODIFY = 1;
inline constexpr DWORD NIM_DELETE = 2;

inline constexpr UINT NIF_MESSAGE = 0x0001;
inline constexpr UINT NIF_ICON = 0x0002;
inline constexpr UINT NIF_TIP = 0x0004;

struct NOTIFYICONDATA {
    DWORD cbSize;
    HWND hWnd;
    UINT uID;
    UINT uFlags;  // which of the next three fields count
    UINT uCallbackMessage;
    HICON hIcon;  // copied: the caller may destroy its own at once
    char16_t szTip[64];
};

// An icon is known by its window and id: adding one that exists fails, as do modifying or
// deleting one that does not. False also for a record too small or a window that is not there.
bool Shell_NotifyIcon(DWORD message, NOTIFYICONDATA* data);

}  // namespace ce
