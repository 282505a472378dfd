// Reading and changing one entry of a mimeapps.list text, every other byte kept as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kDefaultApplications = "Default Applications";

// The value of key in the first [group] that has it; none when no such line exists.
std::optional<std::string> MimeAppsValue(std::string_view text, std::string_view group, std::string_view key);

// text with key set to value: its line replaced in place, else added after the group's last
// line, else the group added at the end. Without a value the line is taken out.
std::string WithMimeAppsValue(std::string_view text, std::string_view group, std::string_view key,
                              std::optional<std::string_view> value);

// The first desktop id of a ";"-separated list ("a.desktop;b.desktop;" gives "a.desktop").
std::string_view FirstDesktopId(std::string_view value);
