// The list box: notifications and their order, keys and stylus, a long list scrolling and
// drawing the right rows, repainting only changed rows, searches (Cyrillic case too), entries
// and their data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/base/wide_string.h"
#include "platform/controls/control_look.h"
#include "platform/controls/list_box.h"
#include "tests/platform/ui/recording_window.h"

namespace {

using uitest::Pump;
using Codes = std::vector<int>;

// Passed to CreateWindowEx in the menu argument, which for a child window carries its id. The low
// word of WM_COMMAND brings it back, and the handler in SetUp checks it there.
constexpr int kListId = 1010;
constexpr ce::RECT kList{10, 10, 160, 110};  // screen = parent client: the parent sits at 0, 0

// Each test starts with an empty list inside a visible parent. The parent's WM_COMMAND messages
// are reduced to their notification codes in codes_, so a test can compare both the codes and
// their order after Pump.
class ListBox : public uitest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(ce::RegisterListBoxClass());
        parent_ = Create("parent", ce::WS_VISIBLE, {0, 0, 240, 320});
        // The handler looks at list_ each time it runs, so it follows a test that replaces the
        // list. It is set before the list exists, and messages from other controls fall through to
        // nullopt and leave codes_ alone.
        uitest::handler = [this](ce::HWND, ce::UINT message, ce::WPARAM wParam,
                                 ce::LPARAM lParam) -> std::optional<ce::LRESULT> {
            if (message == ce::WM_COMMAND && reinterpret_cast<ce::HWND>(lParam) == list_) {
                EXPECT_EQ(ce::LOWORD(wParam), kListId);
                codes_.push_back(ce::HIWORD(wParam));
                return 0;
            }
            return std::nullopt;
        };
        list_ = MakeList(ce::LBS_NOTIFY | ce::LBS_NOINTEGRALHEIGHT);
        ASSERT_NE(list_, nullptr);
    }

    // Capture and focus are given up before the base class tears down, so a test that stopped in
    // the middle of a press does not hand its state to the next one. codes_ still exists here, so
    // a late focus notification has somewhere to go.
    void TearDown() override {
        ce::ReleaseCapture();
        ce::SetFocus(nullptr);
        WindowTest::TearDown();
    }

    // The styles given here are added to a fixed set with border and vertical scroll bar. The
    // rectangle holds edges, while CreateWindowEx wants a size: kList becomes 150 wide (160 - 10)
    // and 100 high (110 - 10).
    ce::HWND MakeList(std::uint32_t style, ce::RECT rect = kList) {
        return ce::CreateWindowEx(0, ce::kListBoxClass.data(), u"",
                                  ce::WS_CHILD | ce::WS_VISIBLE | ce::WS_BORDER | ce::WS_VSCROLL | style, rect.left,
                                  rect.top, rect.right - rect.left, rect.bottom - rect.top, parent_,
                                  reinterpret_cast<ce::HMENU>(static_cast<std::uintptr_t>(kListId)), nullptr, nullptr);
    }

    // Works only on an empty list, because the index returned for each added text must equal the
    // loop counter. A failed ASSERT leaves this helper but not the test that called it.
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            const std::u16string text = u"Item " + ce::FromUtf8(std::to_string(i));
            ASSERT_EQ(Send(ce::LB_ADDSTRING, 0, text.c_str()), i);
        }
    }

    ce::LRESULT Send(ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) const {
        return ce::SendMessage(list_, message, wParam, lParam);
    }
    // Chosen by the pointer type of the last argument, which saves the tests a cast for each text.
    // It forwards to the overload above.
    ce::LRESULT Send(ce::UINT message, ce::WPARAM wParam, const char16_t* text) const {
        return Send(message, wParam, reinterpret_cast<ce::LPARAM>(text));
    }
    // Makes the conversion of -1 explicit: it becomes the largest WPARAM, which these messages
    // take as "no row" or "from the beginning".
    static ce::WPARAM Index(int index) { return static_cast<ce::WPARAM>(index); }

    // The rectangle is in the list's own client coordinates. A row scrolled out of view gets one
    // too, lying outside the visible area.
    ce::RECT ItemRect(int index) const {
        ce::RECT rect{};
        Send(ce::LB_GETITEMRECT, Index(index), reinterpret_cast<ce::LPARAM>(&rect));
        return rect;
    }
    // The middle of a row on the screen.
    ce::POINT RowPoint(int index) const {
        // Adding the corner of kList is enough to reach the screen, since the parent sits at 0, 0
        // and the border is drawn inside the client area. The row must be in view, or the point
        // falls outside the list.
        const ce::RECT rect = ItemRect(index);
        return ce::POINT{kList.left + (rect.left + rect.right) / 2, kList.top + (rect.top + rect.bottom) / 2};
    }
    int VisibleRows() const {
        ce::RECT client;
        ce::GetClientRect(list_, &client);
        // Counts whole rows only. The two border lines lie inside the client area and come off
        // first; with a client 100 high, lines of 1 and rows of 20, 98 / 20 gives 4.
        return (client.bottom - 2 * ce::ControlLineWidth()) / static_cast<int>(Send(ce::LB_GETITEMHEIGHT));
    }

    // Press and release are both handed over before Pump runs, so the notifications of the whole
    // tap are in codes_ when this returns.
    static void Tap(ce::POINT point) {
        ce::HostMouseButton(ce::MouseButton::kLeft, true, point);
        ce::HostMouseButton(ce::MouseButton::kLeft, false, point);
        Pump();
    }
    static void Key(int key) {
        ce::HostKeyDown(key);
        ce::HostKeyUp(key);
        Pump();
    }

    ce::HWND parent_ = nullptr;
    ce::HWND list_ = nullptr;
    Codes codes_;
};

TEST_F(ListBox, TapsNotifyFocusThenSelectionAndDoubleTapsAfterThem) {
    Fill(5);
    Pump();
    Tap(RowPoint(2));
    // The list does not have the focus yet, so the press first takes it and then selects the row.
    EXPECT_EQ(codes_, (Codes{ce::LBN_SETFOCUS, ce::LBN_SELCHANGE}));
    EXPECT_EQ(Send(ce::LB_GETCURSEL), 2);
    EXPECT_EQ(ce::GetCapture(), nullptr);
    codes_.clear();
    // Nothing slow may come between the two taps, or they no longer count as a double tap. The
    // list already has the focus and row 2 is already selected, so neither of the earlier codes is
    // repeated.
    Tap(RowPoint(2));  // the second tap of a double tap on the selected row
    EXPECT_EQ(codes_, (Codes{ce::LBN_DBLCLK}));
    codes_.clear();
    ce::SetFocus(parent_);
    EXPECT_EQ(codes_, (Codes{ce::LBN_KILLFOCUS}));
    codes_.clear();
    EXPECT_EQ(Send(ce::LB_SETCURSEL, 4), 4);
    EXPECT_EQ(Send(ce::LB_SETCURSEL, Index(-1)), ce::LB_ERR) << "-1 clears and answers LB_ERR";
    EXPECT_EQ(Send(ce::LB_GETCURSEL), ce::LB_ERR);
    // Five entries have the indexes 0 to 4, so 9 names no row. LB_ERR here means a refusal, unlike
    // the -1 above, which did its work.
    EXPECT_EQ(Send(ce::LB_SETCURSEL, 9), ce::LB_ERR);
    EXPECT_TRUE(codes_.empty()) << "the program's own changes are not notified";
}

TEST_F(ListBox, WithoutNotifyStyleOnlyFocusIsReported) {
    // The list from SetUp has LBS_NOTIFY, so it is replaced by one without. list_ must take the
    // new handle, because the handler drops messages from any other window.
    ce::DestroyWindow(list_);
    list_ = MakeList(ce::LBS_NOINTEGRALHEIGHT);
    Fill(3);
    Pump();
    Tap(RowPoint(1));
    EXPECT_EQ(Send(ce::LB_GETCURSEL), 1);
    EXPECT_EQ(codes_, (Codes{ce::LBN_SETFOCUS}));
}

TEST_F(ListBox, KeysMoveTheSelectionAndKeepItInView) {
    Fill(50);
    ce::SetFocus(list_);
    Pump();
    EXPECT_EQ(Send(ce::WM_GETDLGCODE), ce::DLGC_WANTARROWS | ce::DLGC_WANTCHARS);
    const int rows = VisibleRows();
    // With a single visible row, the page step of rows - 1 would be zero and the page keys below
    // would prove nothing.
    ASSERT_GE(rows, 3);
    struct Case {
        int key;
        int selection;
        int top;
    };
    // The cases form one sequence, each starting where the one before ended. A page moves by rows
    // - 1, keeping one row in common. With 5 visible rows the page-down keys select 4 and then 8,
    // End selects 49 with 45 on top, and page up selects 45, which is already the top row, so
    // nothing scrolls.
    const Case cases[] = {
        {ce::VK_DOWN, 0, 0},  // from no selection to the first row
        {ce::VK_DOWN, 1, 0},         {ce::VK_UP, 0, 0},
        {ce::VK_UP, 0, 0},  // stays on the first row
        {ce::VK_NEXT, rows - 1, 0},  {ce::VK_NEXT, 2 * (rows - 1), rows - 1},
        {ce::VK_END, 49, 50 - rows}, {ce::VK_PRIOR, 49 - (rows - 1), 49 - (rows - 1)},
        {ce::VK_HOME, 0, 0},
    };
    int changes = 0;
    int previous = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " to " << c.selection);
        Key(c.key);
        EXPECT_EQ(Send(ce::LB_GETCURSEL), c.selection);
        EXPECT_EQ(Send(ce::LB_GETTOPINDEX), c.top);
        // Counts only the keys that move the selection. The second VK_UP stays on row 0, so the
        // nine keys should give eight notifications.
        changes += c.selection != previous ? 1 : 0;
        previous = c.selection;
    }
    EXPECT_EQ(static_cast<int>(std::count(codes_.begin(), codes_.end(), ce::LBN_SELCHANGE)), changes)
        << "one notification per change, none when the key changes nothing";
    // Home left row 0 selected and each text begins with "Item". The search starts after the
    // selection and ignores case, so it stops at row 1.
    ce::HostChar(u'i');
    Pump();
    EXPECT_EQ(Send(ce::LB_GETCURSEL), 1) << "a character selects the next entry it starts";
}

TEST_F(ListBox, DraggingTheStylusSelectsTheRowsItCrosses) {
    Fill(5);
    Pump();
    ce::HostMouseButton(ce::MouseButton::kLeft, true, RowPoint(1));
    // The pointer jumps from row 1 to row 3 without a stop on row 2, and the second move stays on
    // the same row. That leaves two selection changes: one from the press and one from the first
    // move.
    ce::HostMouseMove(RowPoint(3));
    ce::HostMouseMove(RowPoint(3));
    Pump();
    EXPECT_EQ(ce::GetCapture(), list_);
    ce::HostMouseButton(ce::MouseButton::kLeft, false, RowPoint(3));
    Pump();
    EXPECT_EQ(codes_, (Codes{ce::LBN_SETFOCUS, ce::LBN_SELCHANGE, ce::LBN_SELCHANGE}));
    EXPECT_EQ(Send(ce::LB_GETCURSEL), 3);
    EXPECT_EQ(ce::GetCapture(), nullptr);
}

TEST_F(ListBox, ALongListScrollsAndDrawsTheRowsInView) {
    Fill(1000);
    Pump();
    const int rows = VisibleRows();
    const ce::RECT first = ItemRect(0);
    EXPECT_EQ(Send(ce::LB_SETTOPINDEX, 500), ce::LB_OKAY);
    EXPECT_EQ(Send(ce::LB_GETTOPINDEX), 500);
    // Once scrolled, row 500 stands exactly where row 0 stood before, and row 499 has moved up out
    // of the view.
    EXPECT_EQ(ItemRect(500).top, first.top);
    EXPECT_LT(ItemRect(499).bottom, first.bottom);
    Send(ce::LB_SETCURSEL, 502);
    Pump();
    const ce::COLORREF highlight = ce::GetSysColor(ce::COLOR_HIGHLIGHT);
    const ce::RECT selected = ItemRect(502);
    // The sample is taken near the right end of the row, clear of the short text at the left, so
    // it reads the background. Row 501 is sampled the same way to show that the highlight covers
    // the selected row only.
    EXPECT_EQ(uitest::ScreenPixel(kList.left + selected.right - 3, kList.top + selected.top + 2), highlight);
    const ce::RECT other = ItemRect(501);
    EXPECT_NE(uitest::ScreenPixel(kList.left + other.right - 3, kList.top + other.top + 2), highlight);
    // The scroll bar's down arrow scrolls by a row, and the list's own right edge holds it.
    const int arrow = ce::GetSystemMetrics(ce::SM_CYVSCROLL);
    EXPECT_LE(selected.right, kList.right - kList.left - ce::GetSystemMetrics(ce::SM_CXVSCROLL));
    // Selecting row 502 did not scroll, as it was already in view, so the top is still 500 when
    // the arrow is tapped. The point is half an arrow above the lower edge.
    Tap({kList.right - 4, kList.bottom - arrow / 2 - 1});
    EXPECT_EQ(Send(ce::LB_GETTOPINDEX), 501);
    EXPECT_EQ(Send(ce::LB_SETTOPINDEX, 999), ce::LB_OKAY);
    EXPECT_EQ(Send(ce::LB_GETTOPINDEX), 1000 - rows) << "the last page stays full";
    // 1000 is one past the last index and is refused. The valid index 999 was accepted and then
    // limited to the last full page.
    EXPECT_EQ(Send(ce::LB_SETTOPINDEX, 1000), ce::LB_ERR);
}

TEST_F(ListBox, ASelectionChangeRepaintsOnlyTheTwoRows) {
    Fill(10);
    Send(ce::LB_SETCURSEL, 1);
    // Paints what is pending, so that the update region read below holds only what the next
    // selection change adds. There must be no Pump after that change, as painting would empty the
    // region.
    Pump();
    Send(ce::LB_SETCURSEL, 3);
    // GetUpdateRgn fills a region that already exists, so an empty one is made first. The test
    // owns it and deletes it at the end.
    ce::HRGN update = ce::CreateRectRgn(0, 0, 0, 0);
    ce::GetUpdateRgn(list_, update, false);
    const ce::RECT row1 = ItemRect(1);
    const ce::RECT row2 = ItemRect(2);
    const ce::RECT row3 = ItemRect(3);
    EXPECT_TRUE(ce::PtInRegion(update, row1.left + 1, row1.top + 1));
    EXPECT_TRUE(ce::PtInRegion(update, row3.left + 1, row3.bottom - 1));
    EXPECT_FALSE(ce::PtInRegion(update, row2.left + 1, row2.top + 1));
    ce::RECT box;
    ce::GetRgnBox(update, &box);
    const ce::RECT rows{row1.left, row1.top, row3.right, row3.bottom};
    // The bounding box runs from the top of row 1 to the bottom of row 3, across the untouched row
    // 2. Its equality shows that neither the border nor the scroll bar was invalidated.
    EXPECT_TRUE(ce::EqualRect(&box, &rows));
    ce::DeleteObject(update);
}

TEST_F(ListBox, FindsPrefixesAndWholeTextsWithoutRegardToCase) {
    // The list is made without a sorting style, so the entries keep this order and the expected
    // results are plain positions: "Alpha" is 0 and "Яблоко" is 6.
    const char16_t* entries[] = {u"Alpha", u"alphabet", u"Beta", u"Ёлка", u"ЁЛКИ", u"ёжик", u"Яблоко"};
    for (const char16_t* entry : entries) {
        Send(ce::LB_ADDSTRING, 0, entry);
    }
    struct Case {
        ce::UINT message;
        int start;
        const char16_t* text;
        ce::LRESULT found;
    };
    // The search begins one row after start, so -1 begins at row 0. From 1, "ALP" is compared with
    // rows 2 to 6 and then matches row 0. An empty text is a prefix of whatever row comes first.
    // The exact search for "ёлки" passes over "Ёлка" and stops at 4.
    const Case cases[] = {
        {ce::LB_FINDSTRING, -1, u"alp", 0},
        {ce::LB_FINDSTRING, 0, u"alp", 1},  // after the start
        {ce::LB_FINDSTRING, 1, u"ALP", 0},  // wraps round
        {ce::LB_FINDSTRING, -1, u"ёл", 3},
        {ce::LB_FINDSTRING, 3, u"ЁЛ", 4},
        {ce::LB_FINDSTRING, -1, u"яБ", 6},
        {ce::LB_FINDSTRING, -1, u"", 0},
        {ce::LB_FINDSTRING, -1, u"gamma", ce::LB_ERR},
        {ce::LB_FINDSTRINGEXACT, -1, u"ALPHABET", 1},
        {ce::LB_FINDSTRINGEXACT, -1, u"alph", ce::LB_ERR},
        {ce::LB_FINDSTRINGEXACT, -1, u"ёлки", 4},
        {ce::LB_FINDSTRINGEXACT, -1, u"ЁЖИК", 5},
        {ce::LB_FINDSTRINGEXACT, 5, u"ЁЖИК", 5},  // the start itself comes last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ce::ToUtf8(c.text));
        EXPECT_EQ(Send(c.message, Index(c.start), c.text), c.found);
    }
    EXPECT_EQ(Send(ce::LB_SELECTSTRING, Index(-1), u"BET"), 2);
    EXPECT_EQ(Send(ce::LB_GETCURSEL), 2);
    // A search that finds nothing leaves the selection as it was, still on row 2.
    EXPECT_EQ(Send(ce::LB_SELECTSTRING, Index(-1), u"zz"), ce::LB_ERR);
    EXPECT_EQ(Send(ce::LB_GETCURSEL), 2);
}

TEST_F(ListBox, EntriesKeepTheirDataAndTheSelectionFollowsInsertsAndDeletes) {
    Fill(4);
    EXPECT_EQ(Send(ce::LB_SETITEMDATA, 2, 936), ce::LB_OKAY);
    EXPECT_EQ(Send(ce::LB_GETITEMDATA, 2), 936);
    EXPECT_EQ(Send(ce::LB_GETITEMDATA, 4), ce::LB_ERR);
    EXPECT_EQ(Send(ce::LB_SETITEMDATA, Index(-1), 1), ce::LB_ERR);
    Send(ce::LB_SETCURSEL, 2);
    // Inserting above the selected row pushes it from 2 to 3. The refused insert at 9 changes
    // nothing, and -1 appends after the five entries, giving index 5.
    EXPECT_EQ(Send(ce::LB_INSERTSTRING, 0, u"Top"), 0);
    EXPECT_EQ(Send(ce::LB_INSERTSTRING, 9, u"Far"), ce::LB_ERR);
    EXPECT_EQ(Send(ce::LB_INSERTSTRING, Index(-1), u"End"), 5);
    EXPECT_EQ(Send(ce::LB_GETCURSEL), 3);
    EXPECT_EQ(Send(ce::LB_GETITEMDATA, 3), 936) << "the data moves with its entry";
    EXPECT_EQ(Send(ce::LB_GETSEL, 3), 1);
    EXPECT_EQ(Send(ce::LB_GETSEL, 2), 0);
    EXPECT_EQ(Send(ce::LB_SETSEL, 1, 2), ce::LB_ERR) << "single selection";
    char16_t text[16] = {};
    // Lengths are in characters without the terminator, so "Item 2" gives 6.
    EXPECT_EQ(Send(ce::LB_GETTEXTLEN, 3), 6);
    EXPECT_EQ(Send(ce::LB_GETTEXT, 3, reinterpret_cast<ce::LPARAM>(text)), 6);
    EXPECT_EQ(std::u16string(text), u"Item 2");
    EXPECT_EQ(Send(ce::LB_GETTEXT, 7, reinterpret_cast<ce::LPARAM>(text)), ce::LB_ERR);
    // The answer is the number of entries left, here 5 of 6. The selection follows its entry from
    // 3 back to 2.
    EXPECT_EQ(Send(ce::LB_DELETESTRING, 0), 5);
    EXPECT_EQ(Send(ce::LB_GETCURSEL), 2);
    EXPECT_EQ(Send(ce::LB_DELETESTRING, 2), 4);
    EXPECT_EQ(Send(ce::LB_GETCURSEL), ce::LB_ERR) << "deleting the selected entry clears it";
    EXPECT_EQ(Send(ce::LB_DELETESTRING, 4), ce::LB_ERR);
    Send(ce::LB_RESETCONTENT);
    EXPECT_EQ(Send(ce::LB_GETCOUNT), 0);
}

TEST_F(ListBox, RowHeightsAndIntegralHeight) {
    EXPECT_EQ(Send(ce::LB_SETITEMHEIGHT, 0, 20), ce::LB_OKAY);
    EXPECT_EQ(Send(ce::LB_GETITEMHEIGHT), 20);
    // The refused height leaves the 20 set before in force, as the distance between two rows shows
    // below.
    EXPECT_EQ(Send(ce::LB_SETITEMHEIGHT, 0, 256), ce::LB_ERR);
    Fill(3);
    EXPECT_EQ(ItemRect(1).top - ItemRect(0).top, 20);
    // Without LBS_NOINTEGRALHEIGHT the window keeps to whole rows of the font's height.
    ce::HWND integral = MakeList(ce::LBS_NOTIFY, {10, 120, 160, 120 + 101});
    ASSERT_NE(integral, nullptr);
    const int height = static_cast<int>(ce::SendMessage(integral, ce::LB_GETITEMHEIGHT, 0, 0));
    ce::RECT client;
    ce::GetClientRect(integral, &client);
    EXPECT_EQ((client.bottom - 2 * ce::ControlLineWidth()) % height, 0);
    EXPECT_LE(client.bottom, 101);
    // The window may shrink to fit whole rows, but by less than one row. With rows of 13 and
    // border lines of 1, 99 holds 7 rows, so the height is 93, which lies above 101 - 13 = 88.
    EXPECT_GT(client.bottom, 101 - height);
    ce::DestroyWindow(integral);
}

}  // namespace
