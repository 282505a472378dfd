// The display modes' table of rectangles, portrait (split in rows) and landscape (in columns).
#include "lyrics/pane_layout.h"

#include <algorithm>

namespace {

// (left, top, width, height) with width and height at least 1.
ce::RECT Box(int left, int top, int width, int height) {
    // A zero or negative size is raised to 1, so the rectangle is never empty or inverted: left 7
    // with width 0 gives right 8.
    return {left, top, left + std::max(width, 1), top + std::max(height, 1)};
}

}  // namespace

// The usable area is worked out once and each mode then cuts it up. A 240 x 320 screen at 96 dpi
// with no offset gives x0 = 7, y0 = 84, w = 240 - 13 = 227 and h = 320 - 142 - 52 = 126; 240 is
// not above 320 - 52 = 268, so it is split in rows.
PaneLayout LayoutPanes(int showMode, const PaneGeometry& geometry) {
    const DpiScale& s = geometry.scale;
    const int x0 = s.X(5) + s.X(2);
    const int y0 = geometry.fullScreenOffset + s.Y(84);
    const int w = geometry.screenWidth - s.X(4) - s.X(9);
    const int h = geometry.screenHeight - s.Y(142) - 2 * s.Y(26);
    const bool landscape = geometry.screenWidth > geometry.screenHeight - 2 * s.Y(26);

    PaneLayout layout;
    // Thirds of a few pixels give panes of width or height 0 or less.
    layout.drawable = w >= 6 && h >= 6;
    // One set of metrics serves both lyrics panes, so a mode that shows two has to give them equal
    // sizes.
    auto metrics = [&layout](int height, int width, int anchor) {
        layout.paneHeight = std::max(height, 1);
        layout.paneWidth = std::max(width, 1);
        layout.anchor = std::max(anchor, 0);
    };
    // Two parts side by side on a landscape screen, else one above the other.
    auto halves = [&](ce::RECT& first, ce::RECT& second) {
        // Each half gives up a pixel at the split: with w = 227 the first box covers 7 to 119 and
        // the second starts at 121, while paneWidth stays 113, one more than the box.
        if (landscape) {
            first = Box(x0, y0, w / 2 - 1, h);
            second = Box(x0 + w / 2 + 1, y0, w / 2 - 1, h);
            metrics(h, w / 2, h / 2);
        } else {
            first = Box(x0, y0, w, h / 2 - 1);
            second = Box(x0, y0 + h / 2 + 1, w, h / 2 - 1);
            metrics(h / 2, w, h / 4);
        }
    };
    switch (showMode) {
        case 1:
            layout.playlistShown = layout.lyricsShown = true;
            halves(layout.playlist, layout.lyrics);
            break;
        case 2:
            layout.lyricsShown = true;
            layout.lyrics = Box(x0, y0, w, h);
            metrics(h, w, h / 2);
            break;
        case 3:
            layout.lyricsShown = layout.compareShown = true;
            halves(layout.lyrics, layout.compare);
            break;
        case 4:
            layout.playlistShown = layout.lyricsShown = layout.compareShown = true;
            // The lyrics panes take two thirds of the width beside the playlist. Thirds are
            // rounded down before doubling, so w = 227 gives 75 and 150, and the remaining 2
            // pixels stay free at the right.
            if (landscape) {
                layout.playlist = Box(x0, y0, w / 3 - 1, h);
                layout.lyrics = Box(x0 + w / 3 + 1, y0, 2 * (w / 3) - 1, h / 2 - 1);
                layout.compare = Box(x0 + w / 3 + 1, y0 + h / 2 + 1, 2 * (w / 3) - 1, h / 2 - 1);
                metrics(h / 2, 2 * (w / 3), h / 4);
            } else {
                layout.playlist = Box(x0, y0, w, h / 3 - 1);
                layout.lyrics = Box(x0, y0 + h / 3 + 1, w, h / 3 - 1);
                layout.compare = Box(x0, y0 + 2 * (h / 3) + 1, w, h / 3 - 1);
                metrics(h / 3, w, h / 6);
            }
            break;
        default:
            // The metrics are not set here and keep their zeros.
            layout.playlistShown = true;
            layout.playlist = Box(x0, y0, w, h);
            break;
    }
    return layout;
}
