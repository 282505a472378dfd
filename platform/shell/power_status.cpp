// Power status from sysfs: one folder per supply with its type, online state, capacity, status.
#include "platform/shell/power_status.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace ce {
namespace {

// Builds a power status record afresh on each call from the text files of the supply folder. Each
// supply is sorted by its type: mains and USB supplies decide the line state, and one system
// battery gives the charge. With no such supply listed, the battery's own status text stands in
// for the line state. Whatever cannot be read stays at its unknown value.
std::string& SupplyFolder() {
    static auto* folder = new std::string("/sys/class/power_supply");
    return *folder;
}

// The first line of an attribute file, or empty when it cannot be read.
std::string ReadAttribute(const std::filesystem::path& supply, const char* name) {
    std::ifstream file(supply / name);
    std::string line;
    std::getline(file, line);
    return line;
}

// Only one to three digits pass, so stoi cannot throw: "105" gives 100, while "-1", "1000" and an
// empty file give no value.
std::optional<int> Capacity(const std::filesystem::path& battery) {
    const std::string text = ReadAttribute(battery, "capacity");
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        text.size() > 3) {
        return std::nullopt;
    }
    return std::min(std::stoi(text), 100);
}

// 67 and up is high, 5 to 66 low, 0 to 4 critical; charging is a further bit on top of the level.
BYTE BatteryFlag(int percent, bool charging) {
    const BYTE level = percent > 66 ? BATTERY_FLAG_HIGH : percent >= 5 ? BATTERY_FLAG_LOW : BATTERY_FLAG_CRITICAL;
    return static_cast<BYTE>(level | (charging ? BATTERY_FLAG_CHARGING : 0));
}

BYTE LineFromBatteryStatus(const std::string& status) {
    if (status == "Discharging") {
        return AC_LINE_OFFLINE;
    }
    const bool fed = status == "Charging" || status == "Full" || status == "Not charging";
    return fed ? AC_LINE_ONLINE : AC_LINE_UNKNOWN;
}

}  // namespace

void SetPowerSupplyFolder(std::string folder) { SupplyFolder() = std::move(folder); }

DWORD GetSystemPowerStatusEx2(SYSTEM_POWER_STATUS_EX2* status, DWORD length, bool /*update*/) {
    if (status == nullptr || length < sizeof(SYSTEM_POWER_STATUS_EX2)) {
        return 0;
    }
    std::vector<std::filesystem::path> supplies;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(SupplyFolder(), error)) {
        supplies.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the battery choice repeatable, BAT0 before
    // BAT1.
    std::sort(supplies.begin(), supplies.end());

    bool anyLine = false;
    bool lineOnline = false;
    std::optional<std::filesystem::path> battery;
    for (const std::filesystem::path& supply : supplies) {
        const std::string type = ReadAttribute(supply, "type");
        if (type == "Mains" || type == "USB") {
            anyLine = true;
            // One online supply is enough, whatever the others report.
            lineOnline = lineOnline || ReadAttribute(supply, "online") == "1";
        } else if (type == "Battery" && !battery && ReadAttribute(supply, "scope") != "Device") {
            // The first match wins. Scope "Device" marks a peripheral's battery, such as a
            // mouse's; a missing scope file reads as empty and counts as the system's.
            battery = supply;
        }
    }

    *status = SYSTEM_POWER_STATUS_EX2{AC_LINE_UNKNOWN,      BATTERY_FLAG_UNKNOWN, BATTERY_PERCENTAGE_UNKNOWN, 0,
                                      BATTERY_LIFE_UNKNOWN, BATTERY_LIFE_UNKNOWN};
    const std::string batteryStatus = battery ? ReadAttribute(*battery, "status") : std::string();
    if (anyLine) {
        status->ACLineStatus = lineOnline ? AC_LINE_ONLINE : AC_LINE_OFFLINE;
    } else if (battery) {
        status->ACLineStatus = LineFromBatteryStatus(batteryStatus);
    }
    if (!battery) {
        // With neither line nor battery found, the flag stays unknown rather than claiming there
        // is no battery.
        if (anyLine) {
            status->BatteryFlag = BATTERY_FLAG_NO_BATTERY;
        }
    } else if (const std::optional<int> percent = Capacity(*battery)) {
        // Level and percentage are set together, so an unreadable capacity leaves both unknown,
        // even while charging.
        status->BatteryLifePercent = static_cast<BYTE>(*percent);
        status->BatteryFlag = BatteryFlag(*percent, batteryStatus == "Charging");
    }
    return sizeof(SYSTEM_POWER_STATUS_EX2);
}

}  // namespace ce
