// Input routing from the host: pointer input to the window under the point (children first),
// capture getting moves and the release outside, disabled windows getting no pointer input but
// still their posted messages, double clicks, focus changes, keys to the focus and key state.
#include <gtest/gtest.h>

#include "tests/platform/ui/recording_window.h"

namespace {

using uitest::Log;
using uitest::Pump;
using uitest::received;
using Strings = std::vector<std::string>;

// Each test creates windows, reports host input and compares what the windows received with the
// expected routing. Host input is queued, so Delivered clears the shared received list, pumps the
// queue and returns the log; entries of received can be indexed right after it. Focus and capture
// calls send their messages at once, so those are read through Log without pumping. The Pump after
// creating windows gets their first messages out of the way before any input is reported.
constexpr int kEnter = 13;

class Input : public uitest::WindowTest {
protected:
    // Capture and focus outlive a test, so both are let go before the base destroys the windows
    // and clears the log these calls may add to.
    void TearDown() override {
        ce::ReleaseCapture();
        ce::SetFocus(nullptr);
        WindowTest::TearDown();
    }

    // Dispatches what the input posted and returns the log of it.
    Strings Delivered() {
        // Drops what was sent directly while the input was being reported, leaving just what the
        // pump dispatches.
        received.clear();
        Pump();
        return Log();
    }

    // Both coordinates are signed: a captured move left of or above the window gives negative
    // values.
    static ce::POINT ClientPoint(const uitest::Received& entry) {
        return ce::POINT{ce::GET_X_LPARAM(entry.lParam), ce::GET_Y_LPARAM(entry.lParam)};
    }
};

TEST_F(Input, PointerInputGoesToTheDeepestWindowUnderThePoint) {
    ce::HWND parent = Create("parent", ce::WS_VISIBLE, {100, 100, 200, 200});
    // A child's rectangle is relative to its parent, so this one covers 110 to 140 on the screen,
    // and the press at (115, 120) arrives as (5, 10).
    ce::HWND child = Create("child", ce::WS_CHILD | ce::WS_VISIBLE, {10, 10, 40, 40}, parent);
    Pump();
    ce::HostMouseButton(ce::MouseButton::kLeft, true, {115, 120});
    ce::HostMouseMove({116, 121});
    // Without capture the release is routed by its own position: 150 is past the child's edge at
    // 140, so the parent gets it, at 150 - 100 = 50.
    ce::HostMouseButton(ce::MouseButton::kLeft, false, {150, 150});
    ASSERT_EQ(Delivered(), (Strings{"child LBUTTONDOWN", "child MOUSEMOVE", "parent LBUTTONUP"}));
    EXPECT_EQ(ClientPoint(received[0]).x, 5);
    EXPECT_EQ(ClientPoint(received[0]).y, 10);
    EXPECT_EQ(received[1].wParam & ce::MK_LBUTTON, ce::MK_LBUTTON);  // held during the move
    EXPECT_EQ(received[2].wParam & ce::MK_LBUTTON, 0u);
    EXPECT_EQ(ClientPoint(received[2]).x, 50);

    ce::ShowWindow(child, ce::SW_HIDE);
    Pump();
    ce::HostMouseButton(ce::MouseButton::kRight, true, {115, 120});
    ce::HostMouseButton(ce::MouseButton::kRight, false, {115, 120});
    EXPECT_EQ(Delivered(), (Strings{"parent RBUTTONDOWN", "parent RBUTTONUP"}));
    ce::HostMouseMove({300, 300});  // nothing there
    EXPECT_EQ(Delivered(), Strings{});
}

TEST_F(Input, WheelGoesToTheWindowUnderThePointerAndUnhandledUpToItsParent) {
    ce::HWND parent = Create("parent", ce::WS_VISIBLE, {100, 100, 200, 200});
    Create("child", ce::WS_CHILD | ce::WS_VISIBLE, {10, 10, 40, 40}, parent);
    Pump();
    ce::HostMouseWheel(-2, {115, 120});
    // The wheel message is not in MessageName's table, so its number is logged. No handler answers
    // it, and the default procedure passes it from the child to the parent: two entries for one
    // turn.
    ASSERT_EQ(Delivered(), (Strings{"child 522", "parent 522"}));
    // The cast to 16 signed bits brings back the sign of the distance.
    EXPECT_EQ(static_cast<std::int16_t>(ce::HIWORD(received[0].wParam)), -2 * ce::kWheelDelta);
    EXPECT_EQ(ce::GET_X_LPARAM(received[1].lParam), 115);  // screen coordinates
    ce::HostMouseWheel(1, {300, 300});
    EXPECT_EQ(Delivered(), Strings{});
}

TEST_F(Input, CaptureGetsEveryMoveAndTheReleaseAlsoOutside) {
    ce::HWND other = Create("other", ce::WS_VISIBLE, {100, 20, 200, 60});
    ce::HWND list = Create("list", ce::WS_VISIBLE, {20, 20, 60, 60});
    Pump();
    ce::HostMouseButton(ce::MouseButton::kLeft, true, {30, 30});
    // SetCapture returns the previous holder, here none. The press before it was still routed by
    // position.
    EXPECT_EQ(ce::SetCapture(list), nullptr);
    EXPECT_EQ(ce::GetCapture(), list);
    ce::HostMouseMove({150, 40});
    ce::HostMouseMove({10, 5});
    ce::HostMouseButton(ce::MouseButton::kLeft, false, {150, 40});
    // The move to (150, 40) lies over the other window but goes to the list, as 150 - 20 = 130.
    // The move to (10, 5) lies outside both and becomes (-10, -15).
    ASSERT_EQ(Delivered(), (Strings{"list LBUTTONDOWN", "list MOUSEMOVE", "list MOUSEMOVE", "list LBUTTONUP"}));
    EXPECT_EQ(ClientPoint(received[1]).x, 130);
    EXPECT_EQ(ClientPoint(received[2]).x, -10);
    EXPECT_EQ(ClientPoint(received[2]).y, -15);

    received.clear();
    ASSERT_TRUE(ce::ReleaseCapture());
    EXPECT_EQ(Log(), Strings{"list CAPTURECHANGED"});
    EXPECT_EQ(ce::GetCapture(), nullptr);
    // The same point as before, now routed by position again.
    ce::HostMouseMove({150, 40});
    EXPECT_EQ(Delivered(), Strings{"other MOUSEMOVE"});

    // The capture ends with its window.
    ce::SetCapture(other);
    ce::DestroyWindow(other);
    EXPECT_EQ(ce::GetCapture(), nullptr);
}

TEST_F(Input, DisabledWindowsGetNoPointerInputButStillTheirMessages) {
    ce::HWND main = Create("main", ce::WS_VISIBLE | ce::WS_DISABLED, {300, 300, 400, 400});
    // The button itself is enabled and lies under the point, but its disabled parent keeps pointer
    // input from it too.
    ce::HWND button = Create("button", ce::WS_CHILD | ce::WS_VISIBLE, {0, 0, 50, 50}, main);
    Pump();
    ce::HostMouseButton(ce::MouseButton::kLeft, true, {310, 310});
    ce::HostMouseButton(ce::MouseButton::kLeft, false, {310, 310});
    ce::PostMessage(main, ce::WM_USER, 0, 0);
    EXPECT_EQ(Delivered(), Strings{"main " + std::to_string(ce::WM_USER)});
    EXPECT_EQ(ce::SendMessage(main, ce::WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(ce::WindowFromPoint({310, 310}), nullptr);

    // A disabled child passes the pointer to its parent.
    ce::EnableWindow(main, true);
    ce::EnableWindow(button, false);
    ce::HostMouseButton(ce::MouseButton::kLeft, true, {310, 320});
    ce::HostMouseButton(ce::MouseButton::kLeft, false, {310, 320});
    ASSERT_EQ(Delivered(), (Strings{"main LBUTTONDOWN", "main LBUTTONUP"}));
    EXPECT_EQ(ClientPoint(received[0]).y, 20);
}

TEST_F(Input, ASecondQuickPressBecomesADoubleClick) {
    ce::HWND main = Create("main", ce::WS_VISIBLE, {0, 400, 100, 500});
    Pump();
    // The second press is 2 and 1 pixels from the first, so its LBUTTONDOWN is replaced by
    // LBUTTONDBLCLK. This also needs the CS_DBLCLKS style of the recording class.
    const ce::POINT points[] = {{10, 410}, {12, 411}, {12, 411}, {40, 440}};
    for (const ce::POINT& point : points) {
        ce::HostMouseButton(ce::MouseButton::kLeft, true, point);
        ce::HostMouseButton(ce::MouseButton::kLeft, false, point);
    }
    // The third press starts over; the fourth is too far from it.
    EXPECT_EQ(Delivered(), (Strings{"main LBUTTONDOWN", "main LBUTTONUP", "main LBUTTONDBLCLK", "main LBUTTONUP",
                                    "main LBUTTONDOWN", "main LBUTTONUP", "main LBUTTONDOWN", "main LBUTTONUP"}));
    EXPECT_TRUE(ce::IsWindow(main));
}

TEST_F(Input, FocusChangesAreToldAndKeysGoToTheFocus) {
    ce::HWND first = Create("first", ce::WS_VISIBLE, {0, 0, 10, 10});
    ce::HWND second = Create("second", ce::WS_VISIBLE, {20, 0, 30, 10});
    Pump();
    ce::SetFocus(nullptr);  // the shown windows took it on activation
    received.clear();
    EXPECT_EQ(ce::SetFocus(first), nullptr);
    EXPECT_EQ(ce::SetFocus(second), first);
    // Setting the focus to its present holder sends nothing, hence three log entries for three
    // calls.
    EXPECT_EQ(ce::SetFocus(second), second);
    ASSERT_EQ(Log(), (Strings{"first SETFOCUS", "first KILLFOCUS", "second SETFOCUS"}));
    // KILLFOCUS names the window gaining the focus, SETFOCUS the one losing it.
    EXPECT_EQ(received[1].wParam, reinterpret_cast<ce::WPARAM>(second));
    EXPECT_EQ(received[2].wParam, reinterpret_cast<ce::WPARAM>(first));

    ce::HostKeyDown(ce::VK_CONTROL);
    // A negative state means the key is down. It changes as soon as the host reports the key,
    // before any message is dispatched.
    EXPECT_LT(ce::GetKeyState(ce::VK_CONTROL), 0);
    EXPECT_GE(ce::GetKeyState(ce::VK_MENU), 0);
    // A tap into the active window leaves the focus where it is.
    ce::HostMouseButton(ce::MouseButton::kLeft, true, {25, 5});
    ce::HostKeyDown(kEnter);
    ce::HostChar(u'\r');
    ce::HostKeyUp(kEnter);
    ce::HostKeyUp(ce::VK_CONTROL);
    ce::HostMouseButton(ce::MouseButton::kLeft, false, {25, 5});
    EXPECT_GE(ce::GetKeyState(ce::VK_CONTROL), 0);
    ASSERT_EQ(Delivered(), (Strings{"second KEYDOWN", "second LBUTTONDOWN", "second KEYDOWN", "second CHAR",
                                    "second KEYUP", "second KEYUP", "second LBUTTONUP"}));
    EXPECT_EQ(received[0].wParam, static_cast<ce::WPARAM>(ce::VK_CONTROL));
    // Control is already up when this press is dispatched; the modifier flags are those of the
    // moment the press was reported.
    EXPECT_EQ(received[1].wParam & ce::MK_CONTROL, ce::MK_CONTROL);
    EXPECT_EQ(received[2].wParam, static_cast<ce::WPARAM>(kEnter));

    // Destroying the active window hands activation and focus to the other one, then to none.
    ce::DestroyWindow(second);
    EXPECT_EQ(ce::GetFocus(), first);
    ce::DestroyWindow(first);
    EXPECT_EQ(ce::GetFocus(), nullptr);
    // With no focus window, key input is dropped.
    ce::HostKeyDown(kEnter);
    ce::HostKeyUp(kEnter);
    EXPECT_EQ(Delivered(), Strings{});
}

}  // namespace
