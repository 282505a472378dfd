// The player in its SDL window under Xvfb, driven by xdotool through its menu and options sheet
// as a user would: the skins page takes the shipped skin, which the player loads as the sheet
// closes, and the display page's auto-off of 5 seconds darkens the display while a track plays
// in front; a tap lights it again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/app/generated_tracks.h"
#include "tests/app/player_process.h"
#include "tests/support/json_field.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/xvfb_display.h"

namespace {

using namespace std::chrono_literals;
using testsupport::FieldText;

// Places on the 240 x 320 screen at 96 dpi.
constexpr const char* kToolsMenu = "165 310";  // the fourth soft key, "Инструменты"
// The tab that shows only in part at the right end of the strip: the page after the shown ones.
constexpr const char* kNextTab = "190 283";
// The strip's arrow that scrolls it by one tab, and where the display tab stands after it.
constexpr const char* kScrollTabs = "229 283";
constexpr const char* kDisplayTab = "158 283";
constexpr const char* kSkinFileEdit = "120 68";
constexpr const char* kFiveSeconds = "60 60";  // second row of the auto-off list
constexpr const char* kTitleBarOk = "226 12";
constexpr const char* kMiddle = "120 160";

class OptionsUnderXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::HasPrograms({"Xvfb", "xdotool"})) GTEST_SKIP() << "Xvfb and xdotool drive the window";
        ASSERT_TRUE(home_.Valid());
        playertest::TrackFolder();
        ASSERT_TRUE(display_.Start()) << "Xvfb did not start";
    }

    bool StartPlayer(const std::vector<std::string>& paths) {
        if (!player_.Start(home_.Native(), paths, {display_.Variable(), "SDL_VIDEODRIVER=x11"})) return false;
        if (!player_.WaitFor([](const std::string& line) { return FieldText(line, "state").has_value(); })) {
            return false;
        }
        window_ = display_.FocusWindow("Tavorin").value_or("");
        return !window_.empty();
    }

    bool Xdo(const std::string& arguments) const { return display_.Xdo(arguments); }
    bool Tap(const char* place) const {
        return Xdo("mousemove --window " + window_ + " " + place +
                   " sleep 0.3 mousedown 1 sleep 0.2 mouseup 1 sleep 0.5");
    }
    bool Keys(const std::string& keys) const { return Xdo("key --delay 150 " + keys + " sleep 0.5"); }

    ce::testing::TemporaryFolder home_;
    testsupport::XvfbDisplay display_;
    playertest::PlayerProcess player_;
    std::string window_;
};

TEST_F(OptionsUnderXvfbTest, TheSheetChangesTheSkinAtOnceAndTheDisplayGoesDarkWhilePlaying) {
    ASSERT_TRUE(StartPlayer({playertest::Track("one"), playertest::Track("two"), playertest::Track("three")}));
    ASSERT_TRUE(player_.WaitForField("state", "1")) << player_.Last();
    EXPECT_EQ(FieldText(player_.Last(), "skin"), "");

    // Tools menu, up from its end to "Параметры ...".
    ASSERT_TRUE(Tap(kToolsMenu));
    ASSERT_TRUE(Keys("Up Up Up Up Up Up Return"));
    ASSERT_TRUE(Tap(kNextTab));  // skins
    ASSERT_TRUE(Tap(kSkinFileEdit));
    ASSERT_TRUE(Xdo("type --delay 20 '" + std::string(TAVORIN_SHIPPED_SKIN) + "'"));
    ASSERT_TRUE(Tap(kNextTab));  // associations
    ASSERT_TRUE(Tap(kNextTab));  // plug-ins
    ASSERT_TRUE(Tap(kScrollTabs));
    ASSERT_TRUE(Tap(kNextTab));  // keys
    ASSERT_TRUE(Tap(kDisplayTab));
    ASSERT_TRUE(Tap(kFiveSeconds));
    ASSERT_TRUE(Tap(kTitleBarOk));
    ASSERT_TRUE(player_.WaitForField("skin", TAVORIN_SHIPPED_SKIN)) << player_.Last();
    EXPECT_EQ(FieldText(player_.Last(), "display"), "1");

    // Five quiet seconds while playing in front, checked every 2.5 seconds.
    ASSERT_TRUE(player_.WaitForField("display", "0", 15s)) << player_.Last();
    ASSERT_TRUE(Tap(kMiddle));
    ASSERT_TRUE(player_.WaitForField("display", "1")) << player_.Last();
    EXPECT_EQ(FieldText(player_.Last(), "state"), "1");  // the waking tap did nothing else

    ASSERT_TRUE(Xdo("windowfocus --sync " + window_ + " key ctrl+q"));
    EXPECT_EQ(player_.Child().Wait(10s), 0);
}

}  // namespace
