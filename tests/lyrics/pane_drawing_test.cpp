// The pane's picture: where the current line stands in each sentence mode, its highlight, the
// neighbours, the compare pane and the texts without lyrics.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "platform/base/dpi.h"
#include "platform/base/wide_string.h"
#include "platform/gfx/picture.h"

#include "lyrics/pane_drawing.h"
#include "lyrics/pane_layout.h"
#include "tests/lyrics/view_fixture.h"
#include "tests/platform/gfx/canvas.h"

namespace {

using namespace view_test;

struct TopCase {
    const char* name;
    int mode;
    // Both in seconds, like nextTime, which is empty when no line follows.
    double position, lineTime;
    std::optional<double> nextTime;
    int expected;
};

// Scrolling takes the elapsed share of the interval times the line height off the anchor: 100 - 20
// * (12 - 10) / (14 - 10) = 90. Before the line's time the share stays at 0, giving 100. Several
// lines use half a height instead, 100 - 10 = 90. A next tag at the same time leaves no interval
// to divide by, and both modes give the anchor. An interval of 1e-12 would give about -2e13,
// beyond an int, so the result is held at -1000000.
TEST(CurrentLineTop, ScrollsFromTheAnchorByItsHeightUntilTheNextTag) {
    // Anchor 100, line height 20.
    const TopCase cases[] = {
        {"halfway", kSentenceScroll, 12, 10, 14, 90},
        {"before its time after a backward seek", kSentenceScroll, 9, 10, 14, 100},
        {"next tag at the same time", kSentenceScroll, 12, 10, 10, 100},
        {"same time, several lines", kSentenceMultipleLines, 12, 10, 10, 100},
        {"several lines centre on the anchor", kSentenceMultipleLines, 12, 10, 14, 90},
        {"last line keeps still", kSentenceScroll, 50, 10, std::nullopt, 100},
        {"last line, several lines", kSentenceMultipleLines, 50, 10, std::nullopt, 90},
        {"an interval too small for any integer", kSentenceScroll, 11, 10, 10 + 1e-12, -1000000},
    };
    for (const TopCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CurrentLineTop(c.mode, 100, 20, c.position, c.lineTime, c.nextTime), c.expected);
    }
}

class PaneDrawingTest : public ::testing::Test {
protected:
    // Fills in a complete pane for the fixture's lyrics, which a test then changes where it
    // differs. The document's window is kept by address, so a later LocateWindow shows through
    // content made earlier; the compare test below relies on that.
    PaneContent Content(int sentenceMode, double position) {
        PaneContent content;
        content.loaded = lyrics_.Document().IsLoaded();
        content.window = &lyrics_.Document().Window();
        content.sentenceMode = sentenceMode;
        content.position = position;
        content.width = kWidth;
        content.height = kHeight;
        content.anchor = kAnchor;
        content.marginLeft = 2;
        content.marginRight = 4;
        content.font = font_.Get();
        // Background, text and highlight have a colour each, because the tests recognise what was
        // drawn by counting or locating pixels of one colour.
        content.colors = {kBackground, kText, kHighlight};
        return content;
    }
    // Rows holding ink of colour.
    std::pair<int, int> RowsOf(ce::COLORREF colour) const {
        // Both stay -1 when the colour is absent, so callers check the first before using the
        // range. The range includes both ends.
        int first = -1, last = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // The match is exact: a pixel blended at a letter's edge would count as neither
                // text nor background.
                if (canvas_.At(x, y) != colour) continue;
                if (first < 0) first = y;
                last = y;
            }
        }
        return {first, last};
    }
    // The canvas counts the pixels that differ from a colour, so the matching ones are the rest of
    // the 220 * 160 = 35200.
    int Count(ce::COLORREF colour) const { return kWidth * kHeight - canvas_.CountOther(colour); }

    static constexpr int kWidth = 220, kHeight = 160, kAnchor = 80;
    LoadedLyrics lyrics_;
    SharpFont font_;
    // Starts black, a colour kept apart from the pane's own, so pixels the drawing missed can be
    // found.
    ce::testing::Canvas canvas_{kWidth, kHeight, ce::RGB(0, 0, 0)};
};

TEST_F(PaneDrawingTest, CurrentLineIsHighlightedWhereItsModePutsIt) {
    const struct {
        int mode;
        double position;
        // With the anchor at 80, the scrolling line at its own time lies in rows 80 to 104, and
        // the centred one in rows 66 to 94. The single line stays at the top, in rows 0 to 24.
        int highlightFrom, highlightTo;  // rows the current line's ink lies within
        bool neighbours;
    } cases[] = {
        {kSentenceSingleLine, 4.5, 0, 24, false},
        // Scrolling, at the line's own time: its top at the anchor.
        {kSentenceScroll, 4.0, kAnchor, kAnchor + 24, true},
        // Several lines: centred on the anchor.
        {kSentenceMultipleLines, 4.5, kAnchor - 14, kAnchor + 14, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        LyricsDocument& document = lyrics_.Document();
        // The position has to be located before drawing, as the pane draws what the document's
        // window holds. Single-line mode looks up one line; the others need the neighbours as
        // well.
        ASSERT_TRUE(c.mode == kSentenceSingleLine ? document.LocateLine(c.position, false)
                                                  : document.LocateWindow(c.position, false));
        // Wipes the previous case, whose highlight would otherwise mix with this one's, and sets
        // up the check for unpainted pixels.
        canvas_.Fill(ce::RGB(0, 0, 0));
        DrawLyricsPane(canvas_.Dc(), Content(c.mode, c.position));
        const auto [first, last] = RowsOf(kHighlight);
        ASSERT_GE(first, 0) << "no highlighted line";
        EXPECT_GE(first, c.highlightFrom);
        EXPECT_LE(last, c.highlightTo);
        EXPECT_EQ(Count(kText) > 0, c.neighbours);
        // The pane was filled: no pixel of the canvas's own colour is left.
        EXPECT_EQ(Count(ce::RGB(0, 0, 0)), 0);
        if (c.neighbours) {
            // The line before stands above the current one, the one after below it.
            const auto [textFirst, textLast] = RowsOf(kText);
            // Compares the extremes of the text colour with those of the highlight: text ink has
            // to begin above the current line and end below it, which takes a neighbour on both
            // sides.
            EXPECT_LT(textFirst, first);
            EXPECT_GT(textLast, last);
        }
    }
}

// Uses two positions with opposite results. At 4.5 the current line has a compare text and its
// neighbours have none; at 6.5 it is a neighbour that has one, so ink appears in the text colour
// and not in the highlight.
TEST_F(PaneDrawingTest, ComparePaneShowsTheCompareTextsOnly) {
    LyricsDocument& document = lyrics_.Document();
    PaneContent content = Content(kSentenceMultipleLines, 4.5);
    content.kind = PaneKind::Compare;
    ASSERT_TRUE(document.LocateWindow(4.5, false));
    DrawLyricsPane(canvas_.Dc(), content);
    EXPECT_GT(Count(kHighlight), 0);
    EXPECT_EQ(Count(kText), 0) << "lines without a compare text draw nothing";
    ASSERT_TRUE(document.LocateWindow(6.5, false));
    DrawLyricsPane(canvas_.Dc(), content);
    EXPECT_EQ(Count(kHighlight), 0);
    EXPECT_GT(Count(kText), 0);
}

// The lyrics have words but no time tags, so there is no line to be current at position 3. Neither
// the words nor the message for missing lyrics may appear then.
TEST_F(PaneDrawingTest, NoCurrentLineDrawsOnlyTheBackground) {
    LoadedLyrics untimed("[ar:Nobody]\nplain words\n");
    for (int mode : {kSentenceSingleLine, kSentenceScroll, kSentenceMultipleLines}) {
        SCOPED_TRACE(mode);
        PaneContent content = Content(mode, 3);
        // Content describes the fixture's own lyrics, so both the loaded flag and the window are
        // replaced to describe the untimed ones.
        content.loaded = true;
        content.window = &untimed.Document().Window();
        DrawLyricsPane(canvas_.Dc(), content);
        EXPECT_EQ(canvas_.CountOther(kBackground), 0);
    }
}

// The messages are told apart by their amount of ink, not by reading them: the one shown while
// playing is longer and so covers more pixels.
TEST_F(PaneDrawingTest, WithoutLyricsTheMessageDependsOnPlayingAndAStreamShowsItsTitle) {
    PaneContent content = Content(kSentenceMultipleLines, 0);
    content.loaded = false;
    DrawLyricsPane(canvas_.Dc(), content);
    const int welcome = Count(kText);
    content.playing = true;
    DrawLyricsPane(canvas_.Dc(), content);
    const int notFound = Count(kText);
    EXPECT_GT(welcome, 0);
    EXPECT_GT(notFound, welcome) << "the longer text for missing lyrics";
    EXPECT_EQ(Count(kHighlight), 0);

    // A title takes the place of the message and uses the highlight colour, which is why the text
    // colour has to vanish. Its ink has to begin above row 80 and reach past row 76, so it stands
    // around the anchor.
    content.streamTitle = u"Radio One - Morning Show";
    DrawLyricsPane(canvas_.Dc(), content);
    EXPECT_EQ(Count(kText), 0);
    const auto [first, last] = RowsOf(kHighlight);
    EXPECT_LT(first, kAnchor);
    EXPECT_GT(last, kAnchor - 4);
    // An empty title is not the same as one never set: it still suppresses the message and leaves
    // the pane blank.
    content.streamTitle = u"";
    DrawLyricsPane(canvas_.Dc(), content);
    EXPECT_EQ(canvas_.CountOther(kBackground), 0);
}

// Columns holding ink of colour, in the rows [top, bottom).
std::pair<int, int> ColumnsOf(const ce::testing::Canvas& canvas, ce::COLORREF colour) {
    // The counterpart of RowsOf for any canvas, with the same -1 pair when the colour is absent.
    // It searches the full height.
    int first = -1, last = -1;
    for (int x = 0; x < canvas.Width(); ++x) {
        for (int y = 0; y < canvas.Height(); ++y) {
            if (canvas.At(x, y) != colour) continue;
            if (first < 0) first = x;
            last = x;
            // One matching pixel settles the column, so the rest of it need not be read.
            break;
        }
    }
    return {first, last};
}

// Places the position half a second after each word's tag, so one more word is sung each time. The
// highlighted ink has to grow from step to step and lie on the side where reading begins.
TEST_F(PaneDrawingTest, WordTimedLineFillsWordByWordInTheReadingDirection) {
    const struct {
        const char* name;
        const char* lrc;
        bool rightToLeft;
    } scripts[] = {
        {"left to right", "[00:10.00]<00:10.00>Aaa <00:11.00>Bbb <00:12.00>Ccc\n", false},
        {"right to left",
         "\xEF\xBB\xBF[00:10.00]<00:10.00>\u05d0\u05d1\u05d2 <00:11.00>\u05d3\u05d4\u05d5 "
         "<00:12.00>\u05d6\u05d7\u05d8\n",
         true},
    };
    for (const auto& script : scripts) {
        LoadedLyrics timed(script.lrc);
        LyricsDocument& document = timed.Document();
        for (int mode : {kSentenceSingleLine, kSentenceMultipleLines}) {
            SCOPED_TRACE(std::string(script.name) + " in mode " + std::to_string(mode));
            // Reset for each mode, as the amounts of ink are compared within one mode; zero also
            // makes the first step require some highlight.
            int sungBefore = 0;
            for (double position : {10.5, 11.5, 12.5}) {
                SCOPED_TRACE(position);
                ASSERT_TRUE(mode == kSentenceSingleLine ? document.LocateLine(position, false)
                                                        : document.LocateWindow(position, false));
                PaneContent content = Content(mode, position);
                content.window = &document.Window();
                DrawLyricsPane(canvas_.Dc(), content);
                EXPECT_GT(Count(kHighlight), sungBefore);
                sungBefore = Count(kHighlight);
                // 12.5 is past the last word's tag at 12.00, so the whole line is highlighted and
                // there is no remaining text to compare positions with.
                if (position == 12.5) {
                    EXPECT_EQ(Count(kText), 0) << "all sung";
                    continue;
                }
                // The sung words stand where reading begins, the words still to come after them.
                const auto [highFirst, highLast] = ColumnsOf(canvas_, kHighlight);
                const auto [textFirst, textLast] = ColumnsOf(canvas_, kText);
                // Makes sure some unsung text exists; the -1 of an absent colour would otherwise
                // pass the right-to-left comparison.
                ASSERT_GE(textFirst, 0);
                if (script.rightToLeft) {
                    // Reading from the right, the leftmost sung column still lies to the right of
                    // the rightmost unsung one.
                    EXPECT_GT(highFirst, textLast);
                } else {
                    EXPECT_LT(highLast, textFirst);
                }
            }
        }
    }
}

TEST_F(PaneDrawingTest, ALineWiderThanThePaneWrapsInsideItInEveryMode) {
    // One word far wider than the pane, then CJK without spaces, then right-to-left words.
    LoadedLyrics wide(
        "\xEF\xBB\xBF[00:00.00]Supercalifragilisticexpialidocious-and-even-longer-than-that\n"
        "[00:02.00]\u6211\u4eec\u4e00\u8d77\u5531\u8fd9\u9996\u6b4c\u76f4\u5230\u5929\u4eae\u7684\u65f6\u5019\n"
        "[00:04.00]\u05d0\u05e0\u05d9 \u05e9\u05e8 \u05d0\u05ea \u05d4\u05e9\u05d9\u05e8 \u05d4\u05d6\u05d4 "
        "\u05d1\u05e7\u05d5\u05dc \u05e8\u05dd\n");
    // Narrower than the 220 columns of the canvas, so 100 columns to the right remain to catch ink
    // that runs over the pane's edge.
    constexpr int kPaneWidth = 120;
    // Each position falls within another line, tagged 0, 2 and 4 seconds, so each kind of text
    // becomes the current line in turn.
    for (double position : {1.0, 3.0, 5.0}) {
        for (int mode : {kSentenceSingleLine, kSentenceScroll, kSentenceMultipleLines}) {
            SCOPED_TRACE(std::to_string(position) + " s in mode " + std::to_string(mode));
            LyricsDocument& document = wide.Document();
            ASSERT_TRUE(mode == kSentenceSingleLine ? document.LocateLine(position, false)
                                                    : document.LocateWindow(position, false));
            PaneContent content = Content(mode, position);
            content.window = &document.Window();
            content.width = kPaneWidth;
            // The pane is just 120 columns wide here, so ink left beyond it by an earlier case
            // would be blamed on this one.
            canvas_.Fill(kBackground);
            DrawLyricsPane(canvas_.Dc(), content);
            const auto [first, last] = ColumnsOf(canvas_, kHighlight);
            ASSERT_GE(first, 0);
            EXPECT_LT(last, kPaneWidth) << "no ink beyond the pane";
            const auto [rowFirst, rowLast] = RowsOf(kHighlight);
            // The wrap is judged by the highlight's height: its first and last rows have to lie
            // more than 20 apart.
            EXPECT_GT(rowLast - rowFirst, 20) << "wrapped onto a second row";
        }
    }
}

TEST_F(PaneDrawingTest, LeavesTheDeviceContextAsItWas) {
    ASSERT_TRUE(lyrics_.Document().LocateWindow(4.5, false));
    // Sets a text colour that the pane does not use itself, so a colour left behind by the drawing
    // shows up in the comparison.
    ce::SetTextColor(canvas_.Dc(), ce::RGB(1, 2, 3));
    ce::SetBkMode(canvas_.Dc(), ce::OPAQUE);
    const ce::HGDIOBJ font = ce::GetCurrentObject(canvas_.Dc(), ce::OBJ_FONT);
    DrawLyricsPane(canvas_.Dc(), Content(kSentenceMultipleLines, 4.5));
    EXPECT_EQ(ce::GetTextColor(canvas_.Dc()), ce::RGB(1, 2, 3));
    EXPECT_EQ(ce::GetBkMode(canvas_.Dc()), ce::OPAQUE);
    // Compares the handle: if the pane's font stayed selected, the caller would be unable to
    // delete that font properly.
    EXPECT_EQ(ce::GetCurrentObject(canvas_.Dc(), ce::OBJ_FONT), font);
}

// Right-to-left and CJK lyrics in the three sentence modes, one above the other, for the
// screenshots folder: a word-timed current line three words in, wider than the pane, aligned to
// the lines' start.
TEST(PaneDrawingScreenshots, RightToLeftAndCjkLyricsInEachSentenceMode) {
    // Without the folder the test is skipped before the process-wide screen resolution is changed.
    const char* folder = std::getenv("TAVORIN_SCREENSHOT_FOLDER");
    if (folder == nullptr) GTEST_SKIP() << "TAVORIN_SCREENSHOT_FOLDER not set";
    const struct {
        const char* name;
        const char* lrc;
    } scripts[] = {
        {"hebrew",
         "[00:00.00]שורה ראשונה\n"
         "[00:04.00]<00:04.00>אני <00:05.00>שר <00:06.00>את "
         "<00:07.00>השיר <00:08.00>הזה <00:09.00>בקול "
         "רם מאוד עד הסוף\n"
         "[00:12.00]שורה אחרונה\n"},
        {"arabic",
         "[00:00.00]السطر الأول\n"
         "[00:04.00]<00:04.00>أنا <00:05.00>أغني <00:06.00>هذه "
         "<00:07.00>الأغنية <00:08.00>بصوت "
         "<00:09.00>عال جدا حتى النهاية\n"
         "[00:12.00]السطر الأخير\n"},
        {"cjk",
         "[00:00.00]第一行歌词\n"
         "[00:04.00]<00:04.00>我们<00:05.00>一起<00:06.00>唱这<00:07.00>首歌"
         "<00:08.00>直到<00:09.00>天亮的时候不停地唱下去\n"
         "[00:12.00]最后一行\n"},
    };
    const struct { int width, dpi; } screens[] = {{480, 192}, {240, 96}};
    for (const auto& screen : screens) {
        ce::SetScreenDpi(screen.dpi, screen.dpi);
        const DpiScale scale{screen.dpi, screen.dpi};
        FontRecord record = DefaultLyricsFont();
        // A negative height asks for the size of the characters themselves, without the font's
        // internal leading.
        record.height = -scale.Y(12);
        const ce::HFONT font = ce::CreateFontIndirect(&record);
        const int paneHeight = screen.width / 2;
        for (const auto& script : scripts) {
            // The leading bytes are the UTF-8 byte order mark, which marks the text's encoding for
            // the loader.
            LoadedLyrics lyrics(std::string("\xEF\xBB\xBF") + script.lrc);
            // Room for three panes stacked on grey. Each pane is one row shorter than its share,
            // so a grey line divides them: at width 480 the share is 240 rows, the pane 239 and
            // the canvas 722.
            ce::testing::Canvas canvas(screen.width, 3 * paneHeight + 2, ce::RGB(90, 90, 90));
            for (int mode : {kSentenceSingleLine, kSentenceScroll, kSentenceMultipleLines}) {
                LyricsDocument& document = lyrics.Document();
                // 6.5 lies between the tags at 6 and 7 seconds, so the middle line is current with
                // its first three timed parts sung.
                ASSERT_TRUE(mode == kSentenceSingleLine ? document.LocateLine(6.5, false)
                                                        : document.LocateWindow(6.5, false));
                PaneContent content;
                content.loaded = true;
                content.window = &document.Window();
                content.sentenceMode = mode;
                content.position = 6.5;
                content.width = screen.width;
                content.height = paneHeight - 1;
                content.anchor = paneHeight / 2;
                content.marginLeft = scale.X(2);
                content.marginRight = scale.X(4);
                content.align = 0;
                content.font = font;
                content.colors = {ce::RGB(250, 247, 237), ce::RGB(200, 140, 60), ce::RGB(30, 60, 120)};
                // The content carries a size but no origin, so each mode is drawn on a canvas of
                // its own and then copied to its place.
                ce::testing::Canvas pane(screen.width, content.height);
                DrawLyricsPane(pane.Dc(), content);
                // The mode's number serves as its place in the stack, which needs the three modes
                // to be 0, 1 and 2: at width 480 they start at rows 0, 240 and 480.
                ce::BitBlt(canvas.Dc(), 0, mode * paneHeight, screen.width, content.height, pane.Dc(), 0, 0,
                           ce::SRCCOPY);
            }
            ASSERT_TRUE(
                ce::SavePng(canvas.Bitmap(), ce::FromUtf8(std::string(folder) + "/lyrics_script_" + script.name + "_" +
                                                          std::to_string(screen.width) + ".png")));
        }
        // Deleted after the loop, when the canvases the font was used on are gone.
        ce::DeleteObject(font);
    }
    // The resolution belongs to the process, so it is put back for the tests that follow.
    ce::SetScreenDpi(96, 96);
}

}  // namespace
