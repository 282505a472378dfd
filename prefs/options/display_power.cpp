// Display power through the driver's escapes, the backlight requirement and the switch-off rule.
#include "prefs/options/display_power.h"

#include "app/settings/main_settings.h"
#include "platform/shell/display_power.h"
#include "platform/shell/power_requirement.h"
#include "platform/shell/power_status.h"

namespace {

// Switches the display through driver escapes, holds the backlight on with a power requirement and
// decides when the automatic switch-off is due. keptState is the state last set or read, which
// lets DisplayToggle work without asking the driver and gives DisplayIsOn an answer when the query
// fails. DisplayAutoOff::Check only reports that the time has come; it does not switch the display
// itself.
ce::VIDEO_POWER_STATE keptState = ce::VideoPowerOn;
ce::HANDLE backlight = nullptr;

bool SetDisplay(ce::VIDEO_POWER_STATE state) {
    const ce::VIDEO_POWER_MANAGEMENT record{sizeof(ce::VIDEO_POWER_MANAGEMENT), 1, state};
    // ExtEscape gives 0 for an unsupported escape and a negative value for an error; keptState
    // then stays as it was.
    if (ce::ExtEscape(nullptr, ce::SETPOWERMANAGEMENT, sizeof record, reinterpret_cast<const char*>(&record), 0,
                      nullptr) <= 0) {
        return false;
    }
    keptState = state;
    return true;
}

}  // namespace

bool DisplayOn() { return SetDisplay(ce::VideoPowerOn); }

bool DisplayOff() { return SetDisplay(ce::VideoPowerOff); }

// A kept state other than on, such as standby, counts as off, so the toggle switches on.
bool DisplayToggle() { return keptState == ce::VideoPowerOn ? DisplayOff() : DisplayOn(); }

bool DisplayIsOn() {
    ce::VIDEO_POWER_MANAGEMENT reply{};
    if (ce::ExtEscape(nullptr, ce::GETPOWERMANAGEMENT, 0, nullptr, sizeof reply, reinterpret_cast<char*>(&reply)) > 0) {
        // The reply starts zeroed, so a PowerState of 0 names no state, and the first field is
        // taken instead.
        const std::uint32_t state = reply.PowerState != 0 ? reply.PowerState : reply.Length;
        keptState = static_cast<ce::VIDEO_POWER_STATE>(state);
    }
    return keptState == ce::VideoPowerOn;
}

void ApplyBacklight(bool on) {
    if (on) {
        // A second request would overwrite the handle of the first, which could then no longer be
        // released.
        if (backlight == nullptr) backlight = ce::SetPowerRequirement(u"BKL1:", ce::D0, ce::POWER_NAME, nullptr, 0);
        return;
    }
    if (backlight != nullptr) ce::ReleasePowerRequirement(backlight);
    backlight = nullptr;
}

bool BacklightHeld() { return backlight != nullptr; }

bool OnExternalPower() {
    ce::SYSTEM_POWER_STATUS_EX2 status{};
    // A failed query counts as external power.
    if (ce::GetSystemPowerStatusEx2(&status, sizeof status, true) == 0) return true;
    // The unknown flag is 255, with every bit set, so it would pass the no-battery test if it were
    // not excluded first.
    const bool noBattery =
        status.BatteryFlag != ce::BATTERY_FLAG_UNKNOWN && (status.BatteryFlag & ce::BATTERY_FLAG_NO_BATTERY) != 0;
    if (noBattery || status.ACLineStatus == ce::AC_LINE_ONLINE) return true;
    // Unknown with nothing known of a battery: no power supply is listed at all.
    return status.ACLineStatus != ce::AC_LINE_OFFLINE && status.BatteryFlag == ce::BATTERY_FLAG_UNKNOWN;
}

bool DisplayAutoOff::Check(const MainSettings& settings, const AutoOffInputs& inputs, std::uint32_t now) {
    const bool due = settings.DispAutoOff > 0 && inputs.active &&
                     (settings.DispEnableBattery == 0 || !inputs.externalPower) && inputs.displayOn && inputs.playing;
    if (!due) {
        // The clock restarts while a condition fails, so the quiet time counts from when all of
        // them last began to hold.
        lastActivity_ = now;
        return false;
    }
    // Unsigned subtraction survives the tick counter's wrap: from 4294966796 to 500 is 1000 ms.
    // Whole seconds are compared, so 4999 ms counts as 4 and a setting of 5 waits on.
    if ((now - lastActivity_) / 1000 < static_cast<std::uint32_t>(settings.DispAutoOff)) return false;
    // Starts a new period, so the next call does not report again at once.
    lastActivity_ = now;
    return true;
}
