// Activation (the order of WM_ACTIVATE on show, tap and destroy, the focus it gives back, owned
// windows above their owner), hot keys (when they are delivered, modifiers, conflicting claims)
// and taps passing through transparent windows.
#include "platform/ui/hot_keys.h"
#include "tests/platform/dialogs/dialog_fixture.h"

namespace {

using uitest::received;
using Strings = std::vector<std::string>;

// Each test works windows through the host entry points and reads the shared log `received`
// through one of two helpers. Activations() reports what is already logged and clears it, while
// Delivered() clears the log first and then pumps. A test that needs both must therefore call
// Activations() first, or the activation lines are lost.
class Activation : public dialogtest::DialogTest {
protected:
    // Tests that set no claimant_ pass a null window here, and the results are ignored. The claims
    // go before the base class tears down its own state.
    void TearDown() override {
        ce::UnregisterHotKey(claimant_, ce::VK_RETURN);
        ce::UnregisterHotKey(claimant_, ce::VK_APP1);
        DialogTest::TearDown();
    }

    // "name ACTIVE|CLICKACTIVE|INACTIVE other" for each WM_ACTIVATE since the last call.
    Strings Activations() {
        Strings lines;
        for (const uitest::Received& entry : received) {
            if (entry.message == ce::WM_ACTIVATE) {
                // Indexed by the low word of wParam: 0, 1 or 2, so a tap's activation with 2 reads
                // CLICKACTIVE.
                static const char* const kCodes[] = {"INACTIVE", "ACTIVE", "CLICKACTIVE"};
                // lParam is the window on the other side of the change. find() is used so that a
                // null or unnamed window reads "none" without gaining an entry in the map.
                const auto other = uitest::names.find(reinterpret_cast<ce::HWND>(entry.lParam));
                lines.push_back(uitest::names[entry.window] + " " + kCodes[ce::LOWORD(entry.wParam)] + " " +
                                (other != uitest::names.end() ? other->second : "none"));
            }
        }
        // Clears messages of every kind, not just WM_ACTIVATE, so the next call starts from this
        // point.
        received.clear();
        return lines;
    }

    // The input and hot-key messages of the named windows that the queue delivers now (the
    // repaints of raised windows left out).
    Strings Delivered() {
        // Drops what was sent directly while the earlier calls ran, leaving only what the pump
        // delivers. The filtered entries stay in `received` afterwards, so a test can still check
        // received[0].wParam and lParam.
        received.clear();
        uitest::Pump();
        std::erase_if(received, [](const uitest::Received& entry) {
            return entry.message == ce::WM_PAINT || entry.message == ce::WM_ERASEBKGND;
        });
        return uitest::Log();
    }

    // Set before the first RegisterHotKey, so that TearDown gives up the claim even when an
    // assertion ends the test early.
    ce::HWND claimant_ = nullptr;
};

TEST_F(Activation, ShowTapAndDestroyMoveActivationInOrder) {
    ce::HWND first = Create("first", ce::WS_VISIBLE, {0, 0, 100, 100});
    EXPECT_EQ(Activations(), Strings{"first ACTIVE none"});
    ce::HWND second = Create("second", ce::WS_VISIBLE, {200, 0, 300, 100});
    EXPECT_EQ(Activations(), (Strings{"first INACTIVE second", "second ACTIVE first"}));

    // x 50 lies in first (0 to 100) and left of second, which starts at 200. Nothing is pumped
    // before Activations() reads the log, so the activation has to happen inside the host call and
    // not when the queued press is delivered.
    ce::HostMouseButton(ce::MouseButton::kLeft, true, {50, 50});
    ce::HostMouseButton(ce::MouseButton::kLeft, false, {50, 50});
    EXPECT_EQ(Activations(), (Strings{"second INACTIVE first", "first CLICKACTIVE second"}));
    ce::HostMouseButton(ce::MouseButton::kLeft, true, {60, 50});  // already active: nothing
    ce::HostMouseButton(ce::MouseButton::kLeft, false, {60, 50});
    EXPECT_EQ(Activations(), Strings{});

    ce::DestroyWindow(first);
    EXPECT_EQ(Activations(), (Strings{"first INACTIVE second", "second ACTIVE first"}));
    EXPECT_EQ(ce::GetActiveWindow(), second);
    // No child of second ever had the focus, so the window itself receives it.
    EXPECT_EQ(ce::GetFocus(), second);
}

// Each step tries another way to show or activate a window that must not take over, and the check
// that main is still active comes after all of them.
TEST_F(Activation, WindowsShownWithoutActivationHiddenOrDisabledStayInactive) {
    ce::HWND main = Create("main", ce::WS_VISIBLE, {0, 0, 100, 100});
    ce::HWND bubble = Create("bubble", 0, {0, 0, 50, 20}, main);
    ce::ShowWindow(bubble, ce::SW_SHOWNA);
    ce::SetWindowPos(bubble, ce::HWND_TOPMOST, 0, 0, 0, 0,
                     ce::SWP_NOMOVE | ce::SWP_NOSIZE | ce::SWP_NOACTIVATE | ce::SWP_SHOWWINDOW);
    ce::HWND disabled = Create("disabled", ce::WS_DISABLED, {0, 0, 50, 20});
    ce::ShowWindow(disabled, ce::SW_SHOW);
    ce::HWND hidden = Create("hidden", 0, {0, 0, 50, 20});
    // A null result while main is active marks the refusal.
    EXPECT_EQ(ce::SetActiveWindow(hidden), nullptr);
    EXPECT_EQ(ce::GetActiveWindow(), main);

    // Hiding the active window passes activation to its enabled owner.
    ce::HWND owned = Create("owned", ce::WS_VISIBLE, {0, 0, 50, 20}, main);
    EXPECT_EQ(ce::GetActiveWindow(), owned);
    // Forgets the activation that creating owned caused, so only the effect of hiding it is
    // compared.
    received.clear();
    ce::ShowWindow(owned, ce::SW_HIDE);
    EXPECT_EQ(Activations(), (Strings{"owned INACTIVE main", "main ACTIVE owned"}));
}

// The bar spans y 588 to 640, below main, so the tap at y 600 can only hit the bar. It still gets
// both mouse messages; the final check covers showing the bar as well as tapping it.
TEST_F(Activation, TapOnANoActivateBarLeavesTheActiveWindow) {
    ce::HWND main = Create("main", ce::WS_VISIBLE, {0, 26, 480, 588});
    ce::HWND bar = Create("bar", 0, {0, 588, 480, 640}, nullptr, 0, nullptr, ce::WS_EX_TOPMOST | ce::WS_EX_NOACTIVATE);
    ce::ShowWindow(bar, ce::SW_SHOW);
    received.clear();
    ce::HostMouseButton(ce::MouseButton::kLeft, true, {100, 600});
    ce::HostMouseButton(ce::MouseButton::kLeft, false, {100, 600});
    EXPECT_EQ(Delivered(), (Strings{"bar LBUTTONDOWN", "bar LBUTTONUP"}));
    EXPECT_EQ(ce::GetActiveWindow(), main);
}

// Creating other takes the focus away from list. main has to remember the child, or the focus
// would land on main itself when it comes back to the front.
TEST_F(Activation, ReactivationGivesTheFocusBackToTheLastFocusedChild) {
    ce::HWND main = Create("main", ce::WS_VISIBLE, {0, 0, 100, 100});
    ce::HWND list = Create("list", ce::WS_CHILD | ce::WS_VISIBLE, {10, 10, 50, 50}, main);
    ce::SetFocus(list);
    ce::HWND other = Create("other", ce::WS_VISIBLE, {200, 0, 300, 100});
    EXPECT_EQ(ce::GetFocus(), other);
    EXPECT_TRUE(ce::SetForegroundWindow(main));
    EXPECT_EQ(ce::GetFocus(), list);
}

// GW_HWNDNEXT gives the next window below. The order starts as other, owned, main; raising main
// must lift owned with it, giving owned, main, other. Sending owned to the bottom may not put it
// under main.
TEST_F(Activation, OwnedWindowsStayAboveTheirOwner) {
    ce::HWND main = Create("main", ce::WS_VISIBLE, {0, 0, 100, 100});
    ce::HWND owned = Create("owned", ce::WS_VISIBLE, {0, 0, 50, 50}, main);
    ce::HWND other = Create("other", ce::WS_VISIBLE, {0, 0, 100, 100});
    ASSERT_EQ(ce::GetWindow(other, ce::GW_HWNDNEXT), owned);
    ce::BringWindowToTop(main);
    EXPECT_EQ(ce::GetWindow(owned, ce::GW_HWNDNEXT), main);
    EXPECT_EQ(ce::GetWindow(main, ce::GW_HWNDNEXT), other);
    ce::SetWindowPos(owned, ce::HWND_BOTTOM, 0, 0, 0, 0, ce::SWP_NOMOVE | ce::SWP_NOSIZE | ce::SWP_NOACTIVATE);
    EXPECT_EQ(ce::GetWindow(owned, ce::GW_HWNDNEXT), main);
}

// The claim belongs to main, but whether it applies depends on the active window: main itself or a
// dialog it owns gets the hot key, an unrelated window an ordinary key.
TEST_F(Activation, ClaimedKeyBecomesAHotKeyOnlyWhileThePlayerIsActive) {
    ce::HWND main = Create("main", ce::WS_VISIBLE, {0, 0, 100, 100});
    claimant_ = main;
    // The id is the key code itself, so wParam (the id) and the high word of lParam (the key) both
    // hold VK_RETURN; the low word holds the modifiers, here 0.
    ASSERT_TRUE(ce::RegisterHotKey(main, ce::VK_RETURN, 0, ce::VK_RETURN));
    ce::HostKeyDown(ce::VK_RETURN);
    ce::HostChar(u'\r');
    ce::HostKeyUp(ce::VK_RETURN);
    Strings delivered = Delivered();
    // Down, character and up together yield a single message: the claim also swallows the
    // character and the release.
    EXPECT_EQ(delivered, Strings{"main " + std::to_string(ce::WM_HOTKEY)});
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received[0].wParam, static_cast<ce::WPARAM>(ce::VK_RETURN));
    EXPECT_EQ(received[0].lParam, ce::MAKELPARAM(0, ce::VK_RETURN));

    // Shift held: the claim is for no modifiers, so the key is an ordinary press.
    ce::HostKeyDown(ce::VK_SHIFT);
    DialogTest::Press(ce::VK_RETURN);
    ce::HostKeyUp(ce::VK_SHIFT);
    // The outer pair is Shift and the inner pair is Return; the log lines carry no key code.
    EXPECT_EQ(Delivered(), (Strings{"main KEYDOWN", "main KEYDOWN", "main KEYUP", "main KEYUP"}));

    // Another program's window in front: an ordinary key for it.
    ce::HWND stranger = Create("stranger", ce::WS_VISIBLE, {200, 0, 300, 100});
    DialogTest::Press(ce::VK_RETURN);
    EXPECT_EQ(Delivered(), (Strings{"stranger KEYDOWN", "stranger KEYUP"}));

    // A dialog of the player in front and the main window disabled, as in a modal dialog.
    ce::HWND dialog = Create("dialog", 0, {0, 0, 50, 50}, main);
    // The hot key must reach main although it is disabled and the dialog is the active window.
    ce::EnableWindow(main, false);
    ce::ShowWindow(dialog, ce::SW_SHOW);
    ASSERT_EQ(ce::GetActiveWindow(), dialog);
    DialogTest::Press(ce::VK_RETURN);
    EXPECT_EQ(Delivered(), Strings{"main " + std::to_string(ce::WM_HOTKEY)});
    ce::EnableWindow(main, true);
    (void)stranger;
}

// A claim is identified by key and modifiers together, whichever window makes it.
TEST_F(Activation, ConflictingClaimFailsAndApplicationButtonsCarryTheWindowsModifier) {
    ce::HWND main = Create("main", ce::WS_VISIBLE, {0, 0, 100, 100});
    ce::HWND page = Create("page", ce::WS_CHILD | ce::WS_VISIBLE, {0, 0, 50, 50}, main);
    claimant_ = main;
    ASSERT_TRUE(ce::RegisterHotKey(main, ce::VK_APP1, ce::MOD_WIN, ce::VK_APP1));
    // Ids are counted per window, so the equal id is not the reason for the refusal: the pair
    // VK_APP1 with MOD_WIN is already taken by main.
    EXPECT_FALSE(ce::RegisterHotKey(page, ce::VK_APP1, ce::MOD_WIN, ce::VK_APP1));
    EXPECT_TRUE(ce::RegisterHotKey(page, ce::VK_APP1, 0, ce::VK_APP1));  // other modifiers: another key

    // Without the Windows key the exact claim wins; with it the MOD_WIN claim, reporting MOD_WIN.
    DialogTest::Press(ce::VK_APP1);
    EXPECT_EQ(Delivered(), Strings{"page " + std::to_string(ce::WM_HOTKEY)});
    // With the exact claim gone, the next plain press falls to main's MOD_WIN claim, although the
    // Windows key is up.
    ce::UnregisterHotKey(page, ce::VK_APP1);
    DialogTest::Press(ce::VK_APP1);
    ce::HostKeyDown(ce::VK_LWIN);
    DialogTest::Press(ce::VK_APP1);
    ce::HostKeyUp(ce::VK_LWIN);
    const std::string hotKey = "main " + std::to_string(ce::WM_HOTKEY);
    EXPECT_EQ(Delivered(), (Strings{hotKey, "main KEYDOWN", hotKey, "main KEYUP"}));  // the Windows key itself
    // received[0] comes from the plain press, before the Windows key went down, and it reports
    // MOD_WIN all the same.
    EXPECT_EQ(received[0].lParam, ce::MAKELPARAM(ce::MOD_WIN, ce::VK_APP1));

    EXPECT_TRUE(ce::UnregisterHotKey(main, ce::VK_APP1));
    // The second call finds no claim and returns false; TearDown repeats it and ignores the
    // result.
    EXPECT_FALSE(ce::UnregisterHotKey(main, ce::VK_APP1));
}

// If the claim outlived first, the same key and modifiers would still be taken and the
// registration for second would fail.
TEST_F(Activation, HotKeysGoWithTheirWindow) {
    ce::HWND first = Create("first", ce::WS_VISIBLE, {0, 0, 100, 100});
    ASSERT_TRUE(ce::RegisterHotKey(first, 1, 0, ce::VK_APP2));
    ce::DestroyWindow(first);
    ce::HWND second = Create("second", ce::WS_VISIBLE, {0, 0, 100, 100});
    EXPECT_TRUE(ce::RegisterHotKey(second, 1, 0, ce::VK_APP2));
    // TearDown covers only the ids of claimant_, so id 1 is given up here.
    ce::UnregisterHotKey(second, 1);
}

TEST_F(Activation, TapOnATransparentChildReachesItsParent) {
    constexpr std::uint32_t kShown = ce::WS_CHILD | ce::WS_VISIBLE;
    ce::HWND panel = Create("panel", ce::WS_VISIBLE, {0, 0, 200, 200});
    const auto child = [&](const char16_t* className, int id, ce::RECT rect) {
        return ce::CreateWindowEx(0, className, u"", kShown, rect.left, rect.top, rect.right - rect.left,
                                  rect.bottom - rect.top, panel,
                                  reinterpret_cast<ce::HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
    };
    ASSERT_NE(child(dialogtest::kTransparentLabel, 1066, {10, 10, 60, 30}), nullptr);
    ASSERT_NE(child(dialogtest::kPushButton, 5, {10, 100, 60, 130}), nullptr);
    // Delivers what creation queued before both logs are cleared, so only the taps are compared.
    uitest::Pump();
    dialogtest::events.clear();
    received.clear();
    // The first point is inside the label and the second inside the button.
    ce::HostMouseButton(ce::MouseButton::kLeft, true, {20, 20});
    ce::HostMouseButton(ce::MouseButton::kLeft, true, {20, 110});
    // Delivered() also pumps the button's press, so it has to run before `events` is checked.
    EXPECT_EQ(Delivered(), Strings{"panel LBUTTONDOWN"});
    EXPECT_EQ(dialogtest::events, Strings{"5 LBUTTONDOWN"});
    // Releases the button so that it isn't still held when the next test starts.
    ce::HostMouseButton(ce::MouseButton::kLeft, false, {20, 110});
}

}  // namespace
