// The trackbar: range and position set by message without notifications, keys, dragging and
// channel holds with their codes in order, the vertical orientation, ticks and what a move repaints.
#include "platform/controls/trackbar.h"

#include <gtest/gtest.h>

#include "platform/base/dpi.h"
#include "tests/platform/controls/bars/bar_test.h"

namespace {

using bartest::Scroll;
using bartest::ScrollsTo;
using uitest::Pump;
using uitest::received;

// Sends messages and host input to a trackbar and compares the scroll messages its parent records.
// Range, page and position are set through Send, which acts at once, while presses, moves and keys
// wait in the queue until Pump handles them. A test therefore clears received, gives input, pumps
// and then reads ScrollsTo(parent_); Delivered joins the clearing, pumping and reading for input
// that is already queued.
class Trackbar : public bartest::BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        ASSERT_TRUE(ce::RegisterTrackbarClass());
        ASSERT_TRUE(ce::RegisterTrackbarClass());  // idempotent
        parent_ = MakeParent();
    }

    ce::HWND Make(std::uint32_t style, ce::RECT rect = {10, 10, 230, 40}) {
        ce::HWND trackbar = MakeControl(ce::kTrackbarClass, style, rect, parent_);
        EXPECT_NE(trackbar, nullptr);
        return trackbar;
    }

    static ce::LRESULT Send(ce::HWND trackbar, ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) {
        return ce::SendMessage(trackbar, message, wParam, lParam);
    }

    static ce::RECT Thumb(ce::HWND trackbar) {
        ce::RECT rect;
        Send(trackbar, ce::TBM_GETTHUMBRECT, 0, reinterpret_cast<ce::LPARAM>(&rect));
        return rect;
    }

    // The scroll messages of what is queued now.
    std::vector<Scroll> Delivered() {
        // Clearing comes before the pump, so call this while the input is still queued; after an
        // earlier Pump the messages it brought would be lost here.
        received.clear();
        Pump();
        return ScrollsTo(parent_);
    }

    Scroll Horizontal(int code, int high, ce::HWND from) const { return Scroll{ce::WM_HSCROLL, code, high, from}; }

    ce::HWND parent_ = nullptr;
};

TEST_F(Trackbar, RangeAndPositionSetByMessageClampAndNeverNotify) {
    ce::HWND trackbar = Make(ce::TBS_HORZ | ce::TBS_BOTH);
    EXPECT_EQ(Send(trackbar, ce::TBM_GETRANGEMIN), 0);
    EXPECT_EQ(Send(trackbar, ce::TBM_GETRANGEMAX), 100);
    received.clear();

    // The range comes as the low and the high 16 bits.
    Send(trackbar, ce::TBM_SETRANGE, 1, ce::MAKELPARAM(0, 64));
    EXPECT_EQ(Send(trackbar, ce::TBM_GETRANGEMIN), 0);
    EXPECT_EQ(Send(trackbar, ce::TBM_GETRANGEMAX), 64);
    EXPECT_EQ(Send(trackbar, ce::TBM_GETPAGESIZE), 12);  // a fifth of the range until set
    struct Case {
        int position;
        int expected;
    };
    for (const Case& entry : {Case{33, 33}, Case{100, 64}, Case{-5, 0}, Case{64, 64}}) {
        Send(trackbar, ce::TBM_SETPOS, 1, entry.position);
        EXPECT_EQ(Send(trackbar, ce::TBM_GETPOS), entry.expected) << entry.position;
    }
    Send(trackbar, ce::TBM_SETPOS, 1, 5);
    Send(trackbar, ce::TBM_SETRANGE, 1, ce::MAKELPARAM(10, 20));
    EXPECT_EQ(Send(trackbar, ce::TBM_GETPOS), 10);
    Send(trackbar, ce::TBM_SETRANGEMAX, 1, 8);  // a maximum below the minimum keeps the minimum
    EXPECT_EQ(Send(trackbar, ce::TBM_GETPOS), 10);
    Send(trackbar, ce::TBM_SETRANGEMIN, 0, 0);
    // The maximum of 8 was stored although the minimum was 10; with the minimum at 0 the range is
    // 0 to 8, so position 10 comes down to 8.
    EXPECT_EQ(Send(trackbar, ce::TBM_GETPOS), 8);
    // The rectangle queries pass over a missing rectangle.
    EXPECT_EQ(Send(trackbar, ce::TBM_GETTHUMBRECT), 0);
    EXPECT_EQ(Send(trackbar, ce::TBM_GETCHANNELRECT), 0);
    Pump();
    EXPECT_TRUE(ScrollsTo(parent_).empty());
}

TEST_F(Trackbar, KeysMoveByLineAndPageAndEndTheTrackAtTheirRelease) {
    ce::HWND trackbar = Make(ce::TBS_HORZ);
    // The page size is left at a fifth of the range, 12, which the page rows below count on: 30 -
    // 12 = 18.
    Send(trackbar, ce::TBM_SETRANGE, 0, ce::MAKELPARAM(0, 64));
    ce::SetFocus(trackbar);
    EXPECT_EQ(Send(trackbar, ce::WM_GETDLGCODE), ce::DLGC_WANTARROWS);
    struct Case {
        int key;
        int start;
        int code;  // -1: nothing is sent
        int end;
    };
    const Case cases[] = {
        {ce::VK_NEXT, 60, ce::TB_PAGEDOWN, 64},  // 60 + 12, clamped
        {ce::VK_PRIOR, 30, ce::TB_PAGEUP, 18},
        {ce::VK_RIGHT, 30, ce::TB_LINEDOWN, 31},
        {ce::VK_DOWN, 30, ce::TB_LINEDOWN, 31},
        {ce::VK_LEFT, 30, ce::TB_LINEUP, 29},
        {ce::VK_UP, 30, ce::TB_LINEUP, 29},
        {ce::VK_HOME, 30, ce::TB_TOP, 0},
        {ce::VK_END, 30, ce::TB_BOTTOM, 64},
        {ce::VK_HOME, 0, -1, 0},  // already there: nothing moves, nothing is sent
        {ce::VK_END, 64, -1, 64},
    };
    for (const Case& entry : cases) {
        Send(trackbar, ce::TBM_SETPOS, 1, entry.start);
        Pump();
        bartest::Key(entry.key);
        // The key press brings the code and the release TB_ENDTRACK; a press that moves nothing
        // brings neither, so its release is silent too.
        const std::vector<Scroll> expected =
            entry.code < 0
                ? std::vector<Scroll>{}
                : std::vector<Scroll>{Horizontal(entry.code, 0, trackbar), Horizontal(ce::TB_ENDTRACK, 0, trackbar)};
        // Delivered must run before the position is read, since the key is still queued until it
        // pumps.
        EXPECT_EQ(Delivered(), expected) << entry.key << " from " << entry.start;
        EXPECT_EQ(Send(trackbar, ce::TBM_GETPOS), entry.end) << entry.key << " from " << entry.start;
    }
    Send(trackbar, ce::TBM_SETLINESIZE, 0, 5);
    Send(trackbar, ce::TBM_SETPAGESIZE, 0, 20);
    Send(trackbar, ce::TBM_SETPOS, 1, 30);
    bartest::Key(ce::VK_RIGHT);
    bartest::Key(ce::VK_NEXT);
    Pump();
    EXPECT_EQ(Send(trackbar, ce::TBM_GETPOS), 55);
}

TEST_F(Trackbar, DraggingTheThumbTracksThenReportsThePositionAndEnds) {
    ce::HWND trackbar = Make(ce::TBS_HORZ);  // range 0 ... 100
    Pump();
    const ce::RECT thumb = Thumb(trackbar);
    const ce::POINT grab = bartest::Centre(thumb);
    ce::RECT channel;
    Send(trackbar, ce::TBM_GETCHANNELRECT, 0, reinterpret_cast<ce::LPARAM>(&channel));
    received.clear();
    // Input is routed when it comes, so each step is handled before the next.
    bartest::Press(trackbar, grab);
    Pump();
    ce::HostMouseMove(bartest::ScreenPoint(trackbar, {grab.x + 40, grab.y}));
    Pump();
    // x is the same as in the move before, so the position does not change and no further
    // TB_THUMBTRACK is expected.
    ce::HostMouseMove(bartest::ScreenPoint(trackbar, {grab.x + 40, grab.y + 50}));  // off the bar: still dragged
    Pump();
    ce::HostMouseMove(bartest::ScreenPoint(trackbar, {channel.right + 100, grab.y}));  // past the end
    Pump();
    bartest::Release(trackbar, {channel.right + 100, grab.y});
    Pump();
    const std::vector<Scroll> scrolls = ScrollsTo(parent_);
    // The four are two tracks, the position and the end; the press alone and the move at the same
    // x add none. The assert guards the indexing that follows.
    ASSERT_EQ(scrolls.size(), 4u);
    EXPECT_EQ(scrolls[0].code, ce::TB_THUMBTRACK);
    // 40 pixels of a travel shorter than the 220 wide bar make 18 or more of 100; the limits 10
    // and 30 keep the test free of the exact thumb size.
    EXPECT_GT(scrolls[0].high, 10);
    EXPECT_LT(scrolls[0].high, 30);
    EXPECT_EQ(scrolls[1], Horizontal(ce::TB_THUMBTRACK, 100, trackbar));
    EXPECT_EQ(scrolls[2], Horizontal(ce::TB_THUMBPOSITION, 100, trackbar));
    EXPECT_EQ(scrolls[3], Horizontal(ce::TB_ENDTRACK, 0, trackbar));
    EXPECT_EQ(ce::GetFocus(), trackbar);
    EXPECT_EQ(ce::GetCapture(), nullptr);
}

TEST_F(Trackbar, HoldingOnTheChannelPagesTowardThePointUntilTheThumbReachesIt) {
    ce::HWND trackbar = Make(ce::TBS_HORZ, {10, 10, 310, 40});
    Send(trackbar, ce::TBM_SETPAGESIZE, 0, 20);
    // The point where the thumb's centre lies at 50: pages reach 20, 40, 60 and stop there.
    Send(trackbar, ce::TBM_SETPOS, 0, 50);
    // Measured by placing the thumb at 50 and then putting it back to 0, so the test needs no
    // knowledge of the thumb's size or the channel's margins.
    const ce::POINT target = bartest::Centre(Thumb(trackbar));
    Send(trackbar, ce::TBM_SETPOS, 0, 0);
    Pump();
    received.clear();
    bartest::Press(trackbar, target);
    Pump();
    // The press itself pages once, from 0 to 20; the check must come before 400 ms pass, or
    // repeats would join the list.
    EXPECT_EQ(ScrollsTo(parent_), (std::vector<Scroll>{Horizontal(ce::TB_PAGEDOWN, 0, trackbar)}));
    // Repeats at 400 and 500 ms give 40 and 60. By 900 ms there is time for about three further
    // ticks, so staying at 60 shows that paging stops once the thumb has reached the point at 50.
    bartest::PumpFor(900);  // the repeat starts after 400 ms and goes on every 100 ms
    EXPECT_EQ(Send(trackbar, ce::TBM_GETPOS), 60);
    received.clear();
    bartest::Release(trackbar, target);
    Pump();
    EXPECT_EQ(ScrollsTo(parent_), (std::vector<Scroll>{Horizontal(ce::TB_ENDTRACK, 0, trackbar)}));
    // More than two repeat periods, so a repeat still running after the release would have had its
    // chance to move the thumb.
    bartest::PumpFor(250);
    EXPECT_EQ(Send(trackbar, ce::TBM_GETPOS), 60);
}

TEST_F(Trackbar, VerticalHasItsMinimumAtTheTopAndSendsVerticalScrolls) {
    ce::HWND trackbar = Make(ce::TBS_VERT, {10, 10, 40, 210});
    Send(trackbar, ce::TBM_SETRANGE, 0, ce::MAKELPARAM(0, 64));
    const ce::RECT top = Thumb(trackbar);
    Send(trackbar, ce::TBM_SETPOS, 1, 64);
    const ce::RECT bottom = Thumb(trackbar);
    EXPECT_LT(top.bottom, bottom.top);
    EXPECT_LT(top.top, 10);
    EXPECT_GT(bottom.bottom, 190);
    Pump();
    received.clear();
    ce::SetFocus(trackbar);
    bartest::Key(ce::VK_UP);
    Pump();
    EXPECT_EQ(ScrollsTo(parent_), (std::vector<Scroll>{Scroll{ce::WM_VSCROLL, ce::TB_LINEUP, 0, trackbar},
                                                       Scroll{ce::WM_VSCROLL, ce::TB_ENDTRACK, 0, trackbar}}));
    EXPECT_EQ(Send(trackbar, ce::TBM_GETPOS), 63);
}

TEST_F(Trackbar, TicksFollowTheRangeTheFrequencyAndTheStyle) {
    // Expected counts for 0 to 6 with ticks set at 2 and 4: the ends and these two give 4; auto
    // ticks at each step give 7; a frequency of 3 gives 0, 3, 6 plus 2 and 4, so 5; TBS_NOTICKS
    // gives 0. Without TBS_AUTOTICKS the frequency adds none.
    struct Case {
        std::uint32_t style;
        int frequency;
        int expected;
    };
    // 0 ... 6 with set ticks at 2 and 4: the ends always, auto ticks at every frequency step.
    for (const Case& entry : {Case{ce::TBS_HORZ, 1, 4}, Case{ce::TBS_AUTOTICKS, 1, 7}, Case{ce::TBS_AUTOTICKS, 3, 5},
                              Case{ce::TBS_NOTICKS, 1, 0}}) {
        ce::HWND trackbar = Make(entry.style);
        Send(trackbar, ce::TBM_SETRANGE, 0, ce::MAKELPARAM(0, 6));
        Send(trackbar, ce::TBM_SETTICFREQ, static_cast<ce::WPARAM>(entry.frequency));
        // 4 goes in before 2, so index 0 giving 2 below shows that set ticks are kept in ascending
        // order.
        EXPECT_EQ(Send(trackbar, ce::TBM_SETTIC, 0, 4), 1);
        EXPECT_EQ(Send(trackbar, ce::TBM_SETTIC, 0, 2), 1);
        EXPECT_EQ(Send(trackbar, ce::TBM_SETTIC, 0, 7), 0);  // outside the range
        EXPECT_EQ(Send(trackbar, ce::TBM_GETTIC, 0), 2);
        // Indexes cover the ticks set by message, not the ends: there are two, so index 2 is past
        // the last.
        EXPECT_EQ(Send(trackbar, ce::TBM_GETTIC, 2), -1);
        EXPECT_EQ(Send(trackbar, ce::TBM_GETNUMTICS), entry.expected) << entry.style << " " << entry.frequency;
        ce::DestroyWindow(trackbar);
    }
}

TEST_F(Trackbar, MovingTheThumbRepaintsOnlyTheOldAndTheNewThumb) {
    ce::HWND trackbar = Make(ce::TBS_HORZ | ce::TBS_AUTOTICKS);
    Send(trackbar, ce::TBM_SETPOS, 1, 20);
    // Paints what is pending, so the update region afterwards comes from the next move alone.
    Pump();
    const ce::RECT before = Thumb(trackbar);
    Send(trackbar, ce::TBM_SETPOS, 1, 70);
    const ce::RECT after = Thumb(trackbar);
    ce::RECT expected;
    ce::UnionRect(&expected, &before, &after);
    ce::RECT update;
    ASSERT_TRUE(ce::GetUpdateRect(trackbar, &update, false));
    EXPECT_TRUE(ce::EqualRect(&update, &expected));
    // The update rectangle is just the bounding box and would be the same if everything between
    // the thumbs were invalid; the region tells the two apart. GetUpdateRgn fills an existing
    // region, so an empty one is made first and deleted after use.
    ce::HRGN region = ce::CreateRectRgn(0, 0, 0, 0);
    ce::GetUpdateRgn(trackbar, region, false);
    const ce::POINT between = bartest::Centre(expected);  // neither thumb: untouched
    EXPECT_FALSE(ce::PtInRegion(region, between.x, between.y));
    ce::DeleteObject(region);
    Pump();

    // Without redraw nothing is invalidated.
    Send(trackbar, ce::TBM_SETPOS, 0, 30);
    EXPECT_FALSE(ce::GetUpdateRect(trackbar, &update, false));
}

TEST_F(Trackbar, DrawsTheThumbAndTheChannelInsideItsWindow) {
    ce::HWND trackbar = Make(ce::TBS_HORZ);
    Send(trackbar, ce::TBM_SETPOS, 1, 50);
    Pump();
    const ce::RECT thumb = Thumb(trackbar);
    ce::POINT centre = bartest::ScreenPoint(trackbar, bartest::Centre(thumb));
    EXPECT_EQ(uitest::ScreenPixel(centre.x, centre.y), ce::GetSysColor(ce::COLOR_BTNFACE));
    ce::POINT frame = bartest::ScreenPoint(trackbar, {thumb.left, bartest::Centre(thumb).y});
    EXPECT_EQ(uitest::ScreenPixel(frame.x, frame.y), ce::GetSysColor(ce::COLOR_WINDOWFRAME));
    ce::POINT corner = bartest::ScreenPoint(trackbar, {5, 2});
    EXPECT_EQ(uitest::ScreenPixel(corner.x, corner.y), ce::GetSysColor(ce::COLOR_WINDOW));
}

TEST_F(Trackbar, SizesFollowTheScreenDpi) {
    ce::SIZE thumbs[2];
    for (int index = 0; index < 2; ++index) {
        const int dpi = 96 * (index + 1);
        // Set before Make, because the rectangle is scaled with it and the thumb's size depends on
        // it: 96 on the first pass, 192 on the second.
        ce::SetScreenDpi(dpi, dpi);
        ce::HWND trackbar = Make(ce::TBS_BOTH, {0, 0, ce::ScaleX(220), ce::ScaleY(30)});
        const ce::RECT thumb = Thumb(trackbar);
        thumbs[index] = ce::SIZE{thumb.right - thumb.left, thumb.bottom - thumb.top};
        ce::DestroyWindow(trackbar);
    }
    // The setting outlives the windows made under it, so it is put back for the tests that follow.
    ce::SetScreenDpi(96, 96);
    EXPECT_NEAR(thumbs[1].cx, 2 * thumbs[0].cx, 1);
    EXPECT_NEAR(thumbs[1].cy, 2 * thumbs[0].cy, 1);
}

}  // namespace
