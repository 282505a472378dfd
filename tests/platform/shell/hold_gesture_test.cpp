// Tap-and-hold: the gesture after the hold time with its notification, no gesture after an early
// release, a move away or a quit, the right button as an immediate hold, the pixels under the
// ring of dots given back, and the shell as the recognizer windows ask while it runs. These run in real time (up to the
// half-second hold each).
#include "platform/shell/hold_gesture.h"

#include <functional>
#include <map>

#include "platform/base/clock.h"
#include "tests/platform/shell/shell_fixture.h"

namespace {

using shelltest::kBar;

// Drives the hold gesture from inside a real button-down handler: the list window's handler calls
// SHRecognizeGesture, which blocks there until the gesture is decided. Since nothing after the
// press can run in the test body meanwhile, a timer set beforehand runs a script inside that wait,
// to look at the dots or to end the hold. The handler leaves the result, the time taken, the
// parent's notification and the list's message names in the fixture, and the tests read them once
// the queue has been handled.
constexpr ce::RECT kParentRect{10, kBar + 10, 200, 250};
// Near the parent's left edge, so the ring covers the desktop as well as the windows.
constexpr ce::POINT kPress{14, 100};
// The right and bottom edges are exclusive, so the box is 41 pixels each way with the press in the
// middle. It runs from x = 14 - 20 = -6, off the screen, which is why both readers below start no
// further left than 0.
constexpr ce::RECT kRingBox{kPress.x - 20, kPress.y - 20, kPress.x + 21, kPress.y + 21};
constexpr ce::UINT_PTR kScriptTimer = 77;
const ce::COLORREF kRed = ce::RGB(255, 0, 0);

// Counts exact matches only; a blended shade of the colour does not count.
int CountScreen(ce::RECT area, ce::COLORREF colour) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = std::max(0, area.left); x < area.right; ++x) {
            count += uitest::ScreenPixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// Row by row from the top, so two snapshots of the same box compare pixel by pixel with ==. For
// kRingBox that is 35 columns (0 to 34) by 41 rows.
std::vector<ce::COLORREF> ScreenBox(ce::RECT area) {
    std::vector<ce::COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = std::max(0, area.left); x < area.right; ++x) {
            pixels.push_back(uitest::ScreenPixel(x, y));
        }
    }
    return pixels;
}

class HoldGesture : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        parent_ = Create("parent", ce::WS_VISIBLE, kParentRect);
        list_ = Create("list", ce::WS_CHILD | ce::WS_VISIBLE, {0, 0, 150, 200}, parent_, 2008);
        Settle();
        uitest::handler = [this](ce::HWND window, ce::UINT message, ce::WPARAM wParam,
                                 ce::LPARAM lParam) -> std::optional<ce::LRESULT> {
            if (window == list_ &&
                (message == ce::WM_LBUTTONDOWN || message == ce::WM_LBUTTONDBLCLK || message == ce::WM_RBUTTONDOWN)) {
                const ce::SHRGINFO info{sizeof(ce::SHRGINFO),
                                        list_,
                                        {ce::GET_X_LPARAM(lParam), ce::GET_Y_LPARAM(lParam)},
                                        ce::SHRG_NOTIFYPARENT};
                const std::uint32_t start = ce::GetTickCount();
                result_ = throughRecognizer_ ? ce::RecognizeGesture(&info) : ce::SHRecognizeGesture(&info);
                elapsed_ = ce::GetTickCount() - start;
                names_.push_back("gesture ended");
                return 0;
            }
            if (window == list_ && message == ce::WM_TIMER && wParam == kScriptTimer) {
                ce::KillTimer(list_, kScriptTimer);
                script_();
                return 0;
            }
            if (window == parent_ && message == ce::WM_NOTIFY) {
                notified_ = *reinterpret_cast<const ce::NMRGINFO*>(lParam);
                return 0;
            }
            if (window == list_) {
                names_.push_back(uitest::MessageName(message));
            }
            return std::nullopt;
        };
    }

    // Presses the left button at kPress with the script to run after delayMs inside the wait.
    void PressWith(std::uint32_t delayMs, std::function<void()> script) {
        script_ = std::move(script);
        // The timer has to be running before the press, since the press handler does not return
        // until the wait is over.
        ce::SetTimer(list_, kScriptTimer, delayMs, nullptr);
        ce::HostMouseButton(ce::MouseButton::kLeft, true, kPress);
    }

    bool Saw(const std::string& name) const { return std::find(names_.begin(), names_.end(), name) != names_.end(); }
    // Whether name came after the gesture returned.
    bool SawAfterGesture(const std::string& name) const {
        const auto ended = std::find(names_.begin(), names_.end(), "gesture ended");
        return ended != names_.end() && std::find(ended, names_.end(), name) != names_.end();
    }

    ce::HWND parent_ = nullptr;
    ce::HWND list_ = nullptr;
    std::function<void()> script_;
    bool throughRecognizer_ = false;  // ask as controls do, through platform/ui
    ce::UINT result_ = 12345;
    std::uint32_t elapsed_ = 0;
    std::optional<ce::NMRGINFO> notified_;
    std::vector<std::string> names_;
};

TEST_F(HoldGesture, FiresAfterTheHoldTimeAndGivesThePixelsBack) {
    const std::vector<ce::COLORREF> before = ScreenBox(kRingBox);
    int dotsSeen = 0;
    PressWith(430, [&] { dotsSeen = CountScreen(kRingBox, kRed); });
    // A wobble within the tolerance before the step timer looks does not end the wait.
    ce::HostMouseMove({kPress.x + ce::HoldTolerance(), kPress.y - 1});
    Settle();
    EXPECT_EQ(result_, ce::GN_CONTEXTMENU);
    EXPECT_GE(elapsed_, ce::kHoldTimeMs);
    EXPECT_GT(dotsSeen, 0);
    EXPECT_FALSE(Saw("MOUSEMOVE"));
    ASSERT_TRUE(notified_.has_value());
    EXPECT_EQ(notified_->hdr.code, ce::GN_CONTEXTMENU);
    EXPECT_EQ(notified_->hdr.hwndFrom, list_);
    EXPECT_EQ(notified_->hdr.idFrom, 2008u);
    EXPECT_EQ(notified_->ptAction.x, kPress.x);
    EXPECT_EQ(notified_->ptAction.y, kPress.y);
    EXPECT_EQ(CountScreen(kRingBox, kRed), 0);
    EXPECT_EQ(ScreenBox(kRingBox), before);

    ce::HostMouseButton(ce::MouseButton::kLeft, false, kPress);
    Settle();
    EXPECT_TRUE(Saw("LBUTTONUP"));
}

TEST_F(HoldGesture, EndsWithoutGestureOnReleaseOrMoveAndLeavesThemQueued) {
    struct Case {
        const char* what;
        std::function<void()> end;
        std::string queued;
    };
    const Case cases[] = {
        {"release", [] { ce::HostMouseButton(ce::MouseButton::kLeft, false, kPress); }, "LBUTTONUP"},
        {"move away",
         [] {
             ce::HostMouseMove({kPress.x + ce::HoldTolerance() + 1, kPress.y});
         },
         "MOUSEMOVE"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<ce::COLORREF> before = ScreenBox(kRingBox);
        names_.clear();
        notified_.reset();
        result_ = 12345;
        PressWith(150, test.end);
        Settle();
        EXPECT_EQ(result_, 0u);
        EXPECT_LT(elapsed_, ce::kHoldTimeMs);
        EXPECT_FALSE(notified_.has_value());
        EXPECT_TRUE(SawAfterGesture(test.queued));
        EXPECT_EQ(ScreenBox(kRingBox), before);
        ce::HostMouseButton(ce::MouseButton::kLeft, false, kPress);
        Settle();
    }
}

TEST_F(HoldGesture, QuitEndsTheWaitAndIsPassedOn) {
    PressWith(100, [] { ce::PostQuitMessage(3); });
    int exitCode = 0;
    // RunPending is called directly because Settle asserts that no quit was seen. The exit code 3
    // has to survive the nested wait and come out of the outer loop.
    EXPECT_FALSE(host_.RunPending(&exitCode));
    EXPECT_EQ(exitCode, 3);
    EXPECT_EQ(result_, 0u);
    ce::HostMouseButton(ce::MouseButton::kLeft, false, kPress);
}

TEST_F(HoldGesture, RightButtonIsAHoldAtOnce) {
    ce::HostMouseButton(ce::MouseButton::kRight, true, kPress);
    Settle();
    EXPECT_EQ(result_, ce::GN_CONTEXTMENU);
    // Half the hold time leaves room for a slow machine while still ruling out a full wait.
    EXPECT_LT(elapsed_, ce::kHoldTimeMs / 2);
    ASSERT_TRUE(notified_.has_value());
    ce::HostMouseButton(ce::MouseButton::kRight, false, kPress);
    Settle();
    EXPECT_TRUE(Saw("RBUTTONUP"));

    // A click so quick that the release came before the press was handled.
    result_ = 0;
    names_.clear();
    // The point is 20 pixels off the first press, to keep the two from pairing as a double click,
    // for which the handler has no right-button case.
    host_.Tap({kPress.x + 20, kPress.y}, ce::MouseButton::kRight);
    Settle();
    EXPECT_EQ(result_, ce::GN_CONTEXTMENU);
    EXPECT_TRUE(SawAfterGesture("RBUTTONUP"));
}

TEST_F(HoldGesture, IsTheRecognizerWindowsAskOnlyWhileTheShellRuns) {
    throughRecognizer_ = true;
    for (const bool running : {true, false}) {
        if (!running) {
            ce::StopShell();
        }
        result_ = 12345;
        // Apart, so that the second tap is no double click.
        host_.Tap({kPress.x + (running ? 0 : 20), kPress.y}, ce::MouseButton::kRight);
        Settle();
        EXPECT_EQ(result_, running ? ce::GN_CONTEXTMENU : 0u) << running;
    }
}

}  // namespace
