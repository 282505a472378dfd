// Power requirements and the idle hold, which together decide whether the host's screen saver
// may start.
#include "platform/shell/power_requirement.h"

#include <map>
#include <string_view>

#include "platform/shell/shell_internal.h"
#include "platform/shell/task_bar.h"
#include "platform/ui/timers.h"

namespace ce {
namespace {

constexpr std::u16string_view kBacklight = u"BKL1:";
// ERROR_SUCCESS and ERROR_INVALID_PARAMETER.
constexpr DWORD kReleased = 0;
constexpr DWORD kNotHeld = 87;

// Touched on the user-interface thread only.
struct PowerState {
    std::map<std::uintptr_t, bool> requirements;  // handle -> keeps the display lit
    std::uintptr_t lastHandle = 0;
    bool idleHold = false;
};

PowerState& State() {
    static auto* state = new PowerState;
    return *state;
}

// Compares the whole name, ignoring the case of ASCII letters: "bkl1:" matches, while "BKL1" fails
// on its length, 4 against 5.
bool IsBacklight(const char16_t* device) {
    const std::u16string_view name(device);
    if (name.size() != kBacklight.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i] >= u'a' && name[i] <= u'z' ? static_cast<char16_t>(name[i] - 32) : name[i];
        if (c != kBacklight[i]) {
            return false;
        }
    }
    return true;
}

// One lit requirement is enough to refuse. With the backlight held at D0 and again at D4, the
// answer stays false until the D0 handle is released.
bool ScreenSaverAllowed() {
    if (State().idleHold) {
        return false;
    }
    for (const auto& [handle, lit] : State().requirements) {
        if (lit) {
            return false;
        }
    }
    return true;
}

// With no shell running the change is only recorded; StartShell passes the recorded state to its
// host through ApplyScreenSaver.
void UpdateHost() {
    if (DisplayHost* host = RunningHost()) {
        ApplyScreenSaver(host);
    }
}

void EndIdleHold(HWND window, UINT /*message*/, UINT_PTR id, std::uint32_t /*time*/) {
    // A timer repeats until it is killed, and one expiry is all the hold needs.
    KillTimer(window, id);
    State().idleHold = false;
    UpdateHost();
}

}  // namespace

void ApplyScreenSaver(DisplayHost* host) { host->SetScreenSaverAllowed(ScreenSaverAllowed()); }

void ForgetIdleHold() { State().idleHold = false; }

HANDLE SetPowerRequirement(const char16_t* device, CEDEVICE_POWER_STATE state, DWORD /*deviceFlags*/,
                           const char16_t* /*systemState*/, DWORD /*stateFlags*/) {
    if (device == nullptr || *device == u'\0' || state < D0 || state > D4) {
        return nullptr;
    }
    PowerState& power = State();
    // Counting up before use makes the first handle 1, so it differs from the null that reports
    // failure. Repeated calls for one device get separate handles, each to be released.
    const std::uintptr_t handle = ++power.lastHandle;
    power.requirements.emplace(handle, IsBacklight(device) && state <= D2);
    UpdateHost();
    return reinterpret_cast<HANDLE>(handle);
}

DWORD ReleasePowerRequirement(HANDLE requirement) {
    if (State().requirements.erase(reinterpret_cast<std::uintptr_t>(requirement)) == 0) {
        return kNotHeld;
    }
    UpdateHost();
    return kReleased;
}

void SystemIdleTimerReset() {
    TaskBar* bar = RunningTaskBar();
    if (bar == nullptr) {
        return;
    }
    // Setting the same timer again restarts its wait: resets at 0 and 20 seconds end the hold at
    // 50. The host is told only when the hold begins.
    SetTimer(bar->Window(), kIdleHoldTimer, kIdleHoldMs, &EndIdleHold);
    if (!State().idleHold) {
        State().idleHold = true;
        UpdateHost();
    }
}

}  // namespace ce
