// Display power: the rule of the automatic switch-off, the power supply read as external power,
// the backlight held once, and the dark display woken by a tap after command 100.
#include <filesystem>
#include <fstream>

#include "platform/shell/power_requirement.h"
#include "platform/shell/power_status.h"
#include "prefs/options/display_power.h"
#include "prefs/options/display_wake.h"
#include "tests/prefs/options/options_fixture.h"

namespace {

using optionstest::OptionsTest;

// Covers the switch-off rule: with DispAutoOff at 30, the count must reach 30000 ms while the
// player is in front, playing and lit. External power blocks the switch-off only when
// DispEnableBattery is 1.
TEST(DisplayAutoOff, TheQuietTimeCountsOnlyWhileTheSwitchOffIsDue) {
    MainSettings settings(240, 320);
    settings.DispAutoOff = 30;
    // By the case names, the flags stand for in front, playing, display lit and on external power,
    // in that order. The blocked rows change them from this base.
    const AutoOffInputs due{true, true, true, false};
    const struct {
        const char* name;
        AutoOffInputs inputs;
        std::int32_t battery;
        std::uint32_t at;  // ms after the last activity
        bool off;
    } cases[] = {
        {"quiet long enough", due, 0, 30000, true},
        {"not yet", due, 0, 29999, false},
        {"paused", {true, false, true, false}, 0, 40000, false},
        {"in the background", {false, true, true, false}, 0, 40000, false},
        {"already dark", {true, true, false, false}, 0, 40000, false},
        {"on external power with the battery rule", {true, true, true, true}, 1, 40000, false},
        {"on external power without it", {true, true, true, true}, 0, 40000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.DispEnableBattery = c.battery;
        // A new count for each row, so no row inherits the restart of another. It starts at 1000:
        // the first row checks at 31000, exactly 30000 ms later, and the second at 30999, one
        // short.
        DisplayAutoOff autoOff(1000);
        EXPECT_EQ(autoOff.Check(settings, c.inputs, 1000 + c.at), c.off);
    }
    // A check when the switch-off is not due restarts the count.
    DisplayAutoOff autoOff(0);
    EXPECT_FALSE(autoOff.Check(settings, {true, false, true, false}, 20000));
    // The count now runs from 20000, so only 20000 ms have passed here although 40000 have since
    // the start; at 50000 the 30000 are full.
    EXPECT_FALSE(autoOff.Check(settings, due, 40000));
    EXPECT_TRUE(autoOff.Check(settings, due, 50000));
}

TEST(ExternalPower, AMachineWithoutBatteryCountsAsConnected) {
    ce::testing::TemporaryFolder folder;
    // Lays out a supply as sysfs does, a folder with one file per attribute. Writing truncates the
    // file, so a second call for AC replaces its old values.
    auto supply = [&](const std::string& name, std::initializer_list<std::pair<const char*, const char*>> values) {
        const std::filesystem::path path = folder.Native() + "/" + name;
        std::filesystem::create_directories(path);
        for (const auto& [attribute, value] : values) std::ofstream(path / attribute) << value << "\n";
    };
    ce::SetPowerSupplyFolder(folder.Native());
    EXPECT_TRUE(OnExternalPower());  // no supply at all: a desktop
    supply("BAT0", {{"type", "Battery"}, {"status", "Discharging"}, {"capacity", "80"}});
    EXPECT_FALSE(OnExternalPower());
    supply("AC", {{"type", "Mains"}, {"online", "1"}});
    EXPECT_TRUE(OnExternalPower());
    std::filesystem::remove_all(folder.Native() + "/BAT0");
    supply("AC", {{"type", "Mains"}, {"online", "0"}});
    EXPECT_TRUE(OnExternalPower());  // mains listed, no battery
    // The folder is set for the whole process, so the real one is put back before later tests run.
    ce::SetPowerSupplyFolder("/sys/class/power_supply");
}

TEST_F(OptionsTest, TheBacklightIsHeldOnceAndTheDarkDisplayWakesOnATap) {
    MainWindow& window = Open();
    ApplyBacklight(true);
    // The second call must not stack: a counted hold would survive the single release below.
    ApplyBacklight(true);
    EXPECT_TRUE(BacklightHeld());
    ApplyBacklight(false);
    EXPECT_FALSE(BacklightHeld());
    // The command flips the setting and the hold together, so the second run of it releases the
    // backlight again.
    Command(kCommandBacklight);
    EXPECT_EQ(FullSettings(window).AlwaysTurnOnBackLight, 1);
    EXPECT_TRUE(BacklightHeld());
    Command(kCommandBacklight);
    EXPECT_FALSE(BacklightHeld());

    Command(kCommandDisplayToggle);
    EXPECT_FALSE(DisplayIsOn());
    ASSERT_NE(DisplayCover(), nullptr);
    EXPECT_TRUE(window.Keys().Active());  // the cover does not take the player's keys
    host_.Tap({10, 100});
    Pump();
    EXPECT_TRUE(DisplayIsOn());
    EXPECT_EQ(DisplayCover(), nullptr);
    Command(kCommandDisplayToggle);
    // A key wakes the dark display as well as a tap does.
    host_.PressKey(ce::VK_RIGHT);
    Pump();
    EXPECT_TRUE(DisplayIsOn());
}

}  // namespace
