// Device power requirements and the system idle timer. Holding the backlight ("BKL1:") at a
// powered state, or resetting the idle timer within the last kIdleHoldMs, keeps the host
// system's screen saver from starting.
#pragma once

#include <cstdint>

#include "platform/gfx/gdi_types.h"

namespace ce {

using HANDLE = void*;

enum CEDEVICE_POWER_STATE : int {
    PwrDeviceUnspecified = -1,
    D0 = 0,  // full on
    D1 = 1,
    D2 = 2,
    D3 = 3,
    D4 = 4,  // off
};

inline constexpr DWORD POWER_NAME = 0x00000001;

// How long one idle-timer reset holds the screen saver off.
inline constexpr std::uint32_t kIdleHoldMs = 30000;

// Any device name is accepted and kept; only the backlight at D0 to D2 affects the host. Null
// for no name or a state outside D0 to D4. systemState and stateFlags are accepted for shape.
HANDLE SetPowerRequirement(const char16_t* device, CEDEVICE_POWER_STATE state, DWORD deviceFlags,
                           const char16_t* systemState, DWORD stateFlags);
// 0 (ERROR_SUCCESS), or 87 (ERROR_INVALID_PARAMETER) for a handle not held.
DWORD ReleasePowerRequirement(HANDLE requirement);

// Counts as user activity: the screen saver stays off for kIdleHoldMs (while the shell runs).
void SystemIdleTimerReset();

}  // namespace ce
