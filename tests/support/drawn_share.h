// How much of a screenshot's rectangle is drawn: the share of its pixels that differ from its
// most common colour (a flat fill has 0).
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <map>

namespace testsupport {

inline double DrawnShare(cairo_surface_t* image, int left, int top, int right, int bottom) {
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    std::map<std::uint32_t, int> counts;
    for (int y = top; y < bottom; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = left; x < right; ++x) ++counts[row[x] & 0xFFFFFF];
    }
    int most = 0;
    for (const auto& [colour, count] : counts) most = std::max(most, count);
    const int total = (right - left) * (bottom - top);
    return total > 0 ? 1.0 - static_cast<double>(most) / total : 0.0;
}

}  // namespace testsupport
