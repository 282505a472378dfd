// The main window's file commands with their dialogs run inside the command: open files through
// the chooser replaces the playlist and plays the first, add files appends, open URL makes the
// address the one entry, save writes the playlist under the name typed, and no second dialog
// starts while one is open.
#include <gtest/gtest.h>

#include "app/settings/location_history.h"
#include "platform/base/file.h"
#include "platform/controls/button_control.h"
#include "platform/controls/list_view.h"
#include "platform/controls/tree_view.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/ui/activation.h"
#include "platform/ui/dialogs/dialog.h"
#include "prefs/chooser/chooser.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "tests/app/player_fixture.h"
#include "tests/platform/controls/bars/bar_test.h"

namespace {

using playertest::Track;

class MainWindowFilesTest : public playertest::PlayerTest {
protected:
    // Runs command with the script's steps inside its dialog.
    void RunCommand(std::uint16_t command, bartest::Script& script) {
        // The script has to start first: OnCommand returns only after its dialog has closed, so
        // the steps run while the command is still in progress. Finished then tells whether they
        // ran; without it, a dialog that never opened could go unnoticed.
        script.Start();
        window_->OnCommand(command);
        EXPECT_TRUE(script.Finished());
        Pump();
    }

    static std::u16string EntryPath(MainWindow& window, int index) {
        return window.Entries().Entry(index)->path;
    }

    // Ticks a row's check box through its state image, where 2 is ticked and 1 is not. The mask
    // limits the change to that image, so selection and focus stay as they are.
    static void Tick(ce::HWND list, int row) {
        ce::LVITEM item{};
        item.stateMask = ce::LVIS_STATEIMAGEMASK;
        item.state = ce::INDEXTOSTATEIMAGEMASK(2);
        ce::SendMessage(list, ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(row), reinterpret_cast<ce::LPARAM>(&item));
    }
};

// The window starts with one track already listed, so both effects show: open leaves just the two
// ticked files, add keeps them and puts the third behind.
TEST_F(MainWindowFilesTest, OpenFilesReplacesAndPlaysAddFilesAppendsAndNoSecondDialogStarts) {
    MainWindow& window = Open({Track("two")});
    SetLastFolder(ce::WidePath(playertest::TrackFolder()));
    bartest::Script open(window.Handle());
    open.Then([&window] {
        const ce::HWND chooser = ce::GetActiveWindow();
        const ce::HWND list = ce::GetDlgItem(chooser, kControlChooserList);
        ASSERT_NE(list, nullptr);
        // The save command waits for the chooser to close.
        window.OnCommand(kCommandSavePlaylist);
        EXPECT_EQ(ce::GetActiveWindow(), chooser);
        // The folder lists one, three, two in name order. Rows 2 and 0 are ticked in reverse, yet
        // the playlist has to come out in list order, one before two.
        Tick(list, 2);
        Tick(list, 0);
        // Posted, not sent, so this step returns before the chooser handles OK and closes.
        ce::PostMessage(chooser, ce::WM_COMMAND, ce::IDOK, 0);
    });
    RunCommand(kCommandOpenFiles, open);
    ASSERT_EQ(window.Entries().Count(), 2);
    EXPECT_EQ(EntryPath(window, 0), ce::WidePath(Track("one")));
    EXPECT_EQ(EntryPath(window, 1), ce::WidePath(Track("two")));
    EXPECT_TRUE(WaitForState(MAP_PLAYING));
    EXPECT_EQ(window.Entries().CurrentIndex(), 0);

    bartest::Script add(window.Handle());
    add.Then([] {
        const ce::HWND chooser = ce::GetActiveWindow();
        Tick(ce::GetDlgItem(chooser, kControlChooserList), 1);  // three.mp3
        ce::SendDlgItemMessage(chooser, kControlChooserSubfolders, ce::BM_CLICK, 0, 0);
        // Ticked again after the click, so the row is chosen whether or not the click fills the
        // list anew.
        Tick(ce::GetDlgItem(chooser, kControlChooserList), 1);
        ce::PostMessage(chooser, ce::WM_COMMAND, ce::IDOK, 0);
    });
    RunCommand(kCommandAddFiles, add);
    ASSERT_EQ(window.Entries().Count(), 3);
    EXPECT_EQ(EntryPath(window, 2), ce::WidePath(Track("three")));
    EXPECT_EQ(window.Entries().CurrentIndex(), 0);  // still playing the first
    EXPECT_EQ(window.Settings().SearchSubFolders, 1);
}

TEST_F(MainWindowFilesTest, OpenUrlMakesTheAddressTheOnlyEntryAndRemembersIt) {
    MainWindow& window = Open({Track("one"), Track("two")});
    bartest::Script script(window.Handle());
    script.Then([] {
        const ce::HWND dialog = ce::GetActiveWindow();
        // Typed without a scheme; the playlist entry and remembered location 0 must both carry the
        // http scheme in front.
        ce::SetDlgItemText(dialog, kControlOpenUrlAddress, u"127.0.0.1:9/station");
        ce::PostMessage(dialog, ce::WM_COMMAND, ce::IDOK, 0);
    });
    RunCommand(kCommandOpenUrl, script);
    ASSERT_EQ(window.Entries().Count(), 1);
    EXPECT_EQ(EntryPath(window, 0), u"http://127.0.0.1:9/station");
    EXPECT_EQ(ReadLocation(0), u"http://127.0.0.1:9/station");
    // Ends playback of the address before the fixture destroys the window.
    mapStop(window.Engine());
}

TEST_F(MainWindowFilesTest, SavePlaylistWritesTheListUnderTheTypedNameInTheLastFolder) {
    MainWindow& window = Open({Track("one"), Track("two")});
    // The typed name has no folder, so LastDir decides where the file lands: in the test's own
    // folder, where it is looked for below.
    ce::CopyWide(window.Settings().LastDir, home_.Path());
    bartest::Script script(window.Handle());
    script.Then([] {
        const ce::HWND dialog = ce::GetActiveWindow();
        char16_t title[64] = {};
        ce::GetWindowText(dialog, title, 64);
        EXPECT_EQ(std::u16string(title), u"Сохранить список ...");
        // No extension is typed; the file read below ends in .m3u, which the command has to add.
        ce::SetDlgItemText(dialog, ce::kFileDialogNameId, u"вечер");
        ce::PostMessage(dialog, ce::WM_COMMAND, ce::IDOK, 0);
    });
    RunCommand(kCommandSavePlaylist, script);
    std::string content;
    ASSERT_TRUE(ce::ReadWholeFile(home_.Path() + u"/вечер.m3u", content));
    // Matches file names alone, so the check holds for full and relative paths.
    EXPECT_NE(content.find("one.mp3"), std::string::npos);
    EXPECT_NE(content.find("two.mp3"), std::string::npos);
}

}  // namespace
