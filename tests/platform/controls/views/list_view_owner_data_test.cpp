// The owner-data, owner-drawn list view the player's playlist is: only the visible rows are
// drawn by the parent and asked for their text (also from inside WM_DRAWITEM), a list of
// 100,000 rows scrolls to its end drawing the right rows, the selection of every row is one
// notification, and text requests honour the buffer the caller gave.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "platform/base/wide_string.h"
#include "tests/platform/controls/views/view_test.h"

namespace {

using uitest::Pump;

constexpr ce::RECT kList{0, 40, 240, 300};
constexpr int kRows = 100000;
// The fill for selected rows, different from the dark blue of the others, so a single pixel tells
// whether a row was drawn as selected.
constexpr ce::COLORREF kRowColour = ce::RGB(247, 202, 139);

// The parent plays the player: answer_ supplies texts on request and drawItem_ paints rows, and
// both record what they were asked. A draw request reads its text back through the list, so
// answer_ runs while drawItem_ is still at work.
class OwnerData : public viewtest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        answer_ = [this](const ce::NMHDR* header) -> ce::LRESULT {
            if (header->code == ce::LVN_GETDISPINFO) {
                // The notification arrives as const, but its item is also where the answer goes,
                // so the const is cast away to fill it in.
                auto* info = const_cast<ce::NMLVDISPINFO*>(reinterpret_cast<const ce::NMLVDISPINFO*>(header));
                requests_.push_back(info->item.iItem);
                requestCapacity_ = info->item.cchTextMax;
                // Once set, the flag stays set until Forget, so one request made during drawing is
                // enough to show that nesting works.
                nestedInDraw_ = nestedInDraw_ || drawing_;
                // A request may ask for other things than text, or come with no room. Writing then
                // would touch a buffer that was not offered.
                if ((info->item.mask & ce::LVIF_TEXT) && info->item.cchTextMax > 0) {
                    ce::CopyWide(info->item.pszText, static_cast<std::size_t>(info->item.cchTextMax),
                                 u"Track " + ce::FromUtf8(std::to_string(info->item.iItem)));
                }
            }
            return 0;
        };
        // The player's row drawing: reads the text through the list, fills, draws the text.
        drawItem_ = [this](const ce::DRAWITEMSTRUCT* item) -> ce::LRESULT {
            EXPECT_EQ(item->CtlType, ce::ODT_LISTVIEW);
            EXPECT_EQ(item->hwndItem, list_);
            drawn_.push_back(static_cast<int>(item->itemID));
            states_.push_back(item->itemState);
            rects_.push_back(item->rcItem);
            // Raised only around the message below, so that answer_ can tell a request made from
            // inside a draw from any other.
            drawing_ = true;
            char16_t text[64];
            ce::LVITEM request{};
            request.pszText = text;
            request.cchTextMax = 64;
            ce::SendMessage(list_, ce::LVM_GETITEMTEXT, item->itemID, reinterpret_cast<ce::LPARAM>(&request));
            drawing_ = false;
            EXPECT_EQ(std::u16string(text), u"Track " + ce::FromUtf8(std::to_string(item->itemID)));
            ce::HBRUSH brush =
                ce::CreateSolidBrush((item->itemState & ce::ODS_SELECTED) ? kRowColour : ce::RGB(0, 0, 90));
            ce::FillRect(item->hDC, &item->rcItem, brush);
            // The brush is made anew for each row and must be deleted each time, or a long
            // scrolling run would use up drawing objects.
            ce::DeleteObject(brush);
            ce::RECT textRect = item->rcItem;
            ce::DrawText(item->hDC, text, -1, &textRect, ce::DT_SINGLELINE);
            return 1;
        };
        list_ = View(ce::kListViewClass,
                     ce::LVS_REPORT | ce::LVS_NOCOLUMNHEADER | ce::LVS_SINGLESEL | ce::LVS_SHOWSELALWAYS |
                         ce::LVS_OWNERDRAWFIXED | ce::LVS_OWNERDATA,
                     kList);
        ASSERT_NE(list_, nullptr);
        // The column leaves out the width of the vertical scroll bar, so that together they fill
        // the list exactly and no horizontal scrolling is needed.
        ce::LVCOLUMN column{
            ce::LVCF_TEXT | ce::LVCF_WIDTH, 0, kList.right - kList.left - ce::GetSystemMetrics(ce::SM_CXVSCROLL),
            const_cast<char16_t*>(u"Name"), 0, 0};
        Send(ce::LVM_INSERTCOLUMN, 0, reinterpret_cast<ce::LPARAM>(&column));
        Send(ce::LVM_SETEXTENDEDLISTVIEWSTYLE, 0, ce::LVS_EX_FULLROWSELECT);
        Send(ce::LVM_SETITEMCOUNT, kRows, 0);
        Pump();
        // Creating and filling the list already caused drawing and notifications. They are dropped
        // here so that each test sees only its own.
        Forget();
    }

    ce::LRESULT Send(ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) const {
        return ce::SendMessage(list_, message, wParam, lParam);
    }
    // Empties the records but not requestCapacity_, which keeps the last value seen. Take is
    // called only to discard the notices collected so far.
    void Forget() {
        drawn_.clear();
        states_.clear();
        rects_.clear();
        requests_.clear();
        nestedInDraw_ = false;
        Take();
    }
    ce::RECT Rect(int row) const {
        // The left field is an input here: it says which part of the row is wanted, and the list
        // then overwrites the whole rectangle.
        ce::RECT rect{ce::LVIR_BOUNDS, 0, 0, 0};
        Send(ce::LVM_GETITEMRECT, static_cast<ce::WPARAM>(row), reinterpret_cast<ce::LPARAM>(&rect));
        return rect;
    }
    // The rows a full list area shows, the last perhaps in part.
    int Visible() const {
        const ce::RECT row = Rect(0);
        const int height = row.bottom - row.top;
        // Rounds up so that a row cut off at the bottom counts. With a list 260 high and rows of
        // 18, (260 + 17) / 18 gives 15, while only 14 fit whole.
        return (kList.bottom - kList.top + height - 1) / height;
    }
    std::vector<int> Range(int first, int count) const {
        std::vector<int> rows;
        for (int row = first; row < first + count; ++row) {
            rows.push_back(row);
        }
        return rows;
    }

    // drawn_, states_ and rects_ grow together, one entry per draw request, so the same index in
    // each describes the same row.
    std::vector<int> drawn_;
    std::vector<ce::UINT> states_;
    std::vector<ce::RECT> rects_;
    std::vector<int> requests_;
    int requestCapacity_ = 0;
    bool drawing_ = false;
    bool nestedInDraw_ = false;
};

TEST_F(OwnerData, DrawsOnlyTheVisibleRowsAndAsksTheirTextsInsideTheDrawRequest) {
    ce::InvalidateRect(list_, nullptr, false);
    Pump();
    EXPECT_EQ(drawn_, Range(0, Visible()));
    // Each drawn row is asked for its text once, in the same order, and no row outside the view is
    // asked for.
    EXPECT_EQ(requests_, drawn_);
    EXPECT_TRUE(nestedInDraw_);
    // The capacity is the one drawItem_ gave in its request, so the list passed the caller's limit
    // on unchanged.
    EXPECT_EQ(requestCapacity_, 64);
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        const ce::RECT expected = Rect(drawn_[i]);
        EXPECT_TRUE(ce::EqualRect(&rects_[i], &expected)) << "row " << drawn_[i];
    }
    // The parent's pixels are what the screen shows.
    EXPECT_EQ(uitest::ScreenPixel(kList.left + 150, kList.top + 2), ce::RGB(0, 0, 90));
}

TEST_F(OwnerData, ScrollsToTheEndOfOneHundredThousandRows) {
    ce::SetFocus(list_);
    Send(ce::LVM_GETITEMCOUNT);
    ce::LVITEM state{};
    // Row 0 is selected and focused first, so that End has something to move and the test can show
    // that the old selection is gone: the count below is 1.
    state.state = state.stateMask = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
    Send(ce::LVM_SETITEMSTATE, 0, reinterpret_cast<ce::LPARAM>(&state));
    Pump();
    Forget();

    Key(ce::VK_END);
    const int page = static_cast<int>(Send(ce::LVM_GETCOUNTPERPAGE));
    // The page counts whole rows only, so the last row ends up fully in view.
    EXPECT_EQ(Send(ce::LVM_GETTOPINDEX), kRows - page);
    EXPECT_EQ(Send(ce::LVM_GETNEXTITEM, static_cast<ce::WPARAM>(-1), ce::LVNI_SELECTED), kRows - 1);
    EXPECT_EQ(Send(ce::LVM_GETNEXTITEM, static_cast<ce::WPARAM>(-1), ce::LVNI_FOCUSED), kRows - 1);
    EXPECT_EQ(Send(ce::LVM_GETSELECTEDCOUNT), 1);
    // Drawn: the rows now shown, the last one selected; nothing else was asked for.
    ASSERT_FALSE(drawn_.empty());
    // A set drops duplicates, so equal sizes mean that no row was drawn twice. Together with the
    // smallest and largest row this pins the drawing to the final view.
    EXPECT_EQ(std::set<int>(drawn_.begin(), drawn_.end()).size(), drawn_.size());
    EXPECT_EQ(*std::min_element(drawn_.begin(), drawn_.end()), kRows - page);
    EXPECT_EQ(*std::max_element(drawn_.begin(), drawn_.end()), kRows - 1);
    EXPECT_EQ(std::set<int>(requests_.begin(), requests_.end()), std::set<int>(drawn_.begin(), drawn_.end()));
    // The position of the last row in drawn_ is also its position in states_, which gives the
    // state it was drawn with.
    const auto last = std::find(drawn_.begin(), drawn_.end(), kRows - 1) - drawn_.begin();
    EXPECT_EQ(states_[last], ce::ODS_SELECTED | ce::ODS_FOCUS);
    const ce::RECT bottom = Rect(kRows - 1);
    EXPECT_EQ(uitest::ScreenPixel(kList.left + 150, kList.top + bottom.top + 1), kRowColour);

    // Back a page with the bar's code: one repaint of the list's rows.
    Forget();
    ce::SendMessage(list_, ce::WM_VSCROLL, ce::SB_PAGEUP, 0);
    ce::RECT update;
    // Must come before Pump, as painting clears the update area. It shows that the scroll left its
    // drawing pending instead of doing it at once.
    ASSERT_TRUE(ce::GetUpdateRect(list_, &update, false));
    Pump();
    // The top moves back from kRows - page by one more page. With a page of 14 it goes from 99986
    // to 99972, and the row cut off at the bottom is drawn as well.
    EXPECT_EQ(drawn_, Range(kRows - 2 * page, Visible()));
}

TEST_F(OwnerData, SelectingEveryRowIsOneNotificationAndTheCountShrinks) {
    // The fixture makes a single-selection list, so that style is removed before all rows can be
    // selected.
    ce::SetWindowLongPtr(list_, ce::GWL_STYLE, ce::GetWindowLongPtr(list_, ce::GWL_STYLE) & ~ce::LVS_SINGLESEL);
    ce::LVITEM state{};
    state.state = state.stateMask = ce::LVIS_SELECTED;
    EXPECT_TRUE(Send(ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(-1), reinterpret_cast<ce::LPARAM>(&state)));
    const auto notices = Take();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1].code, ce::LVN_ITEMCHANGED);
    // An item of -1 stands for all rows, which spares 100,000 separate notifications.
    EXPECT_EQ(notices[1].item, -1);
    EXPECT_EQ(Send(ce::LVM_GETSELECTEDCOUNT), kRows);
    // The search starts after the given row, so 4999 answers 5000.
    EXPECT_EQ(Send(ce::LVM_GETNEXTITEM, 4999, ce::LVNI_SELECTED), 5000);

    // A shorter playlist drops the selection beyond its end.
    Send(ce::LVM_SETITEMCOUNT, 10, 0);
    EXPECT_EQ(Send(ce::LVM_GETSELECTEDCOUNT), 10);
    EXPECT_EQ(Send(ce::LVM_GETNEXTITEM, 9, ce::LVNI_SELECTED), -1);
    EXPECT_EQ(Send(ce::LVM_GETITEMSTATE, 10, ce::LVIS_SELECTED), 0);
    // Deleting a row shifts the selection of those after it.
    state.state = 0;
    // The mask still names the selected state while the state is now 0, so this clears the
    // selection of row 3 only.
    Send(ce::LVM_SETITEMSTATE, 3, reinterpret_cast<ce::LPARAM>(&state));
    EXPECT_TRUE(Send(ce::LVM_DELETEITEM, 1));
    EXPECT_EQ(Send(ce::LVM_GETITEMCOUNT), 9);
    EXPECT_EQ(Send(ce::LVM_GETITEMSTATE, 2, ce::LVIS_SELECTED), 0);
    // Ten rows were selected; one was cleared and another deleted, which leaves 8. The cleared row
    // 3 has become row 2.
    EXPECT_EQ(Send(ce::LVM_GETSELECTEDCOUNT), 8);
    // Owner data keeps no rows of its own.
    ce::LVITEM item{};
    item.mask = ce::LVIF_TEXT;
    item.iItem = 0;
    EXPECT_EQ(Send(ce::LVM_INSERTITEM, 0, reinterpret_cast<ce::LPARAM>(&item)), -1);
}

TEST_F(OwnerData, TextRequestsHonourTheCallersBuffer) {
    struct Case {
        int capacity;
        bool asked;
        std::u16string text;
    };
    // The capacity includes the terminator: 4 leaves room for "Tra" and 1 for an empty text. With
    // 0 there is no room at all and the parent is not asked.
    for (const Case& entry :
         {Case{64, true, u"Track 12"}, Case{4, true, u"Tra"}, Case{1, true, u""}, Case{0, false, u""}}) {
        requests_.clear();
        char16_t buffer[64];
        // Filled with a visible character so that a missing terminator would show up as extra text
        // in the comparison.
        std::fill(std::begin(buffer), std::end(buffer), u'x');
        ce::LVITEM item{};
        item.pszText = buffer;
        item.cchTextMax = entry.capacity;
        const ce::LRESULT length = Send(ce::LVM_GETITEMTEXT, 12, reinterpret_cast<ce::LPARAM>(&item));
        EXPECT_EQ(requests_.empty(), !entry.asked) << entry.capacity;
        // With capacity 0 the buffer is still all x without a terminator, so it must not be read
        // as a string.
        if (entry.capacity > 0) {
            EXPECT_EQ(std::u16string(buffer), entry.text) << entry.capacity;
            EXPECT_EQ(length, static_cast<ce::LRESULT>(entry.text.size()));
        }
    }

    // A parent answering with a text of its own: copied, cut and terminated.
    static const char16_t kOwn[] = u"A long title of the parent's own";
    // This parent points the item at its own text instead of writing into the buffer. The text is
    // static, so it is still there when the list copies it after the handler has returned.
    answer_ = [](const ce::NMHDR* header) -> ce::LRESULT {
        if (header->code == ce::LVN_GETDISPINFO) {
            const_cast<ce::NMLVDISPINFO*>(reinterpret_cast<const ce::NMLVDISPINFO*>(header))->item.pszText =
                const_cast<char16_t*>(kOwn);
        }
        return 0;
    };
    char16_t buffer[7];
    ce::LVITEM item{};
    item.pszText = buffer;
    item.cchTextMax = 7;
    // Seven places hold six characters and the terminator, so the title is cut to "A long" and the
    // answer is the length of the cut text.
    EXPECT_EQ(Send(ce::LVM_GETITEMTEXT, 3, reinterpret_cast<ce::LPARAM>(&item)), 6);
    EXPECT_EQ(std::u16string(buffer), u"A long");
}

}  // namespace
