// Reading and writing one settings value in the per-user store, and the key paths the player's
// settings live under. Every read passes the size of its own destination, as the player did.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/registry/registry.h"

inline constexpr std::u16string_view kSettingsKey = u"Software\\Brellin\\Tavorin\\MP3";
inline constexpr std::u16string_view kBookmarkKey = u"Software\\Brellin\\Tavorin\\MP3\\Bookmark";
inline constexpr std::u16string_view kLocationKey = u"Software\\Brellin\\Tavorin\\MP3\\Location";
inline constexpr std::u16string_view kKeyMapKey = u"Software\\Brellin\\Tavorin\\MP3\\Key";

// Stored as REG_DWORD, REG_SZ and REG_BINARY (the 92-byte font record).
enum class SettingType { Dword, String, Font };

// Where one value lives in memory. size is the destination's size in bytes: 4 for a DWORD, the
// character capacity times two for a string (terminator included), 92 for the font record.
struct SettingField {
    SettingType type;
    void* data;
    std::uint32_t size;
};

SettingField DwordField(std::int32_t& value);
template <std::size_t N>
SettingField StringField(char16_t (&text)[N]) {
    return {SettingType::String, text, static_cast<std::uint32_t>(N * sizeof(char16_t))};
}

// Reads a value into field. Fails, leaving field as it was, when the value is missing or does not
// fit exactly: a DWORD must be 4 bytes, a font record 92 bytes, a string must fit with its
// terminator. The registry type is not looked at.
bool ReadSetting(ce::HKEY key, std::u16string_view name, const SettingField& field);
// Writes a value; a string with its terminating zero. The result is not looked at by callers.
void WriteSetting(ce::HKEY key, std::u16string_view name, const SettingField& field);

// A key handle that closes itself, which also writes its pending changes.
class RegistryKey {
public:
    static RegistryKey Open(std::u16string_view path);
    static RegistryKey Create(std::u16string_view path);
    RegistryKey(RegistryKey&& other) noexcept : key_(other.key_) { other.key_ = nullptr; }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    RegistryKey& operator=(RegistryKey&&) = delete;
    ~RegistryKey();

    bool IsOpen() const { return key_ != nullptr; }
    ce::HKEY Handle() const { return key_; }

private:
    explicit RegistryKey(ce::HKEY key) : key_(key) {}
    ce::HKEY key_;
};
