// Frames, transparent drawing, regions from pictures and rescaled strips and icons, looked at
// pixel by pixel.
#include "skin/bitmap_operations.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/platform/gfx/canvas.h"
#include "tests/skin/skin_fixture.h"

namespace {

using namespace skin_testing;
using ce::kMagenta;
using ce::RGB;
using ce::testing::Canvas;

constexpr ce::COLORREF kRed = RGB(255, 0, 0);
constexpr ce::COLORREF kBlue = RGB(0, 0, 255);
constexpr ce::COLORREF kWhite = RGB(255, 255, 255);

// A strip of three 4 x 3 frames: frame i is filled with colours[i], with a magenta top-left pixel.
std::unique_ptr<Picture> MakeStrip() {
    // The white the picture starts with is fully painted over. The three magenta corners end up at
    // x = 0, 4 and 8 of row 0, which is what lets the tests tell where a cell begins.
    static const ce::COLORREF colours[] = {kRed, RGB(0, 255, 0), kBlue};
    auto strip = std::make_unique<Picture>(12, 3, kWhite);
    for (int frame = 0; frame < 3; ++frame)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) strip->Set(frame * 4 + x, y, x == 0 && y == 0 ? kMagenta : colours[frame]);
    return strip;
}

TEST(CopyFrameTest, CutsTheFrameAtItsIndexWithTheSourcesDepth) {
    const auto strip = MakeStrip();
    // Frame 2 of width 4 starts at x = 8, so its corner is the strip's pixel (8, 0) and its pixel
    // (3, 2) is the strip's (11, 2). The returned bitmap belongs to the caller and is deleted
    // here.
    ce::HBITMAP frame = CopyFrame(strip->Bitmap(), 2, 4, 3);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(PixelAt(frame, 0, 0), kMagenta);
    EXPECT_EQ(PixelAt(frame, 3, 2), kBlue);
    ce::DeleteObject(frame);

    // One bit per pixel with rows padded to 16 bits: 2 rows of 2 bytes are the 4 bytes passed.
    // 0x0F makes the left four pixels 0 and the right four 1, so frame 1 is entirely white.
    ce::HBITMAP mono = ce::CreateBitmap(8, 2, 1, 1, std::vector<std::uint8_t>(4, 0x0F).data());
    ce::HBITMAP monoFrame = CopyFrame(mono, 1, 4, 2);
    // The source is deleted before the frame is examined, so the frame must have pixels of its
    // own.
    ce::DeleteObject(mono);
    ce::BITMAP info;
    ce::GetObject(monoFrame, sizeof info, &info);
    EXPECT_EQ(info.bitsPixel, 1);
    EXPECT_EQ(PixelAt(monoFrame, 3, 1), kWhite);
    ce::DeleteObject(monoFrame);

    // No source or a zero width gives a null bitmap, with nothing to delete.
    EXPECT_EQ(CopyFrame(nullptr, 0, 4, 3), nullptr);
    EXPECT_EQ(CopyFrame(strip->Bitmap(), 0, 0, 3), nullptr);
}

TEST(DrawTransparentTest, KeyPixelsLeaveTheDestination) {
    const auto strip = MakeStrip();
    Canvas screen(10, 10, kWhite);
    // A colour other than the white background, so that a key pixel left alone can be told from
    // one painted white.
    screen.Set(1, 1, RGB(7, 7, 7));
    DrawTransparent(screen.Dc(), strip->Bitmap(), 1, 1, 8, 2, kMagenta);
    EXPECT_EQ(screen.At(1, 1), RGB(7, 7, 7));  // under the key colour
    EXPECT_EQ(screen.At(2, 1), kRed);
    EXPECT_EQ(screen.At(5, 1), kWhite);
    EXPECT_EQ(screen.At(8, 2), RGB(0, 255, 0));
    EXPECT_EQ(screen.At(9, 1), kWhite);  // right of the width
    EXPECT_EQ(screen.At(2, 3), kWhite);  // below the height
    // The 8 x 2 area covers columns 0 to 7 of the strip: 7 red and 7 green pixels once the two
    // corners are skipped, plus the grey pixel set before drawing.
    EXPECT_EQ(screen.CountOther(kWhite), 1 + 7 + 7);
}

// The pixel set of a region, row by row.
std::vector<std::vector<bool>> PixelsOf(ce::HRGN region, int width, int height) {
    // Indexed by row and then column, so the expected lists read like the picture. Only the given
    // width and height are probed; a region reaching further would not show here.
    std::vector<std::vector<bool>> pixels(height, std::vector<bool>(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[y][x] = ce::PtInRegion(region, x, y);
    return pixels;
}

TEST(RegionFromPictureTest, LeavesOutEveryPixelOfTheTopLeftColour) {
    Picture picture(6, 3, kBlue);  // the top-left colour is not magenta
    picture.Set(1, 0, kMagenta);
    picture.Set(2, 1, kRed);
    // The comparison with the corner colour is exact: a difference of 1 in blue is enough to put
    // the pixel into the region.
    picture.Set(5, 2, RGB(0, 0, 254));  // differs in one component
    ce::HRGN region = RegionFromPicture(picture.Bitmap());
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(PixelsOf(region, 6, 3), (std::vector<std::vector<bool>>{{false, true, false, false, false, false},
                                                                      {false, false, true, false, false, false},
                                                                      {false, false, false, false, false, true}}));
    ce::DeleteObject(region);

    Picture key(5, 4, kMagenta);
    // A picture entirely in its corner colour gives a region that exists but is empty, whereas a
    // null picture gives no region at all.
    ce::HRGN empty = RegionFromPicture(key.Bitmap());
    ce::RECT box;
    EXPECT_EQ(ce::GetRgnBox(empty, &box), ce::NULLREGION);
    ce::DeleteObject(empty);
    EXPECT_EQ(RegionFromPicture(nullptr), nullptr);
}

TEST(RegionFromPictureTest, ManyRunsGiveTheSameRegionAsOneBatch) {
    // Every other pixel opaque: about 5000 runs, more than two batches.
    constexpr int kWidth = 10;
    constexpr int kHeight = 1000;
    Picture picture(kWidth, kHeight, kMagenta);
    std::vector<ce::RECT> runs;
    for (int y = 0; y < kHeight; ++y) {
        // The starting column alternates, so opaque pixels of neighbouring rows never line up and
        // each one stays a run of its own: 5 in a row, 5000 in all, less the corner.
        for (int x = (y % 2); x < kWidth; x += 2) {
            picture.Set(x, y, RGB(x, y % 256, 9));
            // Pixel (0, 0) is left out of the expected runs because it is set back to magenta
            // after the loop, to act as the key colour. The painted colours have a blue of 9, so
            // none of them equals the key.
            if (x > 0 || y > 0) runs.push_back({x, y, x + 1, y + 1});
        }
    }
    picture.Set(0, 0, kMagenta);
    // The expected region is built in one call from a header followed by all the rectangles, so
    // the buffer must have room for both.
    std::vector<std::uint8_t> bytes(sizeof(ce::RGNDATAHEADER) + runs.size() * sizeof(ce::RECT));
    auto* data = reinterpret_cast<ce::RGNDATA*>(bytes.data());
    data->header = {sizeof(ce::RGNDATAHEADER),
                    ce::RDH_RECTANGLES,
                    static_cast<ce::DWORD>(runs.size()),
                    static_cast<ce::DWORD>(runs.size() * sizeof(ce::RECT)),
                    {0, 0, kWidth, kHeight}};
    std::copy(runs.begin(), runs.end(), ce::RegionRectangles(data));
    ce::HRGN expected = ce::ExtCreateRegion(nullptr, static_cast<ce::DWORD>(bytes.size()), data);
    ce::HRGN region = RegionFromPicture(picture.Bitmap());
    EXPECT_TRUE(ce::EqualRgn(region, expected));
    ce::DeleteObject(region);
    ce::DeleteObject(expected);
}

TEST(StretchStripTest, RescalesEveryCellInPlace) {
    const auto strip = MakeStrip();
    // StretchStrip may put another bitmap into the handle, so it works on a copy and the strip's
    // own bitmap stays with its Picture.
    ce::HBITMAP picture = ce::CreateBitmap(12, 3, 1, 32, ce::BitmapPixels(strip->Bitmap()));
    const ce::HBITMAP original = picture;
    EXPECT_TRUE(StretchStrip(&picture, 4, 3, 3, 1));  // already the size
    EXPECT_EQ(picture, original);

    // A height of 0 is worked out from the cell: 3 * 8 / 4 = 6. Three cells of 8 x 6 make 24 x 6,
    // and cell 2 now starts at x = 16.
    ASSERT_TRUE(StretchStrip(&picture, 8, 0, 3, 1));  // height by the aspect ratio: 6
    EXPECT_EQ(ce::BitmapSize(picture).cx, 24);
    EXPECT_EQ(ce::BitmapSize(picture).cy, 6);
    EXPECT_EQ(PixelAt(picture, 1, 1), kMagenta);  // each cell's top-left pixel doubled
    EXPECT_EQ(PixelAt(picture, 2, 0), kRed);
    EXPECT_EQ(PixelAt(picture, 16, 0), kMagenta);
    EXPECT_EQ(PixelAt(picture, 23, 5), kBlue);

    // The cells are 8 x 6 now, so the ratio gives -4 * 6 / 8 = -3. The key pixel is expected in
    // the last row as well as the last column of its cell, while the cells keep their order.
    ASSERT_TRUE(StretchStrip(&picture, -4, 0, 3, 1));  // mirrored: the key pixel moves right
    EXPECT_EQ(ce::BitmapSize(picture).cx, 12);
    EXPECT_EQ(ce::BitmapSize(picture).cy, 3);
    EXPECT_EQ(PixelAt(picture, 3, 2), kMagenta);
    EXPECT_EQ(PixelAt(picture, 0, 2), kRed);
    EXPECT_EQ(PixelAt(picture, 11, 2), kMagenta);

    // A refused call must leave the handle as it was, so the caller can go on using the picture.
    // With 13 columns a cell would be 12 / 13 = 0 pixels wide.
    const ce::HBITMAP kept = picture;
    EXPECT_FALSE(StretchStrip(&picture, 0, 0, 3, 1));
    EXPECT_FALSE(StretchStrip(&picture, 4, 4, 0, 1));
    EXPECT_FALSE(StretchStrip(&picture, 4, 4, 13, 1));  // cells narrower than a pixel
    EXPECT_EQ(picture, kept);
    ce::HBITMAP none = nullptr;
    EXPECT_FALSE(StretchStrip(&none, 4, 4, 1, 1));
    ce::DeleteObject(picture);
}

TEST(StretchIconTest, RedrawsImageAndMaskAtTheNewSize) {
    Picture picture(2, 2, kRed);
    picture.Set(1, 1, kMagenta);
    ce::HICON icon = ce::CreateIconFromPicture(picture.Bitmap(), kMagenta, 0);
    ce::HICON stretched = StretchIcon(icon, 4, 6);
    ASSERT_NE(stretched, nullptr);
    EXPECT_EQ(ce::GetIconSize(stretched).cx, 4);
    EXPECT_EQ(ce::GetIconSize(stretched).cy, 6);
    Canvas screen(4, 6, kWhite);
    ce::DrawIcon(screen.Dc(), 0, 0, stretched);
    EXPECT_EQ(screen.At(0, 0), kRed);
    EXPECT_EQ(screen.At(3, 5), kWhite);  // the transparent quarter
    // Each source pixel becomes 2 x 3 pixels, so the one transparent pixel leaves 6 white ones at
    // the bottom right.
    EXPECT_EQ(screen.CountOther(kRed), 2 * 3);
    // The first icon is still in use after being stretched, so it stays with the caller and both
    // icons are destroyed separately below.
    EXPECT_EQ(StretchIcon(icon, 0, 4), nullptr);
    EXPECT_EQ(StretchIcon(nullptr, 4, 4), nullptr);
    ce::DestroyIcon(stretched);
    ce::DestroyIcon(icon);
}

}  // namespace
