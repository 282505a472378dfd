// The ID3v1 genre names with the common extensions, indices 0 ("Blues") to 147 ("Synthpop").
#pragma once

#include <cstdint>

inline constexpr std::int32_t kGenreCount = 148;

// The name of genre index, or null outside 0 to kGenreCount - 1.
const char16_t* GenreName(std::int32_t index);
