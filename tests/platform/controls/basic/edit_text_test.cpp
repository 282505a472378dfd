// The edit control's text model: caret stops around surrogate pairs and "\r\n", the length limit,
// word runs and the one-level undo.
#include <gtest/gtest.h>

#include "platform/controls/edit_text.h"

namespace {

using ce::EditText;

// "a", an emoji (two units), "\r\n", "b".
const std::u16string kMixed = u"a\U0001F600\r\nb";

TEST(EditTextStops, NeverInsideAPairOrALineBreak) {
    struct Case {
        std::size_t index;
        bool stop;
        std::size_t snapped;
        std::size_t previous;
        std::size_t next;
    };
    // Units of kMixed: 0 is the a, 1 and 2 the emoji, 3 and 4 the line break, 5 the b, 6 the end.
    // Index 2 is inside the pair and snaps back to 1, and its neighbours are counted from there,
    // so the previous stop is 0 and not 1. Index 9 lies past the end: it is no stop itself and
    // behaves as 6 does.
    const Case cases[] = {
        {0, true, 0, 0, 1},  {1, true, 1, 0, 3}, {2, false, 1, 0, 3}, {3, true, 3, 1, 5},
        {4, false, 3, 1, 5}, {5, true, 5, 3, 6}, {6, true, 6, 5, 6},  {9, false, 6, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ce::IsCaretStop(kMixed, c.index), c.stop);
        EXPECT_EQ(ce::SnapToStop(kMixed, c.index), c.snapped);
        EXPECT_EQ(ce::PreviousStop(kMixed, c.index), c.previous);
        EXPECT_EQ(ce::NextStop(kMixed, c.index), c.next);
    }
}

TEST(EditTextStops, WordsAndTheirRuns) {
    // The runs are the word 0 to 6, the comma 6 to 7, a blank 7 to 8, the word 8 to 11, two blanks
    // 11 to 13 and the word 13 to 15. An index at the very end belongs to the last run.
    const std::u16string text = u"Привет, мир  ok";
    EXPECT_EQ(ce::WordAt(text, 2), (std::pair<std::size_t, std::size_t>{0, 6}));
    EXPECT_EQ(ce::WordAt(text, 6), (std::pair<std::size_t, std::size_t>{6, 7}));  // the comma
    EXPECT_EQ(ce::WordAt(text, 12), (std::pair<std::size_t, std::size_t>{11, 13}));  // the blanks
    EXPECT_EQ(ce::WordAt(text, text.size()), (std::pair<std::size_t, std::size_t>{13, 15}));
    // Punctuation starts a word of its own, blanks do not: from 0 the next start is the comma at
    // 6, while from the blank at 7 it is 8. Going back from 13 skips both blanks and lands on 8.
    EXPECT_EQ(ce::NextWordStart(text, 0), 6u);
    EXPECT_EQ(ce::NextWordStart(text, 7), 8u);
    EXPECT_EQ(ce::PreviousWordStart(text, 13), 8u);
    EXPECT_EQ(ce::PreviousWordStart(text, 8), 6u);
}

TEST(EditTextModel, SelectionIsClampedAndSnapped) {
    EditText model;
    model.SetText(kMixed);
    // 2 is inside the emoji and snaps to 1; 40 is past the end and is clamped to 6.
    model.Select(2, 40);
    EXPECT_EQ(model.Anchor(), 1u);
    EXPECT_EQ(model.Caret(), 6u);
    EXPECT_EQ(model.Selected(), u"\U0001F600\r\nb");
    // Extending keeps the anchor at 1 and moves only the caret, which snaps from 4 to 3.
    model.MoveCaret(4, true);
    EXPECT_EQ(model.SelectionStart(), 1u);
    EXPECT_EQ(model.SelectionEnd(), 3u);
    model.MoveCaret(0, false);
    EXPECT_FALSE(model.HasSelection());
}

TEST(EditTextModel, DeletingTakesAPairOrALineBreakWhole) {
    EditText model;
    model.SetText(kMixed);
    model.MoveCaret(3, false);
    EXPECT_TRUE(model.DeleteBackward());
    EXPECT_EQ(model.Text(), u"a\r\nb");
    EXPECT_EQ(model.Caret(), 1u);
    // The caret stands at 1, just before the line break, so both of its units go in one call.
    EXPECT_TRUE(model.DeleteForward());
    EXPECT_EQ(model.Text(), u"ab");
    model.MoveCaret(0, false);
    EXPECT_FALSE(model.DeleteBackward());
    EXPECT_TRUE(model.Modified());
}

TEST(EditTextModel, TheLimitCutsAnInsertionAtAStop) {
    struct Case {
        std::u16string text;
        std::size_t limit;
        std::u16string insert;
        std::u16string expected;
        bool changed;
        bool cut;
    };
    const Case cases[] = {
        {u"ab", 4, u"cd", u"abcd", true, false},        {u"ab", 4, u"cde", u"abcd", true, true},
        {u"ab", 3, u"\U0001F600", u"ab", false, true},  // half a pair never goes in
        {u"ab", 4, u"x\U0001F600", u"abx", true, true}, {u"abcd", 4, u"x", u"abcd", false, true},
        {u"abcdef", 4, u"x", u"abcdef", false, true},  // already over a lowered limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expected.begin(), c.expected.end()));
        EditText model;
        model.SetText(c.text);
        // The limit is set after the text, which lets the last case start with six units under a
        // limit of four.
        model.SetLimit(c.limit);
        model.MoveCaret(c.text.size(), false);
        const EditText::Change change = model.Replace(c.insert, EditText::Undo::kTyping);
        EXPECT_EQ(model.Text(), c.expected);
        EXPECT_EQ(change.changed, c.changed);
        EXPECT_EQ(change.cut, c.cut);
    }
}

TEST(EditTextModel, ReplacingASelectionGivesItsRoomBack) {
    EditText model;
    model.SetText(u"abcd");
    model.SetLimit(4);
    model.Select(1, 3);
    // Four units less the two selected leave room for two more under the limit of 4, so XY goes in
    // and Z is cut.
    const EditText::Change change = model.Replace(u"XYZ", EditText::Undo::kStep);
    EXPECT_EQ(model.Text(), u"aXYd");
    EXPECT_TRUE(change.cut);
    EXPECT_EQ(model.Caret(), 3u);
}

TEST(EditTextModel, TypingIsOneUndoStepAndUndoingTwiceRedoes) {
    EditText model;
    model.SetText(u"start");
    model.MoveCaret(5, false);
    for (char16_t unit : std::u16string(u" one")) {
        model.Replace(std::u16string_view(&unit, 1), EditText::Undo::kTyping);
    }
    // The deletion joins the run of typing, so one undo goes back to the text before the first
    // keystroke.
    model.DeleteBackward();
    EXPECT_EQ(model.Text(), u"start on");
    ASSERT_TRUE(model.UndoLast());
    EXPECT_EQ(model.Text(), u"start");
    EXPECT_EQ(model.Caret(), 5u);
    ASSERT_TRUE(model.UndoLast());
    EXPECT_EQ(model.Text(), u"start on");

    // Moving the caret ends the run: the next keystroke is a step of its own.
    model.MoveCaret(0, false);
    model.Replace(u">", EditText::Undo::kTyping);
    model.UndoLast();
    EXPECT_EQ(model.Text(), u"start on");

    // An edit made with kNone leaves no step to go back to, and it also drops the one that
    // UndoLast had left for redoing.
    model.Replace(u"x", EditText::Undo::kNone);
    EXPECT_FALSE(model.CanUndo());
    model.SetText(u"new");
    EXPECT_FALSE(model.CanUndo());
    EXPECT_FALSE(model.Modified());
}

}  // namespace
