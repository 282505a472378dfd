// Fonts and text: sizes from the record, faces, alignment, wrapping, measuring, ellipsis,
// single-line placement, and scripts that need fallback fonts.
#include <gtest/gtest.h>

#include <pango/pango.h>

#include <mutex>
#include <string>

#include "platform/base/wide_string.h"
#include "platform/gfx/text_engine.h"
#include "tests/platform/gfx/canvas.h"

namespace ce {
namespace {

using testing::Canvas;

// The same colour as the default fill of Canvas, so a pixel that differs from it was drawn by the
// test.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Fields not set here stay zero. A negative height gives the size of the characters, a positive
// one that of the whole cell. The caller deletes the font, after taking it out of any DC.
HFONT MakeFont(int height, int weight = FW_NORMAL, const char16_t* face = u"System") {
    LOGFONTW record{};
    record.height = height;
    record.weight = weight;
    record.charSet = DEFAULT_CHARSET;
    record.pitchAndFamily = FF_SWISS;
    CopyWide(record.faceName, face);
    return CreateFontIndirect(&record);
}

// A canvas with black text in a font of 16-pixel characters, transparent background.
class TextCanvas : public Canvas {
public:
    // The base class is built first, so Dc() is ready here. This previous_ holds the font and is
    // separate from the private member of the same name in Canvas, which holds the bitmap.
    TextCanvas(int width, int height) : Canvas(width, height), font_(MakeFont(-16)) {
        previous_ = SelectObject(Dc(), font_);
        SetBkMode(Dc(), TRANSPARENT);
    }
    // Runs before the destructor of Canvas, so the DC still exists when the old font goes back in.
    ~TextCanvas() {
        SelectObject(Dc(), previous_);
        DeleteObject(font_);
    }

    // The length of -1 means the text ends at its null character. The result is the height that
    // DrawText returns.
    int Draw(const char16_t* text, RECT rect, UINT format) { return DrawText(Dc(), text, -1, &rect, format); }
    // DT_CALCRECT makes DrawText write the size into the rectangle without drawing. Left and top
    // are 0, so right is the width and bottom the height. A width of 0 serves for single lines,
    // which do not wrap.
    RECT Measure(const char16_t* text, int width, UINT format) {
        RECT rect{0, 0, width, 0};
        DrawText(Dc(), text, -1, &rect, format | DT_CALCRECT);
        return rect;
    }

private:
    HFONT font_;
    HGDIOBJ previous_;
};

TEST(FontTest, HeightsFollowTheRecordsSign) {
    Canvas canvas(4, 4);
    HFONT characters = MakeFont(-20);
    HFONT cell = MakeFont(20);
    TEXTMETRICW byCharacters;
    TEXTMETRICW byCell;
    SelectObject(canvas.Dc(), characters);
    GetTextMetrics(canvas.Dc(), &byCharacters);
    SelectObject(canvas.Dc(), cell);
    GetTextMetrics(canvas.Dc(), &byCell);
    // The stock font takes the place of cell, as cell did of characters, so neither font is in the
    // DC when it is deleted.
    SelectObject(canvas.Dc(), GetStockObject(SYSTEM_FONT));
    // A negative height sizes the characters, so the cell is taller; a positive one is the cell.
    EXPECT_GT(byCharacters.height, 20);
    // The cell may come out a little smaller than asked, but not larger.
    EXPECT_LE(byCell.height, 20);
    EXPECT_GE(byCell.height, 17);
    EXPECT_EQ(byCharacters.height, byCharacters.ascent + byCharacters.descent);
    EXPECT_GT(byCharacters.averageCharWidth, 3);
    LOGFONTW back;
    ASSERT_EQ(GetObject(characters, sizeof back, &back), static_cast<int>(sizeof back));
    // GetObject returns the record as it was given, sign included, and not the measurements of the
    // font that was found.
    EXPECT_EQ(back.height, -20);
    EXPECT_EQ(WideView(back.faceName), u"System");
    DeleteObject(characters);
    DeleteObject(cell);
}

TEST(FontTest, BoldAndUnknownFacesGiveUsableFonts) {
    Canvas canvas(4, 4);
    // Takes over the font it is given: after measuring, it puts the old font back and deletes this
    // one. The MakeFont results can therefore be passed in directly.
    auto width = [&](HFONT font) {
        HGDIOBJ previous = SelectObject(canvas.Dc(), font);
        SIZE size{};
        GetTextExtentPoint32(canvas.Dc(), u"Wide enough words", -1, &size);
        SelectObject(canvas.Dc(), previous);
        DeleteObject(font);
        return size.cx;
    };
    int normal = width(MakeFont(-16));
    EXPECT_GT(width(MakeFont(-16, FW_BOLD)), normal);
    // Tahoma and a face that does not exist must both measure exactly like "System", so all three
    // names are expected to end at the same font.
    EXPECT_EQ(width(MakeFont(-16, FW_NORMAL, u"Tahoma")), normal);
    EXPECT_EQ(width(MakeFont(-16, FW_NORMAL, u"No Such Face 123")), normal);
}

TEST(FontTest, FamiliesAreEnumerated) {
    std::vector<std::u16string> seen;
    // The callback is a plain function pointer, so the lambda can capture nothing. The address of
    // the vector travels through the LPARAM instead.
    int result = EnumFontFamilies(
        nullptr, nullptr,
        [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM parameter) {
            reinterpret_cast<std::vector<std::u16string>*>(parameter)->emplace_back(WideView(font->faceName));
            return 1;
        },
        reinterpret_cast<LPARAM>(&seen));
    // The enumeration returns what the last callback returned. 1 asks for the next family and 0
    // stops.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(seen, FontFamilies());
    EXPECT_NE(std::find(seen.begin(), seen.end(), u"DejaVu Sans"), seen.end());
    int calls = 0;
    // Asking by name must match without regard to case. The callback returns 0, so the enumeration
    // ends after its first call.
    EnumFontFamilies(
        nullptr, u"dejavu sans",
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM parameter) {
            ++*reinterpret_cast<int*>(parameter);
            return 0;
        },
        reinterpret_cast<LPARAM>(&calls));
    EXPECT_EQ(calls, 1);
}

TEST(TextTest, AlignmentFlagsPlaceTheTextLeftCentredOrRight) {
    struct Case {
        UINT format;
        int expectedCentre;  // of the ink, within 3 pixels
    };
    TextCanvas probe(10, 10);
    RECT size = probe.Measure(u"Mm", 0, DT_SINGLELINE);
    int width = size.right;
    // The centre of the ink for a text of this width in a 200-pixel box. A width of 30 would give
    // 15, 100 and 185.
    const Case cases[] = {{DT_LEFT, width / 2}, {DT_CENTER, 100}, {DT_RIGHT, 200 - width / 2}};
    for (const Case& c : cases) {
        TextCanvas canvas(200, 30);
        canvas.Draw(u"Mm", {0, 0, 200, 30}, c.format | DT_SINGLELINE);
        RECT ink = canvas.InkBounds(kWhite);
        // Without any ink the bounds are all zero, and the centre computed below would mean
        // nothing.
        ASSERT_FALSE(IsRectEmpty(&ink)) << c.format;
        EXPECT_NEAR((ink.left + ink.right) / 2, c.expectedCentre, 3) << c.format;
    }
}

TEST(TextTest, SingleLinesSitAtTheTopCentreOrBottom) {
    TextCanvas probe(10, 10);
    int line = probe.Measure(u"Hg", 0, DT_SINGLELINE).bottom;
    struct Case {
        UINT format;
        int top;
    };
    const Case cases[] = {{DT_TOP, 0}, {DT_VCENTER, (100 - line) / 2}, {DT_BOTTOM, 100 - line}};
    for (const Case& c : cases) {
        TextCanvas canvas(100, 100);
        int height = canvas.Draw(u"Hg", {0, 0, 100, 100}, c.format | DT_SINGLELINE);
        RECT ink = canvas.InkBounds(kWhite);
        // The glyphs need not fill the line's full height, so the ink is only required to lie
        // within the line's box.
        EXPECT_GE(ink.top, c.top) << c.format;
        EXPECT_LE(ink.bottom, c.top + line) << c.format;
        // The returned height counts from the top of the rectangle to the bottom of the text, not
        // just the line itself. With a 20-pixel line that is 20, 60 and 100.
        EXPECT_EQ(height, c.top + line) << c.format;
    }
}

TEST(TextTest, MeasuringGivesTheHeightOfWrappedTextAndTheWidth) {
    TextCanvas canvas(10, 10);
    const char16_t* text = u"one two three four five six seven eight nine ten";
    RECT line = canvas.Measure(text, 0, DT_SINGLELINE);
    RECT wide = canvas.Measure(text, 1000, DT_WORDBREAK);
    // Two lines of a third of the width each cannot hold the text, so at least three are expected.
    RECT narrow = canvas.Measure(text, line.right / 3, DT_WORDBREAK);
    EXPECT_EQ(wide.bottom, line.bottom);
    EXPECT_EQ(wide.right, line.right);
    EXPECT_GE(narrow.bottom, 3 * line.bottom);
    EXPECT_LE(narrow.right, line.right / 3);
    // Breaks and a word longer than the width.
    EXPECT_EQ(canvas.Measure(u"a\nb", 1000, 0).bottom, 2 * line.bottom);
    // With DT_SINGLELINE the line break no longer starts a new line.
    EXPECT_EQ(canvas.Measure(u"a\nb", 1000, DT_SINGLELINE).bottom, line.bottom);
    // There is no space to break at, so the word itself has to be split.
    EXPECT_GE(canvas.Measure(u"abcdefghijklmnopqrstuvwxyz", 30, DT_WORDBREAK).bottom, 2 * line.bottom);
    // Tabs expand; prefixes vanish unless asked to stay.
    EXPECT_GT(canvas.Measure(u"a\tb", 0, DT_SINGLELINE).right, canvas.Measure(u"a b", 0, DT_SINGLELINE).right + 10);
    EXPECT_EQ(canvas.Measure(u"&Open", 0, DT_SINGLELINE).right, canvas.Measure(u"Open", 0, DT_SINGLELINE).right);
    EXPECT_GT(canvas.Measure(u"&Open", 0, DT_SINGLELINE | DT_NOPREFIX).right,
              canvas.Measure(u"Open", 0, DT_SINGLELINE).right);
}

TEST(TextTest, EndEllipsisKeepsLongTextInsideTheRectangle) {
    const char16_t* text = u"A title far too long for the little box it is shown in";
    TextCanvas canvas(300, 30);
    RECT clipped = canvas.Measure(text, 120, DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(clipped.right, 120);
    // The lower bound catches a result that drops far more of the text than the 120 pixels
    // require.
    EXPECT_GT(clipped.right, 60);
    // DT_NOCLIP switches clipping off, so only the ellipsis can be what keeps the text within 120
    // pixels.
    canvas.Draw(text, {0, 0, 120, 30}, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    EXPECT_EQ(canvas.CountOther({121, 0, 300, 30}, kWhite), 0);
    EXPECT_GT(canvas.CountOther({80, 0, 120, 30}, kWhite), 0);  // the dots
    canvas.Fill(kWhite);
    // The counterpart without the ellipsis: the same text must now run past the box, which proves
    // that the check above is able to fail.
    canvas.Draw(text, {0, 0, 120, 30}, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(canvas.CountOther({121, 0, 300, 30}, kWhite), 0);
}

TEST(TextTest, DrawingIsClippedToTheRectangleAndOpaqueModeFillsBehind) {
    TextCanvas canvas(100, 30);
    canvas.Draw(u"Wide words here", {0, 0, 20, 30}, DT_SINGLELINE);
    // The text is wider than 20 pixels and DT_NOCLIP is not given, so anything from x = 20 on
    // would be a failure of clipping.
    EXPECT_EQ(canvas.CountOther({20, 0, 100, 30}, kWhite), 0);
    canvas.Fill(kWhite);
    SetBkMode(canvas.Dc(), OPAQUE);
    SetBkColor(canvas.Dc(), RGB(0, 0, 255));
    SetTextColor(canvas.Dc(), RGB(255, 0, 0));
    int height = canvas.Draw(u"x", {0, 0, 100, 30}, DT_SINGLELINE);
    // The background fills the box of the text and not the whole rectangle: the lower left corner
    // of the line is blue, while (50, 0), well to the right of the "x", stays white.
    EXPECT_EQ(canvas.At(0, height - 1), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(50, 0), kWhite);
}

TEST(TextTest, ScriptsThatNeedOtherFontsAreDrawn) {
    const char16_t* samples[] = {u"Привет, мир", u"你好世界", u"こんにちは", u"مرحبا بالعالم", u"สวัสดีครับ"};
    for (const char16_t* sample : samples) {
        TextCanvas canvas(240, 40);
        canvas.Draw(sample, {0, 0, 240, 40}, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        RECT ink = canvas.InkBounds(kWhite);
        // Low limits that rule out a blank or nearly blank result without depending on the exact
        // shapes of a font.
        EXPECT_GT(canvas.CountOther(kWhite), 40) << ToUtf8(sample);
        EXPECT_GT(ink.right - ink.left, 30) << ToUtf8(sample);
        // Centred: as much space on either side, within a few pixels.
        EXPECT_NEAR(ink.left, 240 - ink.right, 6) << ToUtf8(sample);
    }
    // Drawn pixels could be the boxes of missing glyphs: every character must have a font.
    std::lock_guard hold(TextEngine::Lock());
    for (const char16_t* sample : samples) {
        // Asks the text engine for the layout itself, because DrawText does not report missing
        // glyphs. Pango counts the characters of the layout for which no font had a glyph.
        PangoLayout* layout = TextEngine::Instance().Layout(*SystemFont(), ToUtf8(sample), {});
        EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0)
            << ToUtf8(sample) << ": install the fonts the module lists";
    }
}

TEST(TextTest, RangeBoxesLieWhereDrawTextPutsThoseCharacters) {
    TextCanvas canvas(200, 100);
    // The area does not start at the origin, so boxes given relative to it instead of to the DC
    // would fail. It is 180 pixels wide.
    const RECT area{10, 5, 190, 95};
    // The range runs from first up to but not including last. In "one two", 0 to 3 is the first
    // word, 3 is the space and 4 to 7 the second word.
    const auto boxes = [&](const char16_t* text, UINT format, int first, int last) {
        return GetDrawTextRangeBoxes(canvas.Dc(), text, -1, area, format, first, last);
    };
    // "one two" centred: "one" is the left part of the line, "two" the right part.
    const RECT line = canvas.Measure(u"one two", 0, DT_SINGLELINE);
    const auto one = boxes(u"one two", DT_CENTER | DT_WORDBREAK, 0, 3);
    const auto two = boxes(u"one two", DT_CENTER | DT_WORDBREAK, 4, 7);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_NEAR(one[0].left, 10 + (180 - line.right) / 2, 1);
    EXPECT_LT(one[0].right, two[0].left);
    EXPECT_NEAR(two[0].right, 10 + (180 + line.right) / 2, 1);
    EXPECT_EQ(one[0].top, 5);
    EXPECT_EQ(one[0].bottom, 5 + line.bottom);
    // A right-to-left word read first stands on the right.
    const auto hebrew = boxes(u"\u05d0\u05d1 \u05d2\u05d3", DT_LEFT | DT_WORDBREAK, 0, 2);
    const auto rest = boxes(u"\u05d0\u05d1 \u05d2\u05d3", DT_LEFT | DT_WORDBREAK, 3, 5);
    ASSERT_EQ(hebrew.size(), 1u);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_GT(hebrew[0].left, rest[0].right);
    // Left alignment keeps to the left edge, unless the line's own direction is asked for: then it
    // is the start of a right-to-left line, on the right, and its final "!" is read last, on the left.
    EXPECT_LT(hebrew[0].right, area.right / 2);
    const char16_t* exclaimed = u"\u05d0\u05d1 \u05d2\u05d3!";
    // Both the wrapping and the single-line form must place the line the same way.
    for (const UINT lines : {UINT{DT_WORDBREAK}, UINT{DT_SINGLELINE}}) {
        const auto start = boxes(exclaimed, DT_LEFT | DT_OWNDIRECTION | lines, 0, 2);
        const auto mark = boxes(exclaimed, DT_LEFT | DT_OWNDIRECTION | lines, 5, 6);
        ASSERT_EQ(start.size(), 1u);
        ASSERT_EQ(mark.size(), 1u);
        EXPECT_NEAR(start[0].right, area.right, 1) << lines;
        EXPECT_LT(mark[0].right, start[0].left) << lines;
    }
    const auto latin = boxes(u"ab cd", DT_LEFT | DT_OWNDIRECTION | DT_WORDBREAK, 0, 2);
    ASSERT_EQ(latin.size(), 1u);
    EXPECT_NEAR(latin[0].left, area.left, 1) << "a left-to-right line stays on the left";
    // A range over a wrapped break: one box per line, the second below the first.
    const char16_t* wrapped = u"one two three four five six seven eight nine ten eleven twelve";
    // The text is 62 characters long, so the range covers all of it.
    const auto across = boxes(wrapped, DT_LEFT | DT_WORDBREAK, 0, 62);
    ASSERT_GE(across.size(), 2u);
    // The boxes have the full height of their lines, so the second begins exactly where the first
    // ends.
    EXPECT_EQ(across[1].top, across[0].bottom);
    // Empty and reversed ranges, and a range past the end, clamped.
    EXPECT_TRUE(boxes(u"abc", DT_LEFT, 2, 2).empty());
    EXPECT_TRUE(boxes(u"abc", DT_LEFT, 3, 1).empty());
    // The end is cut back to the 3 characters that exist, which leaves one box for the whole text.
    EXPECT_EQ(boxes(u"abc", DT_LEFT | DT_SINGLELINE, 0, 99).size(), 1u);
}

TEST(TextTest, TextOutDrawsAtItsPointAndExtentMatchesDrawText) {
    TextCanvas canvas(200, 60);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32(canvas.Dc(), u"Hello", -1, &size));
    RECT measured = canvas.Measure(u"Hello", 0, DT_SINGLELINE);
    // The two ways of measuring must agree to the pixel, so callers can mix them.
    EXPECT_EQ(size.cx, measured.right);
    EXPECT_EQ(size.cy, measured.bottom);
    TextOut(canvas.Dc(), 50, 20, u"Hello", 5);
    RECT ink = canvas.InkBounds(kWhite);
    // The point given to TextOut is the upper left corner of the text, so no ink may lie left of
    // or above it. On the right one pixel of slack is allowed beyond the measured width.
    EXPECT_GE(ink.left, 50);
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.right, 50 + size.cx + 1);
}

}  // namespace
}  // namespace ce
