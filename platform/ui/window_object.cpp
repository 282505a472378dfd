// Finding a window's object and registering the classes that keep one.
#include "platform/ui/window_object.h"

#include <string>

#include "platform/ui/window_data.h"

namespace ce {

// Reads the object word of a window only if its class was registered with the given procedure, so
// the procedure pointer vouches for the type that the caller casts to. Registration reserves that
// word, and a name already registered counts as success.
void* WindowObjectWord(HWND window, WNDPROC procedure) {
    if (!IsTreeWindow(window) || window->windowClass->info.procedure != procedure) {
        return nullptr;
    }
    return reinterpret_cast<void*>(GetWindowLongPtr(window, 0));
}

bool RegisterWindowObjectClass(std::u16string_view name, WNDPROC procedure, UINT style, HBRUSH background) {
    // The view need not end in a zero, and windowClass points into this copy until RegisterClass
    // returns.
    const std::u16string className(name);
    WNDCLASS windowClass;
    if (GetClassInfo(nullptr, className.c_str(), &windowClass)) {
        return true;
    }
    windowClass = WNDCLASS{};
    windowClass.style = style;
    windowClass.procedure = procedure;
    windowClass.windowExtra = sizeof(LONG_PTR);
    windowClass.background = background;
    windowClass.className = className.c_str();
    return RegisterClass(&windowClass) != 0;
}

}  // namespace ce
