// Fills, stock and system brushes, outlines, lines, edges, selection bookkeeping and colours
// in monochrome bitmaps.
#include <gtest/gtest.h>

#include "tests/platform/gfx/canvas.h"

namespace ce {
namespace {

using testing::Canvas;

// Each brush fills the middle of a small canvas. One count shows that the inside took the brush's
// colour, the other that nothing outside changed.
TEST(DrawTest, StockAndSystemBrushesFillWithTheirColours) {
    struct Case {
        HBRUSH brush;
        COLORREF colour;
    };
    const Case cases[] = {
        {static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)), RGB(128, 128, 128)},
        {static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)), RGB(192, 192, 192)},
        {static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), RGB(255, 255, 255)},
        {static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), RGB(0, 0, 0)},
        {GetSysColorBrush(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHT)},
    };
    for (const Case& c : cases) {
        Canvas canvas(4, 4, RGB(1, 2, 3));
        // Right and bottom are exclusive, so this covers x and y 1 to 2, the 4 pixels counted
        // below.
        RECT rect{1, 1, 3, 3};
        ASSERT_TRUE(FillRect(canvas.Dc(), &rect, c.brush));
        EXPECT_EQ(canvas.CountOther(rect, c.colour), 0);
        EXPECT_EQ(canvas.CountOther(RGB(1, 2, 3)), 4);  // only the rectangle
        EXPECT_TRUE(DeleteObject(c.brush));  // stock objects survive
    }
    EXPECT_NE(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_WINDOW));
}

TEST(DrawTest, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    // The fifth row and column lie outside the rectangle and show where its exclusive right and
    // bottom edges stop.
    Canvas canvas(5, 5, RGB(9, 9, 9));
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
    HGDIOBJ previous = SelectObject(canvas.Dc(), brush);
    // A new DC starts with the white stock brush. No pen is selected here either, so the black
    // outline comes from the DC's default pen.
    EXPECT_EQ(previous, GetStockObject(WHITE_BRUSH));
    Rectangle(canvas.Dc(), 0, 0, 4, 4);
    const char* expected[] = {"kkkk.", "kggk.", "kggk.", "kkkk.", "....."};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            COLORREF colour = expected[y][x] == 'k'   ? RGB(0, 0, 0)
                              : expected[y][x] == 'g' ? RGB(0, 255, 0)
                                                      : RGB(9, 9, 9);
            EXPECT_EQ(canvas.At(x, y), colour) << x << "," << y;
        }
    }
    EXPECT_FALSE(DeleteObject(brush));  // still selected
    // Once the old brush is back in the DC, the same delete that failed above succeeds.
    SelectObject(canvas.Dc(), previous);
    EXPECT_TRUE(DeleteObject(brush));
}

TEST(DrawTest, LinesLeaveTheirEndPointUndrawn) {
    Canvas canvas(6, 6);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ previous = SelectObject(canvas.Dc(), pen);
    // LineTo starts at the DC's current position, so each line needs this move first.
    MoveToEx(canvas.Dc(), 0, 2, nullptr);
    LineTo(canvas.Dc(), 5, 2);
    // The rectangle spans x 0 to 4 on row 2, all of it red. The end point (5, 2) is checked
    // separately and keeps the background.
    EXPECT_EQ(canvas.CountOther({0, 2, 5, 3}, RGB(255, 0, 0)), 0);
    EXPECT_EQ(canvas.At(5, 2), RGB(255, 255, 255));
    MoveToEx(canvas.Dc(), 0, 0, nullptr);
    LineTo(canvas.Dc(), 3, 3);
    EXPECT_EQ(canvas.At(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(3, 3), RGB(255, 255, 255));
    // LineTo moves the current position to its end point even though that pixel stays undrawn.
    // MoveToEx hands back the position it replaces, here the (3, 3) of the diagonal.
    POINT position;
    MoveToEx(canvas.Dc(), 0, 0, &position);
    EXPECT_EQ(position.x, 3);
    SelectObject(canvas.Dc(), previous);
    DeleteObject(pen);
}

TEST(DrawTest, SunkenInnerEdgeIsDarkAtTopLeftAndLightAtBottomRight) {
    Canvas canvas(6, 6, RGB(1, 1, 1));
    RECT rect{0, 0, 6, 6};
    // BF_ADJUST shrinks the rectangle by the width of the edge just drawn. This edge is one pixel
    // wide, so left goes from 0 to 1 and bottom from 6 to 5.
    DrawEdge(canvas.Dc(), &rect, BDR_SUNKENINNER, BF_RECT | BF_ADJUST);
    EXPECT_EQ(canvas.At(0, 3), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(canvas.At(3, 0), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(canvas.At(5, 3), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(canvas.At(3, 5), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(canvas.At(2, 2), RGB(1, 1, 1));
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.bottom, 5);

    // EDGE_SUNKEN combines an outer and an inner edge. The dark line that was in column 0 above
    // now sits in column 1, behind the outer shadow, and the rectangle shrinks by 2.
    RECT sunken{0, 0, 6, 6};
    DrawEdge(canvas.Dc(), &sunken, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    EXPECT_EQ(canvas.At(0, 3), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(canvas.At(1, 3), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(sunken.left, 2);
}

TEST(DrawTest, ContextStateReadsBackAndSelectionsReturnThePrevious) {
    HDC dc = CreateCompatibleDC(nullptr);
    // Each setter returns the value it replaces, so the first call on a new DC also reveals the
    // default: black text, white background, opaque mode.
    EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    EXPECT_EQ(SetBkColor(dc, RGB(4, 5, 6)), RGB(255, 255, 255));
    EXPECT_EQ(GetBkColor(dc), RGB(4, 5, 6));
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 1);  // the new DC's 1 x 1 monochrome bitmap

    HBITMAP first = CreateBitmap(2, 2, 1, 32, nullptr);
    HBITMAP second = CreateBitmap(3, 3, 1, 32, nullptr);
    HGDIOBJ original = SelectObject(dc, first);
    EXPECT_EQ(SelectObject(dc, second), first);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), second);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
    BITMAP record;
    // GetObject returns the number of bytes it wrote. The assertion stops the test before it reads
    // a record that was never filled.
    ASSERT_EQ(GetObject(second, sizeof record, &record), static_cast<int>(sizeof record));
    EXPECT_EQ(record.width, 3);
    EXPECT_EQ(record.bitsPixel, 32);
    // A bitmap selected into one DC cannot go into another.
    HDC other = CreateCompatibleDC(nullptr);
    // The refused call returns null and leaves the second DC with its own bitmap, so that DC can
    // be deleted without restoring anything.
    EXPECT_EQ(SelectObject(other, second), nullptr);
    DeleteDC(other);
    // Selecting second already released first. Putting the original back releases second too, and
    // only then can both deletes succeed.
    SelectObject(dc, original);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(first));
    EXPECT_TRUE(DeleteObject(second));
}

TEST(DrawTest, ColoursBecomeBlackOrWhiteInAMonochromeBitmap) {
    // The bitmap has one bit per pixel and starts black, so only the light fill can turn a pixel
    // white.
    Canvas mask(3, 1, RGB(0, 0, 0), 1);
    RECT left{0, 0, 1, 1};
    RECT middle{1, 0, 2, 1};
    // The two brushes show that one strong channel is not enough for white: grey 200 ends up
    // white, while red with its channel at 255 ends up black.
    HBRUSH light = CreateSolidBrush(RGB(200, 200, 200));
    HBRUSH dark = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(mask.Dc(), &left, light);
    FillRect(mask.Dc(), &middle, dark);
    EXPECT_EQ(mask.At(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(mask.At(1, 0), RGB(0, 0, 0));
    // A compatible bitmap takes its depth from the bitmap selected in the DC, so it is monochrome
    // here as well.
    HBITMAP compatible = CreateCompatibleBitmap(mask.Dc(), 2, 2);
    BITMAP record;
    GetObject(compatible, sizeof record, &record);
    EXPECT_EQ(record.bitsPixel, 1);
    DeleteObject(compatible);
    DeleteObject(light);
    DeleteObject(dark);
}

TEST(DrawTest, SectionsGiveTheirPixelsAndRefuseBottomUpLayouts) {
    BITMAPINFO info{};
    // The negative height asks for a top-down section of 4 x 3 pixels, whose first row in memory
    // is the top one.
    info.header = {sizeof(BITMAPINFOHEADER), 4, -3, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, section);
    SetPixel(dc, 2, 1, RGB(0x11, 0x22, 0x33));
    auto* pixels = static_cast<std::uint32_t*>(bits);
    // Rows of 32-bit pixels need no padding, so (2, 1) is element 6. The expected value has red in
    // the high byte, the reverse of a COLORREF, which would be 0x332211.
    EXPECT_EQ(pixels[1 * 4 + 2] & kPixelMask, 0x112233u);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(section);
    // A positive height means bottom-up, and the call must then return null.
    info.header.height = 3;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

}  // namespace
}  // namespace ce
