// The skin that ships with the player, loaded from the program's data folder, and both skins
// drawn as a player panel at 480 x 640 / 192 dpi and 240 x 320 / 96 dpi. With
// TAVORIN_SCREENSHOT_FOLDER set, the panels are written there as PNG files to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/base/dpi.h"
#include "skin/bitmap_operations.h"
#include "skin/main_skin.h"
#include "skin/memory_dc.h"
#include "tests/platform/gfx/canvas.h"
#include "tests/skin/skin_fixture.h"

namespace {

using namespace skin_testing;
using ce::RGB;

const std::u16string kHarbour = ce::FromUtf8(TAVORIN_SKINS_DIR "/harbour/harbour.qvs");

struct Screen {
    int width, height, dpi;
};
constexpr Screen kScreens[] = {{480, 640, 192}, {240, 320, 96}};

class ShippedSkinTest : public SkinTest {};

TEST_F(ShippedSkinTest, HarbourReplacesPicturesAndColoursAtBothResolutions) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.dpi);
        SetScreen(screen.width, screen.height, screen.dpi);
        MainSkin builtIn;
        builtIn.LoadSkin(u"", 0);
        MainSkin harbour;
        harbour.LoadSkin(kHarbour, 0);
        // The screen-sized background on the small screen, the large one elsewhere.
        EXPECT_EQ(ce::BitmapSize(harbour.GetBackground()).cx, screen.width == 240 ? 240 : 480);
        EXPECT_NE(PixelAt(harbour.GetBackground(), 2, 2), PixelAt(builtIn.GetBackground(), 2, 2));
        EXPECT_NE(PixelAt(harbour.GetFullscreenBackground(), 2, 2), PixelAt(builtIn.GetFullscreenBackground(), 2, 2));
        EXPECT_EQ(ce::ImageList_GetImageCount(harbour.GetImageList(kImageListStatus)), 4);
        EXPECT_EQ(ce::ImageList_GetImageCount(harbour.GetImageList(kImageListPlayOption)), 3);
        EXPECT_EQ(ce::ImageList_GetImageCount(harbour.GetImageList(kImageListNumber)), 11);
        EXPECT_EQ(harbour.GetColor(kColorSeek), RGB(227, 107, 77));
        EXPECT_EQ(harbour.GetListColor(kListColorLyrics), RGB(60, 90, 120));
        for (int i = 0; i < kSkinButtonCount; ++i) EXPECT_NE(harbour.GetButton(i)->image, nullptr);

        // The bubble's shape leaves out its magenta corners.
        ce::HRGN shape = RegionFromPicture(harbour.GetBubbleBackground());
        EXPECT_FALSE(ce::PtInRegion(shape, 0, 0));
        EXPECT_TRUE(ce::PtInRegion(shape, 100, 20));
        ce::DeleteObject(shape);
    }
}

// The panel as the player window would show it: the background stretched over the window, the
// picture buttons and a few cells of the digit, status, play-option, seek and meter lists.
void DrawPanel(MainSkin& skin, ce::HDC dc) {
    {
        MemoryDc background(skin.GetBackground());
        const ce::SIZE size = ce::BitmapSize(skin.GetBackground());
        ce::StretchBlt(dc, 0, 0, ce::ScaleX(240), ce::ScaleY(269), background, 0, 0, size.cx, size.cy, ce::SRCCOPY);
    }
    const int digits[] = {1, 2, 10, 3, 4};
    ce::SIZE digit{};
    ce::ImageList_GetIconSize(skin.GetImageList(kImageListNumber), &digit.cx, &digit.cy);
    for (int i = 0; i < 5; ++i)
        ce::ImageList_Draw(skin.GetImageList(kImageListNumber), digits[i], dc, ce::ScaleX(16) + i * digit.cx,
                           ce::ScaleY(20), ce::ILD_NORMAL);
    ce::ImageList_Draw(skin.GetImageList(kImageListStatus), 1, dc, ce::ScaleX(104), ce::ScaleY(18), ce::ILD_NORMAL);
    ce::ImageList_Draw(skin.GetImageList(kImageListPlayOption), 0, dc, ce::ScaleX(118), ce::ScaleY(19), ce::ILD_NORMAL);
    ce::ImageList_Draw(skin.GetImageList(kImageListPlayOption), 1, dc, ce::ScaleX(132), ce::ScaleY(19), ce::ILD_NORMAL);
    const int songNumber[] = {3, 10, 1, 2};
    for (int i = 0; i < 4; ++i)
        ce::ImageList_Draw(skin.GetImageList(kImageListSongNumber), songNumber[i], dc,
                           ce::ScaleX(190) + i * (skin.IsHiRes() ? 9 : 6), ce::ScaleY(18), ce::ILD_NORMAL);
    ce::ImageList_DrawEx(skin.GetImageList(kImageListSeekBar), 0, dc, ce::ScaleX(80), ce::ScaleY(66), ce::ScaleX(90), 0,
                         ce::CLR_NONE, ce::CLR_NONE, ce::ILD_NORMAL);
    ce::ImageList_Draw(skin.GetImageList(kImageListSeekPoint), 0, dc, ce::ScaleX(164), ce::ScaleY(64), ce::ILD_NORMAL);
    for (int row = 0; row < 2; ++row)
        ce::ImageList_Draw(skin.GetImageList(kImageListPeek), 0, dc, ce::ScaleX(16), ce::ScaleY(70 + row * 4),
                           ce::ILD_NORMAL);
    ce::ImageList_Draw(skin.GetImageList(kImageListVolumeSlider), 0, dc, ce::ScaleX(190), ce::ScaleY(240),
                       ce::ILD_NORMAL);
    ce::ImageList_Draw(skin.GetImageList(kImageListVolumeTrack), 0, dc, ce::ScaleX(205), ce::ScaleY(240),
                       ce::ILD_NORMAL);
    skin.GetButton(0)->state = 1;
    PressImageButton(*skin.GetButton(5));
    for (const ImageButton& button : skin.GetButtons()) DrawImageButton(button, dc);
    ReleaseImageButton(*skin.GetButton(5), false);
    // The bubble is a window of its own; here it stands in the empty middle of the panel.
    DrawTransparent(dc, skin.GetBubbleBackground(), ce::ScaleX(20), ce::ScaleY(120), ce::ScaleX(200), ce::ScaleY(40),
                    ce::kMagenta);
}

TEST_F(ShippedSkinTest, BothSkinsDrawAWholePanel) {
    const char* folder = std::getenv("TAVORIN_SCREENSHOT_FOLDER");
    const struct {
        const char* name;
        std::u16string path;
    } skins[] = {{"built_in", u""}, {"harbour", kHarbour}};
    for (const Screen& screen : kScreens) {
        SetScreen(screen.width, screen.height, screen.dpi);
        for (const auto& skin : skins) {
            SCOPED_TRACE(std::string(skin.name) + " " + std::to_string(screen.width));
            MainSkin loaded;
            loaded.LoadSkin(skin.path, 0);
            const int height = screen.height - 2 * ce::ScaleY(26);
            ce::testing::Canvas canvas(screen.width, height, ce::kMagenta);
            DrawPanel(loaded, canvas.Dc());
            // No black window and no key colour showing through: every pixel was painted.
            EXPECT_EQ(canvas.CountOther({0, 0, screen.width, height}, ce::kMagenta), screen.width * height);
            // The pressed stop button shows its pressed frame, not the background.
            const ce::RECT stop = loaded.GetButton(5)->rect;
            EXPECT_GT(canvas.CountOther(stop, canvas.At(0, 0)), 0);
            if (folder)
                ce::SavePng(canvas.Bitmap(),
                            ce::FromUtf8(std::string(folder) + "/skin_" + skin.name + "_" +
                                         std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".png"));
        }
    }
}

}  // namespace
