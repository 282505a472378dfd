// Line breaking of the edit control: hard breaks, wrapping at blanks and inside long words, the
// line a caret stands on and hit testing, with every unit ten pixels wide.
#include <gtest/gtest.h>

#include "platform/controls/edit_layout.h"

namespace {

using ce::EditLine;

int TenEach(std::u16string_view piece) { return static_cast<int>(piece.size()) * 10; }

std::vector<std::u16string> Drawn(std::u16string_view text, const std::vector<EditLine>& lines) {
    std::vector<std::u16string> shown;
    for (const EditLine& line : lines) {
        shown.emplace_back(text.substr(line.start, line.end - line.start));
    }
    return shown;
}

TEST(EditLayout, BreaksAndWraps) {
    struct Case {
        std::u16string text;
        bool multiLine;
        int width;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        {u"one\r\ntwo", false, 0, {u"one\r\ntwo"}},
        {u"", true, 0, {u""}},
        {u"one\r\ntwo\n", true, 0, {u"one", u"two", u""}},
        {u"aa bb cc", true, 55, {u"aa bb", u"cc"}},
        {u"aa bb cc", true, 80, {u"aa bb cc"}},
        {u"aa    bb", true, 30, {u"aa", u"bb"}},  // the blanks stay at the wrap
        {u"abcdefg", true, 30, {u"abc", u"def", u"g"}},  // inside a word wider than the line
        {u"ab \U0001F600\U0001F600", true, 30, {u"ab", u"\U0001F600", u"\U0001F600"}},
        {u"aa bb\r\n\r\ncc", true, 30, {u"aa", u"bb", u"", u"cc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(Drawn(c.text, ce::BreakLines(c.text, c.multiLine, c.width, TenEach)), c.lines);
    }
}

TEST(EditLayout, LinesAreContiguous) {
    const std::u16string text = u"aa bb cc dd\r\nee";
    const std::vector<EditLine> lines = ce::BreakLines(text, true, 55, TenEach);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.front().start, 0u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].start, lines[i - 1].next);
    }
    EXPECT_EQ(lines.back().next, text.size());
}

TEST(EditLayout, CaretLineAndHitTest) {
    const std::u16string text = u"abcdef\nxy";
    const std::vector<EditLine> lines = ce::BreakLines(text, true, 30, TenEach);  // "abc" "def" "xy"
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(ce::LineOfIndex(lines, 0), 0u);
    EXPECT_EQ(ce::LineOfIndex(lines, 3), 1u);  // where the line wraps: the next line
    EXPECT_EQ(ce::LineOfIndex(lines, 6), 1u);  // before the line feed
    EXPECT_EQ(ce::LineOfIndex(lines, 9), 2u);

    EXPECT_EQ(ce::IndexAtX(text, lines[2], -5, TenEach), 7u);
    EXPECT_EQ(ce::IndexAtX(text, lines[2], 4, TenEach), 7u);
    EXPECT_EQ(ce::IndexAtX(text, lines[2], 6, TenEach), 8u);
    EXPECT_EQ(ce::IndexAtX(text, lines[2], 500, TenEach), 9u);
    const std::u16string pair = u"\U0001F600z";
    const std::vector<EditLine> one = ce::BreakLines(pair, false, 0, TenEach);
    EXPECT_EQ(ce::IndexAtX(pair, one[0], 9, TenEach), 0u);  // the pair is 20 wide: nearer its start
    EXPECT_EQ(ce::IndexAtX(pair, one[0], 11, TenEach), 2u);
}

}  // namespace
