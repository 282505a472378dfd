// What the shell needs of the host that presents the device screen. The host implements it and
// is handed to StartShell, so the shell never depends on how the screen is shown.
#pragma once

#include <cstdint>

namespace ce {

// wParam of the WM_SETTINGCHANGE every top-level window gets when the screen changes size.
inline constexpr std::uintptr_t SETTINGCHANGE_RESET = 0x3002;

class DisplayHost {
public:
    using PresentHook = void (*)(void* context);

    // Called on the user-interface thread just before every presentation, so the shell's bars
    // are up to date whenever the screen is shown. Null removes it.
    virtual void SetBeforePresent(PresentHook hook, void* context) = 0;
    // A blank display presents black while the windows go on drawing into the screen; input
    // still arrives. Unblanking presents the whole screen again.
    virtual void SetDisplayBlank(bool blank) = 0;
    // False keeps the host system's screen saver (and its display sleep) from starting.
    virtual void SetScreenSaverAllowed(bool allowed) = 0;

protected:
    ~DisplayHost() = default;
};

}  // namespace ce
