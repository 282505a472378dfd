// Picture files: BMP of every depth in both orientations and GIF decoded exactly, damaged files
// refused, BMP and PNG written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/base/wide_string.h"
#include "tests/platform/gfx/canvas.h"

namespace ce {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low byte first, as both BMP and GIF store their numbers, whatever the byte order of
// the machine: 0x1234 becomes 0x34, 0x12.
void Put16(Bytes& out, unsigned value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}
// The low half goes first, which keeps the whole value little-endian.
void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// At five pixels a row does not fill whole 32-bit units at any depth below 32, so those files need
// row padding.
constexpr int kWidth = 5;
constexpr int kHeight = 3;

// Palette of the test picture; pixel (x, y) has colour index (x + 2 * y) % 4.
const COLORREF kPalette[] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0), RGB(255, 255, 255)};
int IndexAt(int x, int y) { return (x + 2 * y) % 4; }

// Writes the test picture as a BMP of the given depth with a 40-byte header. For 16 bits the
// palette colours are stored as 5-5-5, which holds them exactly.
Bytes WriteBmp(int bits, bool topDown) {
    // BMP rows are padded to a multiple of 4 bytes. At 24 bits, 5 pixels are 120 bits, (120 + 31)
    // / 32 is 4 units, and the stride is 16 bytes, one of them padding.
    std::size_t stride = ((kWidth * bits + 31) / 32) * 4;
    // Up to 8 bits the file carries a full palette of 4-byte entries: 2 entries at 1 bit, 256
    // entries or 1024 bytes at 8 bits. Deeper files have none.
    std::size_t paletteSize = bits <= 8 ? (std::size_t{1} << bits) * 4 : 0;
    // The pixels follow the 14-byte file header, the 40-byte info header and the palette.
    std::size_t offset = 14 + 40 + paletteSize;
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, static_cast<std::uint32_t>(offset + stride * kHeight));
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(offset));
    Put32(out, 40);
    Put32(out, kWidth);
    // A negative height marks a top-down file. The cast keeps its two's complement bits, which is
    // how the field is stored.
    Put32(out, static_cast<std::uint32_t>(topDown ? -kHeight : kHeight));
    Put16(out, 1);
    Put16(out, bits);
    // Compression, image size, the two resolutions and the two colour counts. Zero compression
    // means plain pixels, and zero colours used means a full palette for the depth.
    for (int i = 0; i < 6; ++i) Put32(out, 0);
    for (std::size_t i = 0; i < paletteSize / 4; ++i) {
        // Entries past the four test colours get a grey that the picture does not contain, so a
        // misread index shows up as a wrong colour. Entries are stored blue, green, red, then a
        // zero byte.
        COLORREF colour = i < 4 ? kPalette[i] : RGB(9, 9, 9);
        out.insert(out.end(),
                   {static_cast<std::uint8_t>(GetBValue(colour)), static_cast<std::uint8_t>(GetGValue(colour)),
                    static_cast<std::uint8_t>(GetRValue(colour)), 0});
    }
    for (int row = 0; row < kHeight; ++row) {
        // In a bottom-up file the first stored row is the lowest one, y = 2 for this height.
        int y = topDown ? row : kHeight - 1 - row;
        Bytes line(stride, 0);
        for (int x = 0; x < kWidth; ++x) {
            int index = IndexAt(x, y);
            COLORREF colour = kPalette[index];
            switch (bits) {
                case 1:
                    // The leftmost pixel is the highest bit of the byte. Only the low bit of the
                    // index fits, so indices 2 and 3 are stored as 0 and 1, and ExpectTestPicture
                    // reduces its expectation in the same way.
                    line[x / 8] |= (index & 1) << (7 - x % 8);
                    break;
                case 4:
                    // Two pixels share a byte, with the even x in the high half.
                    line[x / 2] |= index << (x % 2 ? 0 : 4);
                    break;
                case 8:
                    line[x] = static_cast<std::uint8_t>(index);
                    break;
                case 16: {
                    // Each channel is cut to its top 5 bits, red highest. Pure green is 31 << 5,
                    // or 0x03E0, stored as 0xE0, 0x03. Channels of 0 and 255 lose nothing when
                    // widened again.
                    unsigned value =
                        ((GetRValue(colour) >> 3) << 10) | ((GetGValue(colour) >> 3) << 5) | (GetBValue(colour) >> 3);
                    line[2 * x] = value & 0xFF;
                    line[2 * x + 1] = value >> 8;
                    break;
                }
                // Handles 24 and 32 bits, blue first. At 32 bits the fourth byte keeps the zero
                // the line was filled with.
                default: {
                    int size = bits / 8;
                    line[size * x] = static_cast<std::uint8_t>(GetBValue(colour));
                    line[size * x + 1] = static_cast<std::uint8_t>(GetGValue(colour));
                    line[size * x + 2] = static_cast<std::uint8_t>(GetRValue(colour));
                }
            }
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

// Expects the decoded picture to be the test picture; for 1 bit only indices 0 and 1 exist.
void ExpectTestPicture(HBITMAP bitmap, int bits) {
    // A failed assertion leaves only this helper, and the calling test goes on. The size checks
    // must come before the loop, which would otherwise read outside a bitmap of the wrong size.
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(BitmapSize(bitmap).cx, kWidth);
    ASSERT_EQ(BitmapSize(bitmap).cy, kHeight);
    const std::uint32_t* pixels = BitmapPixels(bitmap);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            int index = bits == 1 ? IndexAt(x, y) & 1 : IndexAt(x, y);
            EXPECT_EQ(ColourFromPixel(pixels[y * kWidth + x] & kPixelMask), kPalette[index])
                << bits << " bits at " << x << "," << y;
        }
    }
}

TEST(BmpTest, EveryDepthDecodesExactlyInBothOrientations) {
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        for (bool topDown : {false, true}) {
            // Names the depth and orientation in failures, which the assertions on null and size
            // inside the helper do not do themselves.
            SCOPED_TRACE(::testing::Message() << bits << " bits, top-down " << topDown);
            HBITMAP bitmap = LoadBmp(WriteBmp(bits, topDown));
            ExpectTestPicture(bitmap, bits);
            DeleteObject(bitmap);
        }
    }
}

TEST(BmpTest, HandWrittenFileReadsAsLaidOut) {
    // 2 x 2, 24 bits, bottom-up: the first row in the file is the bottom one; rows pad to 8 bytes.
    const Bytes file = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24,
                        0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0xFF,
                        0x00, 0xFF, 0x00, 0, 0,  // bottom: red,
                                                 // green
                        0xFF, 0x00, 0x00, 0x11, 0x22, 0x33, 0, 0};  // top: blue, (0x33,0x22,0x11)
    HBITMAP bitmap = LoadBmp(file);
    ASSERT_NE(bitmap, nullptr);
    const std::uint32_t* pixels = BitmapPixels(bitmap);
    // Row 0 in memory is the top one, so the first two pixels come from the second row of the
    // file, with its blue, green, red bytes put in order.
    EXPECT_EQ(ColourFromPixel(pixels[0]), RGB(0, 0, 255));
    EXPECT_EQ(ColourFromPixel(pixels[1]), RGB(0x33, 0x22, 0x11));
    EXPECT_EQ(ColourFromPixel(pixels[2]), RGB(255, 0, 0));
    EXPECT_EQ(ColourFromPixel(pixels[3]), RGB(0, 255, 0));
    DeleteObject(bitmap);
}

TEST(BmpTest, DamagedFilesAreRefused) {
    const Bytes good = WriteBmp(8, false);
    // Returns a copy of the good file with the four bytes at offset replaced. In this layout
    // offset 10 holds the pixel offset, 14 the header size, 18 the width, 22 the height and 30 the
    // compression.
    auto patched = [&](std::size_t offset, std::uint32_t value) {
        Bytes bytes = good;
        std::memcpy(bytes.data() + offset, &value, 4);
        return bytes;
    };
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Rows here are 8 bytes, 5 of pixels and 3 of padding. The cut takes just the padding of the
    // last stored row, and the file must still be refused.
    Bytes truncated(good.begin(), good.end() - 3);
    // Thirty bytes end inside the info header, which runs from byte 14 to 54.
    Bytes headerOnly(good.begin(), good.begin() + 30);
    Bytes planes = good;
    // Bytes 26 and 28 are the low bytes of the 16-bit plane count and depth.
    planes[26] = 2;
    Bytes depth = good;
    depth[28] = 7;
    Bytes signature = good;
    signature[0] = 'X';
    const Case cases[] = {
        {"empty", {}},
        {"wrong signature", signature},
        {"truncated pixels", truncated},
        {"truncated header", headerOnly},
        {"absurd width", patched(18, 100000)},
        {"absurd width and height", patched(18, 0x7FFFFFFF)},
        {"zero height", patched(22, 0)},
        {"two planes", planes},
        {"seven bits", depth},
        {"run-length compressed", patched(30, 1)},
        {"data past the end", patched(10, 0xFFFFFF00)},
        {"header size past the end", patched(14, 5000)},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadBmp(c.bytes), nullptr) << c.what;
}

TEST(BmpTest, FilesLoadAndMissingOnesGiveNothing) {
    std::string path = ::testing::TempDir() + "/gfx_picture.bmp";
    Bytes bytes = WriteBmp(24, false);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read back.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    HBITMAP bitmap = LoadBmpFile(FromUtf8(path));
    ExpectTestPicture(bitmap, 24);
    DeleteObject(bitmap);
    EXPECT_EQ(LoadBmpFile(u""), nullptr);
    // A path that exists but is a folder must give null just like a missing file.
    EXPECT_EQ(LoadBmpFile(FromUtf8(::testing::TempDir())), nullptr);
    EXPECT_EQ(LoadBmpFile(FromUtf8(path + ".missing")), nullptr);
    std::remove(path.c_str());
}

// A GIF of the test picture: four colours, literal codes only, a clear code after every second
// one so the code width stays at 3 bits. transparentIndex >= 0 adds a control extension.
Bytes WriteGif(int transparentIndex = -1) {
    Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(out, kWidth);
    Put16(out, kHeight);
    // The high bit of 0x81 announces a global colour table, and its low three bits, here 1, give
    // the size as 2 to the power 1 + 1. The two zeros are the background index and the aspect
    // ratio.
    out.insert(out.end(), {0x81, 0, 0});  // global table of 4 colours
    // GIF stores red first, the reverse of the BMP palette above.
    for (COLORREF colour : kPalette)
        out.insert(out.end(),
                   {static_cast<std::uint8_t>(GetRValue(colour)), static_cast<std::uint8_t>(GetGValue(colour)),
                    static_cast<std::uint8_t>(GetBValue(colour))});
    // A graphic control extension of 4 data bytes: flag 1 says a transparent index is given, then
    // come a two-byte delay of zero and the index.
    if (transparentIndex >= 0)
        out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, static_cast<std::uint8_t>(transparentIndex), 0});
    out.push_back(0x2C);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, kWidth);
    Put16(out, kHeight);
    // No flags set: the image has no colour table of its own and is not interlaced.
    out.push_back(0);
    // With a minimum size of 2, codes 0 to 3 are the colours, 4 clears, 5 ends, and codes start 3
    // bits wide.
    out.push_back(2);  // minimum code size
    Bytes data;
    std::uint32_t accumulator = 0;
    int filled = 0;
    // Packs 3-bit codes starting from the low bits of each byte. The first three codes, 4, 0 and
    // 1, add up to 4 + (1 << 6) = 0x44, and the ninth bit waits in the accumulator.
    auto emit = [&](unsigned code) {
        accumulator |= code << filled;
        filled += 3;
        while (filled >= 8) {
            data.push_back(accumulator & 0xFF);
            accumulator >>= 8;
            filled -= 8;
        }
    };
    constexpr unsigned kClear = 4;
    constexpr unsigned kEnd = 5;
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // After a clear, the second literal makes the decoder add code 6. A third would add 7,
            // the last code that fits in 3 bits, and later codes would have to be 4 bits wide.
            if (count++ % 2 == 0) emit(kClear);
            emit(static_cast<unsigned>(IndexAt(x, y)));
        }
    }
    emit(kEnd);
    // Writes out the bits of an unfinished byte. For this picture there are none: 15 pixels, 8
    // clears and the end code make 24 codes, 72 bits or exactly 9 bytes.
    if (filled > 0) data.push_back(accumulator & 0xFF);
    // All data goes into one sub-block, whose length byte can count no more than 255.
    out.push_back(static_cast<std::uint8_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    // The zero ends the chain of sub-blocks, and 0x3B is the trailer of the file.
    out.insert(out.end(), {0, 0x3B});
    return out;
}

TEST(GifTest, DecodesExactlyAndTransparencyBecomesMagenta) {
    HBITMAP bitmap = LoadGif(WriteGif());
    // Passing 8 only tells the helper to expect all four indices instead of the reduced pair for 1
    // bit.
    ExpectTestPicture(bitmap, 8);
    DeleteObject(bitmap);

    HBITMAP keyed = LoadPicture(WriteGif(3));
    ASSERT_NE(keyed, nullptr);
    const std::uint32_t* pixels = BitmapPixels(keyed);
    EXPECT_EQ(ColourFromPixel(pixels[3] & kPixelMask), kMagenta);  // index 3 at (3, 0)
    EXPECT_EQ(ColourFromPixel(pixels[1] & kPixelMask), kPalette[1]);
    DeleteObject(keyed);
}

TEST(GifTest, DamagedFilesAreRefused) {
    const Bytes good = WriteGif();
    Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    Bytes huge = good;
    // Bytes 6 to 9 are the width and height, which become 65535 each.
    huge[6] = huge[7] = huge[8] = huge[9] = 0xFF;
    Bytes empty = good;
    empty[6] = empty[7] = 0;
    Bytes garbage = good;
    // Keeps the 13 bytes of header and screen description and the 12 of the colour table, and
    // overwrites the rest, including the marker that starts the image.
    for (std::size_t i = 13 + 12; i < garbage.size(); ++i) garbage[i] = 0xFF;
    EXPECT_EQ(LoadGif(truncated), nullptr);
    EXPECT_EQ(LoadGif(huge), nullptr);
    EXPECT_EQ(LoadGif(empty), nullptr);
    EXPECT_EQ(LoadGif(garbage), nullptr);
    EXPECT_EQ(LoadGif(Bytes{'G', 'I', 'F'}), nullptr);
}

TEST(BmpTest, WrittenFilesReadBackExactly) {
    // Odd widths need row padding; 3 bytes a pixel never lines up by itself.
    for (int width : {1, 2, 3, 4, 5}) {
        testing::Canvas canvas(width, 2);
        for (int x = 0; x < width; ++x) {
            // Red and green change with x, so swapped or shifted columns would show.
            canvas.Set(x, 0, RGB(x * 40, 255 - x, 7));
            canvas.Set(x, 1, kMagenta);
        }
        std::string path = ::testing::TempDir() + "/gfx_written.bmp";
        ASSERT_TRUE(SaveBmp(canvas.Bitmap(), FromUtf8(path)));
        HBITMAP read = LoadBmpFile(FromUtf8(path));
        ASSERT_NE(read, nullptr) << width;
        ASSERT_EQ(BitmapSize(read).cx, width);
        ASSERT_EQ(BitmapSize(read).cy, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(BitmapPixels(read)[y * width + x] & kPixelMask, BitmapPixels(canvas.Bitmap())[y * width + x])
                    << width << " " << x << "," << y;
        DeleteObject(read);
        std::remove(path.c_str());
    }
    testing::Canvas canvas(2, 2);
    EXPECT_FALSE(SaveBmp(canvas.Bitmap(), u"/no/such/folder/picture.bmp"));
    EXPECT_FALSE(SaveBmp(nullptr, u"/tmp/never.bmp"));
}

TEST(PngTest, BitmapsAreWrittenAsPngFiles) {
    testing::Canvas canvas(7, 3, RGB(10, 20, 30));
    std::string path = ::testing::TempDir() + "/gfx_shot.png";
    ASSERT_TRUE(SavePng(canvas.Bitmap(), FromUtf8(path)));
    // Only the 8-byte PNG signature is checked; the picture is not decoded. The buffer starts
    // zeroed, so a file that is missing or too short fails the comparison.
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    EXPECT_EQ(std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8), 0);
    std::remove(path.c_str());
    EXPECT_FALSE(SavePng(canvas.Bitmap(), u"/no/such/folder/shot.png"));
}

}  // namespace
}  // namespace ce
