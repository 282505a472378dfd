// The life of a control's state: an object made at WM_NCCREATE, kept in the window's first extra
// word (GWLP_USERDATA belongs to the program), handed every message, deleted at WM_NCDESTROY.
// Control is constructed from (HWND, const CREATESTRUCT&) and has
// LRESULT Handle(UINT, WPARAM, LPARAM). What it does as the window goes belongs in its destructor,
// which runs once ControlOf no longer finds it. A WM_NCCREATE without a CREATESTRUCT fails.
#pragma once

#include <string_view>

#include "platform/ui/ui.h"

namespace ce {

template <typename Control>
Control* ControlOf(HWND window) {
    return reinterpret_cast<Control*>(GetWindowLongPtr(window, 0));
}

template <typename Control>
LRESULT ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (create == nullptr) {
            return 0;
        }
        SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(new Control(window, *create)));
        return DefWindowProc(window, message, wParam, lParam);
    }
    Control* control = ControlOf<Control>(window);
    if (control == nullptr) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtr(window, 0, 0);
        delete control;
        return DefWindowProc(window, message, wParam, lParam);
    }
    return control->Handle(message, wParam, lParam);
}

// Registers the class once (redrawn whole on a size change, one extra word); true when it exists.
bool RegisterControlClass(std::u16string_view name, WNDPROC procedure, UINT style = CS_HREDRAW | CS_VREDRAW,
                          HBRUSH background = nullptr);

}  // namespace ce
