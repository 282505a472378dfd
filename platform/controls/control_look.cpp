// Flat shapes from filled rectangles only, so every size is pixel-exact at any dpi.
#include "platform/controls/control_look.h"

#include <algorithm>
#include <cmath>

#include "platform/base/dpi.h"

namespace ce {

namespace {

// Frames, discs, ticks and arrows all come down to FillBox calls in system colours, with right and
// bottom edges exclusive as in any RECT. Text takes another path: ControlBackground sets up the DC
// and lets the parent adjust it, and DrawControlText then uses the text colour it finds there, so
// the background has to be asked for before the text is drawn.
void FillBox(HDC dc, int left, int top, int right, int bottom, int colourIndex) {
    const RECT box{left, top, right, bottom};
    FillRect(dc, &box, GetSysColorBrush(colourIndex));
}

void FrameBox(HDC dc, const RECT& rect, int width, int colourIndex) {
    // The top and bottom bars take the full width and the side bars fit between them, so the
    // corners are painted once.
    FillBox(dc, rect.left, rect.top, rect.right, rect.top + width, colourIndex);
    FillBox(dc, rect.left, rect.bottom - width, rect.right, rect.bottom, colourIndex);
    FillBox(dc, rect.left, rect.top + width, rect.left + width, rect.bottom - width, colourIndex);
    FillBox(dc, rect.right - width, rect.top + width, rect.right, rect.bottom - width, colourIndex);
}

// Fills a disc row by row.
void FillDisc(HDC dc, int centreX, int centreY, int radius, int colourIndex) {
    for (int dy = -radius; dy < radius; ++dy) {
        // Each row is measured at its middle, which keeps the disc symmetric: radius 3 gives
        // half-widths 2, 3, 3, 3, 3, 2. A radius of zero or less draws nothing.
        const double y = dy + 0.5;
        const int half = static_cast<int>(std::lround(std::sqrt(std::max(0.0, radius * radius - y * y))));
        FillBox(dc, centreX - half, centreY + dy, centreX + half, centreY + dy + 1, colourIndex);
    }
}

}  // namespace

int ControlLineWidth() { return std::max(1, ScaleX(1)); }

void DrawControlFrame(HDC dc, const RECT& rect, bool focused) {
    FrameBox(dc, rect, ControlLineWidth(), focused ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW);
}

void DrawButtonFace(HDC dc, const RECT& rect, bool pressed, bool isDefault, bool enabled) {
    FillRect(dc, &rect, GetSysColorBrush(pressed ? COLOR_BTNSHADOW : COLOR_BTNFACE));
    const int line = ControlLineWidth();
    FrameBox(dc, rect, isDefault ? 2 * line : line, enabled ? COLOR_WINDOWFRAME : COLOR_GRAYTEXT);
}

void DrawCheckSquare(HDC dc, const RECT& box, bool checked, bool enabled) {
    FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
    const int line = ControlLineWidth();
    const int ink = enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
    FrameBox(dc, box, line, ink);
    if (!checked) {
        return;
    }
    // A tick of square dots: down from the left third to the bottom, then up to the top right.
    const int size = box.right - box.left;
    // For a box of side 13 at the origin with a line of 1, dot is 1, left 2, bottom 10 and turnX
    // 5, so the short stroke steps down from y 7 to y 10 at 45 degrees.
    const int dot = std::max(line, size / 7);
    const int left = box.left + size / 5;
    const int bottom = box.bottom - size / 4;
    const int turnX = box.left + size * 2 / 5;
    // Half a dot per step makes larger squares overlap into a solid stroke; the minimum of 1 keeps
    // the loop moving when dot is 1.
    for (int x = left; x <= turnX; x += std::max(1, dot / 2)) {
        const int y = bottom - (turnX - x);
        FillBox(dc, x, y - dot, x + dot, y, ink);
    }
    const int right = box.right - size / 5;
    for (int x = turnX; x <= right - dot; x += std::max(1, dot / 2)) {
        // Interpolates from bottom at turnX up to a quarter of the side below the top. In the same
        // 13 box, x runs from 5 to 10 and y from 10 to 3. Multiplying before dividing keeps the
        // integer slope, and the minimum of 1 prevents a division by zero in tiny boxes.
        const int y = bottom - (x - turnX) * (bottom - box.top - size / 4) / std::max(1, right - dot - turnX);
        FillBox(dc, x, y - dot, x + dot, y, ink);
    }
}

void DrawRadioMark(HDC dc, const RECT& box, bool checked, bool enabled) {
    const int size = std::min(box.right - box.left, box.bottom - box.top);
    const int centreX = (box.left + box.right) / 2;
    const int centreY = (box.top + box.bottom) / 2;
    const int ink = enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
    FillDisc(dc, centreX, centreY, size / 2, ink);
    // The ring is what remains of the ink disc around this smaller one, so the order matters. Size
    // 13 with a line of 1 gives radii 6 and 5, then 3 for the mark.
    FillDisc(dc, centreX, centreY, size / 2 - ControlLineWidth(), COLOR_WINDOW);
    if (checked) {
        FillDisc(dc, centreX, centreY, std::max(1, size / 4), ink);
    }
}

void DrawArrowGlyph(HDC dc, const RECT& rect, ArrowDirection direction, bool enabled) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // Half the base of the triangle; its height is the same.
    const int half = std::max(1, std::min(width, height) / 4);
    const int centreX = rect.left + width / 2;
    const int centreY = rect.top + height / 2;
    const int ink = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    // Rows are laid from the tip towards the base, each two pixels longer. In a 16 by 16 rect half
    // is 4, so the lengths are 2, 4, 6 and 8; kDown and kRight start at the far side and step
    // back.
    for (int step = 0; step < half; ++step) {
        const int extent = step + 1;  // half-length of this row: the tip is the first row
        switch (direction) {
            case ArrowDirection::kUp:
                FillBox(dc, centreX - extent, centreY - half / 2 + step, centreX + extent,
                        centreY - half / 2 + step + 1, ink);
                break;
            case ArrowDirection::kDown:
                FillBox(dc, centreX - extent, centreY + half / 2 - step, centreX + extent,
                        centreY + half / 2 - step + 1, ink);
                break;
            case ArrowDirection::kLeft:
                FillBox(dc, centreX - half / 2 + step, centreY - extent, centreX - half / 2 + step + 1,
                        centreY + extent, ink);
                break;
            case ArrowDirection::kRight:
                FillBox(dc, centreX + half / 2 - step, centreY - extent, centreX + half / 2 - step + 1,
                        centreY + extent, ink);
                break;
        }
    }
}

void DrawControlFocus(HDC dc, const RECT& rect) { DrawFocusRect(dc, &rect); }

int CheckSquareSize(HDC dc) {
    TEXTMETRICW metrics{};
    const int fontHeight = GetTextMetrics(dc, &metrics) ? metrics.height : 0;
    // Three quarters of the font's height once that exceeds the scaled minimum: with a minimum of
    // 13, a height of 24 gives 18 and a height of 16 stays at 13. A failed measurement counts as 0
    // and also gives the minimum.
    return std::max(ScaleY(13), fontHeight * 3 / 4);
}

HBRUSH ControlBackground(HWND control, HDC dc, UINT colourMessage, HBRUSH fallback) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    // Sent after the defaults are set, so colours the parent chooses while answering stay in
    // force.
    const LRESULT answer =
        SendMessage(GetParent(control), colourMessage, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
    return answer != 0 ? reinterpret_cast<HBRUSH>(answer) : fallback;
}

void DrawControlText(HDC dc, std::u16string_view text, RECT rect, UINT format, bool enabled) {
    // Either way this holds the colour from before the drawing, so the last call restores it for
    // the caller.
    const COLORREF previous = enabled ? GetTextColor(dc) : SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, text.data(), static_cast<int>(text.size()), &rect, format);
    SetTextColor(dc, previous);
}

std::u16string ControlText(HWND control) {
    // One extra unit leaves room for the terminator that GetWindowText writes and counts in its
    // capacity; the resize then trims to the length copied. Three characters need a buffer of 4.
    std::u16string text(static_cast<std::size_t>(std::max(0, GetWindowTextLength(control))) + 1, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowText(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

int FontHeight(HFONT font) {
    // Its destructor deselects the font before deleting the DC, so the font remains the caller's.
    const MeasuringDC dc(font);
    TEXTMETRICW metrics{};
    GetTextMetrics(dc.Get(), &metrics);
    return metrics.height;
}

}  // namespace ce
