// The icon ids.
#pragma once

#include <cstdint>

// The program's icon: window, notification area and about box.
inline constexpr std::uint16_t kIconProgram = 103;
// Playlist editor rows: a normal entry and the current one.
inline constexpr std::uint16_t kIconEntry = 130;
inline constexpr std::uint16_t kIconCurrentEntry = 132;
// The root of the chooser's tree.
inline constexpr std::uint16_t kIconDevice = 162;
// The associated file types.
inline constexpr std::uint16_t kIconDocument = 200;
