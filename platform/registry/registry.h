// The per-user key/value store that stands in for the handheld's registry. Keys are paths of
// names separated by "\", compared case-insensitively; values are DWORD, string or binary.
// The store lives in one human-readable text file ($XDG_CONFIG_HOME/tavorin/registry.txt, or
// $TAVORIN_HOME/registry.txt), mode 0600. Changes are written when the handle they were made
// through is closed (the settings write many values and close once), by RegFlushKey, and at once
// by RegDeleteKey; always atomically (temporary file, fsync, rename), so a crash at any moment
// leaves the old or the new file whole. Changes made through a root handle itself are written at
// once. A save that fails returns ERROR_ACCESS_DENIED and keeps the changes for the next save. A
// file that cannot be read is moved aside (registry.txt.damaged-N) and the store starts empty.
// A handle stays valid until closed; once its key is deleted, calls through it fail with
// ERROR_KEY_DELETED. A handle that is not open gives ERROR_INVALID_HANDLE.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ce {

struct RegistryKeyData;
using HKEY = RegistryKeyData*;

// Roots. HKEY_CLASSES_ROOT is a second, separate tree in the same file.
extern const HKEY HKEY_CURRENT_USER;
extern const HKEY HKEY_CLASSES_ROOT;

inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

inline constexpr long ERROR_SUCCESS = 0;
inline constexpr long ERROR_FILE_NOT_FOUND = 2;
inline constexpr long ERROR_ACCESS_DENIED = 5;
inline constexpr long ERROR_INVALID_HANDLE = 6;
inline constexpr long ERROR_INVALID_PARAMETER = 87;
inline constexpr long ERROR_MORE_DATA = 234;
inline constexpr long ERROR_KEY_DELETED = 1018;

// Opens an existing key (ERROR_FILE_NOT_FOUND when it is missing).
long RegOpenKeyEx(HKEY parent, std::u16string_view subKey, HKEY* result);
// Opens a key, creating it and every missing key above it.
long RegCreateKeyEx(HKEY parent, std::u16string_view subKey, HKEY* result);
long RegCloseKey(HKEY key);
// Writes pending changes now.
long RegFlushKey(HKEY key);

// Reads a value. name "" is the key's unnamed default value. type may be null. With data null,
// size receives the stored size. When the stored data is larger than *size, nothing is written
// to data, *size receives the stored size and ERROR_MORE_DATA is returned. Strings are stored
// with their terminator: (characters + 1) * 2 bytes.
long RegQueryValueEx(HKEY key, std::u16string_view name, std::uint32_t* type, void* data, std::uint32_t* size);
long RegSetValueEx(HKEY key, std::u16string_view name, std::uint32_t type, const void* data, std::uint32_t size);
long RegDeleteValue(HKEY key, std::u16string_view name);
// Deletes the subkey with all its values and subkeys.
long RegDeleteKey(HKEY parent, std::u16string_view subKey);

// Conveniences over the calls above.
long RegSetString(HKEY key, std::u16string_view name, std::u16string_view text);
long RegSetDword(HKEY key, std::u16string_view name, std::uint32_t value);

// Where the store lives; tests point it elsewhere before the first call. Reopening drops what
// is in memory and reads the file again.
std::u16string RegistryFilePath();
void RegistryReopen(std::u16string_view filePath);

}  // namespace ce
