// The player window on generated tracks: commands into engine calls, notifications into what
// the panel shows, pointer input, the mended faults, resume after a restart, host resizes.
#include <gtest/gtest.h>

#include <fstream>

#include "app/player_app.h"
#include "platform/ui/activation.h"
#include "platform/ui/input.h"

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
    EXPECT_EQ(window.Button(0).state, 1);  // the play button offers the pause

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
    EXPECT_EQ(window.Button(0).state, 0);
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
    // A command that is not there yet says so instead of doing nothing.
    Command(kCommandHoldDisplay);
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
    EXPECT_TRUE(window.Button(5).pressed);
    ce::HostMouseMove(elsewhere);
    ce::HostMouseButton(ce::MouseButton::kLeft, false, elsewhere);
    Pump();
    EXPECT_FALSE(window.Button(5).pressed);
    EXPECT_EQ(mapGetState(window.Engine()), MAP_PLAYING);
    Tap({150, 240});
    EXPECT_EQ(mapGetState(window.Engine()), MAP_STOPPED);
}

TEST_F(PlayerWindowTest, ThePlayAndMarksButtonsShowWhatTheirTapsDid) {
    MainWindow& window = Open();
    const auto tapButton = [&](int index) {
        const ce::RECT& rect = window.Button(index).rect;
        Tap({rect.left + 2, rect.top + 2});
    };
    tapButton(0);  // nothing to play
    EXPECT_EQ(mapGetState(window.Engine()), MAP_STOPPED);
    EXPECT_EQ(window.Button(0).state, 0);

    window.Entries().AddFile(ce::WidePath(Track("one")));
    tapButton(0);
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    EXPECT_EQ(window.Button(0).state, 1);
    tapButton(0);
    ASSERT_TRUE(WaitForState(MAP_PAUSED));
    EXPECT_EQ(window.Button(0).state, 0) << "paused, the button offers play";

    // The marks take no A while paused; while playing A, then B only three seconds later.
    tapButton(2);
    EXPECT_EQ(window.Button(2).state, 0);
    tapButton(0);
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    tapButton(2);
    EXPECT_EQ(window.Button(2).state, 1);
    tapButton(2);
    EXPECT_EQ(window.Button(2).state, 1) << "too soon for B";
    mapSeek(window.Engine(), 6000);
    while (mapGetPosition(window.Engine()) < 6000) Pump();
    tapButton(2);
    EXPECT_EQ(window.Button(2).state, 2);
    tapButton(5);  // stop
    EXPECT_EQ(window.Button(0).state, 0);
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

// Show/hide with TrayIcon on hides the window behind the icon; the command again, or a double
// tap on the icon, brings it back and takes the icon away. Taps wait while a dialog is open.
TEST_F(PlayerWindowTest, ShowHideGoesThroughTheNotificationArea) {
    MainWindow& window = Open({Track("one")});
    const ce::HWND handle = window.Handle();
    for (const bool byIcon : {false, true}) {
        SCOPED_TRACE(byIcon ? "double tap on the icon" : "the command again");
        Command(kCommandShowHide);
        EXPECT_FALSE(ce::IsWindowVisible(handle));
        EXPECT_TRUE(window.TrayIconShown());
        if (byIcon) {
            ce::EnableWindow(handle, false);
            ce::SendMessage(handle, kTrayNotifyMessage, 1, ce::WM_LBUTTONDBLCLK);
            EXPECT_FALSE(ce::IsWindowVisible(handle));
            ce::EnableWindow(handle, true);
            ce::SendMessage(handle, kTrayNotifyMessage, 1, ce::WM_LBUTTONDBLCLK);
        } else {
            Command(kCommandShowHide);
        }
        Pump();
        EXPECT_TRUE(ce::IsWindowVisible(handle));
        EXPECT_FALSE(ce::IsIconic(handle));
        EXPECT_FALSE(window.TrayIconShown());
    }
    window.Settings().TrayIcon = 0;
    Command(kCommandShowHide);
    EXPECT_TRUE(ce::IsIconic(handle));
    EXPECT_FALSE(window.TrayIconShown());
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

namespace {

using playertest::Track;

class PlayerLoopTest : public playertest::PlayerTest {};

// The program's own loop: Ctrl+N (next track) and Ctrl+Q (exit) are accelerators; the close ends
// the loop although the window's last stop sweeps the queue after the quit was posted.
TEST_F(PlayerLoopTest, AcceleratorsRunTheirCommandAndACloseEndsTheLoop) {
    MainWindow& window = Open({Track("one"), Track("two")});
    ASSERT_EQ(window.Entries().CurrentIndex(), 0);
    window.Settings().Resume = 1;
    ce::SetActiveWindow(window.Handle());
    ce::HostKeyDown(ce::VK_CONTROL);
    for (const int key : {'N', 'Q'}) {  // next track, exit
        ce::HostKeyDown(key);
        ce::HostKeyUp(key);
    }
    const ce::HWND handle = window.Handle();
    // Ctrl stays held while the loop takes the keys, as the key state is read then.
    EXPECT_EQ(RunMessageLoop(handle, &window), 0);
    ce::HostKeyUp(ce::VK_CONTROL);
    window_ = nullptr;
    EXPECT_FALSE(ce::IsWindow(handle));
    // The resume track saved at the close is the one the accelerator chose.
    ce::RegistryReopen(ce::RegistryFilePath());
    EXPECT_EQ(Open().Entries().CurrentIndex(), 1);
}

TEST_F(PlayerLoopTest, EachOpenHasOnlyItsOwnLyricsFromTheChosenFolder) {
    ce::testing::TemporaryFolder lyricsFolder;
    std::ofstream(lyricsFolder.File("one.lrc")) << "[00:01.00]first line\n[00:02.00]second line\n";
    {
        MainWindow& window = Open({Track("one"), Track("two")});
        EXPECT_EQ(window.Lyrics().TagCount(), 0u);  // beside the track there are none
        window.Settings().UseFolder = 1;
        ce::CopyWide(window.Settings().LyricsFolder, ce::WidePath(lyricsFolder.Native()));
        ce::SendMessage(window.Handle(), ce::WM_CLOSE, 0, 0);
        window_ = nullptr;
        Pump();
    }
    ce::RegistryReopen(ce::RegistryFilePath());
    MainWindow& window = Open({Track("one"), Track("two")});
    EXPECT_EQ(window.Lyrics().TagCount(), 2u);
    Command(kCommandNext);
    EXPECT_EQ(window.Entries().CurrentIndex(), 1);
    EXPECT_EQ(window.Lyrics().TagCount(), 0u);
    EXPECT_FALSE(window.Lyrics().IsLoaded());
}

// A sound device that refuses to open: one line says so and why, and the track plays on the
// null driver.
TEST_F(PlayerLoopTest, ARefusedSoundDevicePlaysOnSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ASSERT_TRUE(ce::waveOutSelectDriver("sdl"));
    ::testing::internal::CaptureStderr();
    MainWindow& window = Open({Track("one")});
    const bool playing = WaitForState(MAP_PLAYING);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(playing);
    EXPECT_EQ(window.Entries().CurrentIndex(), 0);
    EXPECT_EQ(errors,
              "tavorin: the sound device cannot be opened (no sound driver could be started); playing on silently. "
              "Start with TAVORIN_AUDIO=null to choose the silent device at once.\n");
}

}  // namespace
