// Registering a control class once, shared by every control.
#include "platform/controls/control_class.h"

#include <string>

namespace ce {

// Looks the name up first and registers only when it is missing, so a repeated call succeeds and
// leaves the existing class as it was.
bool RegisterControlClass(std::u16string_view name, WNDPROC procedure, UINT style, HBRUSH background) {
    // A string_view need not end in a null, which the calls below rely on.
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
