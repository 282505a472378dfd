// The life of a top-level window's object: made at WM_NCCREATE from the creation record, kept in
// the window's extra word 0, handed every message, deleted at WM_NCDESTROY.
// FIXME: the platform's one trampoline replaces this local copy once it lands in platform/ui.
#pragma once

#include "platform/ui/ui.h"

template <typename Object>
Object* WindowObjectOf(ce::HWND window) {
    return reinterpret_cast<Object*>(ce::GetWindowLongPtr(window, 0));
}

// Object is constructed from (HWND, const CREATESTRUCT&) and has
// LRESULT Handle(UINT, WPARAM, LPARAM).
template <typename Object>
ce::LRESULT WindowObjectProcedure(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    if (message == ce::WM_NCCREATE) {
        const auto* create = reinterpret_cast<const ce::CREATESTRUCT*>(lParam);
        if (create == nullptr) {
            return 0;
        }
        ce::SetWindowLongPtr(window, 0, reinterpret_cast<ce::LONG_PTR>(new Object(window, *create)));
        return ce::DefWindowProc(window, message, wParam, lParam);
    }
    Object* object = WindowObjectOf<Object>(window);
    if (object == nullptr) {
        return ce::DefWindowProc(window, message, wParam, lParam);
    }
    if (message == ce::WM_NCDESTROY) {
        ce::SetWindowLongPtr(window, 0, 0);
        delete object;
        return ce::DefWindowProc(window, message, wParam, lParam);
    }
    return object->Handle(message, wParam, lParam);
}
