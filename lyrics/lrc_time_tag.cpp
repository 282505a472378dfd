// Time tags: reading "mm:ss.xx" (and the looser forms files hold) and writing "[mm:ss.xx]".
#include <algorithm>
#include <cmath>

#include "lyrics/lyrics_document.h"
#include "platform/base/wide_format.h"
#include "platform/base/wide_string.h"

namespace {

// Keeps the minutes within an int; no song comes near it.
constexpr double kLatestWritableTime = 60.0 * 1.0e9;

bool IsMinutesCharacter(char16_t character) { return (character >= u'0' && character <= u'9') || character == u'.'; }

}  // namespace

double ParseTimeTag(std::u16string_view tag) {
    std::size_t run = 0;
    while (run < tag.size() && IsMinutesCharacter(tag[run])) ++run;
    if (run == tag.size()) return 0.0;
    if (tag[run] != u':') return -1;
    double seconds = ce::WideToDouble(tag.substr(0, run)) * 60.0;
    if (run + 1 < tag.size()) seconds += ce::WideToDouble(tag.substr(run + 1));
    // "nan", "inf" or a huge number read as a time would break the ordering of the tags.
    return std::isfinite(seconds) ? seconds : -1;
}

std::u16string FormatTimeTag(double seconds) {
    // Rounded to hundredths first, so 9.999 s gives [00:10.00] rather than [00:010.00]; a
    // negative time (after a shift) has no "mm:ss" form and is written as the start.
    const double bounded = seconds > 0.0 ? std::min(seconds, kLatestWritableTime) : 0.0;
    const double hundredths = std::round(bounded * 100.0) / 100.0;
    const int minutes = static_cast<int>(hundredths / 60.0);
    const double rest = hundredths - 60.0 * minutes;
    return ce::WideFormat(rest >= 10.0 ? u"[%02d:%.2f]" : u"[%02d:0%.2f]", minutes, rest);
}
