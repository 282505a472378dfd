// Built-in pictures, tool-bar bitmaps and icons: each is a GIF of the size the skin cuts, the key
// colour is in place, and the high-resolution set doubles the normal one where the skin expects.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "platform/res/resources.h"
#include "resources/built_in_resources.h"

namespace {

struct Size {
    int width;
    int height;
    bool operator==(const Size&) const = default;
};

// The logical screen size of a GIF, or 0 x 0 when the bytes are not a GIF with a 256-entry
// palette, one image of the same size and a trailer.
Size GifSize(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kHeader = 13;
    constexpr std::size_t kPalette = 256 * 3;
    if (bytes.size() < kHeader + kPalette + 10 + 1) return {};
    const std::string_view signature(reinterpret_cast<const char*>(bytes.data()), 6);
    if (signature != "GIF89a" && signature != "GIF87a") return {};
    const auto word = [&bytes](std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    const Size screen = {word(6), word(8)};
    if ((bytes[10] & 0x87) != 0x87) return {};  // global 256-colour table
    const std::size_t image = kHeader + kPalette;
    if (bytes[image] != 0x2C || word(image + 5) != screen.width || word(image + 7) != screen.height) return {};
    if (bytes.back() != 0x3B) return {};
    return screen;
}

constexpr std::size_t kPaletteStart = 13;

// Transparent pixels use palette entry 0, the key colour.
bool KeyColourFirstInPalette(std::span<const std::uint8_t> bytes) {
    return bytes[kPaletteStart] == 0xFF && bytes[kPaletteStart + 1] == 0 && bytes[kPaletteStart + 2] == 0xFF;
}

// The top-left pixel is the first LZW code after the leading clear code.
bool TopLeftIsKeyColour(std::span<const std::uint8_t> bytes) {
    const std::size_t data = kPaletteStart + 256 * 3 + 10;  // after the image descriptor
    if (bytes[data] != 8) return false;  // 8-bit roots
    const std::uint32_t bits = bytes[data + 2] | bytes[data + 3] << 8 | bytes[data + 4] << 16;
    const std::uint32_t clear = bits & 0x1FF;
    const std::uint32_t first = (bits >> 9) & 0x1FF;
    return KeyColourFirstInPalette(bytes) && clear == 256 && first == 0;
}

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterBuiltInResources(); }

    static Size PictureSize(std::uint16_t id) {
        const ce::PictureResource* picture = ce::FindPicture(id);
        return picture ? GifSize(picture->normal) : Size{};
    }
};

struct ExpectedPicture {
    std::uint16_t id;
    Size size;
};

// Every GIF picture with the size the skin's image lists and buttons cut.
constexpr ExpectedPicture kExpectedPictures[] = {
    {161, {30, 7}},  {201, {200, 40}},  {204, {175, 20}}, {206, {121, 18}}, {208, {36, 9}},    {210, {25, 12}},
    {211, {3, 5}},   {212, {11, 11}},   {213, {41, 11}},  {218, {82, 41}},  {227, {36, 18}},   {228, {54, 18}},
    {229, {46, 23}}, {230, {52, 26}},   {232, {52, 26}},  {233, {46, 23}},  {234, {44, 22}},   {236, {82, 41}},
    {238, {66, 8}},  {241, {12, 8}},    {242, {46, 2}},   {244, {320, 25}}, {246, {164, 82}},  {248, {164, 82}},
    {250, {70, 34}}, {251, {104, 34}},  {252, {104, 52}}, {253, {104, 52}}, {255, {88, 44}},   {256, {88, 44}},
    {257, {88, 44}}, {258, {480, 538}}, {259, {82, 22}},  {260, {50, 24}},  {261, {99, 16}},   {262, {220, 34}},
    {263, {182, 6}}, {264, {48, 16}},   {265, {302, 21}}, {266, {16, 14}},  {268, {480, 640}}, {270, {151, 8}},
};

TEST_F(PictureTest, EveryPictureIsAGifOfItsSize) {
    for (const ExpectedPicture& expected : kExpectedPictures) {
        SCOPED_TRACE(expected.id);
        const ce::PictureResource* picture = ce::FindPicture(expected.id);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->format, ce::PictureFormat::kGif);
        EXPECT_EQ(GifSize(picture->normal), expected.size);
        EXPECT_TRUE(picture->highResolution.empty());
        EXPECT_TRUE(KeyColourFirstInPalette(picture->normal));
    }
    // Named by the skin, absent by design.
    EXPECT_EQ(ce::FindPicture(160), nullptr);
    EXPECT_EQ(ce::FindPicture(223), nullptr);
}

TEST_F(PictureTest, BubbleCornerIsTheKeyColour) {
    // The bubble's region is every pixel that differs from its top-left one.
    EXPECT_TRUE(TopLeftIsKeyColour(ce::FindPicture(201)->normal));
}

TEST_F(PictureTest, ImageListsGetTheirCellCounts) {
    struct Case {
        std::uint16_t picture;
        Size cell;
        int cells;
    };
    // Cells that would overhang the right edge or the bottom are dropped.
    constexpr Case kCases[] = {
        {206, {11, 18}, 11}, {262, {20, 34}, 11}, {204, {25, 20}, 7},  {208, {9, 9}, 4},    {161, {10, 7}, 3},
        {213, {41, 11}, 1},  {259, {82, 22}, 1},  {210, {12, 12}, 2},  {260, {24, 24}, 2},  {211, {4, 7}, 0},
        {266, {8, 14}, 2},   {238, {6, 8}, 11},   {261, {9, 16}, 11},  {241, {12, 8}, 1},   {264, {24, 16}, 2},
        {242, {46, 2}, 1},   {263, {91, 6}, 2},   {244, {320, 25}, 1}, {244, {640, 50}, 0}, {270, {151, 8}, 1},
        {265, {302, 16}, 1},
    };
    for (const Case& test : kCases) {
        const Size size = PictureSize(test.picture);
        const int cells = size.height < test.cell.height ? 0 : size.width / test.cell.width;
        EXPECT_EQ(cells, test.cells) << test.picture << " cut in " << test.cell.width << " x " << test.cell.height;
    }
}

TEST_F(PictureTest, HighResolutionPicturesDoubleTheNormalOnes) {
    constexpr std::pair<std::uint16_t, std::uint16_t> kPairs[] = {{213, 259}, {210, 260}, {218, 246}, {236, 248},
                                                                  {230, 253}, {232, 252}, {234, 256}};
    for (const auto& [normal, high] : kPairs) {
        const Size normalSize = PictureSize(normal);
        EXPECT_EQ(PictureSize(high), (Size{normalSize.width * 2, normalSize.height * 2})) << normal << " " << high;
    }
}

TEST_F(PictureTest, ToolBarBitmapsHoldTheirImagesInBothSizes) {
    constexpr std::pair<std::uint16_t, int> kBitmaps[] = {{127, 6}, {133, 5}, {185, 4}, {192, 8}};
    for (const auto& [id, images] : kBitmaps) {
        const ce::PictureResource* bitmap = ce::FindBitmap(id);
        ASSERT_NE(bitmap, nullptr) << id;
        EXPECT_EQ(GifSize(bitmap->normal), (Size{16 * images, 16})) << id;
        EXPECT_EQ(GifSize(bitmap->highResolution), (Size{32 * images, 32})) << id;
        EXPECT_TRUE(TopLeftIsKeyColour(bitmap->normal)) << id;
    }
    // Bitmaps and pictures are keyed apart: 133 is a bitmap and a menu, not a picture.
    EXPECT_EQ(ce::FindPicture(133), nullptr);
    EXPECT_EQ(ce::FindBitmap(206), nullptr);
}

TEST_F(PictureTest, IconsComeInSquareSizesSmallestFirst) {
    for (std::uint16_t id : {103, 130, 132, 162, 200}) {
        const ce::IconResource* icon = ce::FindIcon(id);
        ASSERT_NE(icon, nullptr) << id;
        ASSERT_FALSE(icon->images.empty()) << id;
        EXPECT_EQ(icon->images.front().size, 16) << id;
        int previous = 0;
        for (const ce::IconImage& image : icon->images) {
            EXPECT_GT(image.size, previous) << id;
            EXPECT_EQ(GifSize(image.bytes), (Size{image.size, image.size})) << id;
            EXPECT_TRUE(TopLeftIsKeyColour(image.bytes)) << id;
            previous = image.size;
        }
    }
}

}  // namespace
