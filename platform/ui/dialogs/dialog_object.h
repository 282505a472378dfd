// The one dialog procedure for a dialog run by an object of the caller's: the object comes as
// WM_INITDIALOG's lParam and stays in DWLP_USER. Dialog::Initialize(HWND) answers WM_INITDIALOG
// (true: the focus goes to the first tab stop); Dialog::Handle(message, wParam, lParam) answers
// every later message as a DLGPROC does, also those sent while Initialize runs.
#pragma once

#include "platform/ui/dialogs/dialog.h"

namespace ce {

template <typename Dialog>
INT_PTR DialogObjectProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        return reinterpret_cast<Dialog*>(lParam)->Initialize(dialog);
    }
    auto* object = reinterpret_cast<Dialog*>(GetWindowLongPtr(dialog, DWLP_USER));
    return object != nullptr ? object->Handle(message, wParam, lParam) : 0;
}

}  // namespace ce
