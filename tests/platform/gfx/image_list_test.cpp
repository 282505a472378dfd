// Image lists and icons: strips cut into cells, the overhanging-cell rule, magenta masks,
// drawing cut to a size, blending, and icons built from two pictures.
#include <gtest/gtest.h>

#include "tests/platform/gfx/canvas.h"

namespace ce {
namespace {

using testing::Canvas;

// Paints strips of cells, adds them to image lists and draws single cells onto a grey canvas,
// where untouched pixels are easy to count. Magenta is the key colour throughout: a list with a
// mask treats it as transparent, a list without one stores it like any colour. The icon tests take
// the same path from a keyed picture, through scaling and splitting into mask and image, back to a
// drawn icon.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(50, 50, 50);

// A strip of cells 4 x 4, cell i filled with colours[i], with a magenta pixel at each cell's
// top-left corner.
void PaintStrip(Canvas& strip, const std::vector<COLORREF>& colours) {
    // Columns past the last colour turn grey: in a strip 14 wide, columns 12 and 13 give cell 3,
    // which has no colour.
    for (int x = 0; x < strip.Width(); ++x)
        for (int y = 0; y < strip.Height(); ++y)
            strip.Set(x, y, x / 4 < static_cast<int>(colours.size()) ? colours[x / 4] : kGrey);
    // Has to follow the fill, which would paint over these corners.
    for (int x = 0; x < strip.Width(); x += 4) strip.Set(x, 0, kMagenta);
}

TEST(ImageListTest, StripsAreCutIntoCellsAndOverhangingCellsDropped) {
    struct Case {
        int stripWidth;
        int cells;
    };
    // Only whole cells count: 14 / 4 gives 3 and drops two columns, and 3 / 4 gives none.
    const Case cases[] = {{12, 3}, {14, 3}, {4, 1}, {3, 0}};
    for (const Case& c : cases) {
        Canvas strip(c.stripWidth, 4);
        PaintStrip(strip, {kRed, kGreen, kBlue});
        HIMAGELIST list = ImageList_Create(4, 4, ILC_MASK | ILC_COLOR32, 4, 4);
        int first = ImageList_AddMasked(list, strip.Bitmap(), kMagenta);
        EXPECT_EQ(ImageList_GetImageCount(list), c.cells) << c.stripWidth;
        // Adding returns the index of the first new cell, 0 in a fresh list, or -1 when the strip
        // held no whole cell.
        EXPECT_EQ(first, c.cells ? 0 : -1) << c.stripWidth;
        ImageList_Destroy(list);
    }
}

TEST(ImageListTest, MaskedCellsLeaveMagentaPixelsUnchanged) {
    Canvas strip(12, 4);
    PaintStrip(strip, {kRed, kGreen, kBlue});
    HIMAGELIST list = ImageList_Create(4, 4, ILC_MASK, 3, 1);
    ImageList_AddMasked(list, strip.Bitmap(), kMagenta);
    Canvas screen(8, 8, kGrey);
    // Cell 2 is the blue one and covers x 2 to 5 and y 3 to 6.
    EXPECT_TRUE(ImageList_Draw(list, 2, screen.Dc(), 2, 3, ILD_NORMAL));
    EXPECT_EQ(screen.At(2, 3), kGrey);  // the magenta corner
    EXPECT_EQ(screen.At(3, 3), kBlue);
    EXPECT_EQ(screen.At(5, 6), kBlue);
    // 4 x 4 pixels less the transparent corner.
    EXPECT_EQ(screen.CountOther(kGrey), 15);
    // Valid indices are 0 to 2, so 3 is one past the end.
    EXPECT_FALSE(ImageList_Draw(list, 3, screen.Dc(), 0, 0, ILD_NORMAL));

    // The mask itself: white where transparent.
    Canvas mask(4, 4, kGrey);
    ImageList_Draw(list, 0, mask.Dc(), 0, 0, ILD_MASK);
    EXPECT_EQ(mask.At(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(mask.At(1, 0), RGB(0, 0, 0));

    // Adding the strip to a list without a mask keeps magenta.
    HIMAGELIST plain = ImageList_Create(4, 4, ILC_COLOR, 3, 1);
    ImageList_AddMasked(plain, strip.Bitmap(), kMagenta);
    ImageList_Draw(plain, 0, screen.Dc(), 0, 0, ILD_NORMAL);
    EXPECT_EQ(screen.At(0, 0), kMagenta);
    ImageList_Destroy(plain);
    ImageList_Destroy(list);
}

TEST(ImageListTest, DrawingCutToASizeTakesTheTopLeftWithoutScaling) {
    Canvas strip(8, 4);
    // Each pixel's colour tells its position, so a shift or a scaling would show. None of the
    // colours is magenta, so nothing is masked out.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y) strip.Set(x, y, RGB(x * 10, y * 10, 0));
    HIMAGELIST list = ImageList_Create(8, 4, ILC_MASK, 1, 1);
    ImageList_AddMasked(list, strip.Bitmap(), kMagenta);
    Canvas screen(10, 10, kGrey);
    ImageList_DrawEx(list, 0, screen.Dc(), 1, 1, 3, 2, CLR_NONE, CLR_NONE, ILD_NORMAL);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(screen.At(1 + x, 1 + y), RGB(x * 10, y * 10, 0));
    // 3 x 2 pixels were drawn. They have no blue, so none can be mistaken for the grey.
    EXPECT_EQ(screen.CountOther(kGrey), 6);
    ImageList_Destroy(list);
}

TEST(ImageListTest, SelectedCellsBlendWithTheHighlightAndBackgroundFillsTransparency) {
    Canvas strip(4, 4);
    PaintStrip(strip, {RGB(200, 0, 0)});
    HIMAGELIST list = ImageList_Create(4, 4, ILC_MASK, 1, 1);
    ImageList_AddMasked(list, strip.Bitmap(), kMagenta);
    Canvas screen(4, 4, kGrey);
    // A width and height of 0 stand for the whole cell. The transparent corner takes the
    // background, green, without blending. The others mix half and half with the foreground: (200
    // + 0) / 2 = 100 in red and (0 + 100) / 2 = 50 in blue.
    ImageList_DrawEx(list, 0, screen.Dc(), 0, 0, 0, 0, kGreen, RGB(0, 0, 100), ILD_SELECTED);
    EXPECT_EQ(screen.At(0, 0), kGreen);
    EXPECT_EQ(screen.At(1, 1), RGB(100, 0, 50));
    ImageList_Destroy(list);
}

TEST(ImageListTest, IconsJoinAndComeBackAtTheCellSize) {
    Canvas picture(8, 8, kRed);
    // The upper half is transparent. Scaled from 8 x 8 to the 4 x 4 cell, that leaves rows 0 and 1
    // clear and rows 2 and 3 red.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) picture.Set(x, y, kMagenta);
    HICON icon = CreateIconFromPicture(picture.Bitmap(), kMagenta, 0);
    ASSERT_NE(icon, nullptr);
    HIMAGELIST list = ImageList_Create(4, 4, ILC_MASK, 1, 1);
    EXPECT_EQ(ImageList_AddIcon(list, icon), 0);
    // Adding the same icon again appends a second cell, so removing one later leaves a count of 1.
    EXPECT_EQ(ImageList_AddIcon(list, icon), 1);
    Canvas screen(4, 4, kGrey);
    ImageList_Draw(list, 1, screen.Dc(), 0, 0, ILD_TRANSPARENT);
    EXPECT_EQ(screen.At(0, 0), kGrey);
    EXPECT_EQ(screen.At(0, 3), kRed);
    EXPECT_TRUE(ImageList_Remove(list, 0));
    EXPECT_EQ(ImageList_GetImageCount(list), 1);
    ImageList_Destroy(list);
    DestroyIcon(icon);
}

TEST(IconTest, DrawingCombinesMaskAndImageAndTheHalvesRebuildTheIcon) {
    Canvas picture(4, 4, kBlue);
    picture.Set(0, 0, kMagenta);
    // Two opposite corners are clear and the other two stay blue, so a mirrored icon would fail
    // the check at (5, 0).
    picture.Set(3, 3, kMagenta);
    // The last argument asks for a size: the 4 x 4 picture becomes an 8 x 8 icon.
    HICON icon = CreateIconFromPicture(picture.Bitmap(), kMagenta, 8);
    EXPECT_EQ(GetIconSize(icon).cx, 8);

    // Redraw it at another size as mask and as image, then build an icon from the two.
    Canvas mask(6, 6, RGB(0, 0, 0), 1);
    Canvas image(6, 6, RGB(0, 0, 0));
    // Each half is drawn alone: the mask into a 1-bit canvas, the image into a 32-bit one.
    EXPECT_TRUE(DrawIconEx(mask.Dc(), 0, 0, icon, 6, 6, 0, nullptr, DI_MASK));
    EXPECT_TRUE(DrawIconEx(image.Dc(), 0, 0, icon, 6, 6, 0, nullptr, DI_IMAGE));
    // The canvases go on owning these two bitmaps and delete them at the end of the test.
    ICONINFO info{true, 0, 0, mask.Bitmap(), image.Bitmap()};
    HICON resized = CreateIconIndirect(&info);
    ASSERT_NE(resized, nullptr);

    Canvas screen(6, 6, kGrey);
    // A width and height of 0 without DI_DEFAULTSIZE draw the icon at its own size, here 6 x 6.
    DrawIconEx(screen.Dc(), 0, 0, resized, 0, 0, 0, nullptr, DI_NORMAL);
    EXPECT_EQ(screen.At(0, 0), kGrey);
    EXPECT_EQ(screen.At(2, 2), kBlue);
    EXPECT_EQ(screen.At(5, 5), kGrey);
    EXPECT_EQ(screen.At(5, 0), kBlue);

    ICONINFO parts;
    ASSERT_TRUE(GetIconInfo(resized, &parts));
    EXPECT_EQ(BitmapSize(parts.colour).cx, 6);
    // GetIconInfo hands out bitmaps that the caller must delete, apart from destroying the icon.
    DeleteObject(parts.colour);
    DeleteObject(parts.mask);
    DestroyIcon(icon);
    DestroyIcon(resized);
}

}  // namespace
}  // namespace ce
