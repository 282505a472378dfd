// The profile-file reader used for skin files, presets and PLS playlists.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace ce {

// A profile file read and parsed once, for files asked for many keys (a PLS playlist asks two per
// entry). The file is 8-bit text in the system ANSI code page, or UTF-8 when it starts with a
// UTF-8 byte-order mark, which is skipped. It is read from its start in line pieces of at most
// 259 bytes (a longer line gives several pieces; a zero byte ends its piece). A section is the
// first piece beginning with "[" whose text up to the first "]" equals the section exactly; within
// it (up to the next piece beginning with "["), pieces beginning with ";" are comments and the
// first piece whose text before its first "=" equals the key exactly holds the value.
class IniFile {
public:
    // False when the file cannot be read; nothing is found then.
    bool Load(std::u16string_view path);

    // The value converted from the file's code page (at most 260 characters), then one trailing
    // line feed, one carriage return and all trailing spaces removed. True when found; otherwise
    // false with an empty value.
    bool Find(std::u16string_view section, std::u16string_view key, std::u16string& value) const;
    // The same value with its bytes taken as a native file name (WidePath) instead of text.
    bool FindNative(std::u16string_view section, std::u16string_view key, std::u16string& value) const;

private:
    // The value's bytes as the file holds them; null when not found.
    const std::string* FindBytes(std::u16string_view section, std::u16string_view key) const;

    using Values = std::unordered_map<std::string, std::string>;
    unsigned codePage_ = 0;
    std::unordered_map<std::string, Values> sections_;
};

// One lookup in a file read for it alone, with IniFile's rules.
bool ReadIniValue(std::u16string_view file, std::u16string_view section, std::u16string_view key,
                  std::u16string& value);

}  // namespace ce
