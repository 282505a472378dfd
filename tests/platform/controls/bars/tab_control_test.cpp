// The tab control: selection by tap and keys with TCN_SELCHANGING / TCN_SELCHANGE (and the
// answer that keeps the tab), silent selection by message, the rows at the top and the bottom,
// and the scrolling of a row that does not fit.
#include "platform/controls/tab_control.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/platform/controls/bars/bar_test.h"

namespace {

using uitest::Pump;
using uitest::received;
using Codes = std::vector<ce::UINT>;

// Drives a real tab control and collects the notification codes its parent gets. SetUp registers
// the class, makes the parent and installs a handler that appends each code to codes_ and answers
// 1 to TCN_SELCHANGING while keep_ is set. Make creates the control and empties codes_; taps and
// keys then queue input, and Delivered pumps it through and hands over the codes since the last
// call. A queued tap or key has no effect until that pump, so the selection is read after
// Delivered.
class TabControl : public bartest::BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        ASSERT_TRUE(ce::RegisterTabControlClass());
        ASSERT_TRUE(ce::RegisterTabControlClass());  // idempotent
        parent_ = MakeParent();
        uitest::handler = [this](ce::HWND window, ce::UINT message, ce::WPARAM,
                                 ce::LPARAM lParam) -> std::optional<ce::LRESULT> {
            if (window != parent_ || message != ce::WM_NOTIFY) {
                return std::nullopt;
            }
            // The record lives only during the send.
            const ce::UINT code = reinterpret_cast<const ce::NMHDR*>(lParam)->code;
            codes_.push_back(code);
            return code == ce::TCN_SELCHANGING && keep_ ? 1 : 0;
        };
    }

    ce::HWND Make(std::uint32_t style, std::initializer_list<const char16_t*> titles,
                  ce::RECT rect = {10, 10, 310, 210}) {
        ce::HWND tabs = MakeControl(ce::kTabControlClass, style, rect, parent_);
        EXPECT_NE(tabs, nullptr);
        int index = 0;
        for (const char16_t* title : titles) {
            // TCITEM takes a pointer to writable text, hence the copy; it lives for this pass of
            // the loop, so the control must hold its own copy of the title by the time the send
            // returns.
            std::u16string text = title;
            // The parameter 1000 + index marks each tab by its place at insertion, so a later
            // check can tell whether it moved together with its text.
            ce::TCITEM item{ce::TCIF_TEXT | ce::TCIF_PARAM, 0, 0, text.data(), 0, -1, 1000 + index};
            EXPECT_EQ(ce::SendMessage(tabs, ce::TCM_INSERTITEM, static_cast<ce::WPARAM>(index),
                                      reinterpret_cast<ce::LPARAM>(&item)),
                      index);
            ++index;
        }
        Pump();
        codes_.clear();
        return tabs;
    }

    static ce::RECT ItemRect(ce::HWND tabs, int index) {
        // Zeroed first, so a query that writes nothing gives an empty rectangle and not stray
        // values; the result is in client coordinates, as bartest::Tap expects.
        ce::RECT rect{};
        ce::SendMessage(tabs, ce::TCM_GETITEMRECT, static_cast<ce::WPARAM>(index), reinterpret_cast<ce::LPARAM>(&rect));
        return rect;
    }

    static int Selection(ce::HWND tabs) { return static_cast<int>(ce::SendMessage(tabs, ce::TCM_GETCURSEL, 0, 0)); }

    Codes Delivered() {
        Pump();
        return std::exchange(codes_, {});
    }

    ce::HWND parent_ = nullptr;
    bool keep_ = false;
    Codes codes_;
};

TEST_F(TabControl, ATapAsksThenSelectsAndAnAnswerKeepsTheTab) {
    ce::HWND tabs = Make(0, {u"Один", u"Два", u"Три"});
    EXPECT_EQ(ce::SendMessage(tabs, ce::TCM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(Selection(tabs), 0);  // the first tab inserted is selected

    bartest::Tap(tabs, bartest::Centre(ItemRect(tabs, 2)));
    EXPECT_EQ(Delivered(), (Codes{ce::TCN_SELCHANGING, ce::TCN_SELCHANGE}));
    EXPECT_EQ(Selection(tabs), 2);

    bartest::Tap(tabs, bartest::Centre(ItemRect(tabs, 2)));  // the selected tab again: nothing
    EXPECT_EQ(Delivered(), Codes{});

    // From here the handler answers 1, so the control asks but stays on tab 2 and sends no
    // TCN_SELCHANGE.
    keep_ = true;
    bartest::Tap(tabs, bartest::Centre(ItemRect(tabs, 1)));
    EXPECT_EQ(Delivered(), (Codes{ce::TCN_SELCHANGING}));
    EXPECT_EQ(Selection(tabs), 2);

    // By message: no notification; the previous selection comes back.
    EXPECT_EQ(ce::SendMessage(tabs, ce::TCM_SETCURSEL, 0, 0), 2);
    // Index 7 is past the three tabs: the call gives -1 and the selection stays at 0, where the
    // line before put it.
    EXPECT_EQ(ce::SendMessage(tabs, ce::TCM_SETCURSEL, 7, 0), -1);
    EXPECT_EQ(Delivered(), Codes{});
    EXPECT_EQ(Selection(tabs), 0);
}

TEST_F(TabControl, LeftAndRightKeysMoveTheSelection) {
    ce::HWND tabs = Make(ce::WS_TABSTOP, {u"A", u"B"});
    EXPECT_EQ(ce::SendMessage(tabs, ce::WM_GETDLGCODE, 0, 0), ce::DLGC_WANTARROWS);
    // HostKeyDown names no window, so the control needs the focus for the keys to reach it.
    ce::SetFocus(tabs);
    bartest::Key(ce::VK_RIGHT);
    EXPECT_EQ(Delivered(), (Codes{ce::TCN_SELCHANGING, ce::TCN_SELCHANGE}));
    bartest::Key(ce::VK_RIGHT);  // at the last tab
    EXPECT_EQ(Delivered(), Codes{});
    EXPECT_EQ(Selection(tabs), 1);
    bartest::Key(ce::VK_LEFT);
    EXPECT_EQ(Delivered(), (Codes{ce::TCN_SELCHANGING, ce::TCN_SELCHANGE}));
    EXPECT_EQ(Selection(tabs), 0);
}

TEST_F(TabControl, TheRowLiesAtTheTopOrWithTcsBottomAtTheBottom) {
    for (const bool bottom : {false, true}) {
        ce::HWND tabs = Make(bottom ? ce::TCS_BOTTOM : 0, {u"Первая", u"Вторая"});
        ce::RECT client;
        ce::GetClientRect(tabs, &client);
        const ce::RECT first = ItemRect(tabs, 0);
        const ce::RECT second = ItemRect(tabs, 1);
        EXPECT_EQ(first.left, 0);
        EXPECT_EQ(second.left, first.right);
        EXPECT_GT(first.bottom - first.top, 10);
        ce::RECT display = client;
        ce::SendMessage(tabs, ce::TCM_ADJUSTRECT, 0, reinterpret_cast<ce::LPARAM>(&display));
        if (bottom) {
            EXPECT_EQ(first.bottom, client.bottom);
            EXPECT_EQ(display.top, 0);
            EXPECT_EQ(display.bottom, first.top);
        } else {
            EXPECT_EQ(first.top, 0);
            EXPECT_EQ(display.top, first.bottom);
            EXPECT_EQ(display.bottom, client.bottom);
        }
        // A wParam of 1 goes the other way, from the display area to the whole control, so it must
        // undo the call above exactly.
        ce::SendMessage(tabs, ce::TCM_ADJUSTRECT, 1, reinterpret_cast<ce::LPARAM>(&display));
        EXPECT_TRUE(ce::EqualRect(&display, &client));
        ce::DestroyWindow(tabs);
    }
}

TEST_F(TabControl, ItemsKeepTheirTextAndParameterThroughInsertAndDelete) {
    ce::HWND tabs = Make(0, {u"A", u"B", u"C"});
    ce::SendMessage(tabs, ce::TCM_SETCURSEL, 2, 0);
    EXPECT_EQ(ce::SendMessage(tabs, ce::TCM_DELETEITEM, 0, 0), 1);
    EXPECT_EQ(Selection(tabs), 1);  // the selected tab moved down with the rest
    char16_t text[8] = {};
    ce::TCITEM item{ce::TCIF_TEXT | ce::TCIF_PARAM, 0, 0, text, 8, 0, 0};
    ASSERT_EQ(ce::SendMessage(tabs, ce::TCM_GETITEM, 1, reinterpret_cast<ce::LPARAM>(&item)), 1);
    EXPECT_EQ(std::u16string(text), u"C");
    // 1000 + 2: the parameter given to C at insertion came along when C moved from index 2 to 1.
    EXPECT_EQ(item.lParam, 1002);
    EXPECT_EQ(ce::SendMessage(tabs, ce::TCM_GETITEM, 5, reinterpret_cast<ce::LPARAM>(&item)), 0);
    // Index 1 is the selected C; deleting it leaves no selection, although B is still there.
    EXPECT_EQ(ce::SendMessage(tabs, ce::TCM_DELETEITEM, 1, 0), 1);
    EXPECT_EQ(Selection(tabs), -1);
    EXPECT_EQ(ce::SendMessage(tabs, ce::TCM_DELETEALLITEMS, 0, 0), 1);
    EXPECT_EQ(ce::SendMessage(tabs, ce::TCM_GETITEMCOUNT, 0, 0), 0);
    EXPECT_EQ(Delivered(), Codes{});
}

TEST_F(TabControl, ARowTooLongScrollsToShowTheSelectedTab) {
    ce::HWND tabs = Make(ce::TCS_BOTTOM,
                         {u"Настройки", u"Декодер", u"Поток", u"Скины", u"Ассоциации", u"Плагины", u"Клавиши",
                          u"Дисплей", u"Настройки текста"},
                         {0, 0, 240, 200});
    const ce::RECT first = ItemRect(tabs, 0);
    // The two scroll arrows are taken as squares with the row's height: a row 20 high gives 40
    // pixels at the right end, so the last tab must end by 200.
    const int arrows = 2 * (first.bottom - first.top);
    // Guards the setup: if the nine titles fitted into 240, nothing below would scroll.
    EXPECT_GT(ItemRect(tabs, 8).right, 240);
    ce::SendMessage(tabs, ce::TCM_SETCURSEL, 8, 0);
    const ce::RECT last = ItemRect(tabs, 8);
    EXPECT_LE(last.right, 240 - arrows);
    EXPECT_GE(last.left, 0);
    EXPECT_LT(ItemRect(tabs, 0).right, 0);  // scrolled off to the left

    // The back arrow scrolls one tab at a time; taps on it select nothing.
    const int before = ItemRect(tabs, 0).left;
    // Two pixels inside the left edge of the arrow pair, which is the back arrow; y comes from a
    // tab because the row lies at the bottom.
    bartest::Tap(tabs, {240 - arrows + 2, last.top + 2});
    EXPECT_EQ(Delivered(), Codes{});
    EXPECT_GT(ItemRect(tabs, 0).left, before);
    ce::SendMessage(tabs, ce::TCM_SETCURSEL, 0, 0);
    EXPECT_EQ(ItemRect(tabs, 0).left, 0);
}

}  // namespace
