// A modal dialog run by an object of the caller's, with the look every dialog of the player
// shares (prefs/dialog_common/dialog_look.h).
#pragma once

#include <cstdint>

#include "platform/controls/common_controls.h"
#include "platform/shell/dialog_setup.h"
#include "platform/ui/dialogs/dialog.h"
#include "prefs/dialog_common/dialog_look.h"

namespace prefs {

// The object gets WM_INITDIALOG as Initialize(dialog), WM_SIZE as Layout(), WM_COMMAND as
// RunCommand(id), and every other message the look leaves as Handle(message, wParam, lParam),
// whose answer is the procedure's.
template <typename Dialog>
ce::INT_PTR DialogObjectProcedure(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    if (message == ce::WM_INITDIALOG) {
        ce::SetWindowLongPtr(dialog, ce::DWLP_USER, lParam);
        reinterpret_cast<Dialog*>(lParam)->Initialize(dialog);
        return 1;
    }
    auto* object = reinterpret_cast<Dialog*>(ce::GetWindowLongPtr(dialog, ce::DWLP_USER));
    if (object == nullptr) return 0;
    if (const auto answer = DialogLookMessage(dialog, message, wParam, lParam)) return *answer;
    switch (message) {
        case ce::WM_SIZE:
            object->Layout();
            return 1;
        case ce::WM_COMMAND:
            object->RunCommand(ce::LOWORD(wParam));
            return 1;
        default:
            return object->Handle(message, wParam, lParam);
    }
}

// Sizes dialog below the task bar, with the title-bar OK, as every full-screen dialog starts.
inline void SetUpFullScreen(ce::HWND dialog) {
    ce::SHINITDLGINFO setup{ce::SHIDIM_FLAGS, dialog, ce::SHIDIF_DONEBUTTON | ce::SHIDIF_SIZEDLGFULLSCREEN};
    ce::SHInitDialog(&setup);
}

// Runs template templateId modally over owner with object; the EndDialog value, -1 when the
// dialog could not be made. The controls' classes are registered first.
template <typename Dialog>
ce::INT_PTR RunDialog(std::uint16_t templateId, ce::HWND owner, Dialog& object) {
    if (!ce::InitCommonControls()) return -1;
    return ce::DialogBoxParam(nullptr, templateId, owner, &DialogObjectProcedure<Dialog>,
                              reinterpret_cast<ce::LPARAM>(&object));
}

}  // namespace prefs
