// The sleep-timer dialog and the end of its countdown: a running timer locks the dialog until its
// box is clicked, an empty or zero time keeps it open, OK starts or stops the countdown, and the
// end stops playback and asks for a suspend, saying so when the system refuses.
#include <cstdlib>

#include "platform/res/resources.h"
#include "platform/shell/notify_icon.h"
#include "prefs/sleep_timer/sleep_timer_dialog.h"
#include "resources/control_ids.h"
#include "resources/string_ids.h"
#include "tests/prefs/options/options_fixture.h"

namespace {

using optionstest::OptionsTest;

TEST_F(OptionsTest, ARunningTimerLocksTheDialogAndAnEmptyTimeKeepsItOpen) {
    MainWindow& window = Open();
    AppSettings& settings = window.Settings();
    settings.sleepElapsed = 1000;  // running
    settings.SleepMinutes = 20;
    RunModal({[&] {
                  const ce::HWND dialog = Active();
                  EXPECT_TRUE(Checked(dialog, kControlSleepTimerOn));
                  EXPECT_FALSE(ce::IsWindowEnabled(ce::GetDlgItem(dialog, kControlSleepTimerMinutes)));
                  Close(true);  // without effect while locked
              },
              [&] {
                  const ce::HWND dialog = Active();
                  EXPECT_NE(dialog, window.Handle());
                  ce::SendMessage(dialog, ce::WM_COMMAND, kControlSleepTimerOn, 0);
                  EXPECT_TRUE(ce::IsWindowEnabled(ce::GetDlgItem(dialog, kControlSleepTimerMinutes)));
                  ce::SetDlgItemText(dialog, kControlSleepTimerMinutes, u"");
                  Close(true);  // no time: the dialog stays
              },
              [&] {
                  const ce::HWND dialog = Active();
                  EXPECT_NE(dialog, window.Handle());
                  ce::SetDlgItemText(dialog, kControlSleepTimerMinutes, u"0");
                  Close(true);
              },
              [&] {
                  const ce::HWND dialog = Active();
                  EXPECT_NE(dialog, window.Handle());
                  ce::CheckDlgButton(dialog, kControlSleepTimerOn, 0);  // unticked: the timer stops
                  ce::SetDlgItemText(dialog, kControlSleepTimerMinutes, u"45");
                  Close(true);
              }},
             kCommandSleepTimer);
    EXPECT_EQ(settings.sleepElapsed, -1);
    EXPECT_EQ(settings.SleepMinutes, 45);
}

TEST_F(OptionsTest, CancelChangesNothing) {
    MainWindow& window = Open();
    AppSettings& settings = window.Settings();
    RunModal({[&] {
                 const ce::HWND dialog = Active();
                 ce::CheckDlgButton(dialog, kControlSleepTimerOn, 1);
                 ce::SetDlgItemText(dialog, kControlSleepTimerMinutes, u"5");
                 Close(false);
             }},
             kCommandSleepTimer);
    EXPECT_EQ(settings.sleepElapsed, -1);
    EXPECT_EQ(settings.SleepMinutes, 30);
}

// The countdown runs on a shortened clock: the time since the last check is made to look like
// the whole sleep time.
class SleepEndTest : public OptionsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SleepEndTest, TheEndStopsPlaybackAndSaysSoWhenTheSystemWillNotSuspend) {
    const bool suspends = GetParam();
    setenv("TAVORIN_SUSPEND_COMMAND", suspends ? "true" : "false", 1);
    MainWindow& window = Open({playertest::Track("one")});
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    AppSettings& settings = window.Settings();
    RunModal({[&] {
                 const ce::HWND dialog = Active();
                 ce::CheckDlgButton(dialog, kControlSleepTimerOn, 1);
                 ce::CheckDlgButton(dialog, kControlSleepTimerPowerOff, 1);
                 ce::SetDlgItemText(dialog, kControlSleepTimerMinutes, u"1");
                 Close(true);
             }},
             kCommandSleepTimer);
    ASSERT_EQ(settings.sleepElapsed, 0);
    ce::SendMessage(window.Handle(), ce::WM_TIMER, kTimerSleep, 0);
    EXPECT_EQ(mapGetState(window.Engine()), MAP_PLAYING);  // not yet
    settings.sleepLastTick -= 60001;
    ce::SendMessage(window.Handle(), ce::WM_TIMER, kTimerSleep, 0);
    EXPECT_TRUE(WaitForState(MAP_STOPPED));
    EXPECT_EQ(settings.sleepElapsed, -1);
    const std::u16string notice(ce::ResourceText(kStringSleepStoppedNoSuspend));
    EXPECT_EQ(window.StatusLineText() == notice, !suspends);
    unsetenv("TAVORIN_SUSPEND_COMMAND");
}

INSTANTIATE_TEST_SUITE_P(Suspend, SleepEndTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("Allowed") : std::string("Refused");
});

}  // namespace
