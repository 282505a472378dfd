// Building a dialog's tool bar on the placeholder bar.
#include "prefs/dialog_common/dialog_tool_bar.h"

#include "resources/menu_ids.h"

namespace prefs {

// The new buttons go in after the placeholder at index 0 is deleted, so they start at the bar's
// first position. SendMessage returns once the bar has handled them, so buttons need not outlive
// this call.
ce::HWND CreateDialogToolBar(ce::HWND dialog, std::uint16_t bitmapId, int imageCount,
                             std::span<const ce::TBBUTTON> buttons) {
    ce::SHMENUBARINFO info{};
    info.cbSize = sizeof(info);
    info.hwndParent = dialog;
    info.dwFlags = ce::SHCMBF_HMENU;
    info.nToolBarId = kMenuPlaceholderBar;
    info.nBmpId = bitmapId;
    info.cBmpImages = imageCount;
    if (!ce::SHCreateMenuBar(&info)) return nullptr;
    ce::SendMessage(info.hwndMB, ce::TB_DELETEBUTTON, 0, 0);
    ce::SendMessage(info.hwndMB, ce::TB_ADDBUTTONS, buttons.size(), reinterpret_cast<ce::LPARAM>(buttons.data()));
    return info.hwndMB;
}

}  // namespace prefs
