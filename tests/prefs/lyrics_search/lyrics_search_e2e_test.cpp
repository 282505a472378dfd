// The player in its SDL window under Xvfb, driven by keys as a user would: F1 (bound to the
// download command) opens the search for the playing entry, Enter searches the loopback
// stand-in, Tab and Enter download the first row, Enter closes the message and Escape the
// dialog; the lyrics pane then shows the downloaded lines. Once for each provider.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "app/settings/main_settings.h"
#include "tests/app/generated_tracks.h"
#include "tests/app/player_process.h"
#include "tests/support/child_process.h"
#include "tests/support/json_field.h"
#include "tests/support/lyrics_services.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/xvfb_display.h"

namespace {

using namespace std::chrono_literals;

using Rect = testsupport::FieldRect;

// The 32-bit pixels of a window, read from xwd's dump (a big-endian header, the colour map,
// then the rows).
struct WindowImage {
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    std::string data;

    std::uint32_t At(int x, int y) const {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, data.data() + y * bytesPerLine + x * 4, 4);
        return pixel;
    }
};

std::optional<WindowImage> ReadXwd(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stream)), {});
    const auto field = [&](int index) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * index;
        return static_cast<std::uint32_t>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]);
    };
    if (bytes.size() < 100 || field(11) != 32) return std::nullopt;  // 32 bits per pixel
    WindowImage image{static_cast<int>(field(4)), static_cast<int>(field(5)), static_cast<int>(field(12)), {}};
    const std::size_t start = field(0) + 12 * field(19);
    if (bytes.size() < start + static_cast<std::size_t>(image.bytesPerLine) * image.height) return std::nullopt;
    image.data = bytes.substr(start);
    return image;
}

// Pixels that differ between two images inside rect, as a share of its area.
double ChangedShare(const WindowImage& before, const WindowImage& after, const Rect& rect) {
    int changed = 0;
    int all = 0;
    for (int y = rect.top; y < rect.bottom && y < before.height && y < after.height; ++y) {
        for (int x = rect.left; x < rect.right && x < before.width && x < after.width; ++x) {
            ++all;
            changed += before.At(x, y) != after.At(x, y);
        }
    }
    return all == 0 ? 0 : static_cast<double>(changed) / all;
}

class LyricsSearchUnderXvfbTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!testsupport::HasPrograms({"Xvfb", "xdotool", "xwd"})) {
            GTEST_SKIP() << "Xvfb, xdotool and xwd drive and look at the window";
        }
        ASSERT_TRUE(home_.Valid());
        ASSERT_TRUE(services_.Server().Valid());
        song_ = home_.Native() + "/one.mp3";
        std::filesystem::copy_file(playertest::Track("one"), song_);
        const std::pair<std::string, std::string> values[] = {
            {"LyricsBootstrapURL", services_.BootstrapUrl()},
            {"LrclibURL", services_.Base()},
            {"LyricsProvider", std::to_string(GetParam())},
            {"ShowMode", "2"},  // the lyrics pane between the panel and the buttons
            {"Key\\KeyVirt1", "1"},
            {"Key\\KeyCode1", "193"},  // F1, application button 1
            {"Key\\KeyCmd1", "40109"},  // download lyrics for the selected entry
        };
        for (const auto& [name, value] : values) {
            ASSERT_EQ(std::system(("TAVORIN_HOME=" + home_.Native() + " " TAVORIN_CLI " settings set '" + name + "' '" +
                                   value + "' >/dev/null")
                                      .c_str()),
                      0)
                << name;
        }
        ASSERT_TRUE(display_.Start()) << "Xvfb did not start";
    }

    bool Xdo(const std::string& arguments) const { return display_.Xdo(arguments); }

    std::optional<WindowImage> Capture(const std::string& name) const {
        const std::string path = home_.Native() + "/" + name + ".xwd";
        if (std::system((display_.Variable() + " xwd -silent -id " + window_ + " -out " + path).c_str()) != 0) {
            return std::nullopt;
        }
        return ReadXwd(path);
    }

    // Starts the player, reads its layout lines and finds its window.
    bool StartPlayer() {
        if (!player_.Start(home_.Native(), {song_}, {display_.Variable(), "SDL_VIDEODRIVER=x11"})) return false;
        const std::optional<std::string> first = player_.WaitFor([this](const std::string& line) {
            if (const std::optional<std::string> name = testsupport::FieldText(line, "layout")) {
                layout_[*name] = testsupport::RectField(line, "rect").value_or(Rect{});
                return false;
            }
            return true;
        });
        if (!first) return false;
        window_ = display_.FocusWindow("Tavorin").value_or("");
        return !window_.empty();
    }

    // Keys to the focused window, each after a pause for the player to draw what came before.
    bool Keys(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            std::this_thread::sleep_for(700ms);
            if (!Xdo(std::string("key ") + key)) return false;
        }
        std::this_thread::sleep_for(700ms);
        return true;
    }

    ce::testing::TemporaryFolder home_;
    testsupport::LyricsServices services_;
    testsupport::XvfbDisplay display_;
    playertest::PlayerProcess player_;
    std::string window_;
    std::string song_;
    std::map<std::string, Rect> layout_;
};

TEST_P(LyricsSearchUnderXvfbTest, SearchDownloadAndSeeTheLyricsInThePane) {
    ASSERT_TRUE(StartPlayer());
    ASSERT_TRUE(player_.WaitForField("state", "1")) << player_.Last();
    ASSERT_TRUE(layout_.count("seek") && layout_.count("button0"));
    // The pane lies between the seek bar and the buttons; the no-lyrics text stands there now,
    // the downloaded lines (the current one in the pane's own colour) afterwards.
    const Rect pane{0, layout_["seek"].bottom + 4, layout_["button0"].left + 200, layout_["button0"].top - 4};
    std::this_thread::sleep_for(1s);
    const std::optional<WindowImage> before = Capture("before");
    ASSERT_TRUE(before);

    ASSERT_TRUE(Keys({"F1", "Return"}));  // the dialog, then Find (the default button)
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(Keys({"Tab", "Tab", "Tab", "Return", "Return", "Escape"}));  // Download, the message, close

    std::ifstream file(home_.Native() + "/one.lrc", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(content, GetParam() == kLyricsProviderLrclib ? testsupport::kLrclibSynced : testsupport::kServiceLyrics);

    std::this_thread::sleep_for(1s);
    const std::optional<WindowImage> after = Capture("after");
    ASSERT_TRUE(after);
    EXPECT_GT(ChangedShare(*before, *after, pane), 0.005);

    ASSERT_TRUE(Xdo("windowfocus --sync " + window_ + " key ctrl+q"));
    EXPECT_EQ(player_.Child().Wait(10s), 0);
}

INSTANTIATE_TEST_SUITE_P(Providers, LyricsSearchUnderXvfbTest,
                         ::testing::Values(kLyricsProviderBootstrap, kLyricsProviderLrclib));

}  // namespace
