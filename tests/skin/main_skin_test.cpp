// The main window's skin: the built-in skin at both resolutions, skin files key by key, and the
// fall-backs of missing, damaged and refused files.
#include "skin/main_skin.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "tests/platform/gfx/canvas.h"
#include "tests/skin/skin_fixture.h"

namespace {

using namespace skin_testing;
using ce::RGB;

// Loads skins into MainSkin and reads the result back through its getters. A test writes a skin
// file and its pictures into a SkinFolder, passes the path to LoadSkin, and compares colours,
// rectangles and list cells; an empty path gives the built-in skin to compare with. The screen
// size and dpi are shared by the whole process and decide what gets loaded, so a test that changes
// them does so before it constructs its skin.
ce::SIZE CellOf(const MainSkin& skin, int list) {
    ce::SIZE cell{};
    ce::ImageList_GetIconSize(skin.GetImageList(list), &cell.cx, &cell.cy);
    return cell;
}

// Every list's cell count, or -1 for a list that is not there.
std::vector<int> CellCounts(const MainSkin& skin) {
    std::vector<int> counts;
    // The position in the result is the list's index. A list that exists without cells counts 0,
    // which keeps it apart from the -1 of a null list.
    for (int list = 0; list < kImageListCount; ++list)
        counts.push_back(skin.GetImageList(list) ? ce::ImageList_GetImageCount(skin.GetImageList(list)) : -1);
    return counts;
}

bool SameRect(const ce::RECT& a, const ce::RECT& b) { return ce::EqualRect(&a, &b); }

// SkinTest's SetUp registers the built-in pictures and sets 480 x 640 at 192 dpi, so a test that
// sets no screen of its own runs at the high resolution.
class MainSkinTest : public SkinTest {};

TEST_F(MainSkinTest, WithoutASkinFileEveryPartIsBuiltInForTheScreensResolution) {
    struct Case {
        int width, height, dpi;
        bool hiRes;
        // In list order, as CellCounts returns them. The -1 at index 1 is the button list, which
        // the version 1 test further down sees filled.
        std::vector<int> counts;
        ce::SIZE numberCell, volumeSliderCell;
        ce::RECT playButton, stopButton;  // with the full-screen offset ScaleY(26)
        ce::RECT bubble;
    };
    // Rectangles double with the dpi: the play button's 99, 218 and 41 become 198, 436 and 82, and
    // the offset 26 becomes 52. Digit cells do not simply double, 11 x 18 against 20 x 34, so both
    // sizes are spelled out.
    const Case cases[] = {
        {240,
         320,
         96,
         false,
         {11, -1, 0, 7, 4, 3, 1, 2, 0, 11, 1, 1, 1, 1},
         {11, 18},
         {41, 11},
         {99, 26 + 218, 99 + 41, 26 + 218 + 41},
         {142, 26 + 231, 142 + 26, 26 + 231 + 26},
         {8, 254, 232, 294}},
        {480,
         640,
         192,
         true,
         {11, -1, 0, 7, 4, 3, 1, 2, 2, 11, 2, 2, 0, 1},
         {20, 34},
         {82, 22},
         {198, 52 + 436, 198 + 82, 52 + 436 + 82},
         {284, 52 + 462, 284 + 52, 52 + 462 + 52},
         {16, 508, 464, 588}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        // Must come before the skin is constructed, since IsHiRes is asked before any load, and
        // before ScaleY(26), which gives 26 at 96 dpi and 52 at 192.
        SetScreen(c.width, c.height, c.dpi);
        MainSkin skin;
        EXPECT_EQ(skin.IsHiRes(), c.hiRes);
        skin.LoadSkin(u"", ce::ScaleY(26));
        EXPECT_EQ(CellCounts(skin), c.counts);
        EXPECT_EQ(CellOf(skin, kImageListNumber).cx, c.numberCell.cx);
        EXPECT_EQ(CellOf(skin, kImageListNumber).cy, c.numberCell.cy);
        EXPECT_EQ(CellOf(skin, kImageListVolumeSlider).cx, c.volumeSliderCell.cx);
        EXPECT_EQ(CellOf(skin, kImageListVolumeSlider).cy, c.volumeSliderCell.cy);
        // The background sizes are the same in both cases: the small screen gets the same 480 x
        // 538 picture, while cells and rectangles change.
        EXPECT_EQ(ce::BitmapSize(skin.GetBackground()).cx, 480);
        EXPECT_EQ(ce::BitmapSize(skin.GetBackground()).cy, 538);
        EXPECT_EQ(ce::BitmapSize(skin.GetFullscreenBackground()).cy, 640);
        EXPECT_EQ(ce::BitmapSize(skin.GetBubbleBackground()).cx, 200);
        EXPECT_TRUE(SameRect(skin.GetButton(0)->rect, c.playButton));
        EXPECT_TRUE(SameRect(skin.GetButton(5)->rect, c.stopButton));
        EXPECT_TRUE(SameRect(skin.GetBubbleRect(0), c.bubble));
        // Buttons 0 to 2 cycle through states and the rest are push buttons. The index goes into
        // each message because the same lines run for every button.
        for (int i = 0; i < kSkinButtonCount; ++i) {
            const ImageButton& button = *skin.GetButton(i);
            EXPECT_NE(button.image, nullptr) << i;
            EXPECT_EQ(button.altImage != nullptr, i == 0) << i;
            EXPECT_EQ(button.kind, i < 3 ? kMultiStateButton : kPushButton) << i;
            EXPECT_EQ(button.frames, i == 2 ? 3 : 2) << i;
        }
    }
}

TEST_F(MainSkinTest, ColoursFlagsAndIndicesOutsideTheTables) {
    MainSkin skin;
    skin.LoadSkin(u"", 0);
    EXPECT_EQ(skin.GetColor(kColorDisp), RGB(223, 223, 223));
    EXPECT_EQ(skin.GetColor(kColorSeek), RGB(139, 174, 14));
    EXPECT_EQ(skin.GetColor(kColorTitle), RGB(0, 0, 0));
    EXPECT_EQ(skin.GetListColor(kListColorPlaylistBack), RGB(233, 233, 233));
    EXPECT_EQ(skin.GetListColor(kListColorLyricsHighLight), RGB(66, 90, 99));
    EXPECT_EQ(skin.GetListColor(kListColorLyrics), RGB(191, 138, 66));
    EXPECT_FALSE(skin.GetDispFlag());
    EXPECT_TRUE(skin.GetPlaylistFlag());
    // An index outside a table gives 0, null or an empty rectangle. For colours, 0 is also black,
    // the title colour's own value, so a caller cannot tell a refused index from a black entry.
    EXPECT_EQ(skin.GetColor(-1), 0u);
    EXPECT_EQ(skin.GetColor(kColorCount), 0u);
    EXPECT_EQ(skin.GetListColor(kListColorCount), 0u);
    EXPECT_EQ(skin.GetImageList(-1), nullptr);
    EXPECT_EQ(skin.GetImageList(kImageListCount), nullptr);
    EXPECT_EQ(skin.GetButton(kSkinButtonCount), nullptr);
    // Kept in a variable because IsRectEmpty takes an address.
    const ce::RECT outside = skin.GetBubbleRect(2);
    EXPECT_TRUE(ce::IsRectEmpty(&outside));
}

TEST_F(MainSkinTest, SkinFileSetsColoursAndFlagsKeyByKey) {
    SkinFolder folder;
    // WriteSkin puts the section line above this text. Each line tries one rule of its own, so a
    // bad value must not disturb the keys around it.
    const std::u16string path = folder.WriteSkin("colours.qvs",
                                                 "DispColor=255,0,0\n"
                                                 "InfoColor=255,0\n"
                                                 "TitleColor=300,0,0\n"
                                                 "SeekColor= 1, 2,  3\n"
                                                 "PeekColorL=-1,256,7\n"
                                                 "; PeekColorR=9,9,9\n"
                                                 "LyricsColor=10,20,30\r\n"
                                                 "Disp=1\n"
                                                 "Playlist=0\n");
    MainSkin skin;
    skin.LoadSkin(path, 0);
    EXPECT_EQ(skin.GetColor(kColorDisp), RGB(255, 0, 0));
    EXPECT_EQ(skin.GetColor(kColorInfo), RGB(0, 0, 0));  // one comma: the default stays
    // Only the lowest byte of a number is kept: 300 - 256 = 44.
    EXPECT_EQ(skin.GetColor(kColorTitle), RGB(44, 0, 0));
    EXPECT_EQ(skin.GetColor(kColorSeek), RGB(1, 2, 3));
    // The same rule at both ends: -1 has 255 as its lowest byte, and 256 has 0.
    EXPECT_EQ(skin.GetColor(kColorPeekLeft), RGB(255, 0, 7));
    EXPECT_EQ(skin.GetColor(kColorPeekRight), RGB(139, 174, 14));  // a comment
    EXPECT_EQ(skin.GetListColor(kListColorLyrics), RGB(10, 20, 30));
    EXPECT_TRUE(skin.GetDispFlag());
    EXPECT_FALSE(skin.GetPlaylistFlag());

    // Emptied before each load: colours and flags of the last file do not stay.
    skin.LoadSkin(u"", 0);
    EXPECT_EQ(skin.GetColor(kColorDisp), RGB(223, 223, 223));
    EXPECT_FALSE(skin.GetDispFlag());
    EXPECT_TRUE(skin.GetPlaylistFlag());
}

TEST_F(MainSkinTest, TheScreenSizedBackgroundWinsOnItsScreenOnly) {
    SkinFolder folder;
    // One solid colour per file, so a single pixel tells which was loaded. The pictures are not
    // 240 x 320 themselves: the key's name is matched against the screen, not the picture's size.
    folder.WriteBmp("small.bmp", 24, 32, RGB(255, 0, 0));
    folder.WriteBmp("big.bmp", 48, 64, RGB(0, 0, 255));
    const std::u16string both = folder.WriteSkin("both.qvs", "Background240x320=small.bmp\nBackground=big.bmp\n");
    const std::u16string missing = folder.WriteSkin("missing.qvs", "Background240x320=none.bmp\nBackground=big.bmp\n");
    struct Case {
        std::u16string path;
        int width, height, dpi;
        ce::COLORREF colour;
    };
    // Turning the screen to 320 x 240 is enough to lose the sized background. In the last case the
    // sized key names a file that was never written, so the plain Background key is used instead.
    const Case cases[] = {
        {both, 240, 320, 96, RGB(255, 0, 0)},
        {both, 480, 640, 192, RGB(0, 0, 255)},
        {both, 320, 240, 96, RGB(0, 0, 255)},
        {missing, 240, 320, 96, RGB(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SetScreen(c.width, c.height, c.dpi);
        MainSkin skin;
        skin.LoadSkin(c.path, 0);
        // Ends the test on a null background, because PixelAt indexes into the pixels without a
        // check of its own.
        ASSERT_NE(skin.GetBackground(), nullptr);
        EXPECT_EQ(PixelAt(skin.GetBackground(), 0, 0), c.colour) << c.width << "x" << c.height;
    }
}

TEST_F(MainSkinTest, KeysMatchExactlyAndValuesLoseTrailingBlanks) {
    SkinFolder folder;
    // Both pictures are far smaller than the built-in ones, so a width of 20 or a height of 5
    // would show that a key was found.
    folder.WriteBmp("bubble.bmp", 20, 4, RGB(0, 128, 0));
    folder.WriteBmp("full.bmp", 20, 5, RGB(0, 128, 0));
    const std::u16string path = folder.WriteSkin("keys.qvs",
                                                 "Background =bubble.bmp\n"
                                                 "BubbleBackGround=bubble.bmp   \n"
                                                 "fullscreenbackground=full.bmp\n");
    MainSkin skin;
    skin.LoadSkin(path, 0);
    EXPECT_EQ(ce::BitmapSize(skin.GetBackground()).cx, 480);  // blank before "=": not found
    // The one key of the three that matches. The blanks after the name have to be cut, as no file
    // has a name ending in them.
    EXPECT_EQ(ce::BitmapSize(skin.GetBubbleBackground()).cx, 20);
    EXPECT_EQ(ce::BitmapSize(skin.GetFullscreenBackground()).cy, 640);  // case differs: not found
}

TEST_F(MainSkinTest, VersionOneHasTheButtonListOnlyAndNoPictureButtons) {
    SkinFolder folder;
    // 53 pixels wide: three whole cells of 16, and 5 pixels left over that must not become a
    // fourth.
    folder.WriteBmp("buttons.bmp", 16 * 3 + 5, 16, RGB(1, 2, 3));
    // A version of 0, or one that is no number at all, is treated like version 1.
    for (const char* version : {"1", "0", "old"}) {
        SCOPED_TRACE(version);
        const std::u16string path =
            folder.WriteSkin("one.qvs", std::string("Version=") + version + "\nButton=buttons.bmp\n");
        MainSkin skin;
        skin.LoadSkin(path, 0);
        EXPECT_EQ(CellCounts(skin), (std::vector<int>{11, 3, -1, -1, 4, 3, -1, -1, 2, -1, -1, -1, -1, -1}));
        EXPECT_EQ(CellOf(skin, kImageListButton).cx, 16);
        // GetButton still returns an object for each index, so the null image, not the pointer, is
        // the sign that there is no picture.
        for (int i = 0; i < kSkinButtonCount; ++i) EXPECT_EQ(skin.GetButton(i)->image, nullptr);
    }
}

TEST_F(MainSkinTest, PeekFillsTheSmallCellsAndTheLargeCell) {
    SkinFolder folder;
    folder.WriteBmp("peek.bmp", 640, 50, RGB(200, 0, 0));
    const std::u16string path = folder.WriteSkin("peek.qvs", "Peek=peek.bmp\n");
    MainSkin skin;
    skin.LoadSkin(path, 0);
    // One picture feeds two lists. Cut into cells 91 wide, its 640 pixels give 7, with 3 pixels
    // unused; the large list takes the full width as a single cell.
    EXPECT_EQ(ce::ImageList_GetImageCount(skin.GetImageList(kImageListPeek)), 640 / 91);
    EXPECT_EQ(ce::ImageList_GetImageCount(skin.GetImageList(kImageListPeekLarge)), 1);
    EXPECT_EQ(CellOf(skin, kImageListPeekLarge).cx, 640);
}

TEST_F(MainSkinTest, MissingDamagedOrRefusedFilesFallBackToTheBuiltInSkin) {
    SkinFolder folder;
    // The length is passed because the text begins with a zero byte, where a plain C string would
    // already end.
    folder.WriteText("junk.qvs", std::string("\x00\xff[Tavorin Skin\x01\n==\n\xfe", 16));
    folder.WriteText("damaged.bmp", "BM this is no bitmap");
    // Two cells of 302 pixels each, counted at the end of this test.
    folder.WriteBmp("seek.bmp", 302 * 2, 16, RGB(0, 0, 200));
    const std::u16string built = u"";
    const std::u16string cases[] = {
        folder.Path("absent.qvs"),
        folder.Path("junk.qvs"),
        folder.Path(""),  // the folder itself
        folder.WriteSkin("empty.qvs", ""),
        folder.Path("other.qvs"),
    };
    // Written after the table took its path, which is early enough because files are read in the
    // loop. Its Background key stands under another section and must be ignored: the height stays
    // 538, not the 16 of seek.bmp.
    folder.WriteText("other.qvs", "[Another Section]\nBackground=seek.bmp\n");
    // Supplies the expected counts and colour, so they need not be repeated here as numbers.
    MainSkin reference;
    reference.LoadSkin(built, 0);
    for (const std::u16string& path : cases) {
        SCOPED_TRACE(ce::ToUtf8(path));
        MainSkin skin;
        skin.LoadSkin(path, 0);
        EXPECT_EQ(CellCounts(skin), CellCounts(reference));
        EXPECT_EQ(ce::BitmapSize(skin.GetBackground()).cy, 538);
        EXPECT_EQ(skin.GetColor(kColorDisp), reference.GetColor(kColorDisp));
        EXPECT_NE(skin.GetButton(0)->image, nullptr);
    }

    // A damaged, absolute or climbing picture is replaced alone; the next key still loads.
    const std::string outside = folder.Native("../skin_outside.bmp");
    // The picture really exists, so the built-in sizes found below mean that its path was refused,
    // not that the file was missing.
    folder.WriteBmp("../skin_outside.bmp", 10, 10, RGB(1, 1, 1));
    const std::u16string mixed = folder.WriteSkin("mixed.qvs",
                                                  "Background=damaged.bmp\n"
                                                  "FullscreenBackGround=" +
                                                      outside +
                                                      "\n"
                                                      "BubbleBackGround=../skin_outside.bmp\n"
                                                      "SeekBar=seek.bmp\n");
    MainSkin skin;
    skin.LoadSkin(mixed, 0);
    EXPECT_EQ(ce::BitmapSize(skin.GetBackground()).cy, 538);
    EXPECT_EQ(ce::BitmapSize(skin.GetFullscreenBackground()).cy, 640);
    EXPECT_EQ(ce::BitmapSize(skin.GetBubbleBackground()).cx, 200);
    // 604 / 302 = 2 cells: this key follows the three replaced pictures and is still read.
    EXPECT_EQ(ce::ImageList_GetImageCount(skin.GetImageList(kImageListSeekBar)), 2);
    // Removed by hand, since the file lies beside the folder that SkinFolder deletes.
    std::remove(outside.c_str());
}

TEST_F(MainSkinTest, PicturesLieBesideTheSkinFileWhateverItsPath) {
    SkinFolder folder;
    // SkinFolder creates only its own folder, and opening a file for writing does not create the
    // folders above it.
    std::filesystem::create_directories(folder.Native("nested"));
    folder.WriteBmp("nested/bg.bmp", 8, 8, RGB(0, 200, 0));
    const std::string body = "Background=bg.bmp\n";
    folder.WriteSkin("nested/a.qvs", body);
    // This skin lies one level above the picture and names it with a backslash, which has to work
    // as a folder separator here too.
    const std::u16string windowsStyle = folder.WriteSkin("win.qvs", "Background=nested\\bg.bmp\n");
    const std::u16string plain = folder.Path("nested/a.qvs");

    MainSkin skin;
    skin.LoadSkin(plain, 0);
    EXPECT_EQ(PixelAt(skin.GetBackground(), 0, 0), RGB(0, 200, 0));
    skin.LoadSkin(windowsStyle, 0);
    EXPECT_EQ(PixelAt(skin.GetBackground(), 0, 0), RGB(0, 200, 0));

    // A bare name is a file in the current folder, and so are its pictures.
    const std::filesystem::path previous = std::filesystem::current_path();
    // The current folder belongs to the whole process, and this one is deleted when the test ends,
    // so the previous one is restored right after the load.
    std::filesystem::current_path(folder.Native("nested"));
    skin.LoadSkin(u"a.qvs", 0);
    std::filesystem::current_path(previous);
    EXPECT_EQ(PixelAt(skin.GetBackground(), 0, 0), RGB(0, 200, 0));
}

TEST_F(MainSkinTest, LoadingAgainGivesTheSameSkinAndAVersionOneSkinClearsTheButtons) {
    SkinFolder folder;
    folder.WriteBmp("bg.bmp", 8, 8, RGB(9, 8, 7));
    const std::u16string two = folder.WriteSkin("two.qvs", "Background=bg.bmp\nSeekColor=1,2,3\n");
    const std::u16string one = folder.WriteSkin("one.qvs", "Version=1\n");
    MainSkin once;
    once.LoadSkin(two, 0);
    MainSkin twice;
    twice.LoadSkin(two, 0);
    // State a user would have left behind: the second load must reset both the cycle position and
    // the press.
    twice.GetButton(1)->state = 1;
    twice.GetButton(3)->pressed = true;
    twice.LoadSkin(two, 0);
    // Equal counts show that a reload replaces the lists instead of adding cells to them.
    EXPECT_EQ(CellCounts(twice), CellCounts(once));
    EXPECT_EQ(PixelAt(twice.GetBackground(), 0, 0), RGB(9, 8, 7));
    EXPECT_EQ(twice.GetColor(kColorSeek), RGB(1, 2, 3));
    for (int i = 0; i < kSkinButtonCount; ++i) {
        EXPECT_TRUE(SameRect(twice.GetButton(i)->rect, once.GetButton(i)->rect));
        EXPECT_EQ(twice.GetButton(i)->state, 0);
        EXPECT_FALSE(twice.GetButton(i)->pressed);
    }

    twice.LoadSkin(one, 0);
    for (int i = 0; i < kSkinButtonCount; ++i) {
        const ImageButton& button = *twice.GetButton(i);
        EXPECT_EQ(button.image, nullptr);
        EXPECT_EQ(button.altImage, nullptr);
        EXPECT_EQ(button.frames, 0);
        EXPECT_EQ(button.kind, kPushButton);
        // The rectangle has to go along with the image: hit testing works from the rectangle
        // alone, so one left over would still take taps.
        EXPECT_TRUE(ce::IsRectEmpty(&button.rect));
    }
}

TEST_F(MainSkinTest, CellsAShortStripLacksAreSkippedWhenDrawn) {
    SkinFolder folder;
    // Three cells of 20 x 34, so only the digits 0 to 2 exist.
    folder.WriteBmp("number.bmp", 20 * 3, 34, RGB(255, 255, 0));
    const std::u16string path = folder.WriteSkin("short.qvs", "Number=number.bmp\nStatus=missing.bmp\n");
    MainSkin skin;
    skin.LoadSkin(path, 0);
    ce::testing::Canvas canvas(40, 40, RGB(0, 0, 0));
    const ce::HIMAGELIST numbers = skin.GetImageList(kImageListNumber);
    // The cell would reach to x = 50 and y = 64 on a 40 x 40 canvas. It is clipped and still
    // counts as drawn, and the canvas's last pixel, checked next, has its colour.
    EXPECT_TRUE(ce::ImageList_Draw(numbers, 2, canvas.Dc(), 30, 30, ce::ILD_NORMAL));  // overhangs the canvas
    EXPECT_EQ(canvas.At(39, 39), RGB(255, 255, 0));
    // Cleared so that the count below sees only what the two refused draws leave behind, which
    // must be nothing.
    canvas.Fill(RGB(0, 0, 0));
    EXPECT_FALSE(ce::ImageList_Draw(numbers, 10, canvas.Dc(), 0, 0, ce::ILD_NORMAL));  // no colon
    EXPECT_FALSE(ce::ImageList_Draw(nullptr, 0, canvas.Dc(), 0, 0, ce::ILD_NORMAL));
    EXPECT_EQ(canvas.CountOther(RGB(0, 0, 0)), 0);
    EXPECT_EQ(ce::ImageList_GetImageCount(skin.GetImageList(kImageListStatus)), 4);  // built in
}

}  // namespace
