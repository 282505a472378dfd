// The edit control driven as the user drives it: typed characters (Cyrillic, a pair beyond the
// first plane), keys, stylus selection, the clipboard, the limit and the number style, the
// notifications with their order, what is drawn, and the caret's timer.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/ui/clipboard.h"
#include "tests/platform/controls/basic/control_test.h"

namespace {

using controltest::Command;
using Commands = std::vector<Command>;

// MakeEdit gives this id to each edit, so with two edits in a test the commands alone do not tell
// which one sent them.
constexpr int kId = 1060;
constexpr ce::RECT kPlace{10, 10, 210, 34};
// One accepted change sends these two in this order, EN_UPDATE and then EN_CHANGE.
constexpr Command kUpdate{kId, ce::EN_UPDATE};
constexpr Command kChange{kId, ce::EN_CHANGE};
constexpr Command kMaxText{kId, ce::EN_MAXTEXT};

// Typed input is handled by Pump, while messages such as EM_SETSEL and WM_PASTE act before
// SendMessage returns. Positions and lengths count UTF-16 units, so a character beyond the first
// plane takes two. Selection reads the range back as start and end, and for a bare caret the two
// are equal.
class Edit : public controltest::ControlTest {
protected:
    ce::HWND MakeEdit(const char16_t* text = u"", std::uint32_t style = ce::WS_BORDER | ce::ES_AUTOHSCROLL,
                      ce::RECT place = kPlace) {
        ce::HWND edit = Control(ce::kEditClass, "edit", text, style, place, kId);
        EXPECT_NE(edit, nullptr);
        return edit;
    }

    // Focuses the edit and forgets what that sent.
    void Focus(ce::HWND edit) {
        ce::SetFocus(edit);
        // The queue is emptied before the record is cleared, so that nothing left over from the
        // focus change can turn up in a later expectation.
        uitest::Pump();
        TakeCommands();
    }

    static std::pair<std::uint32_t, std::uint32_t> Selection(ce::HWND edit) {
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        // The two ends come back through pointers because the message's packed return value has
        // only 16 bits for each.
        ce::SendMessage(edit, ce::EM_GETSEL, reinterpret_cast<ce::WPARAM>(&start), reinterpret_cast<ce::LPARAM>(&end));
        return {start, end};
    }

    static void Backspace() {
        // A keyboard gives both a key-down and a character for Backspace. Sending both checks that
        // one stroke removes one character, not two.
        ce::HostKeyDown(ce::VK_BACK);
        ce::HostChar(u'\b');
        ce::HostKeyUp(ce::VK_BACK);
    }

    // Pixels inside rect (the parent's client coordinates) that are not the white background.
    static int Ink(ce::RECT rect) {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                // Anything but pure white counts: smoothed text edges, selection colour and the
                // caret alike. Callers pass a rectangle without the frame, or the frame would
                // count too.
                count += Pixel(x, y) != ce::RGB(255, 255, 255) ? 1 : 0;
            }
        }
        return count;
    }

    // The text area of an edit at kPlace, inside its frame and margins.
    static ce::RECT Inside(ce::RECT place = kPlace) {
        // Two pixels are left out on each side, so the default 200 by 24 edit gives an area of 196
        // by 20.
        return {place.left + 2, place.top + 2, place.right - 2, place.bottom - 2};
    }
};

TEST_F(Edit, TypedCyrillicAndAPairReadBackWithNotificationsInOrder) {
    ce::HWND edit = MakeEdit();
    // The focus is set directly, since the helper Focus would discard the EN_SETFOCUS that the
    // expected list starts with.
    ce::SetFocus(edit);
    Type(u"Привет \U0001F600");
    uitest::Pump();
    EXPECT_EQ(TextOf(edit), u"Привет \U0001F600");
    Commands expected{{kId, ce::EN_SETFOCUS}};
    // The text is 9 units long, 7 for the word and its blank and 2 for the pair, but makes 8
    // changes. With EN_SETFOCUS that gives 1 + 8 * 2 = 17 commands.
    for (int typed = 0; typed < 8; ++typed) {  // the pair's two halves make one change
        expected.push_back(kUpdate);
        expected.push_back(kChange);
    }
    EXPECT_EQ(TakeCommands(), expected);
    EXPECT_EQ(ce::SendMessage(edit, ce::EM_GETMODIFY, 0, 0), 1);

    // Text set by code sends nothing; a replacement by code does.
    ce::SetWindowText(edit, u"code");
    EXPECT_EQ(TakeCommands(), Commands{});
    // Setting the text by code also clears the modified flag that typing had raised.
    EXPECT_EQ(ce::SendMessage(edit, ce::EM_GETMODIFY, 0, 0), 0);
    // From 0 to -1 selects the whole text, so the replacement below leaves nothing of "code".
    ce::SendMessage(edit, ce::EM_SETSEL, 0, -1);
    ce::SendMessage(edit, ce::EM_REPLACESEL, 1, reinterpret_cast<ce::LPARAM>(u"Ёж"));
    EXPECT_EQ(TextOf(edit), u"Ёж");
    EXPECT_EQ(TakeCommands(), (Commands{kUpdate, kChange}));

    // Control characters other than Backspace change nothing.
    Type(u"\t\x1B\r\x01");
    // This is the second half of the pair typed earlier. With no first half before it, it must be
    // dropped, not stored as half a character.
    ce::HostChar(0xDE00);  // a lone second half
    uitest::Pump();
    EXPECT_EQ(TextOf(edit), u"Ёж");
    ce::SetFocus(parent_);
    // The record was last emptied before the refused characters were typed, so this single entry
    // also proves that they sent no notification.
    EXPECT_EQ(TakeCommands(), (Commands{{kId, ce::EN_KILLFOCUS}}));
}

TEST_F(Edit, BackspaceTakesAPairWhole) {
    ce::HWND edit = MakeEdit(u"a\U0001F600b");
    Focus(edit);
    // The units are a at 0, the pair at 1 and 2, and b at 3. Position 3 is thus just behind the
    // pair, and removing both halves brings the caret back to 1.
    ce::SendMessage(edit, ce::EM_SETSEL, 3, 3);
    Backspace();
    uitest::Pump();
    EXPECT_EQ(TextOf(edit), u"ab");
    EXPECT_EQ(Selection(edit), (std::pair<std::uint32_t, std::uint32_t>{1, 1}));

    // Selection ends inside a pair are moved off it; the caret steps over it whole.
    ce::SetWindowText(edit, u"\U0001F600\U0001F600");
    // The text is two pairs, 4 units, so 1 and 3 both split a pair. Each end moves down to the
    // start of its pair: 1 becomes 0 and 3 becomes 2.
    ce::SendMessage(edit, ce::EM_SETSEL, 1, 3);
    EXPECT_EQ(Selection(edit), (std::pair<std::uint32_t, std::uint32_t>{0, 2}));
    ce::SendMessage(edit, ce::EM_SETSEL, 0, 0);
    Key(ce::VK_RIGHT);
    uitest::Pump();
    EXPECT_EQ(Selection(edit), (std::pair<std::uint32_t, std::uint32_t>{2, 2}));
}

TEST_F(Edit, TheLimitCutsTypingAndPastingAndSendsMaxText) {
    ce::HWND edit = MakeEdit();
    ce::SendMessage(edit, ce::EM_LIMITTEXT, 3, 0);
    EXPECT_EQ(ce::SendMessage(edit, ce::EM_GETLIMITTEXT, 0, 0), 3);
    Focus(edit);
    Type(u"abcd");
    uitest::Pump();
    EXPECT_EQ(TextOf(edit), u"abc");
    // The refused "d" sends EN_MAXTEXT alone, without an update or a change, because the text
    // stayed as it was.
    EXPECT_EQ(TakeCommands(), (Commands{kUpdate, kChange, kUpdate, kChange, kUpdate, kChange, kMaxText}));

    // The selected "b" makes room for one of the three pasted characters.
    ASSERT_TRUE(ce::SetClipboardText(u"XYZ"));
    // The limit is 3 and the text has 3 characters; without the selected one, 2 remain, which
    // leaves room for "X" only.
    ce::SendMessage(edit, ce::EM_SETSEL, 1, 2);
    ce::SendMessage(edit, ce::WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(edit), u"aXc");
    // When a paste is cut short, the warning comes before the notifications for the part that did
    // go in.
    EXPECT_EQ(TakeCommands(), (Commands{kMaxText, kUpdate, kChange}));

    // Code may set more than the limit; 0 lifts the limit.
    ce::SetWindowText(edit, u"longer");
    EXPECT_EQ(TextOf(edit), u"longer");
    ce::SendMessage(edit, ce::EM_LIMITTEXT, 0, 0);
    // With the limit lifted, the edit reports a very large number and not the 0 it was given, so
    // callers can compare lengths with the answer.
    EXPECT_GT(ce::SendMessage(edit, ce::EM_GETLIMITTEXT, 0, 0), 1000000);
}

TEST_F(Edit, NumberStyleRefusesAnythingButDigits) {
    ce::HWND edit = MakeEdit(u"", ce::WS_BORDER | ce::ES_NUMBER);
    Focus(edit);
    // The last character is a digit three in Arabic script. Unicode calls it a digit, but the
    // style takes only 0 to 9, so "1" and "2" are what remains.
    Type(u"1a-2٣");
    uitest::Pump();
    EXPECT_EQ(TextOf(edit), u"12");
    ASSERT_TRUE(ce::SetClipboardText(u"3b"));
    // A paste with one wrong character is refused whole; "3b" is not trimmed to "3".
    ce::SendMessage(edit, ce::WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(edit), u"12");
    ASSERT_TRUE(ce::SetClipboardText(u"34"));
    // This paste goes by the keyboard and lands at the caret, which still stands behind "12" after
    // the refused one.
    KeyWith(ce::VK_CONTROL, 'V');
    uitest::Pump();
    EXPECT_EQ(TextOf(edit), u"1234");
}

TEST_F(Edit, CaseStylesFoldWhatGoesIn) {
    ce::HWND upper = MakeEdit(u"ab", ce::ES_UPPERCASE);
    // The style already applies to the text given at creation, before anything is typed.
    EXPECT_EQ(TextOf(upper), u"AB");
    Focus(upper);
    Type(u"cжё");
    uitest::Pump();
    EXPECT_EQ(TextOf(upper), u"CЖЁAB");  // the caret starts at the beginning
    // Two of the three letters are outside ASCII, so a fold that knew only A to Z would fail here.
    ce::HWND lower = MakeEdit(u"ÄБC", ce::ES_LOWERCASE, {10, 40, 210, 64});
    EXPECT_EQ(TextOf(lower), u"äбc");
}

TEST_F(Edit, KeysMoveAndExtendTheSelection) {
    ce::HWND edit = MakeEdit(u"hello big world");
    Focus(edit);
    using Range = std::pair<std::uint32_t, std::uint32_t>;
    // Each step starts from the selection the one before left behind, so the order of the table
    // matters. The pair gives the ends in rising order and does not say which is the anchor; that
    // shows in the next step, as when Shift+Home turns 14 to 15 into 0 to 15 around the anchor 15.
    struct Step {
        int modifier;  // 0, VK_SHIFT or VK_CONTROL
        int key;
        Range selection;
    };
    // The words start at 0, 6 and 10, and the text ends at 15. Ctrl+Left therefore goes from 15 to
    // 10 and then to 6, and Ctrl+Right goes back to 10.
    const Step steps[] = {
        {0, ce::VK_END, {15, 15}},
        {ce::VK_SHIFT, ce::VK_LEFT, {14, 15}},
        {ce::VK_SHIFT, ce::VK_HOME, {0, 15}},
        {0, ce::VK_RIGHT, {15, 15}},  // a selection collapses at its end
        {ce::VK_CONTROL, ce::VK_LEFT, {10, 10}},
        {ce::VK_CONTROL, ce::VK_LEFT, {6, 6}},
        {ce::VK_CONTROL, ce::VK_RIGHT, {10, 10}},
        {0, ce::VK_HOME, {0, 0}},
        {ce::VK_SHIFT, ce::VK_RIGHT, {0, 1}},
        {0, ce::VK_LEFT, {0, 0}},
        {ce::VK_CONTROL, 'A', {0, 15}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        if (step.modifier != 0) {
            KeyWith(step.modifier, step.key);
        } else {
            Key(step.key);
        }
        uitest::Pump();
        EXPECT_EQ(Selection(edit), step.selection);
    }
    // Units 5 to 8 are the blank and "big". The first Delete removes just the selection; the
    // second finds none and takes the blank behind the caret at 5.
    ce::SendMessage(edit, ce::EM_SETSEL, 5, 9);
    Key(ce::VK_DELETE);
    uitest::Pump();
    EXPECT_EQ(TextOf(edit), u"hello world");
    Key(ce::VK_DELETE);
    uitest::Pump();
    EXPECT_EQ(TextOf(edit), u"helloworld");
}

TEST_F(Edit, SelectionCopyPasteAndUndoRoundTrip) {
    ce::HWND edit = MakeEdit(u"hello world");
    Focus(edit);
    Key(ce::VK_END);
    uitest::Pump();
    // Shift is held around KeyWith, which pumps before it lets Ctrl go, so the arrow is handled
    // with both down. It extends the selection from 11 back to 6, over "world".
    ce::HostKeyDown(ce::VK_SHIFT);
    KeyWith(ce::VK_CONTROL, ce::VK_LEFT);
    ce::HostKeyUp(ce::VK_SHIFT);
    KeyWith(ce::VK_CONTROL, 'C');
    Key(ce::VK_HOME);
    KeyWith(ce::VK_CONTROL, 'V');
    uitest::Pump();
    EXPECT_EQ(TextOf(edit), u"worldhello world");
    std::u16string clipboard;
    ASSERT_TRUE(ce::GetClipboardText(&clipboard));
    EXPECT_EQ(clipboard, u"world");

    KeyWith(ce::VK_CONTROL, 'Z');
    uitest::Pump();
    EXPECT_EQ(TextOf(edit), u"hello world");
    EXPECT_EQ(ce::SendMessage(edit, ce::WM_UNDO, 0, 0), 1);  // undoing the undo redoes
    EXPECT_EQ(TextOf(edit), u"worldhello world");

    // The first five units are the "world" pasted before; cutting them puts the same word on the
    // clipboard.
    ce::SendMessage(edit, ce::EM_SETSEL, 0, 5);
    ce::SendMessage(edit, ce::WM_CUT, 0, 0);
    EXPECT_EQ(TextOf(edit), u"hello world");
    ce::SendMessage(edit, ce::EM_SETSEL, 0, 6);
    ce::SendMessage(edit, ce::WM_CLEAR, 0, 0);
    EXPECT_EQ(TextOf(edit), u"world");
    // WM_CLEAR removed "hello " without copying it, so the clipboard still holds what WM_CUT put
    // there.
    ASSERT_TRUE(ce::GetClipboardText(&clipboard));
    EXPECT_EQ(clipboard, u"world");

    // A single line takes only the first line of a pasted text.
    ASSERT_TRUE(ce::SetClipboardText(u"one\r\ntwo"));
    ce::SendMessage(edit, ce::EM_SETSEL, 0, -1);
    ce::SendMessage(edit, ce::WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(edit), u"one");
}

TEST_F(Edit, ReadOnlyRefusesChangesButCopies) {
    ce::HWND edit = MakeEdit(u"fixed", ce::WS_BORDER | ce::ES_READONLY);
    Focus(edit);
    Type(u"x");
    Backspace();
    ce::SendMessage(edit, ce::EM_SETSEL, 0, -1);
    KeyWith(ce::VK_CONTROL, 'X');
    // This replaces the clipboard's content, so the "fixed" found later can only come from the
    // WM_COPY below.
    ASSERT_TRUE(ce::SetClipboardText(u"paste"));
    ce::SendMessage(edit, ce::WM_PASTE, 0, 0);
    uitest::Pump();
    EXPECT_EQ(TextOf(edit), u"fixed");
    ce::SendMessage(edit, ce::WM_COPY, 0, 0);
    std::u16string clipboard;
    ASSERT_TRUE(ce::GetClipboardText(&clipboard));
    EXPECT_EQ(clipboard, u"fixed");
    // The refusals are silent: neither an update nor EN_MAXTEXT reaches the parent.
    EXPECT_EQ(TakeCommands(), Commands{});

    ce::SendMessage(edit, ce::EM_SETREADONLY, 0, 0);
    // The whole text is still selected from before, so the first character typed after the style
    // is lifted replaces "fixed".
    Type(u"!");
    uitest::Pump();
    EXPECT_EQ(TextOf(edit), u"!");
}

TEST_F(Edit, PasswordHidesTheTextAndKeepsItFromTheClipboard) {
    // The same size as kPlace and 40 pixels lower, so the two edits can be compared pixel by pixel
    // with one pair of offsets.
    constexpr ce::RECT kSecond{10, 50, 210, 74};
    ce::HWND first = MakeEdit(u"secret", ce::ES_PASSWORD);
    ce::HWND second = MakeEdit(u"hidden", ce::ES_PASSWORD, kSecond);
    // Neither edit has been given the focus, as a caret in one of them would make the pictures
    // differ.
    uitest::Pump();
    // Both show six password characters, so they look the same; the texts stay readable by code.
    EXPECT_GT(Ink(Inside()), 0);
    // The loops cover the full 200 by 24 pixels. ASSERT stops at the first mismatch, where EXPECT
    // could report up to 4800.
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 200; ++x) {
            ASSERT_EQ(Pixel(kPlace.left + x, kPlace.top + y), Pixel(kSecond.left + x, kSecond.top + y))
                << x << "," << y;
        }
    }
    EXPECT_EQ(TextOf(first), u"secret");
    // The style alone brings the asterisk; the test has set no password character.
    EXPECT_EQ(ce::SendMessage(first, ce::EM_GETPASSWORDCHAR, 0, 0), u'*');

    // A known text goes on the clipboard first, so that a copy or cut which leaked the secret
    // would be seen to replace it.
    ASSERT_TRUE(ce::SetClipboardText(u"before"));
    ce::SendMessage(first, ce::EM_SETSEL, 0, -1);
    ce::SendMessage(first, ce::WM_COPY, 0, 0);
    ce::SendMessage(first, ce::WM_CUT, 0, 0);
    std::u16string clipboard;
    ASSERT_TRUE(ce::GetClipboardText(&clipboard));
    EXPECT_EQ(clipboard, u"before");
    EXPECT_EQ(TextOf(first), u"secret");

    // Without the password character the two texts draw differently.
    ce::SendMessage(first, ce::EM_SETPASSWORDCHAR, 0, 0);
    // Zero as the password character turns the hiding off, though the style was given at creation.
    ce::SendMessage(second, ce::EM_SETPASSWORDCHAR, 0, 0);
    uitest::Pump();
    int differing = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 200; ++x) {
            differing += Pixel(kPlace.left + x, kPlace.top + y) != Pixel(kSecond.left + x, kSecond.top + y) ? 1 : 0;
        }
    }
    EXPECT_GT(differing, 10);
}

TEST_F(Edit, StylusDragSelectsAndADoubleTapSelectsAWord) {
    ce::HWND edit = MakeEdit(u"alpha beta gamma");
    uitest::Pump();
    const int y = (kPlace.top + kPlace.bottom) / 2;
    Press({kPlace.left + 3, y});
    uitest::Pump();  // the capture takes the moves from here on
    Move({kPlace.left + 100, y});
    // The x is 250, while the edit ends at 210. The release out there must still end the drag and
    // free the capture, and the selection must reach the text's end: 5 + 1 + 4 + 1 + 5 = 16.
    Move({kPlace.right + 40, y});  // beyond the edit: the capture still follows
    Release({kPlace.right + 40, y});
    uitest::Pump();
    EXPECT_EQ(ce::GetFocus(), edit);
    EXPECT_EQ(Selection(edit), (std::pair<std::uint32_t, std::uint32_t>{0, 16}));
    EXPECT_EQ(ce::GetCapture(), nullptr);
    // The whole selection is drawn in the highlight colour.
    EXPECT_GT(CountPixels(Inside(), ce::GetSysColor(ce::COLOR_HIGHLIGHT)), 100);

    // Find "beta" by tapping along the line, each tap too far from the last to make a double tap;
    // a second tap where the caret went into the word selects the word.
    int x = kPlace.left + 3;
    // The step is one pixel more than the double-tap distance, so two neighbouring taps stay
    // separate. The loop stops at the first caret position from 6 on, where "beta" starts, and
    // leaves x there for the second tap.
    for (; x < kPlace.right; x += ce::kDoubleClickDistance + 1) {
        Tap({x, y});
        uitest::Pump();
        if (Selection(edit).first >= 6) {
            break;
        }
    }
    // A caret at 10 or later would mean that the last step jumped over "beta", and the double tap
    // below would then choose another word.
    ASSERT_LT(Selection(edit).first, 10u);
    Tap({x, y});
    uitest::Pump();
    EXPECT_EQ(Selection(edit), (std::pair<std::uint32_t, std::uint32_t>{6, 10}));
}

TEST_F(Edit, ASingleLineScrollsToKeepTheCaretInView) {
    constexpr ce::RECT kNarrow{10, 10, 110, 34};
    ce::HWND edit = MakeEdit(u"", ce::WS_BORDER | ce::ES_AUTOHSCROLL, kNarrow);
    Focus(edit);
    // Thirty W's are far wider than the 100-pixel edit, and the forty blanks after them push the
    // letters out of view on the left.
    const std::u16string words(30, u'W');
    Type(words);
    Type(std::u16string(40, u' '));
    uitest::Pump();
    // Only blanks stand before the caret now, so little is drawn; at the start the W's fill it.
    const int scrolled = Ink(Inside(kNarrow));
    Key(ce::VK_HOME);
    uitest::Pump();
    const int start = Ink(Inside(kNarrow));
    // The factor of 4 asks for a clear difference: the caret may leave some ink in the scrolled
    // view, but a row of W's may not.
    EXPECT_LT(scrolled * 4, start);
    EXPECT_EQ(TextOf(edit), words + std::u16string(40, u' '));
}

TEST_F(Edit, AlignmentStylesPlaceTheText) {
    struct Case {
        std::uint32_t style;
        int expectedCentre;
    };
    // The edits reach from x = 10 to 210, so their middle is 110; 25 and 195 lie equally far from
    // it, 85 pixels to each side. The tolerance of 20 leaves room for the width of the letters in
    // the font.
    const Case cases[] = {{ce::ES_LEFT, 25}, {ce::ES_CENTER, 110}, {ce::ES_RIGHT, 195}};
    int top = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const ce::RECT place{10, top, 210, top + 24};
        MakeEdit(u"Выс", c.style, place);
        uitest::Pump();
        // The bounds start crossed over, so the first dark pixel sets both of them.
        int left = place.right;
        int right = place.left;
        for (int y = place.top; y < place.bottom; ++y) {
            for (int x = place.left; x < place.right; ++x) {
                if (IsDark(Pixel(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        EXPECT_NEAR((left + right) / 2, c.expectedCentre, 20);
        // The edits live on until the test ends, so each needs rows of its own: 24 for the edit
        // and 6 as a gap.
        top += 30;
    }
}

TEST_F(Edit, MultiLineTakesEnterOnlyWithWantReturnAndWraps) {
    const std::uint32_t style = ce::WS_BORDER | ce::ES_MULTILINE | ce::ES_AUTOVSCROLL;
    ce::HWND plain = MakeEdit(u"", style, {10, 10, 210, 80});
    ce::HWND wanting = MakeEdit(u"", style | ce::ES_WANTRETURN, {10, 90, 210, 160});
    for (ce::HWND edit : {plain, wanting}) {
        Focus(edit);
        Type(u"one");
        // Both the key and its character are sent, as a keyboard does. An edit without
        // ES_WANTRETURN must ignore the pair, or a line break would get into its text.
        ce::HostKeyDown(ce::VK_RETURN);
        ce::HostChar(u'\r');
        ce::HostKeyUp(ce::VK_RETURN);
        Type(u"two");
        uitest::Pump();
    }
    EXPECT_EQ(TextOf(plain), u"onetwo");
    EXPECT_EQ(TextOf(wanting), u"one\r\ntwo");
    EXPECT_EQ(ce::SendMessage(wanting, ce::EM_GETLINECOUNT, 0, 0), 2);

    // Up keeps the caret's column on the line above.
    Key(ce::VK_UP);
    uitest::Pump();
    // The second edit still has the focus from the loop. Its caret was at 8, since the line break
    // counts as two units, which is column 3 of "two"; the same column one line up is position 3,
    // before the break.
    EXPECT_EQ(Selection(wanting), (std::pair<std::uint32_t, std::uint32_t>{3, 3}));

    // Word wrap: a long text takes several lines, drawn one under the other.
    ce::SetWindowText(plain,
                      u"the quick brown fox jumps over the lazy dog, again and again and again, "
                      u"the quick brown fox jumps over the lazy dog");
    uitest::Pump();
    const auto lines = ce::SendMessage(plain, ce::EM_GETLINECOUNT, 0, 0);
    EXPECT_GE(lines, 3);
    const std::vector<int> rows = DarkRows({12, 12, 208, 78});
    ASSERT_FALSE(rows.empty());
    // 68 / lines is about one line's share of the height, so the dark rows must span more than two
    // shares. With 3 lines that is 2 * 22 = 44 rows, which text drawn on top of itself could not
    // reach.
    EXPECT_GT(rows.back() - rows.front(), 2 * (68 / lines));
}

TEST_F(Edit, DialogCodes) {
    ce::HWND single = MakeEdit();
    ce::HWND multi = MakeEdit(u"", ce::ES_MULTILINE, {10, 40, 210, 100});
    const ce::LRESULT base = ce::DLGC_WANTCHARS | ce::DLGC_HASSETSEL | ce::DLGC_WANTARROWS;
    EXPECT_EQ(ce::SendMessage(single, ce::WM_GETDLGCODE, 0, 0), base);
    EXPECT_EQ(ce::SendMessage(multi, ce::WM_GETDLGCODE, 0, 0), base | ce::DLGC_WANTALLKEYS);
    // When the dialog passes the pending Enter along with the question, a multi-line edit without
    // ES_WANTRETURN gives up its claim to all keys. Enter is then left to the dialog.
    ce::MSG enter{multi, ce::WM_KEYDOWN, ce::VK_RETURN, 0, 0};
    EXPECT_EQ(ce::SendMessage(multi, ce::WM_GETDLGCODE, ce::VK_RETURN, reinterpret_cast<ce::LPARAM>(&enter)), base);
}

TEST_F(Edit, AVerticalScrollBarShowsAndScrollsTheLines) {
    ce::HWND edit = MakeEdit(u"", ce::WS_BORDER | ce::WS_VSCROLL | ce::ES_MULTILINE, {10, 10, 210, 60});
    // One wide line stands above twelve narrow ones, so the top row's ink changes clearly once the
    // first line scrolls away.
    std::u16string text = u"WWWWWWWW\r\n";
    for (int line = 0; line < 12; ++line) {
        text += u"i\r\n";
    }
    ce::SetWindowText(edit, text.c_str());
    uitest::Pump();
    const int barWidth = ce::GetSystemMetrics(ce::SM_CXVSCROLL);
    // The strip is as wide as the bar and lies just inside the edit's one-pixel frame, whose right
    // column is 209.
    EXPECT_GT(CountPixels({210 - 1 - barWidth, 11, 209, 59}, ce::GetSysColor(ce::COLOR_SCROLLBAR)), 10);
    const ce::RECT firstRow{14, 12, 150, 20};
    const int before = Ink(firstRow);
    ce::SendMessage(edit, ce::WM_VSCROLL, ce::SB_BOTTOM, 0);
    uitest::Pump();
    EXPECT_NE(Ink(firstRow), before);  // the first line left the view
    ce::SendMessage(edit, ce::WM_VSCROLL, ce::SB_TOP, 0);
    uitest::Pump();
    EXPECT_EQ(Ink(firstRow), before);
}

TEST_F(Edit, TheCaretBlinksByATimerOnlyWhileFocused) {
    ce::HWND edit = MakeEdit(u"");
    uitest::Pump();
    const ce::RECT area = Inside();
    // The edit is empty and the area leaves out the frame, so any ink found in this test must be
    // the caret.
    EXPECT_EQ(Ink(area), 0);
    Focus(edit);
    EXPECT_GT(Ink(area), 0);  // the caret
    ce::MSG message;
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // PM_NOREMOVE only looks at the timer message and leaves it for the Pump below, which has to
    // handle it for the caret to go off.
    EXPECT_TRUE(ce::PeekMessage(&message, edit, ce::WM_TIMER, ce::WM_TIMER, ce::PM_NOREMOVE));
    uitest::Pump();
    EXPECT_EQ(Ink(area), 0);  // blinked off

    ce::SetFocus(parent_);
    uitest::Pump();
    // The same wait as before, so a blink timer that outlived the focus would have come due by
    // now.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_FALSE(ce::PeekMessage(&message, edit, ce::WM_TIMER, ce::WM_TIMER, ce::PM_NOREMOVE));
    EXPECT_EQ(Ink(area), 0);
}

TEST_F(Edit, ANotificationHandlerMayDestroyTheEdit) {
    ce::HWND edit = MakeEdit();
    uitest::handler = [&](ce::HWND, ce::UINT message, ce::WPARAM wParam, ce::LPARAM) -> std::optional<ce::LRESULT> {
        if (message == ce::WM_COMMAND && ce::HIWORD(wParam) == ce::EN_UPDATE) {
            // The edit is destroyed in the middle of handling its own character, before EN_CHANGE
            // is due. After the notification returns, the control must not use its window or its
            // state again.
            ce::DestroyWindow(edit);
        }
        return std::nullopt;
    };
    Focus(edit);
    Type(u"x");
    uitest::Pump();
    EXPECT_FALSE(ce::IsWindow(edit));
    // EN_UPDATE is the last thing heard: a destroyed edit must not go on to send EN_CHANGE.
    EXPECT_EQ(TakeCommands(), Commands{kUpdate});
}

}  // namespace
