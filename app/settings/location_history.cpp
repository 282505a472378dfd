// Reading and extending the stream address history.
#include "app/settings/location_history.h"

#include <cstdint>

#include "app/settings/settings_value.h"
#include "platform/base/wide_format.h"
#include "platform/base/wide_string.h"

namespace {

// Keeps typed addresses as numbered registry values, with the newest at number 0. AddLocation
// makes room by copying raw values one number up, while the other functions work on text and treat
// an unreadable entry as absent. Each function opens the key itself, so no state is held between
// calls.
constexpr std::uint32_t kEntryBytes = ce::kMaxPath * sizeof(char16_t);

std::optional<std::u16string> ReadEntry(ce::HKEY key, int index) {
    char16_t url[ce::kMaxPath] = {};
    if (!ReadSetting(key, LocationValueName(index), StringField(url))) return std::nullopt;
    return std::u16string(ce::WideView(url));
}

}  // namespace

std::u16string LocationValueName(int index) { return ce::WideFormat(u"%s%d", u"Location", index); }

std::vector<std::u16string> ReadLocationHistory() {
    std::vector<std::u16string> history;
    const RegistryKey key = RegistryKey::Open(kLocationKey);
    if (!key.IsOpen()) return history;
    // Absent numbers are skipped, so a position in the result can differ from the stored number.
    for (int index = 0; index < kShownLocations; ++index) {
        if (auto url = ReadEntry(key.Handle(), index)) history.push_back(std::move(*url));
    }
    return history;
}

bool AddLocation(std::u16string_view url) {
    const RegistryKey key = RegistryKey::Create(kLocationKey);
    if (!key.IsOpen()) return false;
    // Runs from the highest number down so that each entry is copied before it is overwritten.
    // Going up would copy Location0 over all the others.
    for (int index = kShownLocations - 1; index >= 0; --index) {
        std::uint8_t data[kEntryBytes];
        // Reset on every pass, because the query replaces it with the size of the value it read.
        std::uint32_t size = sizeof data;
        std::uint32_t type = ce::REG_NONE;
        if (ce::RegQueryValueEx(key.Handle(), LocationValueName(index), &type, data, &size) != ce::ERROR_SUCCESS) {
            continue;
        }
        ce::RegSetValueEx(key.Handle(), LocationValueName(index + 1), type, data, size);
    }
    // The result covers this write only; the shifts above are not checked.
    return ce::RegSetString(key.Handle(), LocationValueName(0), url) == ce::ERROR_SUCCESS;
}

std::optional<std::u16string> ReadLocation(int index) {
    const RegistryKey key = RegistryKey::Open(kLocationKey);
    if (!key.IsOpen()) return std::nullopt;
    return ReadEntry(key.Handle(), index);
}

bool WriteLocation(int index, std::u16string_view url) {
    const RegistryKey key = RegistryKey::Create(kLocationKey);
    return key.IsOpen() && ce::RegSetString(key.Handle(), LocationValueName(index), url) == ce::ERROR_SUCCESS;
}

// Leaves a gap, as later entries keep their numbers.
bool DeleteLocation(int index) {
    const RegistryKey key = RegistryKey::Open(kLocationKey);
    return key.IsOpen() && ce::RegDeleteValue(key.Handle(), LocationValueName(index)) == ce::ERROR_SUCCESS;
}
