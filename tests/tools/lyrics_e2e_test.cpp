// The player's lyrics under Xvfb on the demo song and the null audio driver, at both device sizes:
// at a time inside the first, second and third lines of its LRC file the screen is read from the
// server's frame buffer in each of the five display modes (Ctrl+F steps through them). The
// playlist-only mode shows the current entry's row selected; the lyrics modes show one line in the
// highlight colour with as many earlier lines above it as the LRC times say have passed, and each
// of the three times highlights another line. With TAVORIN_SCREENSHOT_FOLDER set the screens of
// the third time are written there as lyrics_e2e_mode<M>_<W>x<H>.png.
#include <cairo.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/json_field.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/xvfb_display.h"

namespace {

using namespace std::chrono_literals;

struct Colour {
    int red, green, blue;
};

// The built-in skin's colours.
constexpr Colour kHighlight{66, 90, 99};
constexpr Colour kLyrics{191, 138, 66};
constexpr Colour kSelectedRow{247, 202, 139};

// A screen read from the server's frame buffer file (XWD, 32 bits per pixel).
class Frame {
public:
    bool Read(const std::string& path, int left, int top, int width, int height) {
        std::ifstream stream(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(stream)), {});
        if (bytes.size() < 100) return false;
        // The header's words are in the server's order: its first word (the header size) is small.
        const auto word = [&](int index, bool big) {
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * index;
            return big ? (std::uint32_t{p[0]} << 24 | p[1] << 16 | p[2] << 8 | p[3])
                       : (std::uint32_t{p[3]} << 24 | p[2] << 16 | p[1] << 8 | p[0]);
        };
        const bool big = word(0, true) < 4096;
        const std::uint32_t headerSize = word(0, big), screenWidth = word(4, big), bitsPerPixel = word(11, big),
                            bytesPerLine = word(12, big), colours = word(19, big);
        const std::size_t pixels = headerSize + 12u * colours;
        if (bitsPerPixel != 32 || left + width > static_cast<int>(screenWidth) ||
            bytes.size() < pixels + static_cast<std::size_t>(top + height) * bytesPerLine)
            return false;
        width_ = width;
        height_ = height;
        data_.assign(static_cast<std::size_t>(width) * height, 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint32_t value = 0;
                std::memcpy(&value, bytes.data() + pixels + (top + y) * bytesPerLine + 4 * (left + x), 4);
                data_[static_cast<std::size_t>(y) * width + x] = value & 0xFFFFFF;
            }
        }
        return true;
    }
    bool Near(int x, int y, Colour colour) const {
        const std::uint32_t value = data_[static_cast<std::size_t>(y) * width_ + x];
        const int red = static_cast<int>(value >> 16 & 0xFF), green = static_cast<int>(value >> 8 & 0xFF),
                  blue = static_cast<int>(value & 0xFF);
        return std::abs(red - colour.red) + std::abs(green - colour.green) + std::abs(blue - colour.blue) < 40;
    }
    // Rows [top, bottom) that hold a pixel of colour, grouped into bands of touching rows at least
    // minimum tall: lines of text, not the frame colour showing in the gap between two panes.
    std::vector<std::pair<int, int>> Bands(Colour colour, int top, int bottom, int minimum) const {
        std::vector<std::pair<int, int>> bands;
        for (int y = top; y < bottom; ++y) {
            bool ink = false;
            for (int x = 0; x < width_ && !ink; ++x) ink = Near(x, y, colour);
            if (!ink) continue;
            if (!bands.empty() && bands.back().second == y) {
                bands.back().second = y + 1;
            } else {
                bands.emplace_back(y, y + 1);
            }
        }
        std::erase_if(bands, [&](const auto& band) { return band.second - band.first < minimum; });
        return bands;
    }
    // The pixels of colour in the rows of band, as a picture to tell lines apart.
    std::vector<bool> Ink(Colour colour, std::pair<int, int> band) const {
        std::vector<bool> ink;
        for (int y = band.first; y < band.second; ++y)
            for (int x = 0; x < width_; ++x) ink.push_back(Near(x, y, colour));
        return ink;
    }
    bool SavePng(const std::string& path) const {
        std::vector<std::uint32_t> pixels(data_);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                       CAIRO_FORMAT_RGB24, width_, height_, 4 * width_);
        const bool saved = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        return saved;
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> data_;
};

struct DeviceScreen {
    int width, height, dpi;
};

class LyricsUnderXvfbTest : public ::testing::TestWithParam<DeviceScreen> {
protected:
    void SetUp() override {
        if (!testsupport::HasPrograms({"Xvfb", "xdotool"})) GTEST_SKIP() << "Xvfb and xdotool drive the window";
        ASSERT_TRUE(home_.Valid());
        ASSERT_TRUE(frames_.Valid());
        const DeviceScreen screen = GetParam();
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24";
        ASSERT_TRUE(display_.Start(size, {"-fbdir", frames_.Native()})) << "Xvfb did not start";
    }

    bool Xdo(const std::string& arguments) const { return display_.Xdo(arguments); }
    int Scale(int value) const { return (value * GetParam().dpi + 48) / 96; }

    ce::testing::TemporaryFolder home_;
    ce::testing::TemporaryFolder frames_;
    testsupport::XvfbDisplay display_;
};

TEST_P(LyricsUnderXvfbTest, EachDisplayModeHighlightsTheLineOfTheTime) {
    const DeviceScreen screen = GetParam();
    testsupport::ChildProcess player;
    ASSERT_TRUE(
        player.Start({TAVORIN_PLAYER, "--screen", std::to_string(screen.width) + "x" + std::to_string(screen.height),
                      "--dpi", std::to_string(screen.dpi), "--state", TAVORIN_DEMO_DIR "/demo.mp3"},
                     {"TAVORIN_HOME=" + home_.Native(), "TAVORIN_AUDIO=null", "ASAN_OPTIONS=detect_leaks=0",
                      display_.Variable(), "SDL_VIDEODRIVER=x11"}));
    const std::optional<std::string> window = display_.FindWindow("Tavorin");
    ASSERT_TRUE(window.has_value());
    const auto waitForTime = [&](const std::string& time) {
        for (std::optional<std::string> line; (line = player.ReadLine(20s));) {
            if (testsupport::FieldText(*line, "time") == time) return true;
        }
        return false;
    };
    // The area below the player display and above its buttons, in device pixels: where the
    // playlist and the panes stand (the window starts below the task bar).
    const int left = Scale(5) + Scale(2), top = Scale(26) + Scale(84);
    const int width = screen.width - Scale(4) - Scale(9), height = screen.height - Scale(142) - 2 * Scale(26);
    const int lineRows = Scale(5);
    // The pointer rests in the bottom right corner, out of the picture.
    ASSERT_TRUE(Xdo("mousemove " + std::to_string(screen.width - 1) + " " + std::to_string(screen.height - 1)));
    const char* shots = std::getenv("TAVORIN_SCREENSHOT_FOLDER");

    // Inside the first, second and third lines: 3.5, 7.0 and 10.5 s in the LRC file.
    const struct {
        const char* time;
        int line;
    } moments[] = {{"00:04", 0}, {"00:07", 1}, {"00:11", 2}};
    std::vector<std::vector<bool>> highlighted(5);
    for (const auto& moment : moments) {
        ASSERT_TRUE(waitForTime(moment.time));
        for (int mode = 0; mode < 5; ++mode) {
            SCOPED_TRACE("line " + std::to_string(moment.line) + ", mode " + std::to_string(mode));
            if (mode > 0) {
                ASSERT_TRUE(Xdo("windowfocus --sync " + *window + " key ctrl+f"));
            }
            // The next tick (333 ms) looks the line up again and the host presents the panes.
            std::system("sleep 0.4");
            Frame frame;
            ASSERT_TRUE(frame.Read(frames_.Native() + "/Xvfb_screen0", left, top, width, height));
            if (shots != nullptr && moment.line == 2) {
                Frame whole;
                ASSERT_TRUE(whole.Read(frames_.Native() + "/Xvfb_screen0", 0, 0, screen.width, screen.height));
                const std::string name = "/lyrics_e2e_mode" + std::to_string(mode) + "_" +
                                         std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".png";
                EXPECT_TRUE(whole.SavePng(shots + name));
            }
            const auto current = frame.Bands(kHighlight, 0, height, lineRows);
            if (mode == 0) {
                EXPECT_TRUE(current.empty()) << "the playlist alone";
                EXPECT_FALSE(frame.Bands(kSelectedRow, 0, height, lineRows).empty()) << "the current row selected";
                continue;
            }
            ASSERT_EQ(current.size(), 1u)
                << "one highlighted line; rows " << current.front().first << "-" << current.front().second << ", "
                << current.back().first << "-" << current.back().second;
            const auto earlier = frame.Bands(kLyrics, 0, current.front().first, lineRows);
            if (moment.line == 0) {
                EXPECT_TRUE(earlier.empty()) << "nothing before the first line";
            } else {
                EXPECT_GE(earlier.size(), 1u) << "earlier lines above";
                EXPECT_LE(earlier.size(), static_cast<std::size_t>(moment.line));
            }
            EXPECT_FALSE(frame.Bands(kLyrics, current.front().second, height, lineRows).empty()) << "later lines below";
            const std::vector<bool> ink = frame.Ink(kHighlight, current.front());
            EXPECT_NE(ink, highlighted[mode]) << "another line than at the time before";
            highlighted[mode] = ink;
        }
        ASSERT_TRUE(Xdo("windowfocus --sync " + *window + " key ctrl+f"));  // back to the playlist alone
    }
    player.Signal(SIGTERM);
    EXPECT_EQ(player.Wait(10s), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, LyricsUnderXvfbTest,
                         ::testing::Values(DeviceScreen{480, 640, 192}, DeviceScreen{240, 320, 96}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
