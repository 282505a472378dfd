// The profile-file reader used for skin files, presets and PLS playlists.
#pragma once

#include <string>
#include <string_view>

namespace ce {

// Reads file (8-bit text in the system ANSI code page, or UTF-8 when it starts with a UTF-8
// byte-order mark, which is skipped) from its start in line pieces of at most
// 259 bytes. The section is the first line beginning with "[" whose text up to the first "]"
// equals section exactly; within it (up to the next line beginning with "["), lines beginning
// with ";" are comments and a line whose text before its first "=" equals key exactly holds the
// value. The value is converted from the ANSI code page (at most 260 characters), then one
// trailing line feed, one carriage return and all trailing spaces are removed.
// True when found; otherwise false with an empty value.
bool ReadIniValue(std::u16string_view file, std::u16string_view section, std::u16string_view key,
                  std::u16string& value);

}  // namespace ce
