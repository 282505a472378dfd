// The panel's rectangles, designed for a 96-dpi screen and scaled.
#include "app/panel_layout.h"

#include <algorithm>

int ScaleBy(int value, int dpi) { return (value * dpi + 48) / 96; }

namespace {

ce::RECT Box(int left, int top, int width, int height) {
    return ce::RECT{left, top, left + std::max(width, 1), top + std::max(height, 1)};
}

}  // namespace

PanelLayout ComputePanelLayout(const PanelGeometry& geometry) {
    const auto x = [&](int value) { return ScaleBy(value, geometry.dpiX); };
    const auto y = [&](int value) { return ScaleBy(value, geometry.dpiY); };
    const int h = geometry.fullScreenOffset;
    const int bars = 2 * y(26);
    PanelLayout layout;
    const int width = geometry.screenWidth;
    const int height = geometry.screenHeight - bars;
    layout.drawable = width > 0 && height > 0;
    layout.panelWidth = std::max(width, 1);
    layout.panelHeight = std::max(height, 1);
    layout.displayFrame = Box(x(5), y(5), geometry.screenWidth - x(9), geometry.screenHeight - y(32) - bars);
    layout.info = Box(x(102), h + y(15), x(132), y(14));
    layout.songNumber = Box(x(20), h + y(20), x(42), 15);
    layout.playOptions = Box(x(90), h + y(20), x(10), y(15));
    layout.time = Box(x(16), h + y(34), x(54), y(19));
    // The title box's height is scaled horizontally, as designed.
    layout.title = Box(x(102), h + y(35), x(128), x(14));
    layout.state = Box(x(90), h + y(35), x(9), y(15));
    layout.statusLine = Box(x(102), h + y(35) + x(14) + y(1), x(128), y(15));
    layout.peaks = Box(x(20), h + y(53), x(46), y(7));
    layout.seekBar = Box(x(82), h + y(64), x(155), y(9));
    layout.seekTap = Box(x(82), h + y(64), x(155), 2 * y(9));
    layout.seekPictureLeft = x(80);
    layout.seekPictureWidth = std::max(x(147), 1);
    layout.volumeKnobWidth = std::max(x(12), 1);
    if (geometry.hasVolumeSlider) {
        layout.volumeSlider = Box(x(194), geometry.screenHeight - y(53) - bars, x(41), y(11));
    }
    layout.scrollGap = x(25);
    layout.scrollStep = x(8);
    const int digits[5] = {0, 12, 20, 30, 42};
    for (int index = 0; index < 5; ++index) layout.digitOffsets[index] = x(digits[index]);
    return layout;
}
