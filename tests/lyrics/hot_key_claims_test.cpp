// The main window's hot keys on the real hot-key layer: claimed while the player is active and
// given back on deactivation and exit, hold mode, and the media keys.
#include "lyrics/hot_key_claims.h"

#include "platform/controls/list_view.h"
#include "platform/ui/virtual_keys.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "tests/lyrics/main_window_parts.h"

namespace {

using Commands = std::vector<std::uint16_t>;

// The tests work in a fixed order: bind keys in the settings, attach the hot keys to a window,
// claim them through Claim or OnActivate, then press keys and compare the commands that come out.
// Where the claim itself matters, Taken asks the platform by trying to register the key from a
// second window. RunMenu plays scripted steps inside an open menu, because the menu runs its own
// message loop and the test can't act until it closes.
class HotKeyTest : public parts_test::MainWindowParts {
protected:
    // The virtual-key flag is added here, so callers pass only extra flags such as kKeyWindows.
    void Bind(int key, std::uint16_t command, std::uint8_t modifiers = 0) {
        settings_->AddKeyBinding(
            {static_cast<std::uint8_t>(kKeyVirtual | modifiers), static_cast<std::uint16_t>(key), command});
    }
    // True when some window holds the claim of the key with exactly these modifiers.
    bool Taken(int key, ce::UINT modifiers) {
        // A key can be registered once per set of modifiers, so a failed attempt means that it is
        // taken. A successful one is undone at once, or the probe would keep the key and the next
        // call would report it as taken.
        if (probe_ == nullptr) probe_ = Create("probe", 0, {0, 0, 1, 1});
        if (!ce::RegisterHotKey(probe_, 1, modifiers, static_cast<ce::UINT>(key))) return true;
        ce::UnregisterHotKey(probe_, 1);
        return false;
    }
    // Runs the display-mode popup until steps close it.
    void RunMenu(std::initializer_list<std::function<void()>> steps) {
        // The steps are queued first, because showing the menu doesn't return until it has closed.
        Script(steps);
        menus_->ShowDisplayModeMenu(marks_);
        uitest::Pump();
    }
    static void PressIfMenuOpen(int key) {
        // Used as a last step, so that a menu which failed to close can't hang the test. The check
        // keeps the key from going to another window once the menu is gone.
        if (ce::IsMenuLoopActive()) menutest::Press(key);
    }
    ce::HWND probe_ = nullptr;
};

TEST_F(HotKeyTest, KeysWorkWhileThePlayerIsActiveAndOnlyShowHideStaysWhileItIsHidden) {
    Bind(ce::VK_RETURN, kCommandPlayPause);
    Bind(ce::VK_APP1, kCommandShowHide, kKeyWindows);
    // Claimed at creation, before the first activation arrives.
    const ce::HWND main = Create("main", 0, {0, 0, 480, 600});
    Attach(main);
    hotKeys_->Claim();
    ce::ShowWindow(main, ce::SW_SHOW);
    ce::SetForegroundWindow(main);
    uitest::Pump();
    ASSERT_TRUE(hotKeys_->Active());
    EXPECT_EQ(PressAndRun(ce::VK_RETURN), Commands{kCommandPlayPause});
    EXPECT_EQ(PressAndRun(ce::VK_APP1), Commands{kCommandShowHide}) << "activation kept the show/hide claim";

    // Hidden in the background: no window is active, and only the show/hide key is claimed.
    ce::ShowWindow(main, ce::SW_HIDE);
    // The owner is hidden too, or it could take over the activation from the main window.
    ce::ShowWindow(owner_, ce::SW_HIDE);
    uitest::Pump();
    ASSERT_FALSE(hotKeys_->Active());
    EXPECT_EQ(PressAndRun(ce::VK_RETURN), Commands{});
    EXPECT_EQ(PressAndRun(ce::VK_APP1), Commands{kCommandShowHide});

    ce::ShowWindow(main, ce::SW_SHOW);
    ce::SetForegroundWindow(main);
    uitest::Pump();
    EXPECT_EQ(PressAndRun(ce::VK_RETURN), Commands{kCommandPlayPause});
    EXPECT_EQ(PressAndRun(ce::VK_APP1), Commands{kCommandShowHide});

    // The keys' codes serve as the ids of their claims. Unregistering fails when the window has no
    // claim of that id, so a failure here is the proof that it was released.
    hotKeys_.reset();
    EXPECT_FALSE(ce::UnregisterHotKey(main, ce::VK_RETURN)) << "exit gave every key back";
    EXPECT_FALSE(ce::UnregisterHotKey(main, ce::VK_APP1));
}

// With ReleaseKeyMap at 0 deactivation leaves the claims in place, so Enter still plays or pauses
// from the background.
TEST_F(HotKeyTest, WithoutReleaseKeyMapAnInactivePlayerKeepsItsKeys) {
    settings_->ReleaseKeyMap = 0;
    Bind(ce::VK_RETURN, kCommandPlayPause);
    Attach(owner_);
    hotKeys_->OnActivate(true);
    EXPECT_TRUE(hotKeys_->Claimed()) << "claimed on activation, as at the window's start";
    hotKeys_->OnActivate(false);
    EXPECT_TRUE(hotKeys_->Claimed());
    EXPECT_EQ(PressAndRun(ce::VK_RETURN), Commands{kCommandPlayPause});
}

TEST_F(HotKeyTest, MediaKeysReachTheirCommandsUnlessTheKeyMapBindsThem) {
    // This binding replaces the key's built-in command: Next gives Forward below. The other media
    // keys have no binding and still act, except mute, which gives no command.
    Bind(ce::VK_REMOTE_NEXT, kCommandForward);
    Attach(owner_);
    hotKeys_->Claim();
    const struct {
        int key;
        Commands commands;
    } cases[] = {
        {ce::VK_REMOTE_PLAY, {kCommandPlayPause}},
        {ce::VK_REMOTE_STOP, {kCommandStop}},
        {ce::VK_REMOTE_PREVIOUS, {kCommandPrevious}},
        {ce::VK_REMOTE_NEXT, {kCommandForward}},
        {ce::VK_REMOTE_VOLUME_UP, {kCommandVolumeUp}},
        {ce::VK_REMOTE_VOLUME_DOWN, {kCommandVolumeDown}},
        {ce::VK_REMOTE_MUTE, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PressAndRun(c.key), c.commands) << c.key;
    }
}

TEST_F(HotKeyTest, HoldLocksTheWindowAndThePadButLetsHoldAndOtherKeysThrough) {
    Bind(ce::VK_APP1, kCommandPlayPause, kKeyWindows);
    Bind(ce::VK_APP2, kCommandHold, kKeyWindows);
    Attach(owner_);
    hotKeys_->OnActivate(true);
    EXPECT_EQ(PressAndRun(ce::VK_APP1), Commands{kCommandPlayPause});
    EXPECT_EQ(PressAndRun(ce::VK_RETURN), Commands{}) << "an unbound key is no hot key";

    // Hold disables the window and lets through only some keys: those of the hold command, so that
    // it can be ended, and the remote's.
    hotKeys_->ToggleHold(false);
    EXPECT_TRUE(hotKeys_->Hold());
    EXPECT_FALSE(ce::IsWindowEnabled(owner_));
    EXPECT_TRUE(hotKeys_->HoldNotice());
    // Starting hold shows the notice too, so the count restarts here to cover only the blocked
    // presses.
    noticeChanges_ = 0;
    EXPECT_EQ(PressAndRun(ce::VK_APP1), Commands{}) << "an application key is blocked";
    EXPECT_EQ(noticeChanges_, 1) << "and shows the hold notice";
    EXPECT_EQ(PressAndRun(ce::VK_RETURN), Commands{}) << "the pad is held: no ordinary key either";
    EXPECT_EQ(noticeChanges_, 2);
    // The blocked Enter must not reach a window as an ordinary key press either.
    for (const uitest::Received& entry : uitest::received) EXPECT_NE(entry.message, ce::WM_KEYDOWN);
    EXPECT_EQ(PressAndRun(ce::VK_REMOTE_PLAY), Commands{kCommandPlayPause}) << "a remote key still acts";
    EXPECT_EQ(PressAndRun(ce::VK_APP2), Commands{kCommandHold});

    hotKeys_->ToggleHold(false);
    EXPECT_TRUE(ce::IsWindowEnabled(owner_));
    EXPECT_EQ(PressAndRun(ce::VK_APP1), Commands{kCommandPlayPause});
    hotKeys_->OnNoticeTimer();
    EXPECT_FALSE(hotKeys_->HoldNotice());
}

TEST_F(HotKeyTest, HoldEndedUnderADialogLeavesTheWindowDisabledUntilTheDialogCloses) {
    Attach(owner_);
    hotKeys_->ToggleHold(false);
    ce::EnableWindow(owner_, false);  // a modal dialog opens over it
    // True goes with a dialog being open: hold ends, but the window stays disabled because the
    // dialog still needs it so.
    hotKeys_->ToggleHold(true);
    EXPECT_FALSE(ce::IsWindowEnabled(owner_));
    ce::EnableWindow(owner_, true);  // the dialog closes
    hotKeys_->ApplyHold();
    EXPECT_TRUE(ce::IsWindowEnabled(owner_));

    hotKeys_->ToggleHold(true);
    ce::EnableWindow(owner_, true);  // a dialog opened before hold closes
    // Closing the dialog enabled the window although hold is on; ApplyHold brings the window back
    // in line with hold.
    hotKeys_->ApplyHold();
    EXPECT_FALSE(ce::IsWindowEnabled(owner_)) << "hold is applied again";
}

// The window is disabled without hold, as under a dialog. Opening files is refused there, while
// Next still acts.
TEST_F(HotKeyTest, ADisabledWindowPassesOnlyThePlaybackAndDisplayCommands) {
    Bind(ce::VK_APP1, kCommandOpenFiles, kKeyWindows);
    Bind(ce::VK_APP2, kCommandNext, kKeyWindows);
    Attach(owner_);
    hotKeys_->Claim();
    ce::EnableWindow(owner_, false);
    EXPECT_EQ(PressAndRun(ce::VK_APP1), Commands{});
    EXPECT_EQ(PressAndRun(ce::VK_APP2), Commands{kCommandNext});
}

TEST_F(HotKeyTest, AKeyThePlaylistGetsWhileAMenuIsOpenClosesItAndActsWithTheKeysClaimedAgain) {
    Bind(ce::VK_RETURN, kCommandPlayPause);
    Attach(owner_);
    hotKeys_->OnActivate(true);
    // The child carries the playlist's control id, by which the main window can tell whose notice
    // it gets.
    const ce::HWND list = Create("list", ce::WS_CHILD | ce::WS_VISIBLE, {0, 0, 100, 100}, owner_, kControlMainPlaylist);
    // The list hands its keys to the main window as the list view does.
    const auto listKey = [list](int key) {
        ce::NMLVKEYDOWN notice{};
        notice.wVKey = static_cast<std::uint16_t>(key);
        return ce::SendNotify(list, ce::LVN_KEYDOWN, &notice.hdr);
    };
    // Neither answer of the handler is -1, so a step that never ran can't pass for one.
    ce::LRESULT inMenu = -1;
    // The open menu has released Enter, so the key arrives through the list. The handler closes
    // the menu, which claims the keys again, and posts the command itself; the Escape step then
    // finds no menu.
    RunMenu({[&] { inMenu = listKey(ce::VK_RETURN); }, [] { PressIfMenuOpen(ce::VK_ESCAPE); }});
    EXPECT_EQ(inMenu, 1) << "the list leaves the key to its hot key";
    EXPECT_FALSE(ce::IsMenuLoopActive());
    EXPECT_FALSE(hotKeys_->InMenu());
    EXPECT_EQ(Posted(), Commands{kCommandPlayPause});
    EXPECT_TRUE(Taken(ce::VK_RETURN, 0));
    EXPECT_EQ(listKey(ce::VK_RETURN), 0) << "without a menu the list has its key";
    EXPECT_EQ(PressAndRun(ce::VK_RETURN), Commands{kCommandPlayPause});
}

TEST_F(HotKeyTest, EveryWayAMenuClosesLeavesTheClaimsOfTheWindowsState) {
    Bind(ce::VK_RETURN, kCommandPlayPause);
    Bind(ce::VK_APP1, kCommandShowHide, kKeyWindows);
    Attach(owner_);
    hotKeys_->OnActivate(true);
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"Escape", [] { menutest::Press(ce::VK_ESCAPE); }},
        {"an item chosen", [this] { TapItem(0); }},
        {"a tap outside",
         [] {
             menutest::Tap({470, 10});
         }},
        {"a hot key", [] { menutest::Press(ce::VK_APP1); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Each way of closing runs in both states, because the claims to restore differ: all keys
        // for an active window, the show/hide key alone for one in the background.
        for (bool active : {true, false}) {
            SCOPED_TRACE(active ? "active" : "in the background");
            hotKeys_->OnActivate(active);
            // Starts as true so that the check below fails if the step never runs.
            bool enterInMenu = true;
            RunMenu({[&] {
                         // Read before the menu closes, since closing it claims Enter again.
                         enterInMenu = Taken(ce::VK_RETURN, 0);
                         way.close();
                     },
                     [] { PressIfMenuOpen(ce::VK_ESCAPE); }});
            EXPECT_FALSE(ce::IsMenuLoopActive());
            EXPECT_FALSE(enterInMenu) << "the menu reads Enter itself";
            EXPECT_EQ(Taken(ce::VK_RETURN, 0), active);
            // The show/hide key is claimed in exactly one form at a time: with the Windows
            // modifier while active, without it in the background.
            EXPECT_EQ(Taken(ce::VK_APP1, ce::MOD_WIN), active);
            EXPECT_EQ(Taken(ce::VK_APP1, 0), !active) << "the lone show/hide claim";
            // The result is dropped, as this test judges the claims and not the commands.
            Posted();
        }
        // Coming back from the background must replace the bare show/hide claim with the one that
        // has the modifier, not add to it.
        hotKeys_->OnActivate(true);
        EXPECT_TRUE(Taken(ce::VK_RETURN, 0));
        EXPECT_TRUE(Taken(ce::VK_APP1, ce::MOD_WIN)) << "activation keeps the show/hide key";
        EXPECT_FALSE(Taken(ce::VK_APP1, 0));
    }
}

}  // namespace
