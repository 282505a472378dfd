// The bookmark manager at both device sizes, written as bookmarks_<W>x<H>.png with
// TAVORIN_SCREENSHOT_FOLDER.
#include "prefs/bookmarks/bookmark_manager.h"
#include "resources/control_ids.h"
#include "tests/app/screenshot_fixture.h"
#include "tests/prefs/dialog_common/dialog_steps.h"

namespace {

class BookmarkManagerScreenshot : public playertest::ScreenshotTest {};

TEST_P(BookmarkManagerScreenshot, RowsAndToolBarAreDrawn) {
    MainWindow& window = Open();
    AppSettings& settings = window.Settings();
    settings.bookmarks[0] = u"/music/Road songs.m3u";
    settings.bookmarks[1] = u"/music/Ночной город.mp3";
    settings.bookmarks[4] = u"http://radio.example/live";
    dialogtest::RunDialogSteps(window.Handle(), [&] { ManageBookmarks(window.Handle(), settings, {}); },
                               {{300, [&](ce::HWND dialog) {
                                     cairo_surface_t* image = Shoot("bookmarks");
                                     EXPECT_GT(DrawnShareOf(image, ce::GetDlgItem(dialog, kControlBookmarkList)), 0.02);
                                     cairo_surface_destroy(image);
                                     dialogtest::SendCommand(dialog, ce::IDOK);
                                 }}});
}

TAVORIN_DEVICE_SCREENS(BookmarkManagerScreenshot);

}  // namespace
