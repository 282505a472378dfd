// Focus for the views: presses take it, changes become the parent's notices.
#include "platform/controls/list_view_focus.h"

#include "platform/ui/notify.h"

namespace ce {

bool NotifyFocusChange(HWND view, UINT message) {
    NMHDR header{};
    SendNotify(view, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS, &header);
    return IsWindow(view);
}

bool TakeFocusForPress(HWND view) {
    if (GetFocus() != view) {
        SetFocus(view);
    }
    return IsWindow(view);
}

}  // namespace ce
