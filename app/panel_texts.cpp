// The panel's arithmetic and texts.
#include "app/panel_texts.h"

#include <algorithm>
#include <cmath>

#include "platform/base/wide_format.h"
#include "platform/res/resources.h"
#include "resources/string_ids.h"

namespace {

std::u16string ResourceText(std::uint16_t id) {
    char16_t buffer[ce::kResTextCapacity] = {};
    ce::LoadResText(id, buffer);
    return buffer;
}

constexpr int kShownSecondsWrap = 6000;  // 100 minutes: the display wraps after 99:59
constexpr double kVolumeKeyStep = 65535.0 / 50;

}  // namespace

int ShownSecondsValue(const ShownTimeInput& input) {
    std::int64_t milliseconds = input.positionMs;
    if (input.state == MAP_STOPPED) {
        milliseconds = input.durationMs;
    } else if (!input.stream && input.timeReverse) {
        milliseconds = static_cast<std::int64_t>(input.durationMs) - input.positionMs;
    }
    const std::int64_t seconds = milliseconds / 1000;
    return seconds < 0 ? 0 : static_cast<int>(seconds % kShownSecondsWrap);
}

std::array<int, 5> TimeCells(int seconds) {
    return {seconds / 600, (seconds / 60) % 10, 10, (seconds % 60) / 10, seconds % 10};
}

std::u16string SongNumberText(int currentIndex, int count) { return ce::WideFormat(u"%d/%d", currentIndex + 1, count); }

std::u16string::size_type SongNumberCells(const std::u16string& text, int* cells, std::u16string::size_type capacity) {
    int previous = 0;
    std::u16string::size_type count = 0;
    for (char16_t character : text) {
        if (count == capacity) break;
        if (character >= u'0' && character <= u'9') {
            previous = character - u'0';
        } else if (character == u'/') {
            previous = 10;
        }
        cells[count++] = previous;
    }
    return count;
}

std::u16string DurationText(std::int32_t durationMs) {
    const int seconds = std::max(durationMs, 0) / 1000;
    return ce::WideFormat(ResourceText(kStringDuration).c_str(), seconds / 60, (seconds % 60) / 10, seconds % 10);
}

std::u16string BitRateText(std::int32_t bitRate) {
    return ce::WideFormat(ResourceText(kStringBitRate).c_str(), bitRate);
}

std::u16string StreamStatusText(StreamingState state, int bufferCount, int prebufferBlocks,
                                const std::u16string& streamTitle) {
    switch (state) {
        case STREAMING_CONNECTING:
            return ResourceText(kStringConnecting);
        case STREAMING_BUFFERING:
            return ce::WideFormat(ResourceText(kStringBuffering).c_str(),
                                  prebufferBlocks > 0 ? bufferCount * 100 / prebufferBlocks : 0);
        case STREAMING_PLAYING:
            return streamTitle;
        default:
            return {};
    }
}

int VolumePercent(std::uint32_t volume) {
    const std::uint32_t louder = std::max(volume & 0xFFFF, volume >> 16);
    return static_cast<int>(louder * 100 / 65535);
}

std::u16string VolumeText(std::uint32_t volume) {
    return ce::WideFormat(ResourceText(kStringVolume).c_str(), VolumePercent(volume));
}

std::uint32_t VolumeStep(std::uint32_t volume, bool up) {
    const auto step = [up](std::uint32_t channel) {
        const double value = up ? std::min(channel + 1 + kVolumeKeyStep, 65535.0)
                                : std::max(static_cast<double>(channel) - kVolumeKeyStep, 0.0);
        return static_cast<std::uint32_t>(value);
    };
    return step(volume & 0xFFFF) | (step(volume >> 16) << 16);
}

std::uint32_t VolumeFromX(int x, int sliderLeft, int sliderWidth, int knobWidth) {
    const int travel = std::max(sliderWidth - knobWidth, 1);
    const double level = (x - knobWidth / 2 - sliderLeft) * 100.0 / travel * 655.35;
    const auto channel = static_cast<std::uint32_t>(std::clamp(level, 0.0, 65535.0));
    return channel * 0x10001u;
}

int VolumeKnobLeft(std::uint32_t volume, int sliderLeft, int sliderWidth, int knobWidth) {
    return sliderLeft + (sliderWidth - knobWidth) * VolumePercent(volume) / 100;
}

int SeekFillWidth(std::int64_t positionMs, std::int64_t durationMs, int width) {
    if (positionMs <= 0 || durationMs <= 0) return 0;
    return static_cast<int>(std::min<std::int64_t>(positionMs * width / durationMs, width));
}

std::int32_t SeekPositionFromX(int x, int tapLeft, int tapWidth, std::int32_t durationMs) {
    const double fraction = std::clamp(static_cast<double>(x - tapLeft) / std::max(tapWidth, 1), 0.0, 1.0);
    return static_cast<std::int32_t>(fraction * durationMs);
}
