// The activation record of windows that pass WM_ACTIVATE to the shell.
#include "platform/shell/activation_handlers.h"

#include "platform/ui/input.h"
#include "platform/ui/window.h"

namespace ce {

namespace {

bool Valid(const SHACTIVATEINFO* info) { return info != nullptr && info->cbSize >= sizeof(SHACTIVATEINFO); }

}  // namespace

bool SHHandleWMActivate(HWND window, WPARAM wParam, LPARAM /*lParam*/, SHACTIVATEINFO* info, DWORD /*flags*/) {
    if (!Valid(info)) {
        return false;
    }
    info->fActive = LOWORD(wParam) != WA_INACTIVE ? 1 : 0;
    if (info->fActive == 0) {
        const HWND focus = GetFocus();
        info->hwndLastFocus = focus != nullptr && (focus == window || IsChild(window, focus)) ? focus : nullptr;
    }
    info->fSipUp = 0;
    return true;
}

bool SHHandleWMSettingChange(HWND /*window*/, WPARAM /*wParam*/, LPARAM /*lParam*/, SHACTIVATEINFO* info) {
    return Valid(info);
}

}  // namespace ce
