// The list view with rows it keeps: columns and items, states and their notifications (also for
// the program's changes), taps, double taps, Enter, the right button, the hold gesture, drags
// handed to the parent, keys after the key-down notification, check boxes, Ctrl taps,
// scrolling and geometry, the redraw switch, and what it paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/base/wide_string.h"
#include "tests/platform/controls/views/view_test.h"

namespace {

using uitest::Pump;
using Codes = std::vector<ce::UINT>;

constexpr ce::RECT kList{10, 10, 250, 210};

// A test calls MakeList first, then drives the list with messages through Send or with host input
// at screen points. Take hands over the notifications recorded so far and empties the record, so
// each expected sequence counts from the Take before it.
class ListView : public viewtest::ViewTest {
protected:
    // Builds a report list with one column, 150 wide, and `rows` rows. The messages go to `list_`,
    // not to the local handle, so View must have stored the window there by the time the first
    // Send runs.
    ce::HWND MakeList(std::uint32_t style, std::uint32_t extended = ce::LVS_EX_FULLROWSELECT, int rows = 5) {
        ce::HWND list = View(ce::kListViewClass, ce::LVS_REPORT | ce::WS_BORDER | style, kList);
        EXPECT_NE(list, nullptr);
        // A zero mask in wParam replaces the whole set of extended styles, so the list has exactly
        // the bits passed in.
        Send(ce::LVM_SETEXTENDEDLISTVIEWSTYLE, 0, extended);
        ce::LVCOLUMN column{ce::LVCF_TEXT | ce::LVCF_WIDTH, 0, 150, const_cast<char16_t*>(u"Name"), 0, 0};
        EXPECT_EQ(Send(ce::LVM_INSERTCOLUMN, 0, reinterpret_cast<ce::LPARAM>(&column)), 0);
        // Each row gets values that can be told apart: row 3 has the text "Row 3", image 3 % 2 = 1
        // and the value 100 + 3 = 103. Other tests rely on these numbers.
        for (int row = 0; row < rows; ++row) {
            Insert(row, u"Row " + ce::FromUtf8(std::to_string(row)), row % 2, 100 + row);
        }
        // Painting is brought up to date and the notifications of the insertions are dropped.
        // Without this, tests that compare exact sequences or look at the update region would see
        // leftovers of the setup.
        Pump();
        Take();
        return list;
    }

    // The message answers with the index the row received, and the check wants it equal to `row`.
    // An index beyond the current count would therefore not do: rows are appended one at a time or
    // put between existing ones.
    void Insert(int row, const std::u16string& text, int image = 0, ce::LPARAM value = 0) {
        ce::LVITEM item{};
        item.mask = ce::LVIF_TEXT | ce::LVIF_IMAGE | ce::LVIF_PARAM;
        item.iItem = row;
        item.pszText = const_cast<char16_t*>(text.c_str());
        item.iImage = image;
        item.lParam = value;
        EXPECT_EQ(Send(ce::LVM_INSERTITEM, 0, reinterpret_cast<ce::LPARAM>(&item)), row);
    }

    ce::LRESULT Send(ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) const {
        return ce::SendMessage(list_, message, wParam, lParam);
    }
    // Only the bits in `mask` change; the others keep their values. Row -1 becomes an all-ones
    // wParam, which addresses every row at once.
    ce::LRESULT SetState(int row, ce::UINT state, ce::UINT mask) const {
        ce::LVITEM item{};
        item.state = state;
        item.stateMask = mask;
        return Send(ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(row), reinterpret_cast<ce::LPARAM>(&item));
    }
    // With the default mask the whole state comes back, so comparing it with a set of bits also
    // proves that no other bit is on.
    ce::UINT State(int row, ce::UINT mask = ~0u) const {
        return static_cast<ce::UINT>(Send(ce::LVM_GETITEMSTATE, static_cast<ce::WPARAM>(row), mask));
    }
    // The search begins after `start`, so -1 includes row 0, and the answer is -1 when no further
    // row matches the flags.
    int Next(int start, ce::UINT flags) const {
        return static_cast<int>(Send(ce::LVM_GETNEXTITEM, static_cast<ce::WPARAM>(start), flags));
    }
    // The buffer holds 63 characters and a terminator. It starts out zeroed, so a text that was
    // never written reads as empty.
    std::u16string Text(int row, int column = 0) const {
        char16_t buffer[64] = {};
        ce::LVITEM item{};
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = 64;
        Send(ce::LVM_GETITEMTEXT, static_cast<ce::WPARAM>(row), reinterpret_cast<ce::LPARAM>(&item));
        return buffer;
    }
    ce::RECT Rect(int row, int part = ce::LVIR_BOUNDS) const {
        // The message takes the wanted part from `left` on entry and overwrites the whole
        // rectangle with the answer.
        ce::RECT rect{part, 0, 0, 0};
        EXPECT_TRUE(Send(ce::LVM_GETITEMRECT, static_cast<ce::WPARAM>(row), reinterpret_cast<ce::LPARAM>(&rect)));
        return rect;
    }
    // The middle of a row's label on the screen.
    ce::POINT RowPoint(int row) const {
        // The label part is used so that the point lies to the right of any check box or icon.
        // Host input takes screen coordinates, hence the conversion. A row that is scrolled off
        // still has a rectangle, so the caller must pick a visible one.
        const ce::RECT label = Rect(row, ce::LVIR_LABEL);
        ce::POINT point{label.left + 20, (label.top + label.bottom) / 2};
        ce::ClientToScreen(list_, &point);
        return point;
    }
};

TEST_F(ListView, KeepsColumnsItemsAndTheirValues) {
    MakeList(0);
    EXPECT_EQ(Send(ce::LVM_GETITEMCOUNT), 5);
    EXPECT_EQ(Text(3), u"Row 3");

    // MakeList inserted column 0 only, yet the list stores a text for subitem 1; subitem 2, never
    // set, reads as empty.
    ce::LVITEM sub{};
    sub.iSubItem = 1;
    sub.pszText = const_cast<char16_t*>(u"3:45");
    EXPECT_TRUE(Send(ce::LVM_SETITEMTEXT, 3, reinterpret_cast<ce::LPARAM>(&sub)));
    EXPECT_EQ(Text(3, 1), u"3:45");
    EXPECT_EQ(Text(3, 2), u"");

    // Four places hold three characters and the terminator, so "Row 3" comes back as "Row".
    char16_t buffer[4];
    ce::LVITEM item{};
    item.mask = ce::LVIF_TEXT | ce::LVIF_IMAGE | ce::LVIF_PARAM;
    item.iItem = 3;
    item.pszText = buffer;
    item.cchTextMax = 4;
    ASSERT_TRUE(Send(ce::LVM_GETITEM, 0, reinterpret_cast<ce::LPARAM>(&item)));
    EXPECT_EQ(std::u16string(buffer), u"Row");  // cut to the buffer, terminated
    EXPECT_EQ(item.iImage, 1);
    EXPECT_EQ(item.lParam, 103);

    // Insertion at an index shifts the rows after it; deletion tells the parent the row's value.
    Insert(1, u"New", 0, 7);
    EXPECT_EQ(Text(1), u"New");
    EXPECT_EQ(Text(4), u"Row 3");
    ASSERT_TRUE(Send(ce::LVM_DELETEITEM, 1));
    EXPECT_EQ(Text(1), u"Row 1");
    // The record holds the insertion of "New" and then its removal, nothing else: a row moving to
    // another index sends no notification of its own.
    const auto deleted = Take();
    ASSERT_EQ(deleted.size(), 2u);
    EXPECT_EQ(deleted[0].code, ce::LVN_INSERTITEM);
    EXPECT_EQ(deleted[1].code, ce::LVN_DELETEITEM);
    EXPECT_EQ(deleted[1].item, 1);
    // Five rows are left, so index 9 is out of range. Both deletion and reading answer false, and
    // the exact sequence at the end shows that the refused deletion notified nobody.
    EXPECT_FALSE(Send(ce::LVM_DELETEITEM, 9));
    item.iItem = 9;
    EXPECT_FALSE(Send(ce::LVM_GETITEM, 0, reinterpret_cast<ce::LPARAM>(&item)));

    EXPECT_EQ(Send(ce::LVM_GETCOLUMNWIDTH, 0), 150);
    EXPECT_TRUE(Send(ce::LVM_SETCOLUMNWIDTH, 0, 90));
    EXPECT_EQ(Send(ce::LVM_GETCOLUMNWIDTH, 0), 90);
    EXPECT_FALSE(Send(ce::LVM_SETCOLUMNWIDTH, 4, 90));

    EXPECT_TRUE(Send(ce::LVM_DELETEALLITEMS));
    EXPECT_EQ(Send(ce::LVM_GETITEMCOUNT), 0);
    // One notification for the whole operation comes first, then one for each of the five rows, so
    // a parent can still release what it keeps per row.
    EXPECT_EQ(TakeCodes(), (Codes{ce::LVN_DELETEALLITEMS, ce::LVN_DELETEITEM, ce::LVN_DELETEITEM, ce::LVN_DELETEITEM,
                                  ce::LVN_DELETEITEM, ce::LVN_DELETEITEM}));
}

// The player's arithmetic: list width less the scroll bar and two borders fills the area left
// of the bar exactly.
TEST_F(ListView, ColumnFromThePlayersArithmeticFillsTheAreaLeftOfTheBar) {
    // Forty rows are more than fit, so the vertical bar is present.
    MakeList(0, ce::LVS_EX_FULLROWSELECT, 40);
    const int width =
        (kList.right - kList.left) - ce::GetSystemMetrics(ce::SM_CXVSCROLL) - 2 * ce::GetSystemMetrics(ce::SM_CXBORDER);
    Send(ce::LVM_SETCOLUMNWIDTH, 0, width);
    Pump();
    const ce::RECT row = Rect(0);
    ce::RECT client;
    ce::GetClientRect(list_, &client);
    // The client area covers the whole window here, border and bar included. The row starts one
    // border in and is as wide as the column, so its right edge is border + (240 - bar - 2 *
    // border) = 240 - bar - border, with 240 being `client.right`.
    EXPECT_EQ(row.left, ce::GetSystemMetrics(ce::SM_CXBORDER));
    EXPECT_EQ(row.right, client.right - ce::GetSystemMetrics(ce::SM_CXBORDER) - ce::GetSystemMetrics(ce::SM_CXVSCROLL));

    // Filling what is left gives the same column.
    Send(ce::LVM_SETCOLUMNWIDTH, 0, ce::LVSCW_AUTOSIZE_USEHEADER);
    EXPECT_EQ(Send(ce::LVM_GETCOLUMNWIDTH, 0), width);
}

// A new font has to change the row height at once, without a repaint in between, and the rows must
// stay directly below one another.
TEST_F(ListView, RowHeightFollowsTheFont) {
    MakeList(0);
    const ce::RECT before = Rect(0);
    ce::LOGFONTW large{};
    // A negative height asks for characters 40 pixels high, not counting internal leading, so the
    // rows have to grow well beyond the default font's.
    large.height = -40;
    ce::HFONT font = ce::CreateFontIndirect(&large);
    ce::SendMessage(list_, ce::WM_SETFONT, reinterpret_cast<ce::WPARAM>(font), 1);
    const ce::RECT after = Rect(0);
    EXPECT_GT(after.bottom - after.top, before.bottom - before.top + 20);
    EXPECT_EQ(Rect(1).top, after.bottom);
    EXPECT_EQ(reinterpret_cast<ce::HFONT>(ce::SendMessage(list_, ce::WM_GETFONT, 0, 0)), font);
    // The list still holds the font handle, as WM_GETFONT has just shown, so the window goes
    // before the font is deleted.
    ce::DestroyWindow(list_);
    ce::DeleteObject(font);
}

TEST_F(ListView, ProgrammaticStateChangesNotifyAndSingleSelectionKeepsOneRow) {
    MakeList(ce::LVS_SINGLESEL);
    // Both bits change in one message, which gives one pair of changing and changed notifications,
    // not a pair for each bit.
    EXPECT_TRUE(SetState(1, ce::LVIS_SELECTED | ce::LVIS_FOCUSED, ce::LVIS_SELECTED | ce::LVIS_FOCUSED));
    auto notices = Take();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].code, ce::LVN_ITEMCHANGING);
    EXPECT_EQ(notices[1].code, ce::LVN_ITEMCHANGED);
    EXPECT_EQ(notices[1].item, 1);
    EXPECT_EQ(notices[1].newState, ce::LVIS_SELECTED | ce::LVIS_FOCUSED);
    EXPECT_EQ(notices[1].oldState, 0u);

    // Selecting another row takes the selection from row 1 first.
    SetState(3, ce::LVIS_SELECTED, ce::LVIS_SELECTED);
    notices = Take();
    // Two pairs: entries 0 and 1 belong to row 1, entries 2 and 3 to row 3. Row 1 loses the
    // selection but keeps the focus, because only the selected bit was in the mask and focus is
    // tracked separately.
    ASSERT_EQ(notices.size(), 4u);
    EXPECT_EQ(notices[1].item, 1);
    EXPECT_EQ(notices[1].newState, ce::LVIS_FOCUSED);
    EXPECT_EQ(notices[3].item, 3);
    EXPECT_EQ(Send(ce::LVM_GETSELECTEDCOUNT), 1);
    EXPECT_EQ(Next(-1, ce::LVNI_SELECTED), 3);
    EXPECT_EQ(Next(3, ce::LVNI_SELECTED), -1);
    EXPECT_EQ(Next(-1, ce::LVNI_FOCUSED), 1);
    EXPECT_EQ(Next(-1, ce::LVNI_ALL), 0);
    EXPECT_EQ(Next(4, ce::LVNI_ALL), -1);

    // A parent that refuses the change keeps the state.
    answer_ = [](const ce::NMHDR* header) -> ce::LRESULT { return header->code == ce::LVN_ITEMCHANGING; };
    // A nonzero answer to the changing notification vetoes the change, and the message then
    // returns false.
    EXPECT_FALSE(SetState(3, 0, ce::LVIS_SELECTED));
    EXPECT_EQ(State(3, ce::LVIS_SELECTED), ce::LVIS_SELECTED);
    // The veto has to go before the next change, or it would be refused as well.
    answer_ = nullptr;

    // Row -1 changes every row.
    EXPECT_TRUE(SetState(-1, 0, ce::LVIS_SELECTED | ce::LVIS_FOCUSED));
    EXPECT_EQ(Send(ce::LVM_GETSELECTEDCOUNT), 0);
    EXPECT_EQ(Next(-1, ce::LVNI_FOCUSED), -1);
}

// Runs as one sequence on one list: each step starts from the selection, the focus and the last
// tap that the step before it left behind.
TEST_F(ListView, TapDoubleTapEnterAndRightButtonNotifyInOrder) {
    MakeList(ce::LVS_SINGLESEL);
    Tap(RowPoint(2));
    auto notices = Take();
    // The list had no focus yet, so gaining it comes first. The state change follows, and the
    // click is last, when row 2 is already selected and a handler can read the new selection.
    ASSERT_GE(notices.size(), 4u);
    EXPECT_EQ(notices[0].code, ce::NM_SETFOCUS);
    EXPECT_EQ(notices[1].code, ce::LVN_ITEMCHANGING);
    EXPECT_EQ(notices[2].code, ce::LVN_ITEMCHANGED);
    EXPECT_EQ(notices[2].item, 2);
    EXPECT_EQ(notices.back().code, ce::NM_CLICK);
    EXPECT_EQ(notices.back().item, 2);
    EXPECT_EQ(State(2), ce::LVIS_SELECTED | ce::LVIS_FOCUSED);

    // The second tap of a double tap: its release sends nothing more.
    Tap(RowPoint(2));
    // This tap falls on the same point as the one before. Row 2 is already selected and focused,
    // so there is no state change to report and the double click stands alone.
    EXPECT_EQ(TakeCodes(), (Codes{ce::NM_DBLCLK}));

    Key(ce::VK_RETURN);
    notices = Take();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].code, ce::LVN_KEYDOWN);
    EXPECT_EQ(notices[0].key, ce::VK_RETURN);
    EXPECT_EQ(notices[1].code, ce::NM_RETURN);

    // Press and release are both queued before Pump, and still the context menu gesture arrives:
    // the right button needs no holding time, unlike the left one.
    ce::HostMouseButton(ce::MouseButton::kRight, true, RowPoint(4));
    ce::HostMouseButton(ce::MouseButton::kRight, false, RowPoint(4));
    Pump();
    // The right button is a hold at once, then its release a right click.
    notices = Take();
    // Selecting row 4 sends its own notifications first, so the two of interest are counted from
    // the end; the size check keeps that index valid.
    ASSERT_GE(notices.size(), 2u);
    EXPECT_EQ(notices[notices.size() - 2].code, ce::GN_CONTEXTMENU);
    EXPECT_EQ(notices[notices.size() - 2].item, 4);
    EXPECT_EQ(notices.back().code, ce::NM_RCLICK);
    EXPECT_EQ(notices.back().item, 4);
    EXPECT_EQ(Next(-1, ce::LVNI_SELECTED), 4);

    // A tap below the last row hits nothing.
    ce::POINT below{kList.left + 30, kList.bottom - 5};
    // The point is (40, 205), just above the list's lower edge at 210. Five rows end higher than
    // that. The click is still reported, with item -1, so a parent must check the item before
    // using it.
    ce::HostMouseButton(ce::MouseButton::kLeft, true, below);
    ce::HostMouseButton(ce::MouseButton::kLeft, false, below);
    Pump();
    notices = Take();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().code, ce::NM_CLICK);
    EXPECT_EQ(notices.back().item, -1);
}

TEST_F(ListView, HeldPressSendsTheContextMenuGestureWithThePoint) {
    MakeList(ce::LVS_SINGLESEL);
    const ce::POINT point = RowPoint(1);
    ce::HostMouseButton(ce::MouseButton::kLeft, true, point);
    Pump();  // the gesture waits for the hold inside the press
    // The release is queued only after Pump has returned. Queued together with the press, as in
    // the tap below the last row, it would make an ordinary click instead of a hold.
    ce::HostMouseButton(ce::MouseButton::kLeft, false, point);
    Pump();
    const auto notices = Take();
    ASSERT_FALSE(notices.empty());
    // The gesture is the last notification: the release after a hold adds no click. Its point is
    // in screen coordinates, while a drag reports its point relative to the list. The held row is
    // selected as well.
    EXPECT_EQ(notices.back().code, ce::GN_CONTEXTMENU);
    EXPECT_EQ(notices.back().point.x, point.x);
    EXPECT_EQ(notices.back().point.y, point.y);
    EXPECT_EQ(notices.back().item, 1);
    EXPECT_EQ(State(1, ce::LVIS_SELECTED), ce::LVIS_SELECTED);
}

TEST_F(ListView, DragHandsThePointerToTheParentsCapture) {
    MakeList(ce::LVS_SINGLESEL);
    // The parent takes the capture inside the notification, while the button is still down. From
    // then on the pointer messages belong to it and the list must not take them back.
    answer_ = [this](const ce::NMHDR* header) -> ce::LRESULT {
        if (header->code == ce::LVN_BEGINDRAG) {
            ce::SetCapture(parent_);
        }
        return 0;
    };
    const ce::POINT start = RowPoint(1);
    ce::HostMouseButton(ce::MouseButton::kLeft, true, start);
    // Forty pixels is far enough to count as a drag, and the move is queued behind the press, so
    // the list meets it while it waits to tell a tap from a hold.
    ce::HostMouseMove({start.x, start.y + 40});
    Pump();
    ce::HostMouseMove({start.x, kList.bottom + 30});  // outside the list
    ce::HostMouseButton(ce::MouseButton::kLeft, false, {start.x, kList.bottom + 30});
    // Forgets what was delivered up to the start of the drag. Only the move outside the list and
    // the release are still queued, so the check at the end sees just those two.
    uitest::received.clear();
    Pump();

    const auto notices = Take();
    ASSERT_FALSE(notices.empty());
    const auto drag = std::find_if(notices.begin(), notices.end(),
                                   [](const viewtest::Notice& notice) { return notice.code == ce::LVN_BEGINDRAG; });
    ASSERT_NE(drag, notices.end());
    EXPECT_EQ(drag->item, 1);
    // The drag reports where the button went down, in the list's client coordinates, not the place
    // 40 pixels lower where the movement was noticed.
    ce::POINT pressed = start;
    ce::ScreenToClient(list_, &pressed);
    EXPECT_EQ(drag->point.y, pressed.y);
    for (const viewtest::Notice& notice : notices) {
        EXPECT_NE(notice.code, ce::NM_CLICK);
    }
    std::vector<ce::UINT> pointer;
    for (const uitest::Received& entry : uitest::received) {
        if (entry.window == parent_ && (entry.message == ce::WM_MOUSEMOVE || entry.message == ce::WM_LBUTTONUP)) {
            pointer.push_back(entry.message);
        }
    }
    EXPECT_EQ(pointer, (std::vector<ce::UINT>{ce::WM_MOUSEMOVE, ce::WM_LBUTTONUP}));
    // The release does not end the parent's capture; the parent has to give it up itself.
    EXPECT_EQ(ce::GetCapture(), parent_);
}

// Each key: the notification first, then the list's own move. The list shows 7 full rows of 20.
TEST_F(ListView, KeysMoveTheSelectionAfterTheKeyDownNotification) {
    MakeList(0, ce::LVS_EX_FULLROWSELECT, 20);
    const int page = static_cast<int>(Send(ce::LVM_GETCOUNTPERPAGE));
    // The expected rows are computed from the page size and need a page of more than two rows to
    // differ from plain steps.
    ASSERT_GT(page, 2);
    ce::SetFocus(list_);
    SetState(0, ce::LVIS_SELECTED | ce::LVIS_FOCUSED, ce::LVIS_SELECTED | ce::LVIS_FOCUSED);
    Take();
    struct Case {
        int key;
        int focus;
    };
    // With a page of 7: Page Down first goes to the last full row in view, 7 - 1 = 6, then on by
    // page - 1 rows to 12, so one row stays in view. End goes to 19, Page Up to the top row of the
    // last page, 20 - 7 = 13, and Up at row 0 stays there.
    for (const Case& step : {Case{ce::VK_DOWN, 1}, Case{ce::VK_DOWN, 2}, Case{ce::VK_UP, 1},
                             Case{ce::VK_NEXT, page - 1}, Case{ce::VK_NEXT, 2 * page - 2}, Case{ce::VK_END, 19},
                             Case{ce::VK_PRIOR, 20 - page}, Case{ce::VK_HOME, 0}, Case{ce::VK_UP, 0}}) {
        Key(step.key);
        const auto notices = Take();
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.front().code, ce::LVN_KEYDOWN);
        EXPECT_EQ(notices.front().key, step.key);
        EXPECT_EQ(Next(-1, ce::LVNI_FOCUSED), step.focus) << "key " << step.key;
        // The list allows several selected rows, but a key without Shift or Ctrl replaces the
        // selection, so one row remains.
        EXPECT_EQ(Send(ce::LVM_GETSELECTEDCOUNT), 1);
        const int top = static_cast<int>(Send(ce::LVM_GETTOPINDEX));
        EXPECT_TRUE(step.focus >= top && step.focus < top + page) << "key " << step.key;
    }

    // A parent that answers the key down takes the key: the list leaves its focus.
    answer_ = [](const ce::NMHDR* header) -> ce::LRESULT { return header->code == ce::LVN_KEYDOWN; };
    Key(ce::VK_DOWN);
    EXPECT_EQ(Next(-1, ce::LVNI_FOCUSED), 0);
    answer_ = nullptr;

    // Shift extends from the anchor; Ctrl moves only the focus.
    KeyWith(ce::VK_SHIFT, ce::VK_DOWN);
    KeyWith(ce::VK_SHIFT, ce::VK_DOWN);
    // Home left the anchor and the focus on row 0, so two extended steps select rows 0 to 2. The
    // Ctrl step then puts the focus on row 3, outside the selection.
    EXPECT_EQ(Send(ce::LVM_GETSELECTEDCOUNT), 3);
    KeyWith(ce::VK_CONTROL, ce::VK_DOWN);
    EXPECT_EQ(Next(-1, ce::LVNI_FOCUSED), 3);
    EXPECT_EQ(Send(ce::LVM_GETSELECTEDCOUNT), 3);
    // Inside a dialog this answer keeps the arrow keys with the list instead of moving between
    // controls.
    EXPECT_EQ(ce::SendMessage(list_, ce::WM_GETDLGCODE, 0, 0) & ce::DLGC_WANTARROWS, ce::DLGC_WANTARROWS);
}

TEST_F(ListView, CtrlTapsToggleRowsInTheSelection) {
    MakeList(0);
    Tap(RowPoint(0));
    ce::HostKeyDown(ce::VK_CONTROL);  // as the player's multi-select mode does
    Tap(RowPoint(2));
    Tap(RowPoint(4));
    Tap(RowPoint(0));
    // The key has to be up before the plain tap below, which would otherwise toggle row 3 into the
    // selection.
    ce::HostKeyUp(ce::VK_CONTROL);
    Pump();
    // Row 0 was selected by the plain tap; the Ctrl taps add 2 and 4 and remove 0, which leaves 2
    // and 4. The focus follows the last tap even though that tap deselected its row.
    EXPECT_EQ(Send(ce::LVM_GETSELECTEDCOUNT), 2);
    EXPECT_EQ(Next(-1, ce::LVNI_SELECTED), 2);
    EXPECT_EQ(Next(2, ce::LVNI_SELECTED), 4);
    EXPECT_EQ(Next(-1, ce::LVNI_FOCUSED), 0);

    // A plain tap selects only its row again.
    Tap(RowPoint(3));
    EXPECT_EQ(Send(ce::LVM_GETSELECTEDCOUNT), 1);
    EXPECT_EQ(Next(-1, ce::LVNI_SELECTED), 3);
}

TEST_F(ListView, CheckBoxesToggleBySpaceAndByTap) {
    MakeList(ce::LVS_SINGLESEL, ce::LVS_EX_FULLROWSELECT | ce::LVS_EX_CHECKBOXES);
    // The check is kept as a state image index in the state bits: 1 is unchecked, 2 is checked.
    // Rows get index 1 by the extended style alone.
    EXPECT_EQ(State(2, ce::LVIS_STATEIMAGEMASK), ce::INDEXTOSTATEIMAGEMASK(1));
    ce::SetFocus(list_);
    SetState(2, ce::LVIS_SELECTED | ce::LVIS_FOCUSED, ce::LVIS_SELECTED | ce::LVIS_FOCUSED);
    Take();

    Key(ce::VK_SPACE);
    EXPECT_EQ(State(2, ce::LVIS_STATEIMAGEMASK), ce::INDEXTOSTATEIMAGEMASK(2));
    const auto notices = Take();
    // The key-down notification, then the changing and changed pair of the check. The other state
    // bits are masked off below because row 2 is also selected and focused.
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[2].code, ce::LVN_ITEMCHANGED);
    EXPECT_EQ(notices[2].newState & ce::LVIS_STATEIMAGEMASK, ce::INDEXTOSTATEIMAGEMASK(2));
    EXPECT_EQ(notices[2].oldState & ce::LVIS_STATEIMAGEMASK, ce::INDEXTOSTATEIMAGEMASK(1));

    const ce::RECT row = Rect(4);
    // Three pixels in from the row's left edge lies the box, well before the label.
    ce::POINT box{row.left + 3, (row.top + row.bottom) / 2};
    ce::ClientToScreen(list_, &box);
    Tap(box);
    EXPECT_EQ(State(4, ce::LVIS_STATEIMAGEMASK), ce::INDEXTOSTATEIMAGEMASK(2));
    EXPECT_EQ(State(4, ce::LVIS_SELECTED), 0u);  // the box toggles without selecting
    // The second tap on the same point unchecks the row again; a quick repeat is not swallowed as
    // a double tap.
    Tap(box);
    EXPECT_EQ(State(4, ce::LVIS_STATEIMAGEMASK), ce::INDEXTOSTATEIMAGEMASK(1));

    // Setting the check by state, as "select all" does.
    SetState(-1, ce::INDEXTOSTATEIMAGEMASK(2), ce::LVIS_STATEIMAGEMASK);
    for (int each = 0; each < 5; ++each) {
        EXPECT_EQ(State(each, ce::LVIS_STATEIMAGEMASK), ce::INDEXTOSTATEIMAGEMASK(2));
    }
}

TEST_F(ListView, ScrollingAndGeometry) {
    MakeList(0, ce::LVS_EX_FULLROWSELECT, 50);
    const int page = static_cast<int>(Send(ce::LVM_GETCOUNTPERPAGE));
    const ce::RECT first = Rect(0);
    const int height = first.bottom - first.top;
    ASSERT_GT(height, 0);

    // A tap on the bar's lower arrow scrolls one row.
    ce::RECT client;
    ce::GetClientRect(list_, &client);
    ce::POINT arrow{client.right - 3, client.bottom - 3};
    ce::ClientToScreen(list_, &arrow);
    Tap(arrow);
    EXPECT_EQ(Send(ce::LVM_GETTOPINDEX), 1);

    // The zero in lParam asks for the whole row to be visible. Scrolling goes no further than
    // needed: row 40 becomes the last full row, with a page of 7 at top index 34, while row 5
    // above the view becomes the top one.
    EXPECT_TRUE(Send(ce::LVM_ENSUREVISIBLE, 40, 0));
    int top = static_cast<int>(Send(ce::LVM_GETTOPINDEX));
    EXPECT_EQ(top, 40 - page + 1);
    EXPECT_TRUE(Send(ce::LVM_ENSUREVISIBLE, 5, 0));
    EXPECT_EQ(Send(ce::LVM_GETTOPINDEX), 5);

    // One notch of the wheel moves three rows, from 5 to 8 and back.
    ce::SendMessage(list_, ce::WM_MOUSEWHEEL, ce::MAKEWPARAM(0, -ce::kWheelDelta), 0);  // towards the user
    EXPECT_EQ(Send(ce::LVM_GETTOPINDEX), 8);
    ce::SendMessage(list_, ce::WM_MOUSEWHEEL, ce::MAKEWPARAM(0, ce::kWheelDelta), 0);
    EXPECT_EQ(Send(ce::LVM_GETTOPINDEX), 5);
    EXPECT_TRUE(Send(ce::LVM_SCROLL, 0, height));
    EXPECT_EQ(Send(ce::LVM_GETTOPINDEX), 6);
    EXPECT_TRUE(Send(ce::LVM_SCROLL, 0, -height));
    EXPECT_EQ(Send(ce::LVM_GETTOPINDEX), 5);
    // The distance is in pixels and far past the end; the list stops where the last page is full,
    // at top index 50 - page.
    Send(ce::LVM_SCROLL, 0, 1000 * height);
    EXPECT_EQ(Send(ce::LVM_GETTOPINDEX), 50 - page);

    // Row 0 scrolled off keeps its rectangle above the list, one row height high.
    const ce::RECT off = Rect(0);
    EXPECT_EQ(off.bottom - off.top, height);
    // `first` was measured at top index 0, so the rectangle has moved up by one row height for
    // each row scrolled.
    EXPECT_EQ(off.top, first.top - (50 - page) * height);

    ce::LVHITTESTINFO hit{{30, first.top + height / 2}, 0, 0, 0};
    EXPECT_EQ(Send(ce::LVM_HITTEST, 0, reinterpret_cast<ce::LPARAM>(&hit)), 50 - page);
    hit.pt = {30, 1};  // on the header
    EXPECT_EQ(Send(ce::LVM_HITTEST, 0, reinterpret_cast<ce::LPARAM>(&hit)), -1);
    // The same point that hit a row before now hits nothing, because the rows are gone.
    Send(ce::LVM_DELETEALLITEMS);
    hit.pt = {30, first.top + height / 2};
    EXPECT_EQ(Send(ce::LVM_HITTEST, 0, reinterpret_cast<ce::LPARAM>(&hit)), -1);
    EXPECT_EQ(hit.flags, ce::LVHT_NOWHERE);
}

TEST_F(ListView, ColumnClicksUnlessTheHeaderDoesNotSort) {
    MakeList(0);
    ce::POINT title{kList.left + 20, kList.top + 4};
    Tap(title);
    auto notices = Take();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().code, ce::LVN_COLUMNCLICK);
    EXPECT_EQ(notices.back().item, 0);

    // The style is changed on the living window and counts from the next tap. The old bits are
    // kept by the OR.
    ce::SetWindowLongPtr(list_, ce::GWL_STYLE, ce::GetWindowLongPtr(list_, ce::GWL_STYLE) | ce::LVS_NOSORTHEADER);
    Tap(title);
    for (const viewtest::Notice& notice : Take()) {
        EXPECT_NE(notice.code, ce::LVN_COLUMNCLICK);
    }
}

TEST_F(ListView, SelectionPaintsTheHighlightAndRepaintsOnlyItsRows) {
    MakeList(ce::LVS_SHOWSELALWAYS);
    const ce::RECT row = Rect(1);
    // Five pixels from the right edge there is no text, so the pixel shows the row's background
    // alone.
    ce::POINT inside{row.right - 5, (row.top + row.bottom) / 2};
    ce::ClientToScreen(list_, &inside);
    EXPECT_EQ(uitest::ScreenPixel(inside.x, inside.y), ce::GetSysColor(ce::COLOR_WINDOW));

    SetState(1, ce::LVIS_SELECTED, ce::LVIS_SELECTED);
    SetState(3, ce::LVIS_SELECTED, ce::LVIS_SELECTED);
    // GetUpdateRgn fills a region that must already exist. A region is needed here and not the
    // update rectangle, because a rectangle around rows 1 and 3 would include row 2 as well.
    ce::HRGN update = ce::CreateRectRgn(0, 0, 0, 0);
    ce::GetUpdateRgn(list_, update, false);
    EXPECT_TRUE(ce::PtInRegion(update, row.left + 5, (Rect(1).top + Rect(1).bottom) / 2));
    EXPECT_TRUE(ce::PtInRegion(update, row.left + 5, (Rect(3).top + Rect(3).bottom) / 2));
    EXPECT_FALSE(ce::PtInRegion(update, row.left + 5, (Rect(2).top + Rect(2).bottom) / 2));
    ce::DeleteObject(update);
    Pump();
    // Full-row selection, not focused, selection always shown.
    EXPECT_EQ(uitest::ScreenPixel(inside.x, inside.y), ce::GetSysColor(ce::COLOR_BTNFACE));
    // The same selection has two colours: the button face while the list lacks the focus, the
    // highlight once it has it. Gaining the focus alone must repaint the row.
    ce::SetFocus(list_);
    Pump();
    EXPECT_EQ(uitest::ScreenPixel(inside.x, inside.y), ce::GetSysColor(ce::COLOR_HIGHLIGHT));

    Send(ce::LVM_SETBKCOLOR, 0, ce::RGB(10, 20, 30));
    Pump();
    const ce::RECT other = Rect(2);
    ce::POINT plain{other.right - 5, (other.top + other.bottom) / 2};
    ce::ClientToScreen(list_, &plain);
    EXPECT_EQ(uitest::ScreenPixel(plain.x, plain.y), ce::RGB(10, 20, 30));
}

TEST_F(ListView, RedrawSwitchedOffCollectsNothingUntilSwitchedOn) {
    MakeList(0);
    ce::SendMessage(list_, ce::WM_SETREDRAW, 0, 0);
    // Rows are appended at 5 to 29, each at the current count, so the index check in Insert holds
    // while drawing is off.
    for (int row = 5; row < 30; ++row) {
        Insert(row, u"More");
    }
    Send(ce::LVM_DELETEITEM, 0);
    ce::RECT update;
    EXPECT_FALSE(ce::GetUpdateRect(list_, &update, false));
    // Single changes were not collected, so switching back on has to invalidate the whole client
    // area.
    ce::SendMessage(list_, ce::WM_SETREDRAW, 1, 0);
    ASSERT_TRUE(ce::GetUpdateRect(list_, &update, false));
    ce::RECT client;
    ce::GetClientRect(list_, &client);
    EXPECT_TRUE(ce::EqualRect(&update, &client));
    Pump();
    EXPECT_FALSE(ce::GetUpdateRect(list_, &update, false));
}

}  // namespace
