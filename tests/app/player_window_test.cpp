// The player window on generated tracks: commands into engine calls, notifications into what
// the panel shows, pointer input, the mended faults, resume after a restart, host resizes.
#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "playlist/playlist_files.h"
#include "resources/command_ids.h"
#include "tests/app/player_fixture.h"

namespace {

using playertest::Track;

class PlayerWindowTest : public playertest::PlayerTest {};

TEST_F(PlayerWindowTest, CommandsBecomeEngineCalls) {
    MainWindow& window = Open({Track("one"), Track("two"), Track("three")});
    ASSERT_EQ(window.Entries().Count(), 3);
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    EXPECT_EQ(window.Entries().CurrentIndex(), 0);
    EXPECT_EQ(window.ButtonState(0), 1);  // the play button offers the pause

    Command(kCommandPlayPause);
    EXPECT_EQ(mapGetState(window.Engine()), MAP_PAUSED);
    Command(kCommandPlayPause);
    EXPECT_TRUE(WaitForState(MAP_PLAYING));

    Command(kCommandNext);
    EXPECT_EQ(window.Entries().CurrentIndex(), 1);
    EXPECT_TRUE(WaitForState(MAP_PLAYING));
    Command(kCommandPrevious);
    EXPECT_EQ(window.Entries().CurrentIndex(), 0);
    EXPECT_TRUE(WaitForState(MAP_PLAYING));

    Command(kCommandForward);
    EXPECT_GE(mapGetPosition(window.Engine()), 4500);
    Command(kCommandRewind);
    EXPECT_LT(mapGetPosition(window.Engine()), 1500);

    Command(kCommandStop);
    EXPECT_EQ(mapGetState(window.Engine()), MAP_STOPPED);
    EXPECT_EQ(window.ButtonState(0), 0);
}

TEST_F(PlayerWindowTest, NotificationsReachThePanel) {
    MainWindow& window = Open({Track("one")});
    ce::SendMessage(window.Handle(), WM_MAP_LEVEL, 80, 40);
    EXPECT_EQ(window.PeakLeft(), 80);
    const ce::RECT time = window.Layout().time;
    window.Settings().TimeReverse = 0;
    Tap({time.left + 2, time.top + 2});
    EXPECT_EQ(window.Settings().TimeReverse, 1);
    Command(kCommandVolumeUp);
    EXPECT_TRUE(window.VolumeShown());
    // A dialog that is not there yet says so instead of doing nothing.
    Command(kCommandOpenFiles);
    EXPECT_FALSE(window.StatusLineText().empty());
}

TEST_F(PlayerWindowTest, SeekBarTapSeeksAndAButtonRunsOnlyWhenReleasedOnIt) {
    MainWindow& window = Open({Track("one")});
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    const ce::RECT tap = window.Layout().seekTap;
    Tap({(tap.left + tap.right) / 2, tap.top + 1});
    EXPECT_NEAR(mapGetPosition(window.Engine()), mapGetDuration(window.Engine()) / 2, 400);

    // Button 5 is stop: pressed, slid off and released elsewhere, it comes up and does nothing.
    ce::POINT stop{150, 240};
    ce::POINT elsewhere{10, 300};
    ce::ClientToScreen(window.Handle(), &stop);
    ce::ClientToScreen(window.Handle(), &elsewhere);
    ce::HostMouseButton(ce::MouseButton::kLeft, true, stop);
    Pump();
    EXPECT_TRUE(window.ButtonPressed(5));
    ce::HostMouseMove(elsewhere);
    ce::HostMouseButton(ce::MouseButton::kLeft, false, elsewhere);
    Pump();
    EXPECT_FALSE(window.ButtonPressed(5));
    EXPECT_EQ(mapGetState(window.Engine()), MAP_PLAYING);
    Tap({150, 240});
    EXPECT_EQ(mapGetState(window.Engine()), MAP_STOPPED);
}

TEST_F(PlayerWindowTest, NoCurrentEntryIsNeverUsed) {
    MainWindow& window = Open();
    EXPECT_EQ(window.Entries().CurrentIndex(), -1);
    EXPECT_FALSE(window.Play(-1));
    Command(kCommandPlayPause);
    Command(kCommandNext);
    Command(kCommandStop);
    window.Settings().Shuffle = 1;
    Command(kCommandShuffle);
    ce::SendMessage(window.Handle(), WM_MAP_STATE, MAP_STOPPED, 0);
    ce::SendMessage(window.Handle(), ce::WM_TIMER, kTimerPosition, 0);
    EXPECT_EQ(mapGetState(window.Engine()), MAP_STOPPED);
}

// With repeat one, a run that fails closes the source and opens the entry again; the flag of
// the earlier successful open must not make that a no-op.
TEST_F(PlayerWindowTest, RepeatOneReopensAfterAFailedRun) {
    MainWindow& window = Open({Track("one")});
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    Command(kCommandRepeatOne);
    ce::SendMessage(window.Handle(), WM_MAP_STATE, MAP_STOPPED, 1);
    EXPECT_NE(mapGetSourceType(window.Engine()), SOURCE_NONE);
    EXPECT_TRUE(window.Play(-1));
    EXPECT_TRUE(WaitForState(MAP_PLAYING));
}

TEST_F(PlayerWindowTest, AHandOverWithoutAUsablePathKeepsThePlaylist) {
    MainWindow& window = Open({Track("one"), Track("two")});
    const std::u16string list = std::u16string(u"/no/such/file.mp3") + u'\0' + u'\0';
    const ce::COPYDATASTRUCT data{kCommandLineTag, static_cast<std::uint32_t>(list.size() * 2), list.data()};
    ce::SendMessage(window.Handle(), ce::WM_COPYDATA, 0, reinterpret_cast<ce::LPARAM>(&data));
    EXPECT_EQ(window.Entries().Count(), 2);

    const std::u16string good = ce::WidePath(Track("three")) + u'\0' + u'\0';
    const ce::COPYDATASTRUCT replace{kCommandLineTag, static_cast<std::uint32_t>(good.size() * 2), good.data()};
    ce::SendMessage(window.Handle(), ce::WM_COPYDATA, 0, reinterpret_cast<ce::LPARAM>(&replace));
    EXPECT_EQ(window.Entries().Count(), 1);
    EXPECT_TRUE(WaitForState(MAP_PLAYING));
}

TEST_F(PlayerWindowTest, StopWhenStoppedKeepsTheResumePoint) {
    MainWindow& window = Open({Track("one")});
    window.Settings().Resume = 1;
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    mapSeek(window.Engine(), 2000);
    Command(kCommandStop);
    const std::int32_t stoppedAt = mapGetPosition(window.Engine());
    EXPECT_NEAR(stoppedAt, 2000, 300);
    Command(kCommandStop);  // frees the device, must not move the track
    EXPECT_EQ(mapGetPosition(window.Engine()), stoppedAt);
}

TEST_F(PlayerWindowTest, ClosingResumesAtTheNextStart) {
    {
        MainWindow& window = Open({Track("one"), Track("two")});
        window.Settings().Resume = 1;
        window.Settings().PlayOnStart = 1;
        Command(kCommandNext);
        ASSERT_TRUE(WaitForState(MAP_PLAYING));
        mapSeek(window.Engine(), 1500);
        const ce::HWND handle = window.Handle();
        ce::SendMessage(handle, ce::WM_CLOSE, 0, 0);
        EXPECT_FALSE(ce::IsWindow(handle));
        Pump();
    }
    ce::RegistryReopen(ce::RegistryFilePath());
    MainWindow& again = Open();
    ASSERT_EQ(again.Entries().Count(), 2);
    EXPECT_EQ(again.Entries().CurrentIndex(), 1);
    EXPECT_TRUE(WaitForState(MAP_PLAYING));
    EXPECT_NEAR(mapGetPosition(again.Engine()), 1500, 600);
}

TEST_F(PlayerWindowTest, CloseUnderAModalDialogEndsTheDialogFirst) {
    MainWindow& window = Open({Track("one")});
    const ce::HWND handle = window.Handle();
    ce::PostMessage(handle, ce::WM_CLOSE, 0, 0);
    ce::MessageBox(handle, u"text", u"caption", 0);
    for (int round = 0; round < 10 && ce::IsWindow(handle); ++round) Pump();
    EXPECT_FALSE(ce::IsWindow(handle));
    window_ = nullptr;
}

TEST_F(PlayerWindowTest, AHostResizeLaysThePanelOutAgain) {
    MainWindow& window = Open({Track("one")});
    host_.ResizeScreen(480, 640);
    Pump();
    EXPECT_EQ(window.Layout().panelWidth, 480);
    EXPECT_EQ(window.Layout().panelHeight, 640 - 52);
    host_.ResizeScreen(20, 30);
    Pump();
    EXPECT_FALSE(window.Layout().drawable);
    ce::InvalidateRect(window.Handle(), nullptr, false);
    Pump();
}

}  // namespace
