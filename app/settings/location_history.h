// The history of typed stream addresses under the "Location" subkey: "Location0" is the newest.
// Five are offered; an addition shifts every entry down one, so a sixth ("Location5") can remain.
#pragma once

#include <optional>
#include <string>
#include <vector>

inline constexpr int kShownLocations = 5;
inline constexpr int kStoredLocations = 6;

// "Location" followed by the number.
std::u16string LocationValueName(int index);

// Location0 to Location4 that exist and fit 260 characters, newest first.
std::vector<std::u16string> ReadLocationHistory();
// Moves Location4 … Location0 to the next number (data and type as stored), then writes url as
// Location0. False when the key cannot be created.
bool AddLocation(std::u16string_view url);

// One entry, for tools that edit the history by number (0 to kStoredLocations - 1).
std::optional<std::u16string> ReadLocation(int index);
bool WriteLocation(int index, std::u16string_view url);
bool DeleteLocation(int index);
