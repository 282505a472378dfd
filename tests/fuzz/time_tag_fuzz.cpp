// Fuzz target: time tags read from arbitrary text, and written back; what FormatTimeTag writes must
// read back as the time it was given, rounded to hundredths.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lyrics/lyrics_document.h"

namespace {

// The latest time the writer keeps; beyond it the minutes would not fit an int.
constexpr double kLatestWritableTime = 60.0 * 1.0e9;

bool IsDigit(char16_t character) { return character >= u'0' && character <= u'9'; }

void CheckFormat(double seconds) {
    const std::u16string written = FormatTimeTag(seconds);
    if (written.size() < 10 || written.front() != u'[' || written.back() != u']') std::abort();
    const std::u16string_view inner = std::u16string_view(written).substr(1, written.size() - 2);
    // "mm:ss.xx": two or more minute digits, then exactly two, a point and two.
    const std::size_t colon = inner.find(u':');
    if (colon == std::u16string_view::npos || colon < 2 || inner.size() - colon != 6) std::abort();
    for (std::size_t index = 0; index < inner.size(); ++index) {
        const bool point = index == colon + 3;
        if (index == colon) continue;
        if (point ? inner[index] != u'.' : !IsDigit(inner[index])) std::abort();
    }
    if (inner[colon + 1] > u'5') std::abort();
    const double bounded = seconds > 0.0 ? std::min(seconds, kLatestWritableTime) : 0.0;
    const double expected = std::round(bounded * 100.0) / 100.0;
    const double readBack = ParseTimeTag(inner);
    if (!(std::fabs(readBack - expected) <= 0.006)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each byte is one character, so the fuzzer's ASCII mutations reach the digits directly.
    const std::u16string tag(data, data + size);
    const double seconds = ParseTimeTag(tag);
    if (seconds != -1) {
        // Ordering the tags needs finite times.
        if (!std::isfinite(seconds)) std::abort();
        CheckFormat(seconds);
    }
    // The leading bytes as a raw double reach the times a shift or an editor can give.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        CheckFormat(raw);
    }
    return 0;
}
