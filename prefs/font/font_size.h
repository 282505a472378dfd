// The arithmetic of the lyrics font dialog: points to and from a character height at the screen's
// dpi, the sizes it accepts, and the face names the 92-byte record can hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kLargestFontPoints = 200;

// The size in points of a character height (negative) at dpiY, rounded half up.
int PointsFromHeight(int height, int dpiY);
// The negative character height in pixels of points at dpiY, rounded half up.
int HeightFromPoints(int points, int dpiY);
// A typed size: a whole number of 1 to kLargestFontPoints, else nothing.
std::optional<int> ParsePoints(std::u16string_view text);
// The names that fit the record's face field with its terminator, in their order.
std::vector<std::u16string> FittingFaceNames(const std::vector<std::u16string>& names);
