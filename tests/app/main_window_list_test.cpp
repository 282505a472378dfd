// The main window's playlist control: shown in display mode 0 with a row per entry as soon as the
// playlist changes, the current entry's row selected, and the list commands acting on the
// selected row.
#include <gtest/gtest.h>

#include "platform/controls/list_view.h"
#include "resources/command_ids.h"
#include "tests/app/player_fixture.h"

namespace {

using playertest::Track;

class MainWindowListTest : public playertest::PlayerTest {};

TEST_F(MainWindowListTest, RowsFollowThePlaylistAndTheCommandsMoveTheSelectedRow) {
    MainWindow& window = Open({Track("one"), Track("two"), Track("three")});
    const ce::HWND list = window.List().Window();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(ce::IsWindowVisible(list));
    EXPECT_EQ(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(window.List().SelectedRow(), 0);

    Command(kCommandNext);
    EXPECT_EQ(window.List().SelectedRow(), 1);
    // Moves entry two from row 1 to row 2; the current index and the selection must both go along,
    // and the deletion then takes that same row.
    Command(kCommandMoveDown);
    EXPECT_EQ(window.Entries().CurrentIndex(), 2);
    EXPECT_EQ(window.List().SelectedRow(), 2);
    Command(kCommandDeleteSelection);
    EXPECT_EQ(window.Entries().Count(), 2);
    EXPECT_EQ(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0), 2);
}

TEST_F(MainWindowListTest, RowsFollowAHandOverAndAFolderScanWithoutWaitingForATick) {
    MainWindow& window = Open({Track("one")});
    const ce::HWND list = window.List().Window();
    const auto rows = [list] { return ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0); };
    ASSERT_EQ(rows(), 1);

    // The hand-over is a list of paths, each ended by a NUL, with one more NUL after the last. Its
    // size is given in bytes, hence two per character.
    const std::u16string handed = ce::WidePath(Track("two")) + u'\0' + ce::WidePath(Track("three")) + u'\0' + u'\0';
    const ce::COPYDATASTRUCT data{kCommandLineTag, static_cast<std::uint32_t>(handed.size() * 2), handed.data()};
    // Sent, so it is handled before the call returns, and the rows are counted without a Pump in
    // between. A count of 2 means that the handed tracks replaced the one open.
    ce::SendMessage(window.Handle(), ce::WM_COPYDATA, 0, reinterpret_cast<ce::LPARAM>(&data));
    EXPECT_EQ(rows(), 2);

    window.Entries().Options().addExisting = true;
    window.Entries().AddFolder(ce::WidePath(playertest::TrackFolder()));
    // Makes sure the scan added something; equal counts of an unchanged list would prove nothing.
    ASSERT_GT(window.Entries().Count(), 2);
    EXPECT_EQ(rows(), window.Entries().Count());
}

}  // namespace
