// The combo box: opening and choosing by tap and by keys with the notifications in order, the
// pop-up list kept on the screen, closing on Escape, outside taps and focus loss, searches and
// item data, and the edit of CBS_DROPDOWN (typing clears the selection).
#include <gtest/gtest.h>

#include <string>

#include "platform/base/wide_string.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/list_box.h"
#include "tests/platform/ui/recording_window.h"

namespace {

using uitest::Pump;
using Codes = std::vector<int>;

constexpr int kComboId = 1064;
constexpr int kF4 = 0x73;

// Fixture with a screen-sized parent whose handler records the combo box's notifications in
// codes_. A test calls MakeCombo, drives the control by messages or by host input, and then
// compares codes_ with the exact sequence expected, clearing it between steps.
class ComboBox : public uitest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(ce::RegisterEditClass());
        ASSERT_TRUE(ce::RegisterComboBoxClass());
        // Registering the class a second time has to succeed as well.
        ASSERT_TRUE(ce::RegisterComboBoxClass());
        parent_ = Create("parent", ce::WS_VISIBLE, {0, 0, ce::Screen::kDefaultWidth, ce::Screen::kDefaultHeight});
        uitest::handler = [this](ce::HWND, ce::UINT message, ce::WPARAM wParam,
                                 ce::LPARAM lParam) -> std::optional<ce::LRESULT> {
            // combo_ is still null until CreateWindowEx returns, so notifications sent during
            // creation are not recorded.
            if (message == ce::WM_COMMAND && reinterpret_cast<ce::HWND>(lParam) == combo_) {
                const int code = ce::HIWORD(wParam);
                codes_.push_back(code);
                if (code == ce::CBN_SELCHANGE) {
                    // The text is read inside the notification and not afterwards, which shows
                    // that the new selection is already in place when the parent hears of it.
                    chosenText_ = ListText(static_cast<int>(Send(ce::CB_GETCURSEL)));
                }
                return 0;
            }
            return std::nullopt;
        };
    }

    void TearDown() override {
        // An open list holds the capture and the control may have the focus; both are let go
        // before the base fixture takes its turn.
        ce::ReleaseCapture();
        ce::SetFocus(nullptr);
        WindowTest::TearDown();
    }

    // rect's height is the field and the open list together, as in a dialog template.
    void MakeCombo(std::uint32_t type, ce::RECT rect = {10, 10, 160, 110}, int entries = 10) {
        combo_ = ce::CreateWindowEx(
            0, ce::kComboBoxClass.data(), u"", ce::WS_CHILD | ce::WS_VISIBLE | ce::WS_TABSTOP | ce::WS_VSCROLL | type,
            rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, parent_,
            reinterpret_cast<ce::HMENU>(static_cast<std::uintptr_t>(kComboId)), nullptr, nullptr);
        ASSERT_NE(combo_, nullptr);
        // CB_ADDSTRING returns the index of the new entry, so comparing it with i checks that
        // entries are appended in order. A failing ASSERT leaves only this function; the calling
        // test runs on.
        for (int i = 0; i < entries; ++i) {
            const std::u16string text = u"Item " + ce::FromUtf8(std::to_string(i));
            ASSERT_EQ(Send(ce::CB_ADDSTRING, 0, reinterpret_cast<ce::LPARAM>(text.c_str())), i);
        }
        Pump();
        // Notifications from the set-up are dropped, so a test's first comparison starts from an
        // empty list.
        codes_.clear();
    }

    ce::LRESULT Send(ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) const {
        return ce::SendMessage(combo_, message, wParam, lParam);
    }

    std::u16string ListText(int index) const {
        // CB_GETCURSEL gives a negative value when nothing is selected; that reads as empty text
        // and no length is asked for.
        if (index < 0) {
            return u"";
        }
        // The length excludes the terminator. CB_GETLBTEXT writes one too, and it falls on the
        // null that the string keeps after its last unit.
        std::u16string text(static_cast<std::size_t>(Send(ce::CB_GETLBTEXTLEN, static_cast<ce::WPARAM>(index))), u'\0');
        Send(ce::CB_GETLBTEXT, static_cast<ce::WPARAM>(index), reinterpret_cast<ce::LPARAM>(text.data()));
        return text;
    }

    std::u16string Text() const {
        char16_t buffer[64] = {};
        // The buffer has room for 63 units and the terminator; longer text would come back cut.
        ce::GetWindowText(combo_, buffer, 64);
        return buffer;
    }

    ce::RECT ComboRect() const {
        ce::RECT rect;
        ce::GetWindowRect(combo_, &rect);
        return rect;
    }

    // The open list: the top-level window just below (or above) the field.
    ce::HWND OpenList() const {
        const ce::RECT combo = ComboRect();
        // Walks the top-level windows beside the parent, since the open list is no child of the
        // combo box. It is recognised by being visible, having parent_ as its parent, overlapping
        // the field sideways and touching its top or bottom edge exactly. Null means closed.
        for (ce::HWND window = ce::GetWindow(parent_, ce::GW_HWNDFIRST); window != nullptr;
             window = ce::GetWindow(window, ce::GW_HWNDNEXT)) {
            ce::RECT rect;
            ce::GetWindowRect(window, &rect);
            if (window != parent_ && ce::IsWindowVisible(window) && ce::GetParent(window) == parent_ &&
                rect.left < combo.right && rect.right > combo.left &&
                (rect.top == combo.bottom || rect.bottom == combo.top)) {
                return window;
            }
        }
        return nullptr;
    }

    ce::RECT ListRect() const {
        // Meaningful only while the list is open, because the handle is looked up afresh on each
        // call.
        ce::RECT rect{};
        ce::GetWindowRect(OpenList(), &rect);
        return rect;
    }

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
    void TapField() const {
        const ce::RECT combo = ComboRect();
        // Four pixels in from the right edge is on the arrow, which matters for CBS_DROPDOWN,
        // where the rest of the field is the edit.
        Tap({combo.right - 4, (combo.top + combo.bottom) / 2});
    }
    // The middle of row index of the open list, counted from its top row.
    ce::POINT ListRow(int row) const {
        const ce::RECT list = ListRect();
        const int height = static_cast<int>(Send(ce::CB_GETITEMHEIGHT, 0));
        // The 1 steps over the list's border. With a list top of 30 and rows 16 high, row 2 is
        // tapped at 30 + 1 + 32 + 8 = 71, the middle of that row.
        return {(list.left + list.right) / 2 - 10, list.top + 1 + height * row + height / 2};
    }

    ce::HWND parent_ = nullptr;
    ce::HWND combo_ = nullptr;
    Codes codes_;
    std::u16string chosenText_;
};

TEST_F(ComboBox, TheFieldTakesItsOwnHeightAndTheRestIsTheOpenList) {
    MakeCombo(ce::CBS_DROPDOWNLIST);
    const ce::RECT combo = ComboRect();
    // Index -1 asks for the height of the field, 0 for that of a list row.
    EXPECT_EQ(combo.bottom - combo.top, Send(ce::CB_GETITEMHEIGHT, static_cast<ce::WPARAM>(-1)));
    EXPECT_LT(combo.bottom - combo.top, 100);
    EXPECT_EQ(Send(ce::WM_GETDLGCODE), ce::DLGC_WANTARROWS | ce::DLGC_WANTCHARS);
    Send(ce::CB_SHOWDROPDOWN, 1);
    ASSERT_NE(OpenList(), nullptr);
    const ce::RECT list = ListRect();
    EXPECT_EQ(list.top, combo.bottom);
    EXPECT_EQ(list.left, combo.left);
    EXPECT_EQ(list.right, combo.right);
    // The default rectangle is 100 high, measured from the top of the field, so field and list
    // together must fit in that.
    EXPECT_LE(list.bottom, combo.top + 100) << "as tall as the template leaves";
    const int rowHeight = static_cast<int>(Send(ce::CB_GETITEMHEIGHT, 0));
    EXPECT_GE(list.bottom - list.top, 2 * rowHeight) << "a few rows";
}

TEST_F(ComboBox, ATapOpensAndATapOnARowChoosesIt) {
    MakeCombo(ce::CBS_DROPDOWNLIST);
    TapField();
    EXPECT_EQ(codes_, (Codes{ce::CBN_SETFOCUS, ce::CBN_DROPDOWN}));
    EXPECT_EQ(Send(ce::CB_GETDROPPEDSTATE), 1);
    // While closed the control asks only for arrows and characters, which leaves Enter and Escape
    // to the dialog; once open it claims all keys.
    EXPECT_EQ(Send(ce::WM_GETDLGCODE) & ce::DLGC_WANTALLKEYS, ce::DLGC_WANTALLKEYS) << "Enter and Escape close it";
    codes_.clear();
    Tap(ListRow(2));
    // CBN_SELCHANGE comes before the list closes, and CBN_CLOSEUP is last.
    EXPECT_EQ(codes_, (Codes{ce::CBN_SELCHANGE, ce::CBN_SELENDOK, ce::CBN_CLOSEUP}));
    EXPECT_EQ(chosenText_, u"Item 2") << "the chosen entry reads from the list at CBN_SELCHANGE";
    EXPECT_EQ(Send(ce::CB_GETCURSEL), 2);
    EXPECT_EQ(Send(ce::CB_GETDROPPEDSTATE), 0);
    EXPECT_EQ(OpenList(), nullptr);
    EXPECT_EQ(ce::GetCapture(), nullptr);
    EXPECT_EQ(Text(), u"Item 2");
    EXPECT_EQ(ce::GetFocus(), combo_);
}

TEST_F(ComboBox, AStylusSlidingFromTheFieldIntoTheListChoosesOnRelease) {
    MakeCombo(ce::CBS_DROPDOWNLIST);
    const ce::RECT combo = ComboRect();
    // Only the press is sent here. The button stays down while the pointer moves over the rows.
    ce::HostMouseButton(ce::MouseButton::kLeft, true, {combo.left + 20, (combo.top + combo.bottom) / 2});
    Pump();
    ASSERT_NE(OpenList(), nullptr);
    ce::HostMouseMove(ListRow(0));
    ce::HostMouseMove(ListRow(1));
    ce::HostMouseButton(ce::MouseButton::kLeft, false, ListRow(1));
    Pump();
    // Each row passed over is selected at once, which gives one CBN_SELCHANGE for row 0 and one
    // for row 1; the release only confirms the last. The codes of the opening are still in front,
    // as nothing was cleared since.
    EXPECT_EQ(codes_, (Codes{ce::CBN_SETFOCUS, ce::CBN_DROPDOWN, ce::CBN_SELCHANGE, ce::CBN_SELCHANGE, ce::CBN_SELENDOK,
                             ce::CBN_CLOSEUP}));
    EXPECT_EQ(Send(ce::CB_GETCURSEL), 1);
}

TEST_F(ComboBox, TheOpenListScrollsByItsBarAndStaysOpen) {
    MakeCombo(ce::CBS_DROPDOWNLIST);
    Send(ce::CB_SHOWDROPDOWN, 1);
    const ce::HWND list = OpenList();
    ASSERT_NE(list, nullptr);
    const ce::RECT rect = ListRect();
    // Aims at the middle of the lower arrow of the scroll bar: half an arrow's height above the
    // bottom edge and one more for the border. One tap moves the top row from 0 to 1.
    Tap({rect.right - 4, rect.bottom - ce::GetSystemMetrics(ce::SM_CYVSCROLL) / 2 - 1});
    EXPECT_EQ(ce::SendMessage(list, ce::LB_GETTOPINDEX, 0, 0), 1);
    EXPECT_EQ(Send(ce::CB_GETDROPPEDSTATE), 1);
    EXPECT_EQ(ce::GetCapture(), list) << "still catching the taps outside";
    Tap({400, 500});
    EXPECT_EQ(Send(ce::CB_GETDROPPEDSTATE), 0);
}

TEST_F(ComboBox, KeysMoveTheClosedSelectionAndOpenChooseAndCancel) {
    MakeCombo(ce::CBS_DROPDOWNLIST);
    ce::SetFocus(combo_);
    Pump();
    codes_.clear();
    // Nothing is selected yet, so Down goes to entry 0, without opening the list.
    Key(ce::VK_DOWN);
    EXPECT_EQ(codes_, (Codes{ce::CBN_SELCHANGE}));
    EXPECT_EQ(Send(ce::CB_GETCURSEL), 0);
    codes_.clear();
    Key(kF4);
    Key(ce::VK_DOWN);
    Key(ce::VK_DOWN);
    EXPECT_EQ(Send(ce::CB_GETCURSEL), 2);
    Key(ce::VK_ESCAPE);
    // The two Downs move the selection from 0 to 2. Escape first reports the cancel, then a third
    // CBN_SELCHANGE as the selection returns to 0, and then the closing.
    EXPECT_EQ(codes_, (Codes{ce::CBN_DROPDOWN, ce::CBN_SELCHANGE, ce::CBN_SELCHANGE, ce::CBN_SELENDCANCEL,
                             ce::CBN_SELCHANGE, ce::CBN_CLOSEUP}));
    EXPECT_EQ(Send(ce::CB_GETCURSEL), 0) << "a cancel puts the selection back";
    EXPECT_EQ(chosenText_, u"Item 0");
    codes_.clear();
    // Alt with Down opens the list and leaves the selection at 0. Alt is released before the next
    // Down, which then moves as a plain arrow key to 1.
    ce::HostKeyDown(ce::VK_MENU);
    Key(ce::VK_DOWN);
    ce::HostKeyUp(ce::VK_MENU);
    Key(ce::VK_DOWN);
    Key(ce::VK_RETURN);
    EXPECT_EQ(codes_, (Codes{ce::CBN_DROPDOWN, ce::CBN_SELCHANGE, ce::CBN_SELENDOK, ce::CBN_CLOSEUP}));
    EXPECT_EQ(Send(ce::CB_GETCURSEL), 1);
    EXPECT_EQ(Send(ce::CB_GETDROPPEDSTATE), 0);
}

TEST_F(ComboBox, ATapOutsideOrLosingTheFocusClosesWithoutChoosing) {
    MakeCombo(ce::CBS_DROPDOWNLIST);
    Send(ce::CB_SETCURSEL, 4);
    TapField();
    codes_.clear();
    Tap({400, 500});
    // No CBN_SELCHANGE appears here, since the selection never left entry 4 while the list was
    // open.
    EXPECT_EQ(codes_, (Codes{ce::CBN_SELENDCANCEL, ce::CBN_CLOSEUP}));
    EXPECT_EQ(Send(ce::CB_GETDROPPEDSTATE), 0);
    EXPECT_EQ(ce::GetCapture(), nullptr);
    EXPECT_EQ(Send(ce::CB_GETCURSEL), 4);
    Key(kF4);
    codes_.clear();
    ce::SetFocus(parent_);
    // Nothing is pumped after SetFocus: the list closes within that call, and the parent hears of
    // the closing before it hears of the lost focus.
    EXPECT_EQ(codes_, (Codes{ce::CBN_SELENDCANCEL, ce::CBN_CLOSEUP, ce::CBN_KILLFOCUS}));
    EXPECT_EQ(OpenList(), nullptr);
}

TEST_F(ComboBox, TheOpenListStaysOnTheScreen) {
    const int screenWidth = ce::Screen::kDefaultWidth;
    const int screenHeight = ce::Screen::kDefaultHeight;
    // Near the bottom right corner: the list opens above and moves left.
    MakeCombo(ce::CBS_DROPDOWNLIST, {screenWidth - 100, screenHeight - 40, screenWidth + 50, screenHeight + 60});
    Send(ce::CB_SHOWDROPDOWN, 1);
    ASSERT_NE(OpenList(), nullptr);
    const ce::RECT combo = ComboRect();
    const ce::RECT list = ListRect();
    EXPECT_EQ(list.bottom, combo.top);
    EXPECT_EQ(list.right, screenWidth);
    EXPECT_EQ(list.right - list.left, combo.right - combo.left);
}

TEST_F(ComboBox, FindsEntriesAndKeepsTheirData) {
    MakeCombo(ce::CBS_DROPDOWNLIST, {10, 10, 160, 110}, 0);
    const char16_t* pages[] = {u"По умолчанию", u"Японский", u"Корейский"};
    const int values[] = {0, 932, 949};
    for (int i = 0; i < 3; ++i) {
        Send(ce::CB_ADDSTRING, 0, reinterpret_cast<ce::LPARAM>(pages[i]));
        EXPECT_EQ(Send(ce::CB_SETITEMDATA, static_cast<ce::WPARAM>(i), values[i]), ce::CB_OKAY);
    }
    const auto find = [this](ce::UINT message, const char16_t* text) {
        // A start index of -1 makes the search cover the list from its first entry.
        return Send(message, static_cast<ce::WPARAM>(-1), reinterpret_cast<ce::LPARAM>(text));
    };
    // Case is ignored throughout. The exact search needs the whole text, so the first four letters
    // alone fail, while CB_FINDSTRING accepts a beginning.
    EXPECT_EQ(find(ce::CB_FINDSTRINGEXACT, u"японский"), 1);
    EXPECT_EQ(find(ce::CB_FINDSTRINGEXACT, u"Япон"), ce::CB_ERR);
    EXPECT_EQ(find(ce::CB_FINDSTRING, u"кор"), 2);
    EXPECT_EQ(Send(ce::CB_GETITEMDATA, 1), 932);
    // Three entries were added, so index 3 is one past the last and gives an error and no data.
    EXPECT_EQ(Send(ce::CB_GETITEMDATA, 3), ce::CB_ERR);
    EXPECT_EQ(find(ce::CB_SELECTSTRING, u"КОР"), 2);
    EXPECT_EQ(Send(ce::CB_GETCURSEL), 2);
    EXPECT_EQ(Text(), u"Корейский");
    EXPECT_TRUE(codes_.empty()) << "the program's own selection is not notified";
    EXPECT_EQ(ce::SetWindowText(combo_, u"по умолчанию"), true);
    EXPECT_EQ(Send(ce::CB_GETCURSEL), 0) << "a drop-down list's text selects its entry";
    // The result is the number of entries left. Entry 0 was the selected one, so deleting it
    // leaves no selection and an empty field.
    EXPECT_EQ(Send(ce::CB_DELETESTRING, 0), 2);
    EXPECT_EQ(Send(ce::CB_GETCURSEL), ce::CB_ERR);
    EXPECT_EQ(Text(), u"");
    Send(ce::CB_RESETCONTENT);
    EXPECT_EQ(Send(ce::CB_GETCOUNT), 0);
}

TEST_F(ComboBox, TypingInTheEditClearsTheSelection) {
    MakeCombo(ce::CBS_DROPDOWN | ce::CBS_AUTOHSCROLL);
    // In a CBS_DROPDOWN combo box the edit is a child window, and it is the edit that ends up with
    // the keyboard focus.
    const ce::HWND edit = ce::GetWindow(combo_, ce::GW_CHILD);
    ASSERT_NE(edit, nullptr);
    Send(ce::CB_SETCURSEL, 3);
    EXPECT_EQ(Text(), u"Item 3");
    ce::SetFocus(combo_);
    EXPECT_EQ(ce::GetFocus(), edit);
    // The focus passes on from the combo box to its edit, yet the parent is told only once.
    EXPECT_EQ(codes_, (Codes{ce::CBN_SETFOCUS}));
    codes_.clear();
    ce::HostChar(u'Z');
    Pump();
    EXPECT_EQ(codes_, (Codes{ce::CBN_EDITUPDATE, ce::CBN_EDITCHANGE}));
    EXPECT_EQ(Send(ce::CB_GETCURSEL), ce::CB_ERR);
    EXPECT_EQ(Text(), u"Z") << "the focus selected the whole text, so typing replaced it";
    codes_.clear();
    // Typing cleared the selection, so Down starts again at entry 0 and writes its text over the
    // Z.
    Key(ce::VK_DOWN);
    EXPECT_EQ(codes_, (Codes{ce::CBN_SELCHANGE}));
    EXPECT_EQ(Send(ce::CB_GETCURSEL), 0);
    EXPECT_EQ(Text(), u"Item 0");
    // The program's text stays in the edit; the selection only while the two agree.
    ce::SetWindowText(combo_, u"Item 0");
    EXPECT_EQ(Send(ce::CB_GETCURSEL), 0);
    ce::SetWindowText(combo_, u"http://radio");
    EXPECT_EQ(Send(ce::CB_GETCURSEL), ce::CB_ERR);
    EXPECT_EQ(Text(), u"http://radio");
    // The low word is the start and the high word the end, here the first four units. The
    // read-back below delivers both through the pointers in wParam and lParam.
    EXPECT_EQ(Send(ce::CB_SETEDITSEL, 0, ce::MAKELPARAM(0, 4)), 1);
    ce::DWORD start = 0;
    ce::DWORD end = 0;
    Send(ce::CB_GETEDITSEL, reinterpret_cast<ce::WPARAM>(&start), reinterpret_cast<ce::LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
}

TEST_F(ComboBox, TheEditComboOpensFromItsArrowAndChoosesIntoTheEdit) {
    MakeCombo(ce::CBS_DROPDOWN);
    TapField();
    EXPECT_EQ(Send(ce::CB_GETDROPPEDSTATE), 1);
    // With nothing selected, the first Down picks entry 0; Enter then closes the list and keeps
    // the choice.
    Key(ce::VK_DOWN);
    Key(ce::VK_RETURN);
    EXPECT_EQ(Send(ce::CB_GETCURSEL), 0);
    EXPECT_EQ(Text(), u"Item 0");
    EXPECT_EQ(codes_,
              (Codes{ce::CBN_SETFOCUS, ce::CBN_DROPDOWN, ce::CBN_SELCHANGE, ce::CBN_SELENDOK, ce::CBN_CLOSEUP}));
}

TEST_F(ComboBox, DestroyingAnOpenComboBoxTakesItsListAlong) {
    MakeCombo(ce::CBS_DROPDOWNLIST);
    Send(ce::CB_SHOWDROPDOWN, 1);
    const ce::HWND list = OpenList();
    ASSERT_NE(list, nullptr);
    // The list is a top-level window and not a child of the combo box, so it goes only if the
    // combo box takes it down itself, along with the capture it holds.
    ce::DestroyWindow(combo_);
    EXPECT_FALSE(ce::IsWindow(list));
    EXPECT_EQ(ce::GetCapture(), nullptr);
    Pump();
}

TEST_F(ComboBox, ClosingTheDialogFirstDestroysTheListThenTheComboBox) {
    MakeCombo(ce::CBS_DROPDOWN);
    Send(ce::CB_SHOWDROPDOWN, 1);
    ASSERT_NE(OpenList(), nullptr);
    // Nothing is compared afterwards: the test passes if the parent can be destroyed with the list
    // open and the messages still queued can then be handled.
    ce::DestroyWindow(parent_);
    Pump();
}

}  // namespace
