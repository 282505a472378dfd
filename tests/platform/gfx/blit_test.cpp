// Block copies: raster operations, colour/monochrome conversion, the masked-copy trick,
// stretching, key colours, overlap and clipping, and surface DCs.
#include <gtest/gtest.h>

#include <random>

#include "tests/platform/gfx/canvas.h"

namespace ce {
namespace {

using testing::Canvas;

// Paints small canvases, runs block copies between their DCs and compares single pixels with
// values worked out by hand. Canvas reads the bitmap's memory directly, so the checks don't pass
// through the DC under test. State that steers a copy, such as the background colour, brush or
// clip, is set on the DC before the copy that depends on it. Brushes and regions made here are
// deleted by the tests, while canvases clean up after themselves.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

TEST(BlitTest, RasterOperationsCombineSourceAndDestination) {
    struct Case {
        DWORD rop;
        COLORREF expected;
    };
    // In each channel the two values contain all four pairings of a source bit with a destination
    // bit, so two different bitwise operations can't give the same result.
    constexpr COLORREF source = RGB(0xF0, 0x0F, 0x33);
    constexpr COLORREF destination = RGB(0xCC, 0xAA, 0x0F);
    // For example SRCERASE is source AND NOT destination: in red, 0xF0 & ~0xCC = 0xF0 & 0x33 =
    // 0x30. DSTINVERT ignores the source: ~0xCC = 0x33.
    const Case cases[] = {
        {SRCCOPY, source},
        {SRCAND, RGB(0xC0, 0x0A, 0x03)},
        {SRCPAINT, RGB(0xFC, 0xAF, 0x3F)},
        {SRCINVERT, RGB(0x3C, 0xA5, 0x3C)},
        {NOTSRCCOPY, RGB(0x0F, 0xF0, 0xCC)},
        {SRCERASE, RGB(0x30, 0x05, 0x30)},
        {DSTINVERT, RGB(0x33, 0x55, 0xF0)},
        {BLACKNESS, kBlack},
        {WHITENESS, kWhite},
    };
    Canvas from(4, 4, source);
    for (const Case& c : cases) {
        // A fresh destination for each operation, because most results depend on what was there
        // before.
        Canvas to(4, 4, destination);
        EXPECT_TRUE(BitBlt(to.Dc(), 1, 1, 2, 2, from.Dc(), 0, 0, c.rop)) << std::hex << c.rop;
        EXPECT_EQ(to.At(1, 1), c.expected) << std::hex << c.rop;
        EXPECT_EQ(to.At(2, 2), c.expected) << std::hex << c.rop;
        // The copy covers (1, 1) to (2, 2), so these two corners lie just outside it and must keep
        // their colour.
        EXPECT_EQ(to.At(0, 0), destination) << std::hex << c.rop;
        EXPECT_EQ(to.At(3, 3), destination) << std::hex << c.rop;
    }
}

TEST(BlitTest, PatternOperationsUseTheSelectedBrush) {
    Canvas to(3, 3, kWhite);
    HBRUSH brush = CreateSolidBrush(kBlue);
    HGDIOBJ previous = SelectObject(to.Dc(), brush);
    EXPECT_TRUE(PatBlt(to.Dc(), 0, 0, 2, 2, PATCOPY));
    EXPECT_EQ(to.At(1, 1), kBlue);
    EXPECT_EQ(to.At(2, 2), kWhite);
    // SRCCOPY needs a source, which PatBlt doesn't have, so the call must fail.
    EXPECT_FALSE(PatBlt(to.Dc(), 0, 0, 2, 2, SRCCOPY));
    // The brush has to leave the DC before it can be deleted.
    SelectObject(to.Dc(), previous);
    DeleteObject(brush);
}

TEST(BlitTest, ColourToMonochromeSetsOneWhereTheSourceHasItsBackgroundColour) {
    Canvas picture(3, 1, kRed);
    picture.Set(1, 0, kBlue);
    Canvas mask(3, 1, kBlack, 1);
    // In this direction the background colour is taken from the source DC. With the default white
    // no pixel would match, and the whole mask would be black.
    SetBkColor(picture.Dc(), kBlue);
    BitBlt(mask.Dc(), 0, 0, 3, 1, picture.Dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(mask.At(0, 0), kBlack);
    EXPECT_EQ(mask.At(1, 0), kWhite);
    EXPECT_EQ(mask.At(2, 0), kBlack);
}

TEST(BlitTest, MonochromeToColourUsesTheDestinationsTextAndBackgroundColours) {
    Canvas mask(2, 1, kBlack, 1);
    mask.Set(1, 0, kWhite);
    Canvas to(2, 1, kWhite);
    // Here both colours belong to the destination DC: 0 bits become the text colour and 1 bits the
    // background colour.
    SetTextColor(to.Dc(), kRed);
    SetBkColor(to.Dc(), kBlue);
    BitBlt(to.Dc(), 0, 0, 2, 1, mask.Dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(to.At(0, 0), kRed);
    EXPECT_EQ(to.At(1, 0), kBlue);
}

TEST(BlitTest, XorAndXorThroughAMaskIsPixelExact) {
    // The masked copy of the skin: key pixels leave the destination, all others show the picture.
    constexpr int kSize = 24;
    // The fixed seed gives the same pictures on each run, so a failure can be repeated.
    std::mt19937 random(3);
    Canvas picture(kSize, kSize);
    Canvas backdrop(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // About a third of the pixels get the key colour. If a random value happens to be the
            // key as well, the final check still holds, since it looks at the picture itself.
            picture.Set(x, y, random() % 3 == 0 ? kMagenta : static_cast<COLORREF>(random() & 0xFFFFFF));
            backdrop.Set(x, y, static_cast<COLORREF>(random() & 0xFFFFFF));
        }
    }
    Canvas mask(kSize, kSize, kBlack, 1);
    // Must come before the copy into the mask: it makes key pixels 1 (white) and picture pixels 0
    // (black).
    SetBkColor(picture.Dc(), kMagenta);
    BitBlt(mask.Dc(), 0, 0, kSize, kSize, picture.Dc(), 0, 0, SRCCOPY);
    Canvas work(kSize, kSize);
    BitBlt(work.Dc(), 0, 0, kSize, kSize, backdrop.Dc(), 0, 0, SRCCOPY);
    // With backdrop D and picture S, work now holds D ^ S. The AND keeps that under white mask
    // pixels and clears it under black ones, and the last XOR gives D ^ S ^ S = D or 0 ^ S = S.
    // The order matters, and so do the work DC's default black text and white background, which
    // turn the mask into all zeros or all ones.
    BitBlt(work.Dc(), 0, 0, kSize, kSize, picture.Dc(), 0, 0, SRCINVERT);
    BitBlt(work.Dc(), 0, 0, kSize, kSize, mask.Dc(), 0, 0, SRCAND);
    BitBlt(work.Dc(), 0, 0, kSize, kSize, picture.Dc(), 0, 0, SRCINVERT);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            COLORREF expected = picture.At(x, y) == kMagenta ? backdrop.At(x, y) : picture.At(x, y);
            ASSERT_EQ(work.At(x, y), expected) << x << "," << y;
        }
    }
}

TEST(BlitTest, StretchCopiesNearestPixelsAndMirrors) {
    Canvas from(2, 2);
    from.Set(0, 0, kRed);
    from.Set(1, 0, kBlue);
    from.Set(0, 1, kBlack);
    from.Set(1, 1, kMagenta);
    Canvas big(4, 4, kWhite);
    EXPECT_TRUE(StretchBlt(big.Dc(), 0, 0, 4, 4, from.Dc(), 0, 0, 2, 2, SRCCOPY));
    const COLORREF expected[4][4] = {{kRed, kRed, kBlue, kBlue},
                                     {kRed, kRed, kBlue, kBlue},
                                     {kBlack, kBlack, kMagenta, kMagenta},
                                     {kBlack, kBlack, kMagenta, kMagenta}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(big.At(x, y), expected[y][x]) << x << "," << y;

    Canvas small(2, 2, kWhite);
    // Each 2 x 2 block of big has one colour, so the result is exact whichever pixel of the block
    // is picked.
    StretchBlt(small.Dc(), 0, 0, 2, 2, big.Dc(), 0, 0, 4, 4, SRCCOPY);
    EXPECT_EQ(small.At(0, 0), kRed);
    EXPECT_EQ(small.At(1, 1), kMagenta);

    Canvas mirrored(2, 1, kWhite);
    // A width of -2 from x = 1 runs leftwards over pixels 1 and 0, so red, first in the source,
    // lands at 1 and blue at 0.
    StretchBlt(mirrored.Dc(), 1, 0, -2, 1, from.Dc(), 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(mirrored.At(0, 0), kBlue);
    EXPECT_EQ(mirrored.At(1, 0), kRed);
}

TEST(BlitTest, TransparentCopyLeavesKeyPixelsAlone) {
    Canvas from(3, 1, kMagenta);
    from.Set(1, 0, kRed);
    Canvas to(6, 1, kBlue);
    // Three pixels stretched to six: each source pixel covers two, so red shows at 2 and 3 and the
    // key pixels leave blue around it.
    EXPECT_TRUE(TransparentBlt(to.Dc(), 0, 0, 6, 1, from.Dc(), 0, 0, 3, 1, kMagenta));
    const COLORREF expected[] = {kBlue, kBlue, kRed, kRed, kBlue, kBlue};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(to.At(x, 0), expected[x]) << x;
}

TEST(BlitTest, OverlappingCopyWithinOneBitmapReadsTheOldPixels) {
    Canvas canvas(5, 1);
    for (int x = 0; x < 5; ++x) canvas.Set(x, 0, RGB(x, 0, 0));
    // The row 0 1 2 3 4 becomes 0 0 1 2 3. Copying left to right in place would smear pixel 0 over
    // the whole row.
    BitBlt(canvas.Dc(), 1, 0, 4, 1, canvas.Dc(), 0, 0, SRCCOPY);
    for (int x = 1; x < 5; ++x) EXPECT_EQ(canvas.At(x, 0), RGB(x - 1, 0, 0));
    // Now the source lies to the right. Going right to left in place, pixel 3 would already be 2 ^
    // 3 = 1 and pixel 2 would give 1 ^ 1 = 0 instead of 1 ^ 2 = 3.
    BitBlt(canvas.Dc(), 0, 0, 4, 1, canvas.Dc(), 1, 0, SRCINVERT);
    EXPECT_EQ(canvas.At(0, 0), RGB(0 ^ 0, 0, 0));
    EXPECT_EQ(canvas.At(2, 0), RGB(1 ^ 2, 0, 0));
}

TEST(BlitTest, CopiesAreClippedToTheClipAndTheSource) {
    Canvas from(4, 4, kRed);
    Canvas to(8, 8, kWhite);
    HRGN clip = CreateRectRgn(0, 0, 8, 8);
    HRGN hole = CreateRectRgn(2, 2, 4, 4);
    CombineRgn(clip, clip, hole, RGN_DIFF);
    SelectClipRgn(to.Dc(), clip);
    // Narrows the clip to x < 5 and keeps the hole, so the region stays complex and its box ends
    // at 5.
    IntersectClipRect(to.Dc(), 0, 0, 5, 8);
    // Also reads past the source's edge: only the part inside the source is copied.
    BitBlt(to.Dc(), 0, 0, 8, 8, from.Dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(to.At(0, 0), kRed);
    EXPECT_EQ(to.At(2, 2), kWhite);
    EXPECT_EQ(to.At(3, 1), kRed);
    EXPECT_EQ(to.At(4, 0), kWhite);  // source ends at 4
    EXPECT_EQ(to.CountOther({5, 0, 8, 8}, kWhite), 0);
    RECT box;
    EXPECT_EQ(GetClipBox(to.Dc(), &box), COMPLEXREGION);
    EXPECT_EQ(box.right, 5);
    // Removes the clip, so the fill reaches (2, 2), which the hole had protected. The box was read
    // before this and still spans the old clip.
    SelectClipRgn(to.Dc(), nullptr);
    FillRect(to.Dc(), &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(to.At(2, 2), kBlack);
    DeleteObject(clip);
    DeleteObject(hole);
}

TEST(BlitTest, SurfaceDcDrawsAtItsOriginWithinItsVisibleRegion) {
    Canvas screen(10, 10, kWhite);
    HRGN visible = CreateRectRgn(2, 2, 6, 6);
    // The DC's (0, 0) is the bitmap's (2, 2), while the visible region is given in bitmap
    // coordinates.
    HDC window = CreateSurfaceDC(screen.Bitmap(), {2, 2}, visible);
    DeleteObject(visible);
    // Reaches past the visible area on all sides, so the 16 black pixels are exactly the 4 x 4
    // region.
    RECT all{-5, -5, 20, 20};
    FillRect(window, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(screen.CountOther({2, 2, 6, 6}, kBlack), 0);
    EXPECT_EQ(screen.CountOther(kWhite), 16);
    EXPECT_EQ(GetPixel(window, 0, 0), kBlack);
    // (4, 4) is bitmap pixel (6, 6), which exists but lies outside the visible region.
    EXPECT_EQ(GetPixel(window, 4, 4), CLR_INVALID);
    // A surface DC reads from its area, too.
    Canvas copy(2, 2, kWhite);
    // Reading starts at screen (5, 5), the last black pixel. The next one diagonally, (6, 6), is
    // white, as copy already was.
    BitBlt(copy.Dc(), 0, 0, 2, 2, window, 3, 3, SRCCOPY);
    EXPECT_EQ(copy.At(0, 0), kBlack);
    EXPECT_EQ(copy.At(1, 1), kWhite);
    HBITMAP other = CreateBitmap(2, 2, 1, 32, nullptr);
    // A surface DC stays tied to its bitmap and refuses another one, so other was never selected
    // and can be deleted at once.
    EXPECT_EQ(SelectObject(window, other), nullptr);
    DeleteObject(other);
    DeleteDC(window);
}

}  // namespace
}  // namespace ce
