// What the panel's elements show, computed from plain values: the time digits, the texts, the
// seek-bar fill and the volume slider, and the way back from a tap to a position or a volume.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/map_api.h"

struct ShownTimeInput {
    MapState state = MAP_STOPPED;
    bool stream = false;
    bool timeReverse = false;
    std::int32_t durationMs = 0;
    std::int32_t positionMs = 0;
};

// Seconds the time display shows: the duration while stopped, the position for a stream or
// without TimeReverse, else the time left. Wraps after 99:59; never negative.
int ShownSecondsValue(const ShownTimeInput& input);
// Cells of the "Number" strip for mm:ss, cell 10 being the colon.
std::array<int, 5> TimeCells(int seconds);
// "n/count" with n = currentIndex + 1 ("0/count" with no current entry).
std::u16string SongNumberText(int currentIndex, int count);
// Cells of the "SongNumber" strip: digits 0 to 9, "/" 10, anything else repeats the cell before.
std::u16string::size_type SongNumberCells(const std::u16string& text, int* cells, std::u16string::size_type capacity);
// The information line's two parts, from the string table.
std::u16string DurationText(std::int32_t durationMs);
std::u16string BitRateText(std::int32_t bitRate);
// The status line of a stream by the engine's streaming state; empty for other states.
std::u16string StreamStatusText(StreamingState state, int bufferCount, int prebufferBlocks,
                                const std::u16string& streamTitle);

// The louder channel of a wave-out volume as 0 to 100.
int VolumePercent(std::uint32_t volume);
std::u16string VolumeText(std::uint32_t volume);
// One volume key step on both channels (50 steps span the range).
std::uint32_t VolumeStep(std::uint32_t volume, bool up);
// The volume for a tap or drag at x on the slider, both channels.
std::uint32_t VolumeFromX(int x, int sliderLeft, int sliderWidth, int knobWidth);
int VolumeKnobLeft(std::uint32_t volume, int sliderLeft, int sliderWidth, int knobWidth);

// Width of the seek bar's fill for position of duration, in 64 bits so a long track at a high
// dpi does not overflow; clamped to 0 .. width. 0 unless both are non-zero.
int SeekFillWidth(std::int64_t positionMs, std::int64_t durationMs, int width);
// The position a tap at x on the seek tap area asks for, within 0 .. duration.
std::int32_t SeekPositionFromX(int x, int tapLeft, int tapWidth, std::int32_t durationMs);
