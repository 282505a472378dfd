// A modal dialog run by an object of the caller's, with the look every dialog of the player
// shares (prefs/dialog_common/dialog_look.h).
#pragma once

#include <cstdint>

#include "platform/controls/common_controls.h"
#include "platform/shell/dialog_setup.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/dialog_object.h"
#include "prefs/dialog_common/dialog_look.h"

namespace prefs {

// Routes a dialog's messages to an object of the caller's: WM_INITDIALOG to Initialize(dialog),
// WM_SIZE to Layout(), WM_COMMAND to RunCommand(id), and every other message the look leaves to
// Handle(message, wParam, lParam), whose answer is the procedure's.
template <typename Dialog>
class RoutedDialog {
public:
    explicit RoutedDialog(Dialog& object) : object_(object) {}

    ce::INT_PTR Initialize(ce::HWND dialog) {
        dialog_ = dialog;
        object_.Initialize(dialog);
        return 1;
    }

    ce::INT_PTR Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
        if (const auto answer = DialogLookMessage(dialog_, message, wParam, lParam)) return *answer;
        switch (message) {
            case ce::WM_SIZE:
                object_.Layout();
                return 1;
            case ce::WM_COMMAND:
                object_.RunCommand(ce::LOWORD(wParam));
                return 1;
            default:
                return object_.Handle(message, wParam, lParam);
        }
    }

private:
    Dialog& object_;
    ce::HWND dialog_ = nullptr;
};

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
    RoutedDialog<Dialog> routed(object);
    return ce::DialogBoxParam(nullptr, templateId, owner, &ce::DialogObjectProcedure<RoutedDialog<Dialog>>,
                              reinterpret_cast<ce::LPARAM>(&routed));
}

}  // namespace prefs
