// The modal parts. The screenshot waits for the second tick of a timer set inside the menu loop:
// a timer only comes once nothing is left to paint, and between two ticks the loop has waited,
// so the host has presented and the task bar has caught up with the active window.
#include "tools/gallery/showcase.h"

#include "platform/base/wide_string.h"
#include "platform/controls/button_control.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/property_sheet.h"
#include "platform/gfx/gdi.h"
#include "platform/shell/shell.h"
#include "platform/ui/activation.h"
#include "platform/ui/menus/popup_menu.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/menu_ids.h"
#include "tools/gallery/state_output.h"

namespace gallery {

namespace {

// Runs the modal windows and passes how each ended to the state output. The timer dialog and the
// screenshot run share one dialog procedure: a zero creation parameter gives the plain dialog, a
// pointer to a ScreenshotRun starts the automatic sequence. That sequence goes from WM_INITDIALOG
// to a posted kOpenMenu, then to a timer and the popup menu, whose loop delivers the ticks that
// lead to the screenshot and WM_QUIT.
constexpr ce::UINT kOpenMenu = ce::WM_USER + 300;
constexpr ce::UINT_PTR kShotTimer = 1;
constexpr ce::UINT kShotPeriodMs = 50;

// Lives on RunScreenshot's stack while the modal dialog runs; the dialog keeps its address in
// DWLP_USER.
struct ScreenshotRun {
    ce::HWND menuBar;
    std::string path;
    int ticks = 0;
};

// A null window gives an all-zero rectangle, so a missing bar or menu is still reported.
ce::RECT WindowRect(ce::HWND window) {
    ce::RECT rect{};
    if (window != nullptr) {
        ce::GetWindowRect(window, &rect);
    }
    return rect;
}

// The front-most visible top-level window that is none of the others: the open menu.
ce::HWND MenuWindow(ce::HWND dialog, ce::HWND menuBar) {
    // The menu has to be open and in front, since the gallery's own window is not among those
    // skipped.
    for (ce::HWND window = ce::GetWindow(dialog, ce::GW_HWNDFIRST); window != nullptr;
         window = ce::GetWindow(window, ce::GW_HWNDNEXT)) {
        if (ce::IsWindowVisible(window) && window != dialog && window != menuBar && window != ce::GetTaskBarWindow()) {
            return window;
        }
    }
    return nullptr;
}

void TakeScreenshot(ce::HWND dialog, const ScreenshotRun& run) {
    const bool saved = ce::SavePng(ce::Screen::Get().Bitmap(), ce::FromUtf8(run.path));
    ReportScreenshot(run.path, saved,
                     {WindowRect(ce::GetTaskBarWindow()), WindowRect(run.menuBar), WindowRect(dialog),
                      WindowRect(MenuWindow(dialog, run.menuBar))});
    // Posted after the regions are read, because WM_QUIT ends the menu and dialog loops and their
    // windows go with them.
    ce::PostQuitMessage(saved ? 0 : 1);
}

void OpenMenuOverLowerRight(ce::HWND dialog) {
    // Set before the menu opens: ShowPopupMenu returns only when the menu has closed.
    ce::SetTimer(dialog, kShotTimer, kShotPeriodMs, nullptr);
    const ce::RECT rect = WindowRect(dialog);
    // The dialog's centre becomes the menu's top left corner: a dialog from (0, 26) to (240, 226)
    // puts it at (120, 126).
    ShowPopupMenu(dialog, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

// The screenshot leaves room below the dialog for the menu.
void MoveToWorkAreaTop(ce::HWND dialog) {
    const ce::RECT rect = WindowRect(dialog);
    const ce::RECT bar = WindowRect(ce::GetTaskBarWindow());
    ce::MoveWindow(dialog, rect.left, bar.bottom, rect.right - rect.left, rect.bottom - rect.top, true);
}

ce::INT_PTR TimerDialogProcedure(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    // Null until WM_INITDIALOG stores the parameter, and throughout a plain timer dialog.
    auto* run = reinterpret_cast<ScreenshotRun*>(ce::GetWindowLongPtr(dialog, ce::DWLP_USER));
    switch (message) {
        case ce::WM_INITDIALOG:
            ce::SetWindowLongPtr(dialog, ce::DWLP_USER, lParam);
            // The low word is the upper limit and the high word the lower, so the minutes run from
            // 1 to 120.
            ce::SendDlgItemMessage(dialog, kControlSleepTimerMinutesUpDown, ce::UDM_SETRANGE, 0,
                                   ce::MAKELPARAM(120, 1));
            ce::SendDlgItemMessage(dialog, kControlSleepTimerMinutesUpDown, ce::UDM_SETPOS, 0, 30);
            ce::CheckDlgButton(dialog, kControlSleepTimerOn, ce::BST_CHECKED);
            if (lParam != 0) {
                MoveToWorkAreaTop(dialog);
                // Posted, not called, so that WM_INITDIALOG returns and the dialog can be shown
                // before the menu's loop blocks.
                ce::PostMessage(dialog, kOpenMenu, 0, 0);
            }
            return 1;
        case kOpenMenu:
            OpenMenuOverLowerRight(dialog);
            return 1;
        case ce::WM_TIMER:
            // Equality with 2 allows one screenshot per run, even if a further tick is already on
            // its way.
            if (wParam == kShotTimer && run != nullptr && ++run->ticks == 2) {
                ce::KillTimer(dialog, kShotTimer);
                TakeScreenshot(dialog, *run);
            }
            return 1;
        case ce::WM_COMMAND:
            if (ce::LOWORD(wParam) == ce::IDOK || ce::LOWORD(wParam) == ce::IDCANCEL) {
                ce::EndDialog(dialog, ce::LOWORD(wParam));
                return 1;
            }
            return 0;
        default:
            return 0;
    }
}

ce::INT_PTR PageProcedure(ce::HWND, ce::UINT message, ce::WPARAM, ce::LPARAM) {
    return message == ce::WM_INITDIALOG ? 1 : 0;
}

// Tabs at the bottom, as the device's sheets have them.
int SheetCallback(ce::HWND, ce::UINT message, ce::LPARAM) {
    return message == ce::PSCB_GETVERSION ? ce::COMCTL32_VERSION : 0;
}

}  // namespace

unsigned ShowPopupMenu(ce::HWND owner, ce::POINT screenPoint) {
    const ce::HMENU menus = ce::LoadMenu(nullptr, kMenuPopups);
    // TPM_RETURNCMD makes the call return the chosen identifier instead of sending the owner
    // WM_COMMAND; a dismissed menu gives 0 and no report.
    const unsigned command = static_cast<unsigned>(ce::TrackPopupMenuEx(
        ce::GetSubMenu(menus, kPopupPlayer), ce::TPM_LEFTALIGN | ce::TPM_TOPALIGN | ce::TPM_RETURNCMD, screenPoint.x,
        screenPoint.y, owner, nullptr));
    // Also destroys the submenu, which belongs to the loaded menu, so it must follow the tracking.
    ce::DestroyMenu(menus);
    if (command != 0) {
        ReportCommand(command);
    }
    return command;
}

void RunTimerDialog(ce::HWND owner) {
    ReportResult("dialog",
                 static_cast<long>(ce::DialogBoxParam(nullptr, kDialogSleepTimer, owner, TimerDialogProcedure, 0)));
}

void RunMessageBox(ce::HWND owner) {
    ReportResult("messagebox", ce::MessageBox(owner, u"Сохранить изменения в списке песен?", u"Галерея",
                                              ce::MB_YESNOCANCEL | ce::MB_ICONQUESTION));
}

void RunPropertySheet(ce::HWND owner) {
    ce::PROPSHEETPAGE pages[2];
    pages[0].pszTemplate = kPageSurround;
    pages[0].pfnDlgProc = PageProcedure;
    pages[1].pszTemplate = kPageReverb;
    pages[1].pfnDlgProc = PageProcedure;
    ce::PROPSHEETHEADER header;
    // PSH_PROPSHEETPAGE makes the sheet read ppsp as an array of pages; without PSH_USECALLBACK it
    // would ignore pfnCallback.
    header.dwFlags = ce::PSH_PROPSHEETPAGE | ce::PSH_USECALLBACK;
    header.hwndParent = owner;
    header.pszCaption = u"Эффекты";
    header.nPages = 2;
    header.ppsp = pages;
    header.pfnCallback = SheetCallback;
    ReportResult("sheet", static_cast<long>(ce::PropertySheet(&header)));
}

void RunScreenshot(ce::HWND owner, ce::HWND menuBar, const std::string& path) {
    ScreenshotRun run{menuBar, path};
    // The dialog's result goes unreported here; the outcome travels in the screenshot line and the
    // exit code.
    ce::DialogBoxParam(nullptr, kDialogSleepTimer, owner, TimerDialogProcedure, reinterpret_cast<ce::LPARAM>(&run));
}

}  // namespace gallery
