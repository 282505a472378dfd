// The equalizer's band slider: the trackbar messages it answers, clamping without notifications,
// its keys and pen with the position code the parent gets, and where it draws the mark and thumb.
#include "skin/small_slider.h"

#include <gtest/gtest.h>

#include "platform/base/dpi.h"
#include "platform/controls/trackbar.h"
#include "tests/platform/controls/bars/bar_test.h"
#include "tests/skin/skin_fixture.h"

namespace {

using bartest::Scroll;
using bartest::ScrollsTo;
using uitest::Pump;
using uitest::received;

constexpr ce::RECT kPlace{20, 10, 40, 150};  // 20 x 140

class SmallSliderTest : public bartest::BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        RegisterBuiltInResources();
        ASSERT_TRUE(InstallSmallSlider());
        parent_ = MakeParent();
        slider_ = MakeControl(ce::kSmallSliderClass, ce::TBS_VERT, kPlace, parent_);
        ASSERT_NE(slider_, nullptr);
        Send(ce::TBM_SETRANGE, 0, ce::MAKELPARAM(0, 64));
        Send(ce::TBM_SETTIC, 0, 31);
    }

    void TearDown() override {
        BarTest::TearDown();
        ReleaseSmallSlider();
        skin_testing::SetScreen(480, 640, 96);
    }

    ce::LRESULT Send(ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) const {
        return ce::SendMessage(slider_, message, wParam, lParam);
    }

    std::vector<Scroll> Delivered() {
        Pump();
        std::vector<Scroll> scrolls = ScrollsTo(parent_);
        received.clear();
        return scrolls;
    }

    Scroll Moved(int position) const { return Scroll{ce::WM_VSCROLL, ce::TB_THUMBPOSITION, position, slider_}; }

    ce::HWND parent_ = nullptr;
    ce::HWND slider_ = nullptr;
};

TEST_F(SmallSliderTest, RangeAndPositionByMessageClampAndNeverNotify) {
    EXPECT_EQ(Send(ce::TBM_GETRANGEMIN), 0);
    EXPECT_EQ(Send(ce::TBM_GETRANGEMAX), 64);
    Send(ce::TBM_SETPOS, 1, 100);
    EXPECT_EQ(Send(ce::TBM_GETPOS), 64);
    Send(ce::TBM_SETPOS, 0, 5);
    // The range's words are unsigned, and a range that leaves the position out moves it.
    Send(ce::TBM_SETRANGE, 0, ce::MAKELPARAM(10, 20));
    EXPECT_EQ(Send(ce::TBM_GETRANGEMIN), 10);
    EXPECT_EQ(Send(ce::TBM_GETPOS), 10);
    Send(ce::TBM_SETRANGE, 0, ce::MAKELPARAM(0, 40000));
    EXPECT_EQ(Send(ce::TBM_GETRANGEMAX), 40000);
    EXPECT_TRUE(Delivered().empty());
    EXPECT_EQ(Send(ce::WM_GETDLGCODE), ce::DLGC_WANTARROWS);
}

TEST_F(SmallSliderTest, KeysMoveClampedAndNotifyOnlyOnAChange) {
    struct Case {
        int start;
        int key;
        int expected;
    };
    const Case cases[] = {
        {60, ce::VK_NEXT, 64}, {20, ce::VK_PRIOR, 8},  {30, ce::VK_HOME, 0},  {30, ce::VK_END, 64},
        {30, ce::VK_UP, 29},   {30, ce::VK_RIGHT, 29}, {30, ce::VK_DOWN, 31}, {30, ce::VK_LEFT, 31},
        {0, ce::VK_HOME, 0},   {0, ce::VK_UP, 0},      {64, ce::VK_DOWN, 64}, {30, ce::VK_RETURN, 30},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "start " << test.start << " key " << test.key);
        Send(ce::TBM_SETPOS, 0, test.start);
        Delivered();
        Send(ce::WM_KEYDOWN, static_cast<ce::WPARAM>(test.key));
        EXPECT_EQ(Send(ce::TBM_GETPOS), test.expected);
        const std::vector<Scroll> expected =
            test.expected == test.start ? std::vector<Scroll>{} : std::vector<Scroll>{Moved(test.expected)};
        EXPECT_EQ(Delivered(), expected);
    }
}

TEST_F(SmallSliderTest, ThePenDragsWithTheCaptureAndClampsOutsideTheControl) {
    // 0 .. 64 over 140 - 11 pixels: y 43 is value trunc(64 / 129 * 43) = 21.
    bartest::Press(slider_, {10, 43});
    Pump();
    EXPECT_EQ(ce::GetCapture(), slider_);
    EXPECT_EQ(ce::GetFocus(), slider_);
    for (int y : {-30, -60, 400}) {  // -60 is still the minimum: no second notice
        ce::HostMouseMove(bartest::ScreenPoint(slider_, {10, y}));
        Pump();
    }
    bartest::Release(slider_, {10, 400});
    Pump();
    EXPECT_EQ(ce::GetCapture(), nullptr);
    ce::HostMouseMove(bartest::ScreenPoint(slider_, {10, 43}));  // released: no longer followed
    EXPECT_EQ(Delivered(), (std::vector<Scroll>{Moved(21), Moved(0), Moved(64)}));
    EXPECT_EQ(Send(ce::TBM_GETPOS), 64);
}

TEST_F(SmallSliderTest, DrawsTheMarkTicksTheTrackAndTheThumbAtScale) {
    skin_testing::SetScreen(480, 640, 192);
    ReleaseSmallSlider();
    ASSERT_TRUE(InstallSmallSlider());
    ce::HWND slider = MakeControl(ce::kSmallSliderClass, ce::TBS_VERT, {100, 20, 140, 300}, parent_, 101);
    ce::SendMessage(slider, ce::TBM_SETRANGE, 0, ce::MAKELPARAM(0, 64));
    ce::SendMessage(slider, ce::TBM_SETTIC, 0, 31);
    ce::SendMessage(slider, ce::TBM_SETPOS, 1, 64);
    Pump();
    // 40 x 280 at twice the scale: the thumb is 22 pixels, the track 18 wide from cx - 8.
    const int cx = 100 + 20;
    const int markY = 20 + static_cast<int>((280.0 - 22) / 64 * 31) + 10;
    const ce::COLORREF black = ce::RGB(0, 0, 0);
    const ce::COLORREF white = ce::RGB(255, 255, 255);
    EXPECT_EQ(uitest::ScreenPixel(cx - 13, markY), black);  // the tick left of the track
    EXPECT_EQ(uitest::ScreenPixel(cx + 12, markY), black);  // and right of it
    EXPECT_EQ(uitest::ScreenPixel(cx - 13, markY + 1), white);
    EXPECT_EQ(uitest::ScreenPixel(cx, markY), ce::RGB(192, 192, 192));  // the track covers its middle
    EXPECT_EQ(uitest::ScreenPixel(cx - 15, markY), white);
    // The thumb stands at the bottom, square from cx - 10, and the top of the track is bare.
    const int thumbTop = 20 + 280 - 22;
    EXPECT_NE(uitest::ScreenPixel(cx - 10 + 11, thumbTop + 11), ce::RGB(192, 192, 192));
    EXPECT_EQ(uitest::ScreenPixel(cx, 25), ce::RGB(192, 192, 192));
    EXPECT_EQ(uitest::ScreenPixel(cx - 11, thumbTop + 11), white);
}

}  // namespace
