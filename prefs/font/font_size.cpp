// Points, pixel heights and face names for the lyrics font dialog.
#include "prefs/font/font_size.h"

#include <cstdlib>

#include "platform/base/log_font.h"

// Converts between points and pixel heights with integer arithmetic and filters sizes and face
// names; at 96 dpi, height -16 gives 16 * 72 / 96 = 12 points.
int PointsFromHeight(int height, int dpiY) {
    if (dpiY <= 0) return 0;
    const int scaled = std::abs(height) * 72;
    return scaled / dpiY + (scaled % dpiY >= dpiY / 2 ? 1 : 0);
}

int HeightFromPoints(int points, int dpiY) {
    const int scaled = points * dpiY;
    // 11 points at 96 dpi: 1056 / 72 is 14 with 48 left over, which rounds up to -15.
    return -(scaled / 72 + (scaled % 72 > 35 ? 1 : 0));
}

std::optional<int> ParsePoints(std::u16string_view text) {
    // Three digits at most also keep value under 1000, so the loop cannot overflow.
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (const char16_t digit : text) {
        if (digit < u'0' || digit > u'9') return std::nullopt;
        value = value * 10 + (digit - u'0');
    }
    if (value < 1 || value > kLargestFontPoints) return std::nullopt;
    return value;
}

std::vector<std::u16string> FittingFaceNames(const std::vector<std::u16string>& names) {
    std::vector<std::u16string> fitting;
    for (const std::u16string& name : names) {
        // Strictly shorter, as the terminator takes one place.
        if (!name.empty() && name.size() < ce::LF_FACESIZE) fitting.push_back(name);
    }
    return fitting;
}
