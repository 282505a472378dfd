// The lasting lyrics shifts under the player's settings key.
#include "lyrics/lyrics_view_offsets.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "app/settings/settings_value.h"
#include "platform/registry/registry.h"

namespace {

// Remembers one time shift per lyrics file in the registry, under the current user. Each value is
// named by the lyrics path and holds the shift in whole milliseconds as a DWORD. Storing and
// reading must agree on that unit and on the signed reading of the number; a missing value means
// no shift.
std::u16string ShiftKey() { return std::u16string(kSettingsKey) + u"\\LyricsShift"; }

}  // namespace

double StoredLyricsShift(std::u16string_view lyricsPath) {
    ce::HKEY key = nullptr;
    if (lyricsPath.empty() || ce::RegOpenKeyEx(ce::HKEY_CURRENT_USER, ShiftKey(), &key) != ce::ERROR_SUCCESS) return 0;
    std::uint32_t type = 0;
    std::uint32_t milliseconds = 0;
    std::uint32_t size = sizeof milliseconds;
    const bool read = ce::RegQueryValueEx(key, lyricsPath, &type, &milliseconds, &size) == ce::ERROR_SUCCESS &&
                      type == ce::REG_DWORD && size == sizeof milliseconds;
    ce::RegCloseKey(key);
    // The cast brings back the sign: -0.5 s is stored as 0xFFFFFE0C, which reads as -500 and gives
    // -0.5.
    return read ? static_cast<std::int32_t>(milliseconds) / 1000.0 : 0;
}

void StoreLyricsShift(std::u16string_view lyricsPath, double seconds) {
    ce::HKEY key = nullptr;
    if (lyricsPath.empty() || !std::isfinite(seconds) ||
        ce::RegCreateKeyEx(ce::HKEY_CURRENT_USER, ShiftKey(), &key) != ce::ERROR_SUCCESS) {
        return;
    }
    const auto milliseconds = static_cast<std::int32_t>(std::lround(seconds * 1000));
    // Shifts that round to zero, such as 0.0004 s, remove the value; reading then yields 0 just
    // the same, and no needless entries pile up.
    if (milliseconds == 0) {
        ce::RegDeleteValue(key, lyricsPath);
    } else {
        ce::RegSetDword(key, lyricsPath, static_cast<std::uint32_t>(milliseconds));
    }
    ce::RegCloseKey(key);
}
