// The display driver's escapes: query support, and set or query the display's power state. A
// display that is not on is blanked by the host (the windows go on drawing; input still comes);
// on again, the whole screen is shown.
#pragma once

#include <cstdint>

#include "platform/gfx/gdi_types.h"

namespace ce {

inline constexpr int QUERYESCSUPPORT = 8;
inline constexpr int SETPOWERMANAGEMENT = 6147;
inline constexpr int GETPOWERMANAGEMENT = 6148;

enum VIDEO_POWER_STATE : std::uint32_t {
    VideoPowerOn = 1,
    VideoPowerStandBy = 2,
    VideoPowerSuspend = 3,
    VideoPowerOff = 4,
};

struct VIDEO_POWER_MANAGEMENT {
    std::uint32_t Length;  // 12
    std::uint32_t DPMSVersion;  // 1
    std::uint32_t PowerState;
};

// QUERYESCSUPPORT: input is the escape's number as an int; 1 for the three escapes here, else 0.
// SETPOWERMANAGEMENT: input is the record; 1 when taken, -1 (nothing changed) for a record that
// is short or names no state. GETPOWERMANAGEMENT: fills the output record with {12, 1, state};
// 1, or -1 when the output is short. 0 for any other escape. dc may be any, or null.
int ExtEscape(HDC dc, int escape, int inputSize, const char* input, int outputSize, char* output);

}  // namespace ce
