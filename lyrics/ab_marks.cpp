// The A-B marks' rules and their place above and below the seek bar.
#include "lyrics/ab_marks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Keeps a repeat range in milliseconds, with -1 for an unset mark, and the x place of each mark's
// picture. Toggle and RepeatLine change the range and report whether to redraw and where to seek;
// SeekFor tells when playback has left it. B is never set without A. The x places are worked out
// when a mark is set, so SetSeekBar has to come first.
constexpr int kSeekBarLeft = 82;
constexpr int kSeekBarWidth = 155;

bool Busy(MapState state) { return state == MAP_PAUSED || state == MAP_STARTING; }

// Seconds to milliseconds, truncated and kept inside the 32-bit range.
std::int32_t Milliseconds(double seconds) {
    const double ms = std::clamp(seconds * 1000.0, 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(ms);
}

}  // namespace

void AbMarks::SetSeekBar(DpiScale scale, int seekBarTop) {
    scale_ = scale;
    seekBarTop_ = seekBarTop;
}

int AbMarks::MarkX(std::int32_t time, std::int32_t duration) const {
    const int left = scale_.X(kSeekBarLeft);
    // An unknown length puts the mark at the bar's left end and avoids dividing by 0.
    if (duration <= 0) return left;
    const std::int64_t width = scale_.X(kSeekBarWidth);
    // 64 bits: the product passes 32 bits after about two hours at 192 dpi.
    const std::int64_t along = std::clamp<std::int64_t>(std::int64_t{time} * width / duration, 0, width);
    // Shifts left by half the picture's width to centre it on the time: 2 pixels at 96 dpi, 4 at
    // 192.
    return left + static_cast<int>(along) - (4 * scale_.dpiX + 48) / 192;
}

AbMarks::Change AbMarks::Toggle(std::int32_t position, std::int32_t duration, MapState state) {
    if (b_ >= 0) return {Clear(), std::nullopt};
    if (Busy(state)) return {};
    if (a_ < 0) {
        a_ = position;
        xA_ = MarkX(position, duration);
        return {true, std::nullopt};
    }
    // Each time is cut to whole seconds first: 2999 and 5000 count as 2 and 5 and pass, 3000 and
    // 5999 as 3 and 5 and do not.
    if (std::abs(position / 1000 - a_ / 1000) < 3) return {};
    if (a_ >= position) {
        b_ = a_;
        xB_ = xA_;
        a_ = position;
        xA_ = MarkX(position, duration);
    } else {
        b_ = position;
        xB_ = MarkX(position, duration);
    }
    return {true, a_};
}

AbMarks::Change AbMarks::RepeatLine(const LyricsDocument& document, std::int32_t position, std::int32_t duration,
                                    MapState state) {
    if (Busy(state)) return {};
    const LyricSlot& current = document.Window()[kCurrentSlot];
    if (!document.IsLoaded() || current.line == nullptr) return Toggle(position, duration, state);
    if (a_ >= 0) return {Clear(), std::nullopt};
    // After the last line the next slot holds the end marker's time or nothing: the line lasts
    // to the end of the track.
    const double next = document.Window()[kCurrentSlot + 1].time;
    const bool realNext = next > current.time && next < kEndMarkerTime;
    const std::int32_t a = Milliseconds(current.time);
    const std::int32_t b = realNext ? Milliseconds(next) : duration;
    // Refuses an empty range, as when the duration is 0 or the line starts at or after the track's
    // end.
    if (b <= a) return {};
    a_ = a;
    b_ = b;
    xA_ = MarkX(a, duration);
    xB_ = MarkX(b, duration);
    return {true, std::nullopt};
}

bool AbMarks::Clear() {
    // Testing A is enough, as B is only ever set together with it or after it.
    const bool wasSet = a_ >= 0;
    a_ = b_ = -1;
    return wasSet;
}

std::optional<std::int32_t> AbMarks::SeekFor(double position) const {
    if (a_ < 0 || b_ < 0) return std::nullopt;
    // Both marks are cut to whole seconds: with A at 2900, a position of 2.0 is still inside, so a
    // seek that lands slightly early is not repeated.
    if (position > b_ / 1000 || position < a_ / 1000) return a_;
    return std::nullopt;
}

ce::RECT AbMarks::RectA() const {
    if (a_ < 0) return {};
    const int top = seekBarTop_ - scale_.Y(7) - scale_.Y(1);
    return {xA_, top, xA_ + scale_.X(4), seekBarTop_ - scale_.Y(1)};
}

ce::RECT AbMarks::RectB() const {
    if (b_ < 0) return {};
    const int top = seekBarTop_ + scale_.X(8) + scale_.Y(1);
    return {xB_, top, xB_ + scale_.X(4), top + scale_.Y(7)};
}
