// Value reads and writes of the settings store, with the fit rules the settings rely on.
#include "app/settings/settings_value.h"

#include <cstring>
#include <vector>

#include "app/settings/font_record.h"

SettingField DwordField(std::int32_t& value) { return {SettingType::Dword, &value, sizeof value}; }

bool ReadSetting(ce::HKEY key, std::u16string_view name, const SettingField& field) {
    // Read into scratch first: a value that turns out not to fit must leave the field untouched.
    std::vector<std::uint8_t> buffer(field.size);
    std::uint32_t size = field.size;
    if (ce::RegQueryValueEx(key, name, nullptr, buffer.data(), &size) != ce::ERROR_SUCCESS) return false;
    if (field.type != SettingType::String) {
        // A shorter number or record would leave stale bytes in the field.
        if (size != field.size) return false;
        std::memcpy(field.data, buffer.data(), size);
        if (field.type == SettingType::Font) {
            auto* font = static_cast<FontRecord*>(field.data);
            font->faceName[ce::LF_FACESIZE - 1] = 0;
        }
        return true;
    }
    const std::size_t capacity = field.size / sizeof(char16_t);
    std::size_t length = 0;
    const std::size_t stored = size / sizeof(char16_t);
    std::u16string text(stored, u'\0');
    std::memcpy(text.data(), buffer.data(), stored * sizeof(char16_t));
    while (length < stored && text[length] != 0) ++length;
    // Without room for the terminator the text would be cut or run past the buffer.
    if (length >= capacity) return false;
    auto* destination = static_cast<char16_t*>(field.data);
    std::memset(destination, 0, field.size);
    std::memcpy(destination, text.data(), length * sizeof(char16_t));
    return true;
}

void WriteSetting(ce::HKEY key, std::u16string_view name, const SettingField& field) {
    switch (field.type) {
        case SettingType::Dword:
            ce::RegSetValueEx(key, name, ce::REG_DWORD, field.data, field.size);
            break;
        case SettingType::Font:
            ce::RegSetValueEx(key, name, ce::REG_BINARY, field.data, field.size);
            break;
        case SettingType::String: {
            const auto* text = static_cast<const char16_t*>(field.data);
            std::size_t length = 0;
            while (length + 1 < field.size / sizeof(char16_t) && text[length] != 0) ++length;
            ce::RegSetString(key, name, std::u16string_view(text, length));
            break;
        }
    }
}

RegistryKey RegistryKey::Open(std::u16string_view path) {
    ce::HKEY key = nullptr;
    if (ce::RegOpenKeyEx(ce::HKEY_CURRENT_USER, path, &key) != ce::ERROR_SUCCESS) key = nullptr;
    return RegistryKey(key);
}

RegistryKey RegistryKey::Create(std::u16string_view path) {
    ce::HKEY key = nullptr;
    if (ce::RegCreateKeyEx(ce::HKEY_CURRENT_USER, path, &key) != ce::ERROR_SUCCESS) key = nullptr;
    return RegistryKey(key);
}

RegistryKey::~RegistryKey() {
    if (key_ != nullptr) ce::RegCloseKey(key_);
}
