// The main window's playlist control: shown in display mode 0 with a row per entry, the current
// entry's row selected, and the list commands acting on the selected row.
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
    ce::SendMessage(window.Handle(), ce::WM_TIMER, kTimerPosition, 0);  // additions show at the tick
    EXPECT_EQ(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(window.List().SelectedRow(), 0);

    Command(kCommandNext);
    EXPECT_EQ(window.List().SelectedRow(), 1);
    Command(kCommandMoveDown);
    EXPECT_EQ(window.Entries().CurrentIndex(), 2);
    EXPECT_EQ(window.List().SelectedRow(), 2);
    Command(kCommandDeleteSelection);
    EXPECT_EQ(window.Entries().Count(), 2);
    EXPECT_EQ(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0), 2);
}

}  // namespace
