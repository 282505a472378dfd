// The notification-area icon: minimising with the TrayIcon option hides the window behind it;
// a tap on it opens the tray menu, a double tap brings the window back.
#include "app/player_window.h"
#include "platform/base/dpi.h"
#include "platform/controls/resource_icon.h"
#include "platform/res/resources.h"
#include "platform/shell/notify_icon.h"
#include "platform/ui/activation.h"
#include "platform/ui/menus/menu.h"
#include "platform/ui/menus/popup_menu.h"
#include "platform/ui/system_metrics.h"
#include "resources/command_ids.h"
#include "resources/icon_ids.h"
#include "resources/menu_ids.h"
#include "resources/string_ids.h"

namespace {

// Adds, relabels and removes a single notification icon and answers the taps on it. The shell
// knows the icon by window and id together, so all three calls must pass the same pair.
// trayIconShown_ tells whether the icon exists: it blocks a second add and skips tip changes
// without an icon. A double tap leads through RestoreFromTray, which also takes the icon away.
constexpr ce::UINT kTrayIconId = 1;

}  // namespace

void PlayerWindow::ShowTrayIcon(bool show) {
    if (show == trayIconShown_) return;
    ce::NOTIFYICONDATA data{};
    data.cbSize = sizeof(data);
    data.hWnd = hwnd_;
    data.uID = kTrayIconId;
    if (!show) {
        ce::Shell_NotifyIcon(ce::NIM_DELETE, &data);
        trayIconShown_ = false;
        return;
    }
    data.uFlags = ce::NIF_MESSAGE | ce::NIF_ICON | ce::NIF_TIP;
    data.uCallbackMessage = kTrayNotifyMessage;
    data.hIcon = ce::ResourceIcon(kIconProgram, ce::GetSystemMetrics(ce::SM_CXSMICON));
    ce::LoadResText(kStringProgramName, data.szTip);
    // Keeps the shell's answer, so that after a failed add the next call tries again.
    trayIconShown_ = ce::Shell_NotifyIcon(ce::NIM_ADD, &data);
}

// The notice appears in the panel in any case. With only NIF_TIP set, the icon and its callback
// message stay as they were.
void PlayerWindow::SayInTray(std::uint16_t stringId) {
    ShowNotice(stringId);
    if (!trayIconShown_) return;
    ce::NOTIFYICONDATA data{};
    data.cbSize = sizeof(data);
    data.hWnd = hwnd_;
    data.uID = kTrayIconId;
    data.uFlags = ce::NIF_TIP;
    ce::LoadResText(stringId, data.szTip);
    ce::Shell_NotifyIcon(ce::NIM_MODIFY, &data);
}

void PlayerWindow::OnTrayNotify(ce::UINT mouseMessage) {
    if (!ce::IsWindowEnabled(hwnd_)) return;  // a modal dialog is open
    if (mouseMessage == ce::WM_LBUTTONDBLCLK) {
        RestoreFromTray();
        return;
    }
    // Further taps while a menu is open are ignored, so menus do not nest.
    if ((mouseMessage != ce::WM_LBUTTONDOWN && mouseMessage != ce::WM_RBUTTONDOWN) || ce::IsMenuLoopActive()) return;
    ce::HMENU menus = ce::LoadMenu(nullptr, kMenuPopups);
    ce::HMENU tray = ce::GetSubMenu(menus, kPopupTray);
    if (tray != nullptr) {
        const int repeat = settings_->Repeat;
        // The menu is freshly loaded for each tap, so marks are only set and never need clearing.
        ce::CheckMenuItem(tray,
                          repeat == 1   ? kCommandRepeatAll
                          : repeat == 2 ? kCommandRepeatOne
                                        : kCommandRepeatNone,
                          ce::MF_BYCOMMAND | ce::MF_CHECKED);
        if (playlist_.Shuffle()) ce::CheckMenuItem(tray, kCommandShuffle, ce::MF_BYCOMMAND | ce::MF_CHECKED);
        if (settings_->WindowTopMost != 0) {
            ce::CheckMenuItem(tray, kCommandTopMost, ce::MF_BYCOMMAND | ce::MF_CHECKED);
        }
        // Standing on the menu bar at every dpi (25 pixels was the bar's height at 96 dpi only).
        const ce::SIZE screen = ce::Screen::Get().Size();
        ce::TrackPopupMenu(tray, ce::TPM_RIGHTALIGN | ce::TPM_BOTTOMALIGN, screen.cx, screen.cy - ce::ScaleY(25), 0,
                           hwnd_, nullptr);
    }
    // Destroying the loaded menu destroys its submenus too, so tray needs no call of its own.
    ce::DestroyMenu(menus);
}

void PlayerWindow::RestoreFromTray() {
    ce::ShowWindow(hwnd_, ce::SW_RESTORE);
    ce::ShowWindow(hwnd_, ce::SW_SHOW);
    ShowTrayIcon(false);
    ce::SetForegroundWindow(hwnd_);
}
