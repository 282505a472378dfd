// The scroll bar control: the codes its arrows, track and thumb send to the parent, auto-repeat by
// timer while held, the SBM_* messages, and the thumb drawn where the position is.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "platform/base/dpi.h"
#include "platform/controls/scroll_bar_control.h"
#include "tests/platform/ui/recording_window.h"

namespace {

using uitest::Pump;
using uitest::received;

constexpr ce::RECT kBar{200, 0, 220, 200};  // screen = parent client: the parent sits at 0, 0

// One recorded WM_VSCROLL, split into the two halves of wParam. The comparison and the printing
// function below let googletest compare whole vectors of these and show them readably when they
// differ.
struct Code {
    int code;
    int position;  // high word of wParam
};

bool operator==(const Code& a, const Code& b) { return a.code == b.code && a.position == b.position; }

void PrintTo(const Code& code, std::ostream* out) { *out << "{" << code.code << ", " << code.position << "}"; }

// The bar only asks for movement; the handler set here plays the owner and moves it. Tests can
// therefore check both the codes sent and the position that results from acting on them.
class ScrollBar : public uitest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(ce::RegisterScrollBarClass());
        ASSERT_TRUE(ce::RegisterScrollBarClass());  // a second call only reports success
        parent_ = Create("parent", ce::WS_VISIBLE, {0, 0, 240, 320});
        // The parent scrolls as an owner would: by a line of 1 and a page of 10, through SBM_SETPOS.
        uitest::handler = [this](ce::HWND, ce::UINT message, ce::WPARAM wParam,
                                 ce::LPARAM lParam) -> std::optional<ce::LRESULT> {
            if (message != ce::WM_VSCROLL) {
                return std::nullopt;
            }
            const int code = ce::LOWORD(wParam);
            // The code is recorded before the position changes, so codes_ keeps the order in which
            // the bar sent them.
            codes_.push_back(Code{code, ce::HIWORD(wParam)});
            EXPECT_EQ(reinterpret_cast<ce::HWND>(lParam), bar_);
            const int position = static_cast<int>(ce::SendMessage(bar_, ce::SBM_GETPOS, 0, 0));
            // Indexed directly by the scroll code, so the order must match line up, line down,
            // page up, page down, the codes 0 to 3. The check against SB_PAGEDOWN keeps larger
            // codes out of the array.
            const int moves[] = {-1, 1, -10, 10};
            if (code <= ce::SB_PAGEDOWN) {
                // The sum may lie outside the range, for example -1 from position 0. The bar
                // limits it itself, so the owner does no clamping.
                ce::SendMessage(bar_, ce::SBM_SETPOS, static_cast<ce::WPARAM>(position + moves[code]), 1);
            } else if (code == ce::SB_THUMBTRACK || code == ce::SB_THUMBPOSITION) {
                ce::SendMessage(bar_, ce::SBM_SETPOS, ce::HIWORD(wParam), 1);
            }
            return 0;
        };
        bar_ = ce::CreateWindowEx(0, ce::kScrollBarClass.data(), u"", ce::WS_CHILD | ce::WS_VISIBLE | ce::SBS_VERT,
                                  kBar.left, kBar.top, kBar.right - kBar.left, kBar.bottom - kBar.top, parent_, nullptr,
                                  nullptr, nullptr);
        ASSERT_NE(bar_, nullptr);
        // A range of 0 to 99 with a page of 10 makes 90 the last position (99 - 10 + 1).
        // ThumbMiddle relies on these numbers.
        SetInfo(0, 99, 10, 0);
        Pump();
        codes_.clear();
    }

    void TearDown() override {
        ce::ReleaseCapture();
        WindowTest::TearDown();
    }

    void SetInfo(int minimum, int maximum, ce::UINT page, int position) {
        // The size field comes first and SIF_ALL marks range, page and position as given, so one
        // message sets them together. The 1 in wParam asks for a redraw.
        ce::SCROLLINFO info{sizeof(ce::SCROLLINFO), ce::SIF_ALL, minimum, maximum, page, position, 0};
        ce::SendMessage(bar_, ce::SBM_SETSCROLLINFO, 1, reinterpret_cast<ce::LPARAM>(&info));
    }

    int Position() const { return static_cast<int>(ce::SendMessage(bar_, ce::SBM_GETPOS, 0, 0)); }

    void Tap(ce::POINT point) {
        ce::HostMouseButton(ce::MouseButton::kLeft, true, point);
        ce::HostMouseButton(ce::MouseButton::kLeft, false, point);
        Pump();
    }

    static int Arrow() { return ce::GetSystemMetrics(ce::SM_CYVSCROLL); }
    static int TrackLength() { return kBar.bottom - kBar.top - 2 * Arrow(); }
    // Where the thumb's middle is for a position of 0..90 with a page of 10 in 0..99.
    static int ThumbMiddle(int position) {
        // The thumb is a tenth of the track, but at least ScaleY(10), and what remains of the
        // track is spread over 90 positions. With arrows of 13 the track is 174, the thumb 17 and
        // the travel 157, so position 45 gives 13 + 78 + 8 = 99. Divisions round down.
        const int thumb = std::max(ce::ScaleY(10), TrackLength() * 10 / 100);
        return Arrow() + (TrackLength() - thumb) * position / 90 + thumb / 2;
    }

    // Pumps for a while, timers included.
    static void PumpFor(std::chrono::milliseconds duration) {
        // A steady clock keeps the wait right even if the system time is changed while the test
        // runs.
        const auto end = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < end) {
            ce::WaitMessage(5);
            Pump();
        }
    }

    ce::HWND parent_ = nullptr;
    ce::HWND bar_ = nullptr;
    std::vector<Code> codes_;
};

TEST_F(ScrollBar, ArrowsAndTrackSendLineAndPageCodesThenEndScroll) {
    struct Case {
        const char* what;
        int startPosition;
        int y;
        int code;
        int endPosition;
    };
    const int bottom = kBar.bottom - kBar.top;
    // Each case sets its own starting position. The two track points lie 2 pixels from an arrow,
    // at the end of the track away from the thumb: the thumb is at the top for position 0 and at
    // the bottom for 90.
    const Case cases[] = {
        {"down arrow", 0, bottom - Arrow() / 2, ce::SB_LINEDOWN, 1},
        {"up arrow", 5, Arrow() / 2, ce::SB_LINEUP, 4},
        {"track below the thumb", 0, bottom - Arrow() - 2, ce::SB_PAGEDOWN, 10},
        {"track above the thumb", 90, Arrow() + 2, ce::SB_PAGEUP, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetInfo(0, 99, 10, c.startPosition);
        codes_.clear();
        Tap({kBar.left + 10, c.y});
        // Press and release follow at once, before any repeat is due, so one code and the closing
        // SB_ENDSCROLL arrive. The high word is 0 for both, even with the bar at 90.
        EXPECT_EQ(codes_, (std::vector<Code>{{c.code, 0}, {ce::SB_ENDSCROLL, 0}}));
        EXPECT_EQ(Position(), c.endPosition);
        EXPECT_EQ(ce::GetCapture(), nullptr);
    }
}

TEST_F(ScrollBar, DraggingTheThumbTracksThenSetsThePositionThenEnds) {
    // The thumb is gripped at its middle, so moving the pointer to the middle for another position
    // asks for just that position.
    const int start = ThumbMiddle(0);
    const int middle = ThumbMiddle(45);
    const int end = ThumbMiddle(90) + 30;  // beyond the track: the last position
    ce::HostMouseButton(ce::MouseButton::kLeft, true, {kBar.left + 10, start});
    Pump();
    EXPECT_EQ(ce::GetCapture(), bar_);
    ce::HostMouseMove({kBar.left + 10, middle});
    ce::HostMouseMove({kBar.left + 10, end});
    ce::HostMouseButton(ce::MouseButton::kLeft, false, {kBar.left + 10, end});
    Pump();
    // The entries are read by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(codes_.size(), 4u);
    EXPECT_EQ(codes_[0].code, ce::SB_THUMBTRACK);
    // One pixel of travel does not match one position exactly, so the middle may be off by one. At
    // the end of the track the value is limited to 90 and can be checked exactly.
    EXPECT_NEAR(codes_[0].position, 45, 1);
    EXPECT_EQ(codes_[1], (Code{ce::SB_THUMBTRACK, 90}));
    EXPECT_EQ(codes_[2], (Code{ce::SB_THUMBPOSITION, 90}));
    EXPECT_EQ(codes_[3], (Code{ce::SB_ENDSCROLL, 0}));
    EXPECT_EQ(Position(), 90);
    EXPECT_EQ(ce::GetCapture(), nullptr);
}

TEST_F(ScrollBar, HoldingAnArrowRepeatsByTimerUntilReleased) {
    const ce::POINT down{kBar.left + 10, kBar.bottom - Arrow() / 2};
    ce::HostMouseButton(ce::MouseButton::kLeft, true, down);
    // The press sends its first code at once. Half the first delay is too short for a repeat, so
    // there is still just that one.
    PumpFor(std::chrono::milliseconds(ce::ScrollBarPart::kFirstRepeatDelayMs / 2));
    EXPECT_EQ(codes_.size(), 1u) << "no repeat before the first delay";
    PumpFor(std::chrono::milliseconds(ce::ScrollBarPart::kFirstRepeatDelayMs + 5 * ce::ScrollBarPart::kRepeatPeriodMs));
    // Time for about five repeats has passed, but only two more codes are required, which leaves
    // room for late timers on a busy machine.
    EXPECT_GE(codes_.size(), 3u);
    ce::HostMouseButton(ce::MouseButton::kLeft, false, down);
    Pump();
    const std::size_t sent = codes_.size();
    ASSERT_GE(sent, 2u);
    EXPECT_EQ(codes_.back().code, ce::SB_ENDSCROLL);
    for (std::size_t i = 0; i + 1 < sent; ++i) {
        EXPECT_EQ(codes_[i].code, ce::SB_LINEDOWN);
    }
    // Each code except the final SB_ENDSCROLL moved the bar by one line. With 7 codes recorded, 6
    // were line moves and the position is 6.
    EXPECT_EQ(Position(), static_cast<int>(sent) - 1);
    PumpFor(std::chrono::milliseconds(3 * ce::ScrollBarPart::kRepeatPeriodMs));
    EXPECT_EQ(codes_.size(), sent) << "nothing after the release";
}

TEST_F(ScrollBar, APageRepeatStopsWhenTheThumbReachesThePointer) {
    // The bar starts at 0 and the pointer is held where the thumb's middle would be at 30, so the
    // press lands on the track below the thumb and asks for pages down.
    const ce::POINT down{kBar.left + 10, ThumbMiddle(30)};
    ce::HostMouseButton(ce::MouseButton::kLeft, true, down);
    PumpFor(
        std::chrono::milliseconds(ce::ScrollBarPart::kFirstRepeatDelayMs + 10 * ce::ScrollBarPart::kRepeatPeriodMs));
    ce::HostMouseButton(ce::MouseButton::kLeft, false, down);
    Pump();
    // Pages of 10 from 0 until the thumb covers the point at position 30.
    EXPECT_GE(Position(), 20);
    // The wait is long enough for about ten repeats, which would carry the bar well past 30 if it
    // did not stop at the pointer. 20 is accepted too, as the exact stop depends on the thumb's
    // length.
    EXPECT_LE(Position(), 30);
}

TEST_F(ScrollBar, MessagesClampThePositionToTheRangeLessThePage) {
    SetInfo(10, 59, 20, 1000);
    EXPECT_EQ(Position(), 40);  // 59 - 20 + 1
    // The answer is the position before the change, here 40. The requested 5 is below the minimum
    // and becomes 10.
    EXPECT_EQ(ce::SendMessage(bar_, ce::SBM_SETPOS, 5, 0), 40) << "returns the previous position";
    EXPECT_EQ(Position(), 10);
    int minimum = 0;
    int maximum = 0;
    ce::SendMessage(bar_, ce::SBM_GETRANGE, reinterpret_cast<ce::WPARAM>(&minimum),
                    reinterpret_cast<ce::LPARAM>(&maximum));
    EXPECT_EQ(minimum, 10);
    EXPECT_EQ(maximum, 59);
    // Only the range changes; page 20 and position 10 stay, as the next checks show. The last
    // position is now 30 - 20 + 1 = 11, which is where the later request for 50 ends.
    ce::SendMessage(bar_, ce::SBM_SETRANGE, 0, 30);
    ce::SCROLLINFO info{sizeof(ce::SCROLLINFO), ce::SIF_ALL, 0, 0, 0, 0, 0};
    EXPECT_EQ(ce::SendMessage(bar_, ce::SBM_GETSCROLLINFO, 0, reinterpret_cast<ce::LPARAM>(&info)), 1);
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 30);
    EXPECT_EQ(info.nPage, 20u);
    EXPECT_EQ(info.nPos, 10);
    EXPECT_EQ(ce::SendMessage(bar_, ce::SBM_SETPOS, 50, 0), 10);
    EXPECT_EQ(Position(), 11);
}

TEST_F(ScrollBar, TheThumbIsDrawnAtThePositionAndTapsDoNothingWhenAllFits) {
    const ce::COLORREF track = ce::GetSysColor(ce::COLOR_SCROLLBAR);
    const ce::COLORREF face = ce::GetSysColor(ce::COLOR_BTNFACE);
    SetInfo(0, 99, 10, 90);
    Pump();
    // The two samples are the thumb's middle at 90 and the place it would have at 0. Finding the
    // face colour at one and the track colour at the other shows that the thumb is at the end and
    // nowhere near the top.
    EXPECT_EQ(uitest::ScreenPixel(kBar.left + 10, ThumbMiddle(90)), face);
    EXPECT_EQ(uitest::ScreenPixel(kBar.left + 10, ThumbMiddle(0)), track);
    // Here 9 - 10 + 1 = 0 leaves a single position, so there is nothing to scroll. No thumb is
    // drawn and the arrow sends no code.
    SetInfo(0, 9, 10, 0);  // the page holds the whole range
    Pump();
    EXPECT_EQ(uitest::ScreenPixel(kBar.left + 10, ThumbMiddle(0)), track);
    codes_.clear();
    Tap({kBar.left + 10, kBar.bottom - Arrow() / 2});
    EXPECT_TRUE(codes_.empty());
}

TEST_F(ScrollBar, AHorizontalBarSendsHorizontalCodesFromItsEnds) {
    const ce::HWND bar =
        ce::CreateWindowEx(0, ce::kScrollBarClass.data(), u"", ce::WS_CHILD | ce::WS_VISIBLE | ce::SBS_HORZ, 10, 250,
                           150, 13, parent_, nullptr, nullptr, nullptr);
    ASSERT_NE(bar, nullptr);
    ce::SendMessage(bar, ce::SBM_SETRANGE, 0, 20);
    Pump();
    std::vector<int> codes;
    // Replaces the fixture's handler, which records only WM_VSCROLL. This one records the codes
    // without moving the bar.
    uitest::handler = [&codes](ce::HWND, ce::UINT message, ce::WPARAM wParam,
                               ce::LPARAM) -> std::optional<ce::LRESULT> {
        if (message == ce::WM_HSCROLL) {
            codes.push_back(ce::LOWORD(wParam));
            return 0;
        }
        return std::nullopt;
    };
    Tap({10 + 150 - 3, 256});
    Tap({10 + 2, 256});
    // The bar stays at 0 throughout, yet the left end still sends SB_LINELEFT: the code is a
    // request, sent even when there is no room to move that way.
    EXPECT_EQ(codes, (std::vector<int>{ce::SB_LINERIGHT, ce::SB_ENDSCROLL, ce::SB_LINELEFT, ce::SB_ENDSCROLL}));
}

}  // namespace
