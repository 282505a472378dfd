// The display power state, kept by the shell and shown by the host as a blank screen.
#include "platform/shell/display_power.h"

#include <cstring>

#include "platform/shell/shell_internal.h"

namespace ce {
namespace {

// Touched on the user-interface thread only.
std::uint32_t displayState = VideoPowerOn;

// Validates the whole record before touching displayState, so a refused request leaves the power
// state as it was. The bytes are copied out because a char pointer promises no alignment for the
// record.
int SetPower(int inputSize, const char* input) {
    VIDEO_POWER_MANAGEMENT record{};
    if (input == nullptr || inputSize < static_cast<int>(sizeof record)) {
        return -1;
    }
    std::memcpy(&record, input, sizeof record);
    // A Length above the record's own size is accepted, and DPMSVersion is not looked at.
    if (record.Length < sizeof record || record.PowerState < VideoPowerOn || record.PowerState > VideoPowerOff) {
        return -1;
    }
    // Stored before the host is looked up, so a state set while there is no host is kept for a
    // later ApplyDisplayPower.
    displayState = record.PowerState;
    if (DisplayHost* host = RunningHost()) {
        ApplyDisplayPower(host);
    }
    return 1;
}

int GetPower(int outputSize, char* output) {
    if (output == nullptr || outputSize < static_cast<int>(sizeof(VIDEO_POWER_MANAGEMENT))) {
        return -1;
    }
    const VIDEO_POWER_MANAGEMENT record{sizeof record, 1, displayState};
    std::memcpy(output, &record, sizeof record);
    return 1;
}

// Answers 0, not the -1 of the other two escapes, when the input is too short to hold an escape
// number.
int QuerySupport(int inputSize, const char* input) {
    int escape = 0;
    if (input == nullptr || inputSize < static_cast<int>(sizeof escape)) {
        return 0;
    }
    std::memcpy(&escape, input, sizeof escape);
    return escape == QUERYESCSUPPORT || escape == SETPOWERMANAGEMENT || escape == GETPOWERMANAGEMENT ? 1 : 0;
}

}  // namespace

// Standby, suspend and off all look the same on screen: whatever is not VideoPowerOn blanks it.
void ApplyDisplayPower(DisplayHost* host) { host->SetDisplayBlank(displayState != VideoPowerOn); }

int ExtEscape(HDC /*dc*/, int escape, int inputSize, const char* input, int outputSize, char* output) {
    switch (escape) {
        case QUERYESCSUPPORT:
            return QuerySupport(inputSize, input);
        case SETPOWERMANAGEMENT:
            return SetPower(inputSize, input);
        case GETPOWERMANAGEMENT:
            return GetPower(outputSize, output);
        default:
            return 0;
    }
}

}  // namespace ce
