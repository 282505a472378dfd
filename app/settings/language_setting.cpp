// Reads the language the user chose, before any window or resource is made.
#include "app/settings/language_setting.h"

#include "app/settings/app_settings.h"
#include "app/settings/settings_value.h"
#include "platform/base/wide_string.h"

std::string StoredLanguage() {
    const RegistryKey key = RegistryKey::Open(kSettingsKey);
    char16_t language[kLanguageCapacity] = {};
    if (!key.IsOpen() || !ReadSetting(key.Handle(), kLanguageValue, StringField(language))) return {};
    return ce::ToUtf8(language);
}
