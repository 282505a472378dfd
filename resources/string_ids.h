// String ids the program chose itself: texts of option lists whose ids the design leaves open.
#pragma once

#include <cstdint>

// Names of the lyrics code pages, in list order: 0, 936, 950, 1256, 932, 949, 874.
inline constexpr std::uint16_t kStringCodePageNameFirst = 300;
inline constexpr std::uint16_t kCodePageNameCount = 7;

// Names of the lyrics alignments 0 (left), 1 (centre), 2 (right).
inline constexpr std::uint16_t kStringAlignmentNameFirst = 310;
inline constexpr std::uint16_t kAlignmentNameCount = 3;

// Texts of the player panel and window.
inline constexpr std::uint16_t kStringBitRate = 14;
inline constexpr std::uint16_t kStringVolume = 15;
inline constexpr std::uint16_t kStringConnecting = 18;
inline constexpr std::uint16_t kStringBuffering = 19;
inline constexpr std::uint16_t kStringProgramName = 40090;
inline constexpr std::uint16_t kStringHoldOn = 40093;
inline constexpr std::uint16_t kStringHoldOff = 40095;
inline constexpr std::uint16_t kStringDuration = 40157;
// Said in the status line by a command whose dialog the program does not have yet.
inline constexpr std::uint16_t kStringNotAvailableYet = 320;
