// The system's power status: whether external power is connected and how full the battery is,
// read from the Linux power-supply class in sysfs at every call.
#pragma once

#include <string>

#include "platform/gfx/gdi_types.h"

namespace ce {

inline constexpr BYTE AC_LINE_OFFLINE = 0;
inline constexpr BYTE AC_LINE_ONLINE = 1;
inline constexpr BYTE AC_LINE_UNKNOWN = 0xFF;

inline constexpr BYTE BATTERY_FLAG_HIGH = 0x01;
inline constexpr BYTE BATTERY_FLAG_LOW = 0x02;
inline constexpr BYTE BATTERY_FLAG_CRITICAL = 0x04;
inline constexpr BYTE BATTERY_FLAG_CHARGING = 0x08;
inline constexpr BYTE BATTERY_FLAG_NO_BATTERY = 0x80;
inline constexpr BYTE BATTERY_FLAG_UNKNOWN = 0xFF;
inline constexpr BYTE BATTERY_PERCENTAGE_UNKNOWN = 0xFF;
inline constexpr DWORD BATTERY_LIFE_UNKNOWN = 0xFFFFFFFF;

// The leading fields of the handheld's record, in its order.
struct SYSTEM_POWER_STATUS_EX2 {
    BYTE ACLineStatus;
    BYTE BatteryFlag;
    BYTE BatteryLifePercent;
    BYTE Reserved1;
    DWORD BatteryLifeTime;  // seconds; always BATTERY_LIFE_UNKNOWN here
    DWORD BatteryFullLifeTime;
};

// External power is on when a supply of type "Mains" or "USB" reports online = 1 (off when such
// supplies exist and none does); without one, a system battery that is discharging means off and
// one charging, full or not charging means on. The battery is the first system battery by name
// (batteries of attached devices, scope "Device", do not count). Returns the bytes written, 0
// when status is null or length is smaller than the record; update is accepted for shape.
DWORD GetSystemPowerStatusEx2(SYSTEM_POWER_STATUS_EX2* status, DWORD length, bool update);

// Where the supplies are looked for (default /sys/class/power_supply); for tests.
void SetPowerSupplyFolder(std::string folder);

}  // namespace ce
