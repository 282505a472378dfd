// String ids the program chose itself: texts of option lists whose ids the design leaves open.
#pragma once

#include <cstdint>

// Names of the lyrics code pages, in list order: 0, 936, 950, 1256, 932, 949, 874.
inline constexpr std::uint16_t kStringCodePageNameFirst = 300;
inline constexpr std::uint16_t kCodePageNameCount = 7;

// Names of the lyrics alignments 0 (left), 1 (centre), 2 (right).
inline constexpr std::uint16_t kStringAlignmentNameFirst = 310;
inline constexpr std::uint16_t kAlignmentNameCount = 3;
