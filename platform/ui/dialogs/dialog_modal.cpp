// Modal dialogs: the owner disabled around a nested message loop that ends with EndDialog.
#include "platform/res/resources.h"
#include "platform/ui/dialogs/dialog_state.h"

namespace ce {

INT_PTR DialogBoxParam(HINSTANCE instance, std::uint16_t templateId, HWND owner, DLGPROC procedure, LPARAM param) {
    return DialogBoxIndirectParam(instance, FindDialog(templateId), owner, procedure, param);
}

INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC procedure,
                               LPARAM param) {
    ModalRun run;
    const HWND dialog = CreateDialogWindow(instance, dialogTemplate, owner, procedure, param, &run);
    if (dialog == nullptr) {
        return -1;
    }
    // The owner is disabled before the dialog is activated and enabled before it goes away, so
    // its activation handler sees the right state both times.
    const HWND topOwner = GetWindow(dialog, GW_OWNER);
    const bool disabledOwner = topOwner != nullptr && IsWindowEnabled(topOwner);
    if (disabledOwner) {
        EnableWindow(topOwner, false);
    }
    if (!run.ended) {
        ShowWindow(dialog, SW_SHOW);
    }
    bool quit = false;
    int quitCode = 0;
    MSG message;
    while (!run.ended && IsWindow(dialog)) {
        if (!GetMessage(&message, nullptr, 0, 0)) {
            quit = true;
            quitCode = static_cast<int>(message.wParam);
            break;
        }
        if (!IsDialogMessage(dialog, &message)) {
            DispatchMessage(&message);
        }
    }
    if (disabledOwner && IsWindow(topOwner)) {
        EnableWindow(topOwner, true);
    }
    if (IsWindow(dialog)) {
        if (DialogState* state = StateOf(dialog)) {
            state->modal = nullptr;
        }
        DestroyWindow(dialog);
    }
    if (quit) {
        PostQuitMessage(quitCode);
    }
    return run.result;
}

bool EndDialog(HWND dialog, INT_PTR result) {
    DialogState* state = StateOf(dialog);
    if (state == nullptr) {
        return false;
    }
    if (state->modal == nullptr) {
        ShowWindow(dialog, SW_HIDE);
        return true;
    }
    state->modal->ended = true;
    state->modal->result = result;
    // Wakes the loop when the call came from inside a wait (a send from another thread).
    PostMessage(dialog, WM_NULL, 0, 0);
    return true;
}

}  // namespace ce
