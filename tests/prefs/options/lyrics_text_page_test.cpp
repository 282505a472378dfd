// The lyrics text page: the folder gets its separator, lists without a selection store their
// defaults, and the font chosen in the font dialog (owned by the page, so the sheet waits for it)
// is stored only on OK and then draws the lyrics pane.
#include <cairo.h>

#include "platform/base/dpi.h"
#include "platform/controls/button_control.h"
#include "platform/controls/combo_box.h"
#include "platform/gfx/bitmap.h"
#include "prefs/font/font_size.h"
#include "resources/control_ids.h"
#include "tests/prefs/options/options_fixture.h"
#include "tests/support/drawn_share.h"

namespace {

using optionstest::OptionsTest;

// The share of the window's screen pixels that are drawn (not its most common colour).
double DrawnShareOf(ce::HWND window) {
    // The rectangle is in screen coordinates, which fit the bitmap of the whole screen used below.
    ce::RECT place{};
    ce::GetWindowRect(window, &place);
    const ce::HBITMAP screen = ce::Screen::Get().Bitmap();
    const ce::SIZE size = ce::BitmapSize(screen);
    // The surface wraps the bitmap's own pixels without copying them, so the bitmap must outlive
    // it. A pixel takes 4 bytes, which makes a row of a 240 pixel wide screen 960 bytes.
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(ce::BitmapPixels(screen)), CAIRO_FORMAT_RGB24, size.cx, size.cy, size.cx * 4);
    const double share = testsupport::DrawnShare(image, place.left, place.top, place.right, place.bottom);
    // Frees only the wrapper; cairo leaves pixels handed to it by the caller alone.
    cairo_surface_destroy(image);
    return share;
}

// Starts from values that differ from the defaults, code page 936 and alignment 2, so that the
// stored 0 and 1 can only come from the cleared lists.
TEST_F(OptionsTest, TheFolderGetsItsSeparatorAndListsWithoutSelectionStoreTheirDefaults) {
    MainWindow& window = Open();
    MainSettings& settings = FullSettings(window);
    settings.LyricsEncode = 936;
    settings.LyricsAlign = 2;
    RunModal({[&] {
        const ce::HWND page = ShowPage(optionstest::kLyricsText);
        EXPECT_FALSE(ce::IsWindowEnabled(ce::GetDlgItem(page, kControlLyricsFolder)));
        EXPECT_EQ(ce::SendDlgItemMessage(page, kControlLyricsCodePage, ce::CB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(ce::SendDlgItemMessage(page, kControlLyricsAlignment, ce::CB_GETCURSEL, 0, 0), 2);
        // A real click is needed here: it notifies the page, which then enables the folder field.
        // Setting the check mark alone would send no notification.
        ce::SendDlgItemMessage(page, kControlLyricsFolderOn, ce::BM_CLICK, 0, 0);
        EXPECT_TRUE(ce::IsWindowEnabled(ce::GetDlgItem(page, kControlLyricsFolder)));
        ce::SetDlgItemText(page, kControlLyricsFolder, u"/home/user/lyrics");
        // Index -1 clears the selection, and the list then reports -1 as its current row. The page
        // must turn that into a default instead of storing it or looking it up.
        ce::SendDlgItemMessage(page, kControlLyricsCodePage, ce::CB_SETCURSEL, static_cast<ce::WPARAM>(-1), 0);
        ce::SendDlgItemMessage(page, kControlLyricsAlignment, ce::CB_SETCURSEL, static_cast<ce::WPARAM>(-1), 0);
        Close(true);
    }});
    EXPECT_EQ(settings.UseFolder, 1);
    EXPECT_EQ(ce::WideView(settings.LyricsFolder), u"/home/user/lyrics/");
    EXPECT_EQ(settings.LyricsEncode, 0);
    EXPECT_EQ(settings.LyricsAlign, 1);
}

// Two choosers open over the sheet in turn. A step runs in whichever modal loop is waiting, and
// Close acts on the active window, so the order of the steps has to follow the order in which the
// windows open and close.
TEST_F(OptionsTest, TheBrowsedFolderEndsInASeparatorAndTheSkinChoosersBoxStaysAfterCancel) {
    MainWindow& window = Open();
    MainSettings& settings = FullSettings(window);
    settings.UseFolder = 1;
    ce::CopyWide(settings.LyricsFolder, ce::WidePath(home_.Native()));
    RunModal({[&] {
                  ce::SendDlgItemMessage(ShowPage(optionstest::kLyricsText), kControlLyricsFolderBrowse, ce::BM_CLICK,
                                         0, 0);
              },
              [&] { Close(true); },  // the folder chooser, opened at the folder shown
              [&] {
                  const ce::HWND page = ShowPage(optionstest::kLyricsText);
                  // The separator is added to the text on the page as soon as the chooser returns.
                  // The setting itself keeps its old form without one, because the sheet is
                  // cancelled later.
                  EXPECT_EQ(Text(page, kControlLyricsFolder), ce::WidePath(home_.Native()) + u"/");
                  ce::SendDlgItemMessage(ShowPage(optionstest::kSkins), kControlSkinBrowse, ce::BM_CLICK, 0, 0);
              },
              [&] {  // the file chooser: its subfolder box ticked, nothing chosen
                  ce::SendDlgItemMessage(Active(), kControlChooserSubfolders, ce::BM_CLICK, 0, 0);
                  Close(true);
              },
              [&] { Close(false); }});
    // The chooser's box takes effect when the chooser closes, so cancelling the sheet afterwards
    // does not undo it.
    EXPECT_EQ(settings.SearchSubFolders, 1);
    EXPECT_EQ(ce::WideView(settings.LyricsFolder), ce::WidePath(home_.Native()));
}

TEST_F(OptionsTest, TheFontChosenOnThePageDrawsTheLyricsPaneAfterOkOnly) {
    MainWindow& window = Open();
    Command(kCommandShowLyrics);
    MainSettings& settings = FullSettings(window);
    // A copy, not a reference, so that it still holds the old font after the sheet has run.
    const FontRecord before = settings.lyricsFont;
    const ce::HWND pane = window.View().LyricsPane();
    const double drawnBefore = DrawnShareOf(pane);
    // Opens the sheet, picks bold at 28 points in the font dialog and confirms that dialog in both
    // runs. Only keep decides whether the sheet itself ends with OK or Cancel, which is the
    // difference under test.
    auto chooseBoldAndLarge = [&](bool keep) {
        ce::HWND page = nullptr;
        RunModal({[&] {
                      page = ShowPage(optionstest::kLyricsText);
                      ce::SendDlgItemMessage(page, kControlLyricsFont, ce::WM_LBUTTONUP, 0, 0);  // a tap on the sample
                  },
                  [&] {  // inside the font dialog
                      const ce::HWND dialog = Active();
                      // The page's parent is the sheet. It must be disabled while the font dialog
                      // is open, or the user could close the sheet underneath it.
                      EXPECT_FALSE(ce::IsWindowEnabled(ce::GetParent(page)));
                      ce::SendDlgItemMessage(dialog, kControlFontBold, ce::BM_CLICK, 0, 0);
                      ce::SetDlgItemText(dialog, kControlFontSize, u"28");
                      // Setting the text from code does not raise the combo box's edit
                      // notification as typing does, so it is sent by hand to make the dialog take
                      // up the new size.
                      ce::SendMessage(dialog, ce::WM_COMMAND, ce::MAKEWPARAM(kControlFontSize, ce::CBN_EDITCHANGE),
                                      reinterpret_cast<ce::LPARAM>(ce::GetDlgItem(dialog, kControlFontSize)));
                      Close(true);
                  },
                  [&] { Close(keep); }});
    };
    chooseBoldAndLarge(false);
    EXPECT_EQ(std::memcmp(&settings.lyricsFont, &before, sizeof before), 0);
    chooseBoldAndLarge(true);
    EXPECT_EQ(settings.lyricsFont.weight, ce::FW_BOLD);
    // The dialog takes points but the setting holds a height, so the expected value depends on the
    // screen's dpi.
    EXPECT_EQ(settings.lyricsFont.height, HeightFromPoints(28, ce::ScreenDpiY()));
    // Lets the pane repaint before its pixels are counted; larger, bolder text must then cover
    // over half as much again as before.
    Pump();
    EXPECT_GT(DrawnShareOf(pane), drawnBefore * 1.5);
}

}  // namespace
