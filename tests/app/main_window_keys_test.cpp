// The main window's menu bar and hot keys: the bar is made with the window, the keys are claimed
// while it is active and given back when it is not, and hold locks the window with its notice
// in the title box.
#include <gtest/gtest.h>

#include "platform/ui/activation.h"
#include "resources/command_ids.h"
#include "tests/app/player_fixture.h"

namespace {

using playertest::Track;

class MainWindowKeysTest : public playertest::PlayerTest {};

TEST_F(MainWindowKeysTest, KeysFollowActivationAndHoldLocksTheWindow) {
    MainWindow& window = Open({Track("one")});
    EXPECT_NE(window.Menus().Bar(), nullptr);
    ce::SetActiveWindow(window.Handle());
    Pump();
    EXPECT_TRUE(window.Keys().Claimed());
    ce::SendMessage(window.Handle(), ce::WM_ACTIVATE, ce::WA_INACTIVE, 0);
    EXPECT_FALSE(window.Keys().Claimed());
    ce::SendMessage(window.Handle(), ce::WM_ACTIVATE, ce::WA_ACTIVE, 0);
    EXPECT_TRUE(window.Keys().Claimed());

    Command(kCommandHold);
    EXPECT_TRUE(window.Keys().Hold());
    EXPECT_FALSE(ce::IsWindowEnabled(window.Handle()));
    EXPECT_TRUE(window.Keys().HoldNotice());
    ce::SendMessage(window.Handle(), ce::WM_TIMER, kTimerHoldNotice, 0);
    EXPECT_FALSE(window.Keys().HoldNotice());
    Command(kCommandHold);
    EXPECT_FALSE(window.Keys().Hold());
    EXPECT_TRUE(ce::IsWindowEnabled(window.Handle()));
}

}  // namespace
