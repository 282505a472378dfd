// Where a skin's pictures are looked for, and how its colour values read.
#include "skin/skin_file.h"

#include <gtest/gtest.h>

namespace {

// Checks the two text steps of reading a skin, with paths that need not exist. SkinFolderOf cuts
// the skin's path down to its folder and SkinPicturePath joins a key's value to it, giving an
// empty path for a value it refuses; ParseSkinColor gives a colour or the fallback.
TEST(SkinFileTest, PicturesLieInTheSkinsFolderAndNeverOutsideIt) {
    // A ".." that is a whole part of the path is refused, while a name that only begins with two
    // dots, as in "parts/..bg.bmp", is kept.
    const struct {
        std::u16string_view skin;
        std::u16string_view value;
        std::u16string_view path;
    } cases[] = {
        {u"/s/blue.qvs", u"bg.bmp", u"/s/bg.bmp"},
        {u"C:\\Skins\\blue.qvs", u"bg.bmp", u"C:\\Skins\\bg.bmp"},
        {u"/s/a\\b.qvs", u"bg.bmp", u"/s/a\\bg.bmp"},
        {u"blue.qvs", u"bg.bmp", u"bg.bmp"},
        {u"/s/blue.qvs", u"parts\\bg.bmp", u"/s/parts/bg.bmp"},
        {u"/s/blue.qvs", u"parts/..bg.bmp", u"/s/parts/..bg.bmp"},
        {u"/s/blue.qvs", u"", u""},
        {u"/s/blue.qvs", u"/etc/bg.bmp", u""},
        {u"/s/blue.qvs", u"\\etc\\bg.bmp", u""},
        {u"/s/blue.qvs", u"C:\\bg.bmp", u""},
        {u"/s/blue.qvs", u"../bg.bmp", u""},
        {u"/s/blue.qvs", u"parts\\..\\..\\bg.bmp", u""},
        {u"/s/blue.qvs", u"..", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkinPicturePath(SkinFolderOf(c.skin), c.value), c.path)
            << std::string(c.skin.begin(), c.skin.end()) << " + " << std::string(c.value.begin(), c.value.end());
}

TEST(SkinFileTest, ColoursNeedTwoCommasAndKeepTheLowestByte) {
    // No other row yields this colour, so a fallback cannot pass for a parsed value.
    constexpr ce::COLORREF kFallback = ce::RGB(1, 1, 1);
    // The commas decide, not the digits: ",," reads as black, while "255,0" falls back.
    const struct {
        std::u16string_view value;
        ce::COLORREF colour;
    } cases[] = {
        {u"255,0,0", ce::RGB(255, 0, 0)},
        {u"255,0", kFallback},
        {u"", kFallback},
        {u"300,0,0", ce::RGB(44, 0, 0)},
        {u" 10, 20,\t30", ce::RGB(10, 20, 30)},
        {u"-1,x,7", ce::RGB(255, 0, 7)},
        {u",,", ce::RGB(0, 0, 0)},
        {u"12abc,3,4,5", ce::RGB(12, 3, 4)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseSkinColor(c.value, kFallback), c.colour) << std::string(c.value.begin(), c.value.end());
}

}  // namespace
