// Loading and saving the bookmark slots.
#include "app/settings/bookmark_store.h"

#include <algorithm>

#include "app/settings/app_settings.h"
#include "app/settings/settings_value.h"
#include "platform/base/wide_format.h"

// Moves the bookmark slots between AppSettings and one registry subkey, pairing each path value
// with an optional position value of the same number. Loading clears both arrays before it opens
// the key, so a missing key leaves no bookmarks. Saving rebuilds the subkey from the filled slots.
std::u16string BookmarkValueName(int slot) { return ce::WideFormat(u"%s%d", u"BookMark", slot); }

std::u16string BookmarkPositionValueName(int slot) { return ce::WideFormat(u"%s%d", u"BookMarkTime", slot); }

void LoadBookmarks(AppSettings& settings) {
    for (auto& slot : settings.bookmarks) slot.reset();
    settings.bookmarkPositions.fill(0);
    const RegistryKey key = RegistryKey::Open(kBookmarkKey);
    if (!key.IsOpen()) return;
    for (int slot = 0; slot < kBookmarkCount; ++slot) {
        const std::u16string name = BookmarkValueName(slot);
        std::uint32_t size = 0;
        // Asks for the size alone. A value with no data is skipped here because ReadSetting would
        // accept it as an empty string and fill the slot.
        if (ce::RegQueryValueEx(key.Handle(), name, nullptr, nullptr, &size) != ce::ERROR_SUCCESS || size == 0)
            continue;
        char16_t path[ce::kMaxPath] = {};
        if (!ReadSetting(key.Handle(), name, StringField(path))) continue;
        settings.bookmarks[slot] = std::u16string(ce::WideView(path));
        std::int32_t position = 0;
        // Read only once the path is accepted; a stored -5 becomes 0.
        if (ReadSetting(key.Handle(), BookmarkPositionValueName(slot), DwordField(position)))
            settings.bookmarkPositions[slot] = std::max(position, 0);
    }
}

void SaveBookmarks(const AppSettings& settings) {
    // Empty slots are not written below, so without this their old values would return on the next
    // load.
    ce::RegDeleteKey(ce::HKEY_CURRENT_USER, kBookmarkKey);
    const RegistryKey key = RegistryKey::Create(kBookmarkKey);
    if (!key.IsOpen()) return;
    for (int slot = 0; slot < kBookmarkCount; ++slot) {
        if (!settings.bookmarks[slot]) continue;
        ce::RegSetString(key.Handle(), BookmarkValueName(slot), *settings.bookmarks[slot]);
        std::int32_t position = settings.bookmarkPositions[slot];
        // Position 0 needs no value, since loading starts from 0.
        if (position > 0) WriteSetting(key.Handle(), BookmarkPositionValueName(slot), DwordField(position));
    }
}
