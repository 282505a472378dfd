// The two ways a control tells its parent: WM_NOTIFY with a record, WM_COMMAND with a code.
#include "platform/ui/notify.h"

#include "platform/ui/window.h"

namespace ce {

LRESULT SendNotify(HWND control, UINT code, NMHDR* header) {
    const int id = GetDlgCtrlID(control);
    header->hwndFrom = control;
    header->idFrom = static_cast<UINT_PTR>(id);
    header->code = code;
    return SendMessage(GetParent(control), WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(header));
}

LRESULT SendCommandToParent(HWND control, int code) {
    return SendMessage(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                       reinterpret_cast<LPARAM>(control));
}

}  // namespace ce
