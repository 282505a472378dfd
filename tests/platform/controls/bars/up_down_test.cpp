// The up-down control: its buddy found and aligned, the change asked for before its own update
// (cancelled by an answer, or overridden by a parent that writes the buddy), the arrows' direction
// against the range order, the buddy's arrow keys and the acceleration while an arrow is held.
#include "platform/controls/up_down.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/controls/button_control.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/static_control.h"
#include "platform/ui/dialogs/dialog.h"
#include "resources/built_in_resources.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "tests/platform/controls/bars/bar_test.h"

namespace {

using bartest::Scroll;
using bartest::ScrollsTo;
using uitest::Pump;
using uitest::received;

// A buddy that only keeps its text (the default procedure's) and takes the focus.
constexpr char16_t kBuddyClass[] = u"BarsTestBuddy";

// Passes everything on, so the window adds no behaviour of its own; a dialog code with arrows in
// it must then come from the up-down that took it as buddy.
ce::LRESULT BuddyProcedure(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return ce::DefWindowProc(window, message, wParam, lParam);
}

std::u16string TextOf(ce::HWND window) {
    char16_t buffer[64] = {};
    ce::GetWindowText(window, buffer, 64);
    return buffer;
}

// One UDN_DELTAPOS as the parent saw it, with the buddy's text at that moment.
struct Change {
    int position;
    int delta;
    std::u16string buddyText;

    bool operator==(const Change&) const = default;
};

constexpr std::uint32_t kPageStyle =
    ce::UDS_SETBUDDYINT | ce::UDS_ALIGNRIGHT | ce::UDS_AUTOBUDDY | ce::UDS_ARROWKEYS | ce::UDS_NOTHOUSANDS;

// Pairs an up-down with a buddy window and records each UDN_DELTAPOS the parent gets. The handler
// stores the position, the delta and the buddy's text of that moment, then may write rewrite_ into
// the buddy, and answers 1 if cancel_ is set. This happens before the control's own update, so the
// tests steer the outcome by setting cancel_ and rewrite_ before a tap. MakePair sets buddy_,
// which the handler reads; the scroll message with the new position follows the notification.
class UpDown : public bartest::BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        ASSERT_TRUE(ce::RegisterUpDownClass());
        ASSERT_TRUE(ce::RegisterUpDownClass());  // idempotent
        // A static runs this once for the process, since the window class outlives each fixture;
        // later tests read the stored result.
        static const bool registered = [] {
            ce::WNDCLASS windowClass;
            windowClass.procedure = BuddyProcedure;
            windowClass.className = kBuddyClass;
            return ce::RegisterClass(&windowClass) != 0;
        }();
        ASSERT_TRUE(registered);
        parent_ = MakeParent();
        uitest::handler = [this](ce::HWND window, ce::UINT message, ce::WPARAM,
                                 ce::LPARAM lParam) -> std::optional<ce::LRESULT> {
            if (window != parent_ || message != ce::WM_NOTIFY) {
                return std::nullopt;
            }
            // Other notifications may carry a different record, so just hdr is read until the code
            // shows that iPos and iDelta are there.
            const auto* change = reinterpret_cast<const ce::NMUPDOWN*>(lParam);
            if (change->hdr.code != ce::UDN_DELTAPOS) {
                return std::nullopt;
            }
            changes_.push_back(Change{change->iPos, change->iDelta, buddy_ != nullptr ? TextOf(buddy_) : u""});
            if (!rewrite_.empty()) {
                ce::SetWindowText(buddy_, rewrite_.c_str());
            }
            return cancel_ ? 1 : 0;
        };
    }

    // An edit-like buddy at (10, 10)-(110, 30) and the up-down made right after it.
    ce::HWND MakePair(std::uint32_t style) {
        // The buddy must be made first, because UDS_AUTOBUDDY takes the window created before the
        // up-down.
        buddy_ = MakeControl(kBuddyClass, 0, {10, 10, 110, 30}, parent_, 50);
        // It starts 10 pixels away from the buddy, so a test that finds them touching knows the
        // control moved itself.
        ce::HWND upDown = MakeControl(ce::kUpDownClass, style, {120, 10, 140, 30}, parent_, 51);
        EXPECT_NE(upDown, nullptr);
        Pump();
        received.clear();
        return upDown;
    }

    // The up-down is 20 by 20 and split in halves: y 4 falls in the upper arrow and y 16 in the
    // lower.
    static ce::POINT UpArrow() { return {10, 4}; }
    static ce::POINT DownArrow() { return {10, 16}; }

    Scroll Moved(int position, ce::HWND from) const {
        return Scroll{ce::WM_VSCROLL, ce::SB_THUMBPOSITION, position, from};
    }

    ce::HWND parent_ = nullptr;
    ce::HWND buddy_ = nullptr;
    std::vector<Change> changes_;
    bool cancel_ = false;
    std::u16string rewrite_;
};

TEST_F(UpDown, TakesThePreviousWindowAsBuddyAndStandsAtItsRightEdge) {
    ce::HWND upDown = MakePair(kPageStyle);
    EXPECT_EQ(reinterpret_cast<ce::HWND>(ce::SendMessage(upDown, ce::UDM_GETBUDDY, 0, 0)), buddy_);
    ce::RECT buddy;
    ce::RECT own;
    ce::GetWindowRect(buddy_, &buddy);
    ce::GetWindowRect(upDown, &own);
    EXPECT_EQ(buddy.right - buddy.left, 80);  // narrowed by the up-down's width
    EXPECT_EQ(own.left, buddy.right);
    EXPECT_EQ(own.top, buddy.top);
    EXPECT_EQ(own.bottom - own.top, 20);
    // The flag comes from UDS_ARROWKEYS: the up-down answers for the buddy, whose own procedure
    // gives 0, as seen after the buddy changes.
    EXPECT_EQ(ce::SendMessage(buddy_, ce::WM_GETDLGCODE, 0, 0) & ce::DLGC_WANTARROWS, ce::DLGC_WANTARROWS);

    // A new buddy gets the keys; the old one gives them back.
    ce::HWND other = MakeControl(kBuddyClass, 0, {10, 40, 110, 60}, parent_, 52);
    EXPECT_EQ(
        reinterpret_cast<ce::HWND>(ce::SendMessage(upDown, ce::UDM_SETBUDDY, reinterpret_cast<ce::WPARAM>(other), 0)),
        buddy_);
    EXPECT_EQ(ce::SendMessage(buddy_, ce::WM_GETDLGCODE, 0, 0), 0);
    ce::DestroyWindow(other);  // a buddy going first leaves the up-down without one
    EXPECT_EQ(ce::SendMessage(upDown, ce::UDM_GETBUDDY, 0, 0), 0);
}

TEST_F(UpDown, AsksBeforeItsOwnUpdateThenWritesTheBuddyAndReports) {
    ce::HWND upDown = MakePair(kPageStyle);
    // The low word is the upper end and the high word the lower, so this is 0 to 100 and the up
    // arrow adds.
    ce::SendMessage(upDown, ce::UDM_SETRANGE, 0, ce::MAKELPARAM(100, 0));
    // The text is set here, not the position; the change reported from 42 shows that the control
    // reads its buddy before a step.
    ce::SetWindowText(buddy_, u"42");
    bartest::Tap(upDown, UpArrow());
    Pump();
    EXPECT_EQ(changes_, (std::vector<Change>{{42, 1, u"42"}}));  // the buddy still unchanged when asked
    EXPECT_EQ(TextOf(buddy_), u"43");
    EXPECT_EQ(ScrollsTo(parent_), (std::vector<Scroll>{Moved(43, upDown)}));
    EXPECT_EQ(ce::LOWORD(static_cast<std::uintptr_t>(ce::SendMessage(upDown, ce::UDM_GETPOS, 0, 0))), 43);

    // A nonzero answer cancels the step.
    cancel_ = true;
    received.clear();
    bartest::Tap(upDown, DownArrow());
    Pump();
    EXPECT_EQ(changes_.back(), (Change{43, -1, u"43"}));
    EXPECT_EQ(TextOf(buddy_), u"43");
    EXPECT_TRUE(ScrollsTo(parent_).empty());

    // A parent that writes the buddy itself keeps its text, which becomes the position.
    cancel_ = false;
    // Without it the tap would take 43 to 44; the handler writes 90 during the notification, and
    // the control reports 90 in place of its own sum.
    rewrite_ = u"90";
    bartest::Tap(upDown, UpArrow());
    Pump();
    EXPECT_EQ(TextOf(buddy_), u"90");
    EXPECT_EQ(ScrollsTo(parent_), (std::vector<Scroll>{Moved(90, upDown)}));

    // The buddy's text is read back: no number reports an error and keeps the position.
    ce::SetWindowText(buddy_, u"abc");
    // The low word holds the position and a nonzero high word the error, so comparing the whole
    // result with 7 below also checks that the error is gone.
    EXPECT_NE(ce::HIWORD(static_cast<std::uintptr_t>(ce::SendMessage(upDown, ce::UDM_GETPOS, 0, 0))), 0);
    ce::SetWindowText(buddy_, u"7");
    EXPECT_EQ(ce::SendMessage(upDown, ce::UDM_GETPOS, 0, 0), 7);
}

TEST_F(UpDown, TheUpArrowMovesTowardTheUpperEndWhateverTheOrder) {
    // lower and upper are the ends as UDM_SETRANGE takes them, so lower may be the larger number;
    // upDelta is what the up arrow must report and afterUp where it must land.
    struct Case {
        const char* name;
        bool setRange;
        int lower;
        int upper;
        std::uint32_t style;
        int start;
        int upDelta;
        int afterUp;
    };
    const Case cases[] = {
        {"default 100 ... 0: a larger value is a negative change", false, 0, 0, 0, 50, -1, 49},
        {"0 ... 10", true, 0, 10, 0, 5, 1, 6},
        {"10 ... 0", true, 10, 0, 0, 5, -1, 4},
        {"at the upper end it stays", true, 0, 10, 0, 10, 1, 10},
        {"wrapping past the upper end", true, 0, 10, ce::UDS_WRAP, 10, 1, 0},
    };
    for (const Case& entry : cases) {
        changes_.clear();
        ce::HWND upDown = MakePair(ce::UDS_AUTOBUDDY | ce::UDS_SETBUDDYINT | entry.style);
        if (entry.setRange) {
            ce::SendMessage(upDown, ce::UDM_SETRANGE, 0, ce::MAKELPARAM(entry.upper, entry.lower));
            EXPECT_EQ(ce::SendMessage(upDown, ce::UDM_GETRANGE, 0, 0), ce::MAKELPARAM(entry.upper, entry.lower));
        }
        ce::SendMessage(upDown, ce::UDM_SETPOS, 0, entry.start);
        const std::string digits = std::to_string(entry.start);
        EXPECT_EQ(TextOf(buddy_), std::u16string(digits.begin(), digits.end()));
        bartest::Tap(upDown, UpArrow());
        Pump();
        // The notification comes even when the step cannot be taken: at 10 in 0 to 10 the delta is
        // still 1, and the position stays 10, or becomes 0 with UDS_WRAP.
        ASSERT_EQ(changes_.size(), 1u) << entry.name;
        EXPECT_EQ(changes_[0].delta, entry.upDelta) << entry.name;
        EXPECT_EQ(ce::SendMessage(upDown, ce::UDM_GETPOS, 0, 0), entry.afterUp) << entry.name;
        bartest::Tap(upDown, DownArrow());
        Pump();
        ASSERT_EQ(changes_.size(), 2u) << entry.name;
        EXPECT_EQ(changes_[1].delta, -entry.upDelta) << entry.name;
        ce::DestroyWindow(upDown);
        ce::DestroyWindow(buddy_);
    }
}

TEST_F(UpDown, TheBuddysUpAndDownKeysPressTheArrows) {
    ce::HWND upDown = MakePair(kPageStyle);
    ce::SendMessage(upDown, ce::UDM_SETRANGE, 0, ce::MAKELPARAM(999, 1));
    ce::SetWindowText(buddy_, u"5");
    // The keys go to the buddy, not the up-down, which takes them over from there: 5 to 6, back to
    // 5, then 4.
    ce::SetFocus(buddy_);
    bartest::Key(ce::VK_UP);
    bartest::Key(ce::VK_DOWN);
    bartest::Key(ce::VK_DOWN);
    Pump();
    EXPECT_EQ(changes_, (std::vector<Change>{{5, 1, u"5"}, {6, -1, u"6"}, {5, -1, u"5"}}));
    EXPECT_EQ(TextOf(buddy_), u"4");
    EXPECT_EQ(ce::IsWindow(upDown), true);
}

TEST_F(UpDown, ThousandsAreGroupedUnlessTheStyleSaysNot) {
    for (const bool grouped : {true, false}) {
        ce::HWND upDown = MakePair(ce::UDS_AUTOBUDDY | ce::UDS_SETBUDDYINT | (grouped ? 0 : ce::UDS_NOTHOUSANDS));
        ce::SendMessage(upDown, ce::UDM_SETRANGE, 0, ce::MAKELPARAM(5000, 0));
        ce::SendMessage(upDown, ce::UDM_SETPOS, 0, 4950);
        EXPECT_EQ(TextOf(buddy_), grouped ? u"4,950" : u"4950");
        bartest::Tap(upDown, UpArrow());  // the grouped text reads back as a number
        Pump();
        // If the comma ended the number, the step would start from 4 and could not give 4951.
        EXPECT_EQ(ce::SendMessage(upDown, ce::UDM_GETPOS, 0, 0), 4951);
        ce::DestroyWindow(upDown);
        ce::DestroyWindow(buddy_);
    }
}

TEST_F(UpDown, HoldingAnArrowRepeatsAndAcceleratesByTimer) {
    ce::HWND upDown = MakePair(ce::UDS_AUTOBUDDY);
    ce::SendMessage(upDown, ce::UDM_SETRANGE, 0, ce::MAKELPARAM(10000, 0));
    // Each entry is the seconds held and the step from then on: 1 at first, 5 after one second.
    const ce::UDACCEL steps[] = {{0, 1}, {1, 5}};
    EXPECT_EQ(ce::SendMessage(upDown, ce::UDM_SETACCEL, 2, reinterpret_cast<ce::LPARAM>(steps)), 1);
    ce::UDACCEL read[3] = {};
    EXPECT_EQ(ce::SendMessage(upDown, ce::UDM_GETACCEL, 3, reinterpret_cast<ce::LPARAM>(read)), 2);
    EXPECT_EQ(read[1].nInc, 5u);

    bartest::Press(upDown, UpArrow());
    // Runs half a second past the switch at one second, so the list holds steps of 1 and of 5.
    bartest::PumpFor(1500);
    bartest::Release(upDown, UpArrow());
    Pump();
    ASSERT_GT(changes_.size(), 6u);
    EXPECT_EQ(changes_.front().delta, 1);
    EXPECT_EQ(changes_[1].delta, 1);  // the first repeat, within the first second
    EXPECT_EQ(changes_.back().delta, 5);
    const std::size_t count = changes_.size();
    bartest::PumpFor(250);
    EXPECT_EQ(changes_.size(), count);  // nothing after the release
}

// The decoder page of the options sheet steps its buffer length itself and writes the edit: the
// arrow for a larger value reports a negative change in the default range, and the text the page
// wrote stays.
ce::INT_PTR DecoderPage(ce::HWND page, ce::UINT message, ce::WPARAM, ce::LPARAM lParam) {
    if (message == ce::WM_INITDIALOG) {
        ce::SetDlgItemInt(page, kControlDecoderBufferLength, 200, false);
        return 1;
    }
    if (message != ce::WM_NOTIFY) {
        return 0;
    }
    const auto* change = reinterpret_cast<const ce::NMUPDOWN*>(lParam);
    if (change->hdr.code != ce::UDN_DELTAPOS || change->hdr.idFrom != kControlDecoderBufferLengthUpDown) {
        return 0;
    }
    const int value = static_cast<int>(ce::GetDlgItemInt(page, kControlDecoderBufferLength, nullptr, false));
    // A negative delta means a larger value here. 200 gives 250, and 4960 gives 5000 because steps
    // from 4950 up stop there; the other way 60 gives 20, not 10. The value is an int so that
    // value - 50 may fall below zero before the lower limit applies.
    const int next = change->iDelta < 0 ? (value >= 4950 ? 5000 : value + 50) : std::max(20, value - 50);
    ce::SetDlgItemInt(page, kControlDecoderBufferLength, static_cast<ce::UINT>(next), false);
    // 0 lets the step go on; the control then finds the edit rewritten and keeps that text, as in
    // the rewrite_ case above.
    return 0;
}

TEST_F(UpDown, ThePageOfTheTemplateWritesItsEditItself) {
    static const bool registered = [] {
        // The resources must be registered before the dialog is made, as kPageDecoder names a
        // template among them, and so must the classes of its child controls; SetUp has already
        // registered the up-down's.
        RegisterBuiltInResources();
        return ce::RegisterEditClass() && ce::RegisterStaticClass() && ce::RegisterButtonClass();
    }();
    ASSERT_TRUE(registered);
    uitest::handler = nullptr;
    const ce::HWND page = ce::CreateDialogParam(nullptr, kPageDecoder, parent_, DecoderPage, 0);
    ASSERT_NE(page, nullptr);
    ce::ShowWindow(page, ce::SW_SHOW);
    const ce::HWND edit = ce::GetDlgItem(page, kControlDecoderBufferLength);
    const ce::HWND upDown = ce::GetDlgItem(page, kControlDecoderBufferLengthUpDown);
    EXPECT_EQ(reinterpret_cast<ce::HWND>(ce::SendMessage(upDown, ce::UDM_GETBUDDY, 0, 0)), edit);
    ce::RECT editRect;
    ce::RECT upDownRect;
    ce::GetWindowRect(edit, &editRect);
    ce::GetWindowRect(upDown, &upDownRect);
    EXPECT_EQ(upDownRect.left, editRect.right);
    EXPECT_EQ(upDownRect.top, editRect.top);
    Pump();

    ce::RECT arrows;
    // The template decides the size, so the fixed arrow points do not apply; the taps aim two
    // pixels inside the top and bottom edges.
    ce::GetClientRect(upDown, &arrows);
    bartest::Tap(upDown, {arrows.right / 2, 2});
    Pump();
    EXPECT_EQ(TextOf(edit), u"250");
    bartest::Tap(upDown, {arrows.right / 2, arrows.bottom - 2});
    bartest::Tap(upDown, {arrows.right / 2, arrows.bottom - 2});
    Pump();
    EXPECT_EQ(TextOf(edit), u"150");
    ce::SetFocus(edit);
    ce::SetWindowText(edit, u"4960");
    // The key reaches the edit, presses the up arrow and so runs the same page code: 4960 is above
    // 4950 and stops at 5000.
    bartest::Key(ce::VK_UP);
    Pump();
    EXPECT_EQ(TextOf(edit), u"5000");
    ce::DestroyWindow(page);
}

}  // namespace
