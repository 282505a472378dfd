// The one window procedure of every window class of ours that keeps a C++ object per window.
//
// The object lives in the window's extra word 0 (GWLP_USERDATA stays the program's). It is made
// at WM_NCCREATE as `new Object(window, create)`, where create is the CREATESTRUCT of
// CreateWindowEx (its createParams carry whatever the object needs from its maker); a
// WM_NCCREATE without a CREATESTRUCT fails the creation. Every later message, WM_CREATE
// included, goes to `LRESULT Object::Handle(UINT, WPARAM, LPARAM)`, which passes what it does not
// answer to DefWindowProc. At WM_NCDESTROY the word is cleared and the object deleted: the
// window is still valid in the destructor, its children are gone, and WindowObject no longer
// finds the object. A handler that destroys its own window must not touch the object after
// DestroyWindow returns. A failed creation ends with WM_NCDESTROY too, so the object never leaks.
// User-interface thread only, as the windows are.
#pragma once

#include <string_view>

#include "platform/ui/window.h"

namespace ce {

// Extra word 0 of a window whose class has procedure as its class procedure, else null (a
// window of another class, or no window).
void* WindowObjectWord(HWND window, WNDPROC procedure);

template <typename Object>
LRESULT WindowObjectProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The window's object, or null when the window is gone or of another class.
template <typename Object>
Object* WindowObject(HWND window) {
    return static_cast<Object*>(WindowObjectWord(window, &WindowObjectProcedure<Object>));
}

template <typename Object>
LRESULT WindowObjectProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (create == nullptr) {
            return 0;
        }
        SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(new Object(window, *create)));
        return DefWindowProc(window, message, wParam, lParam);
    }
    auto* object = reinterpret_cast<Object*>(GetWindowLongPtr(window, 0));
    if (object == nullptr) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtr(window, 0, 0);
        delete object;
        return DefWindowProc(window, message, wParam, lParam);
    }
    return object->Handle(message, wParam, lParam);
}

// Registers a class whose windows keep an Object: the procedure above and one extra word. True
// when the class exists afterwards (registered now or before).
bool RegisterWindowObjectClass(std::u16string_view name, WNDPROC procedure, UINT style, HBRUSH background);

template <typename Object>
bool RegisterWindowObjectClass(std::u16string_view name, UINT style = 0, HBRUSH background = nullptr) {
    return RegisterWindowObjectClass(name, &WindowObjectProcedure<Object>, style, background);
}

}  // namespace ce
