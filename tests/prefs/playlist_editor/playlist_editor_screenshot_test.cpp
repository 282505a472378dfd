// The playlist editor at both device sizes, written as playlist_editor_<W>x<H>.png with
// TAVORIN_SCREENSHOT_FOLDER: the current entry's row marked, a second row checked in multi-select.
#include "platform/controls/list_view.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "tests/app/screenshot_fixture.h"
#include "tests/prefs/dialog_common/dialog_steps.h"

namespace {

using playertest::Track;

// Opens a three-track playlist and runs the editor over it with two timed steps. The first turns
// on multi-select and checks the third row. The second, 300 ms later, takes the picture, requires
// more than 2% of the list's area to be drawn, and cancels the dialog so that the run can end.
class PlaylistEditorScreenshot : public playertest::ScreenshotTest {};

TEST_P(PlaylistEditorScreenshot, RowsWithTheirMarksAndTheToolBarAreDrawn) {
    MainWindow& window = Open({Track("one"), Track("two"), Track("three")});
    dialogtest::RunDialogSteps(
        window.Handle(), [&] { Command(kCommandPlaylistEditor); },
        {dialogtest::Then([&](ce::HWND dialog) {
             dialogtest::SendCommand(dialog, kCommandPlaylistEditorMultiSelect);
             // State image 2 is the ticked box and 1 the empty one. The mask confines the change
             // to those bits, so the row's selection bit is not written.
             const ce::UINT checked = ce::INDEXTOSTATEIMAGEMASK(2);
             ce::LVITEM item{ce::LVIF_STATE, 2, 0, checked, ce::LVIS_STATEIMAGEMASK, nullptr, 0, 0, 0};
             ce::SendDlgItemMessage(dialog, kControlPlaylistEditorList, ce::LVM_SETITEMSTATE, 2,
                                    reinterpret_cast<ce::LPARAM>(&item));
         }),
         {300, [&](ce::HWND dialog) {
              cairo_surface_t* image = Shoot("playlist_editor");
              EXPECT_GT(DrawnShareOf(image, ce::GetDlgItem(dialog, kControlPlaylistEditorList)), 0.02);
              cairo_surface_destroy(image);
              dialogtest::SendCommand(dialog, ce::IDCANCEL);
          }}});
}

TAVORIN_DEVICE_SCREENS(PlaylistEditorScreenshot);

}  // namespace
