// The effects sheet in the real player under Xvfb, driven by xdotool: Ctrl+E opens the sheet,
// the keys move the lowest band to its top while a 300 Hz and 5 kHz tone plays through SDL's
// disk audio driver (real-time paced), and the output's spectrum rises by the band's 18 dB at
// 300 Hz and stays as it was at 5 kHz; the settings store keeps the band when the player closes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/xvfb_display.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRate = 44100;

// The left channel of SDL's float output.
std::vector<float> LeftChannel(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<float> left;
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        float value;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        left.push_back(value);
    }
    return left;
}

// The tone's amplitude in one second from first (Goertzel).
double Level(const std::vector<float>& samples, std::size_t first, double frequency) {
    const double step = 2 * std::numbers::pi * frequency / kRate;
    double real = 0, imaginary = 0;
    for (std::size_t index = first; index < first + kRate && index < samples.size(); ++index) {
        real += samples[index] * std::cos(step * index);
        imaginary += samples[index] * std::sin(step * index);
    }
    return 2 * std::hypot(real, imaginary) / kRate;
}

double Db(double ratio) { return 20 * std::log10(ratio); }

class EffectsUnderXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::HasPrograms({"Xvfb", "xdotool"})) GTEST_SKIP() << "Xvfb and xdotool drive the window";
        ASSERT_TRUE(display_.Start()) << "Xvfb did not start";
    }

    bool Xdo(const std::string& arguments) const { return display_.Xdo(arguments); }

    ce::testing::TemporaryFolder home_;
    testsupport::XvfbDisplay display_;
};

TEST_F(EffectsUnderXvfbTest, MovingTheLowestBandRaisesItsPartOfTheSpectrumByTheBandsGain) {
    const std::string base = home_.Native() + "/";
    ASSERT_EQ(std::system(("sox -D -n -r 44100 -c 2 -b 16 " + base +
                           "tone.wav synth 20 sine 300 synth 20 sine mix 5000 "
                           "vol 0.1 && lame --quiet -b 192 " +
                           base + "tone.wav " + base +
                           "tone.mp3 && "
                           "TAVORIN_HOME=" +
                           home_.Native() + " " TAVORIN_CLI_PATH " settings set EqEnable 1")
                              .c_str()),
              0);
    testsupport::ChildProcess player;
    ASSERT_TRUE(player.Start({TAVORIN_PLAYER, "--screen", "240x320", "--dpi", "96", base + "tone.mp3"},
                             {"TAVORIN_HOME=" + home_.Native(), "TAVORIN_AUDIO=sdl", "SDL_AUDIODRIVER=disk",
                              "SDL_DISKAUDIOFILE=" + base + "out.raw", display_.Variable(), "SDL_VIDEODRIVER=x11",
                              "ASAN_OPTIONS=detect_leaks=0"}));
    ASSERT_TRUE(display_.FocusWindow("Tavorin").has_value());
    std::this_thread::sleep_for(3s);  // a few seconds of flat sound first
    // The sheet opens on the equalizer with the enable box focused: past the reset button to the
    // lowest band, then to its top.
    ASSERT_TRUE(Xdo("key ctrl+e sleep 1 key Tab sleep 0.2 key Tab sleep 0.2 key Home"));
    std::this_thread::sleep_for(4s);
    ASSERT_TRUE(Xdo("key Return sleep 0.5 key ctrl+q"));
    EXPECT_EQ(player.Wait(15s), 0);
    // The settings store kept what the sheet set.
    testsupport::ChildProcess settings;
    ASSERT_TRUE(settings.Start({TAVORIN_CLI_PATH, "settings", "get", "EqBank1"}, {"TAVORIN_HOME=" + home_.Native()}));
    const std::optional<std::string> saved = settings.ReadLine(10s);
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find("\"value\":0,"), std::string::npos) << *saved;

    const std::vector<float> output = LeftChannel(base + "out.raw");
    ASSERT_GT(output.size(), std::size_t{7 * kRate});
    const std::size_t before = std::size_t{1} * kRate;
    const std::size_t after = output.size() - std::size_t{2} * kRate;
    EXPECT_NEAR(Db(Level(output, after, 300) / Level(output, before, 300)), 18.0, 1.0);
    EXPECT_NEAR(Db(Level(output, after, 5000) / Level(output, before, 5000)), 0.0, 1.0);
}

}  // namespace
