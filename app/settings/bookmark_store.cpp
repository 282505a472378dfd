// Loading and saving the bookmark slots.
#include "app/settings/bookmark_store.h"

#include "app/settings/app_settings.h"
#include "app/settings/settings_value.h"
#include "platform/base/wide_format.h"

std::u16string BookmarkValueName(int slot) { return ce::WideFormat(u"%s%d", u"BookMark", slot); }

void LoadBookmarks(AppSettings& settings) {
    for (auto& slot : settings.bookmarks) slot.reset();
    const RegistryKey key = RegistryKey::Open(kBookmarkKey);
    if (!key.IsOpen()) return;
    for (int slot = 0; slot < kBookmarkCount; ++slot) {
        const std::u16string name = BookmarkValueName(slot);
        std::uint32_t size = 0;
        if (ce::RegQueryValueEx(key.Handle(), name, nullptr, nullptr, &size) != ce::ERROR_SUCCESS || size == 0)
            continue;
        char16_t path[ce::kMaxPath] = {};
        if (ReadSetting(key.Handle(), name, StringField(path)))
            settings.bookmarks[slot] = std::u16string(ce::WideView(path));
    }
}

void SaveBookmarks(const AppSettings& settings) {
    ce::RegDeleteKey(ce::HKEY_CURRENT_USER, kBookmarkKey);
    const RegistryKey key = RegistryKey::Create(kBookmarkKey);
    if (!key.IsOpen()) return;
    for (int slot = 0; slot < kBookmarkCount; ++slot) {
        if (settings.bookmarks[slot])
            ce::RegSetString(key.Handle(), BookmarkValueName(slot), *settings.bookmarks[slot]);
    }
}
