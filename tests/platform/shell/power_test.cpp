// Power status from a power-supply folder, the display power escape blanking the presented
// screen, and the backlight requirement and idle-timer reset holding the screen saver off.
#include <fstream>
#include <map>

#include "platform/shell/display_power.h"
#include "platform/shell/power_requirement.h"
#include "platform/shell/power_status.h"
#include "tests/support/temporary_folder.h"
#include "tests/platform/shell/shell_fixture.h"

namespace {

using shelltest::kBar;

// A supply folder: attribute name -> first line.
using Supply = std::map<std::string, std::string>;

// Each case writes one folder per supply and one file per attribute, then checks the three status
// fields read back from them. The cases after the loop cover a missing folder and bad output
// buffers.
TEST(PowerStatus, ReadsTheLineAndTheBatteryFromTheSupplyFolder) {
    struct Case {
        const char* what;
        std::map<std::string, Supply> supplies;
        ce::BYTE line;
        ce::BYTE percent;
        ce::BYTE flag;
    };
    // The capacities are chosen to land in different bands: 80 expects HIGH, 30 expects LOW and
    // the 3 of a later case expects CRITICAL. A status of Charging adds the CHARGING bit to the
    // band.
    const Supply charging{{"type", "Battery"}, {"capacity", "80"}, {"status", "Charging"}};
    const Supply discharging{{"type", "Battery"}, {"capacity", "30"}, {"status", "Discharging"}};
    // The mouse case has a full battery with scope Device beside a system battery at 3. Expecting
    // 3 shows that the device battery is passed over, and expecting OFFLINE shows that a
    // discharging battery with no adapter entry still settles the line.
    const Case cases[] = {
        {"adapter and charging battery",
         {{"AC", {{"type", "Mains"}, {"online", "1"}}}, {"BAT0", charging}},
         ce::AC_LINE_ONLINE,
         80,
         ce::BATTERY_FLAG_HIGH | ce::BATTERY_FLAG_CHARGING},
        {"adapter unplugged",
         {{"AC", {{"type", "Mains"}, {"online", "0"}}}, {"BAT0", discharging}},
         ce::AC_LINE_OFFLINE,
         30,
         ce::BATTERY_FLAG_LOW},
        {"usb power, no battery",
         {{"usb", {{"type", "USB"}, {"online", "1"}}}},
         ce::AC_LINE_ONLINE,
         ce::BATTERY_PERCENTAGE_UNKNOWN,
         ce::BATTERY_FLAG_NO_BATTERY},
        {"battery only, a mouse's battery first by name",
         {{"BAT1", {{"type", "Battery"}, {"capacity", "3"}, {"status", "Discharging"}}},
          {"AMOUSE", {{"type", "Battery"}, {"scope", "Device"}, {"capacity", "100"}, {"status", "Full"}}}},
         ce::AC_LINE_OFFLINE,
         3,
         ce::BATTERY_FLAG_CRITICAL},
        {"nothing", {}, ce::AC_LINE_UNKNOWN, ce::BATTERY_PERCENTAGE_UNKNOWN, ce::BATTERY_FLAG_UNKNOWN},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A new folder for each case keeps the supplies of one case from showing up in the next.
        ce::testing::TemporaryFolder folder;
        ASSERT_TRUE(folder.Valid());
        for (const auto& [name, attributes] : test.supplies) {
            // The supply's folder has to exist first, because opening a file for writing does not
            // create its parent folder.
            std::filesystem::create_directory(folder.File(name));
            for (const auto& [attribute, value] : attributes) {
                // The stream is a temporary, so the file is flushed and closed at the end of this
                // statement, before the status is read.
                std::ofstream(folder.File(name + "/" + attribute)) << value << "\n";
            }
        }
        ce::SetPowerSupplyFolder(folder.Native());
        ce::SYSTEM_POWER_STATUS_EX2 status{};
        // Success is reported as the size of the structure and failure as 0, so the return value
        // is compared with the size and not with true.
        ASSERT_EQ(ce::GetSystemPowerStatusEx2(&status, sizeof status, true), sizeof status);
        EXPECT_EQ(status.ACLineStatus, test.line);
        EXPECT_EQ(status.BatteryLifePercent, test.percent);
        EXPECT_EQ(status.BatteryFlag, test.flag);
    }
    // A folder that does not exist is no failure: the call still returns the full size and reports
    // the line as unknown. Only a buffer one byte short or a null pointer gives 0.
    ce::SetPowerSupplyFolder("/nonexistent/power_supply");
    ce::SYSTEM_POWER_STATUS_EX2 status{};
    ASSERT_EQ(ce::GetSystemPowerStatusEx2(&status, sizeof status, true), sizeof status);
    EXPECT_EQ(status.ACLineStatus, ce::AC_LINE_UNKNOWN);
    EXPECT_EQ(ce::GetSystemPowerStatusEx2(&status, sizeof status - 1, true), 0u);
    EXPECT_EQ(ce::GetSystemPowerStatusEx2(nullptr, sizeof status, true), 0u);
}

// Fixture for the display escapes and power requirements, run against a started shell.
class Power : public shelltest::ShellTest {
protected:
    // The display goes back on while the shell and host are still up, so a test that ends with a
    // blanked screen does not hand that state on to the next one.
    void TearDown() override {
        SetDisplay(ce::VideoPowerOn);
        ShellTest::TearDown();
    }

    // The size can be set apart from the record, so a test can claim a wrong input length while
    // the bytes behind it stay valid. The escape answers 1 when it accepts the request and -1 when
    // it rejects it.
    static int SetDisplay(std::uint32_t state, int size = sizeof(ce::VIDEO_POWER_MANAGEMENT)) {
        const ce::VIDEO_POWER_MANAGEMENT record{sizeof record, 1, state};
        return ce::ExtEscape(nullptr, ce::SETPOWERMANAGEMENT, size, reinterpret_cast<const char*>(&record), 0, nullptr);
    }

    // Reads the state back through the matching get escape and checks the header fields on the
    // way. The checks are EXPECT because ASSERT needs a function that returns void.
    static std::uint32_t DisplayState() {
        ce::VIDEO_POWER_MANAGEMENT record{};
        EXPECT_EQ(
            ce::ExtEscape(nullptr, ce::GETPOWERMANAGEMENT, 0, nullptr, sizeof record, reinterpret_cast<char*>(&record)),
            1);
        EXPECT_EQ(record.Length, 12u);
        EXPECT_EQ(record.DPMSVersion, 1u);
        return record.PowerState;
    }
};

TEST_F(Power, DisplayOffBlanksWhatIsPresentedAndOnShowsItAll) {
    const ce::HWND window = Create("player", ce::WS_VISIBLE, {0, kBar, 200, 200});
    Settle();
    ASSERT_EQ(FramePixel(50, 50), uitest::kBackground);

    ASSERT_EQ(SetDisplay(ce::VideoPowerOff), 1);
    EXPECT_EQ(DisplayState(), ce::VideoPowerOff);
    Settle();
    // With match false this counts the pixels that are not black, so 0 means that the whole 240 x
    // 320 frame is blank, bars included.
    EXPECT_EQ(CountFrame({0, 0, shelltest::kWidth, shelltest::kHeight}, ce::RGB(0, 0, 0), false), 0);

    // The windows go on drawing and taking input meanwhile.
    ce::MoveWindow(window, 0, kBar, 100, 100, true);
    // The window now covers x 0 to 99 and y 26 to 125, so a tap at (20, 40) falls inside it.
    host_.Tap({20, 40});
    Settle();
    // The window has been moved and repainted by now, yet the presented frame must stay black
    // until the display is switched on.
    EXPECT_EQ(FramePixel(50, 50), ce::RGB(0, 0, 0));
    EXPECT_TRUE(std::any_of(uitest::received.begin(), uitest::received.end(), [&](const auto& entry) {
        return entry.window == window && entry.message == ce::WM_LBUTTONDOWN;
    }));

    // A request the escape rejects changes nothing.
    EXPECT_EQ(SetDisplay(ce::VideoPowerOn, 8), -1);
    // The size is right this time and the state value is what gets refused. The read below shows
    // that neither rejected request switched the display on.
    EXPECT_EQ(SetDisplay(7), -1);
    EXPECT_EQ(DisplayState(), ce::VideoPowerOff);

    // No Settle follows, so the accepted request itself has to present the full picture again.
    ASSERT_EQ(SetDisplay(ce::VideoPowerOn), 1);
    EXPECT_EQ(FramePixel(50, 50), uitest::kBackground);
    // This point lay inside the window before it shrank to 100 x 100. Seeing the desktop here
    // shows that the move made while the display was off is in the picture.
    EXPECT_EQ(FramePixel(150, 150), ce::GetSysColor(ce::COLOR_BACKGROUND));
    EXPECT_EQ(FramePixel(5, 5), shelltest::kBarColour);
}

TEST_F(Power, EscapeSupportIsReported) {
    const std::pair<int, int> cases[] = {
        {ce::SETPOWERMANAGEMENT, 1}, {ce::GETPOWERMANAGEMENT, 1}, {ce::QUERYESCSUPPORT, 1}, {4242, 0}};
    // The query takes the escape number itself as its input bytes, hence the cast of its address.
    // An unknown number such as 4242 answers 0.
    for (const auto& [escape, supported] : cases) {
        const auto* input = reinterpret_cast<const char*>(&escape);
        EXPECT_EQ(ce::ExtEscape(nullptr, ce::QUERYESCSUPPORT, sizeof escape, input, 0, nullptr), supported) << escape;
    }
    // An unknown escape returns 0, while a known one given a bad buffer returns -1: the 8 bytes
    // below are too few for the 12-byte record.
    EXPECT_EQ(ce::ExtEscape(nullptr, 4242, 0, nullptr, 0, nullptr), 0);
    char small[8];
    EXPECT_EQ(ce::ExtEscape(nullptr, ce::GETPOWERMANAGEMENT, 0, nullptr, sizeof small, small), -1);
}

// Only a backlight requirement at D0 holds the screen saver off, and it does so until the last
// such requirement is released.
TEST_F(Power, BacklightRequirementAndIdleResetHoldTheScreenSaverOff) {
    ASSERT_TRUE(host_.ScreenSaverAllowed());
    // Neither a requirement on another device at D0 nor one on the backlight at D4 may count, so
    // the screen saver stays allowed with both in place.
    const ce::HANDLE other = ce::SetPowerRequirement(u"WAV1:", ce::D0, ce::POWER_NAME, nullptr, 0);
    const ce::HANDLE dark = ce::SetPowerRequirement(u"BKL1:", ce::D4, ce::POWER_NAME, nullptr, 0);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(dark, nullptr);
    EXPECT_TRUE(host_.ScreenSaverAllowed());

    const ce::HANDLE first = ce::SetPowerRequirement(u"BKL1:", ce::D0, ce::POWER_NAME, nullptr, 0);
    // The lower-case name has to reach the same device, since this second requirement alone keeps
    // the screen saver off once the first is released.
    const ce::HANDLE second = ce::SetPowerRequirement(u"bkl1:", ce::D0, ce::POWER_NAME, nullptr, 0);
    ASSERT_NE(first, nullptr);
    // Two requests for one device get separate handles, so each holder can release its own without
    // ending the other's.
    ASSERT_NE(first, second);
    EXPECT_FALSE(host_.ScreenSaverAllowed());
    EXPECT_EQ(ce::ReleasePowerRequirement(first), 0u);
    EXPECT_FALSE(host_.ScreenSaverAllowed());
    // Releasing a handle a second time reports an error and must leave the second requirement in
    // force.
    EXPECT_EQ(ce::ReleasePowerRequirement(first), 87u);
    EXPECT_EQ(ce::ReleasePowerRequirement(second), 0u);
    EXPECT_TRUE(host_.ScreenSaverAllowed());
    EXPECT_EQ(ce::ReleasePowerRequirement(other), 0u);
    EXPECT_EQ(ce::ReleasePowerRequirement(dark), 0u);
    // A missing device name, like the out-of-range state 5 below, gives a null handle.
    EXPECT_EQ(ce::SetPowerRequirement(nullptr, ce::D0, ce::POWER_NAME, nullptr, 0), nullptr);
    const auto beyondOff = static_cast<ce::CEDEVICE_POWER_STATE>(5);
    EXPECT_EQ(ce::SetPowerRequirement(u"BKL1:", beyondOff, ce::POWER_NAME, nullptr, 0), nullptr);

    // An idle reset holds the screen saver off without any requirement being open.
    ce::SystemIdleTimerReset();
    EXPECT_FALSE(host_.ScreenSaverAllowed());
    // Taking the shell down gives the screen saver back.
    ce::StopShell();
    EXPECT_TRUE(host_.ScreenSaverAllowed());
    // The restarted shell must not bring the old hold back. It also leaves a running shell for
    // TearDown to work with.
    ASSERT_TRUE(ce::StartShell(&host_));
    EXPECT_TRUE(host_.ScreenSaverAllowed());
}

}  // namespace
