// The lyrics font dialog: points and heights at the screen's dpi, the sizes and face names it
// takes, and the record it gives back only on OK.
#include "prefs/font/font_dialog.h"

#include <cstring>

#include "platform/controls/button_control.h"
#include "platform/controls/combo_box.h"
#include "prefs/font/font_size.h"
#include "resources/control_ids.h"
#include "tests/prefs/options/options_fixture.h"

namespace {

using optionstest::OptionsTest;

// Covers the lyrics font settings from the arithmetic up to the modal dialog. The size test checks
// the conversions between points and font heights and the filters for typed sizes and face names,
// with no window involved. The dialog tests fill a FontRecord, let a step act on the open dialog,
// and then inspect the same record. That record is both input and result, so each test sets its
// starting values before the dialog runs and compares them after it has closed.
TEST(FontSize, PointsAndHeightsRoundHalfUpAndTypedSizesStayWithinBounds) {
    // Points are height × 72 / dpi, so 16 × 72 / 96 = 12; the negative sign marks a character
    // height rather than a cell height.
    EXPECT_EQ(PointsFromHeight(-16, 96), 12);
    EXPECT_EQ(PointsFromHeight(-15, 96), 11);  // 11.25
    EXPECT_EQ(PointsFromHeight(-38, 192), 14);  // 14.25
    EXPECT_EQ(HeightFromPoints(9, 96), -12);
    EXPECT_EQ(HeightFromPoints(14, 96), -19);  // 18.67
    // 200 × 192 / 72 = 533.33, so the largest accepted size still rounds to a whole height.
    EXPECT_EQ(HeightFromPoints(200, 192), -533);
    // The accepted range is 1 to 200, tested at both ends and one step outside each.
    const struct {
        const char16_t* typed;
        std::optional<int> points;
    } cases[] = {{u"12", 12},           {u"200", 200},          {u"1", 1},
                 {u"0", std::nullopt},  {u"201", std::nullopt}, {u"99999999", std::nullopt},
                 {u"ab", std::nullopt}, {u"", std::nullopt},    {u"-3", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ParsePoints(c.typed), c.points) << ce::ToUtf8(c.typed);
    // 31 characters fit the record's face name together with its terminator; 32 would not, and an
    // empty name is dropped too.
    const std::vector<std::u16string> names = {u"DejaVu Sans", std::u16string(31, u'a'), std::u16string(32, u'b'), u""};
    EXPECT_EQ(FittingFaceNames(names), (std::vector<std::u16string>{u"DejaVu Sans", std::u16string(31, u'a')}));
}

class FontDialogTest : public OptionsTest {
protected:
    // Runs the dialog with step acting on it; returns what ChooseLyricsFont answered.
    bool Choose(FontRecord& font, const std::function<void(ce::HWND)>& step) {
        bool answer = false;
        // The step runs while the modal dialog is active, and the answer is set only when that
        // dialog returns, so it is read after RunWith.
        RunWith({[&] { step(Active()); }}, [&] { answer = ChooseLyricsFont(window_->Handle(), font); });
        return answer;
    }

    static void Type(ce::HWND dialog, int id, const char16_t* text) {
        ce::SetDlgItemText(dialog, id, text);
        // Sends the edit notification explicitly, with the id in the low word and the code in the
        // high word, so that the dialog handles the new text as typed input.
        ce::SendMessage(dialog, ce::WM_COMMAND, ce::MAKEWPARAM(id, ce::CBN_EDITCHANGE),
                        reinterpret_cast<ce::LPARAM>(ce::GetDlgItem(dialog, id)));
    }
};

TEST_F(FontDialogTest, OpensOnTheRecordAndCancelLeavesItExactlyAsItWas) {
    Open();
    FontRecord font = DefaultLyricsFont();
    ce::CopyWide(font.faceName, u"Not Installed Face");
    font.height = -16;
    font.italic = 1;
    const FontRecord before = font;
    EXPECT_FALSE(Choose(font, [](ce::HWND dialog) {
        EXPECT_EQ(Text(dialog, kControlFontFace), u"Not Installed Face");
        EXPECT_EQ(Text(dialog, kControlFontSize), u"12");
        EXPECT_TRUE(Checked(dialog, kControlFontItalic));
        EXPECT_FALSE(Checked(dialog, kControlFontBold));
        // Changes made before cancelling would show up below if the dialog wrote to the caller's
        // record while open.
        ce::SendDlgItemMessage(dialog, kControlFontBold, ce::BM_CLICK, 0, 0);
        Type(dialog, kControlFontSize, u"20");
        Close(false);
    }));
    // Compares the records byte for byte, so even a change behind the face name's terminator
    // fails.
    EXPECT_EQ(std::memcmp(&font, &before, sizeof font), 0);
}

TEST_F(FontDialogTest, OkKeepsATypedFaceWithinTheRecordAndIgnoresSizesItCannotTake) {
    Open();
    FontRecord font = DefaultLyricsFont();
    font.height = -16;
    EXPECT_TRUE(Choose(font, [](ce::HWND dialog) {
        Type(dialog, kControlFontFace, u"A Face Whose Family Name Is Far Too Long For The Record");
        Type(dialog, kControlFontSize, u"0");
        // Neither refused size may replace the height, so the record must still hold -16 after OK.
        Type(dialog, kControlFontSize, u"99999999");
        ce::SendDlgItemMessage(dialog, kControlFontSmoothing, ce::BM_CLICK, 0, 0);
        ce::SendDlgItemMessage(dialog, kControlFontUnderline, ce::BM_CLICK, 0, 0);
        Close(true);
    }));
    EXPECT_EQ(ce::WideView(font.faceName), u"A Face Whose Family Name Is Far");  // 31 characters
    EXPECT_EQ(font.height, -16);
    EXPECT_EQ(font.quality, ce::CLEARTYPE_QUALITY);
    EXPECT_EQ(font.underline, 1);
}

}  // namespace
