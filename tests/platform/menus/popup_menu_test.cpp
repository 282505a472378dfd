// Popup menu tracking: placement, choosing by stylus and keys, sub-menus, marks, the loop's
// messages and what else flows or ends the loop while a menu is open.
#include "platform/ui/menus/popup_menu.h"

#include "tests/platform/menus/menu_script.h"

namespace {

using menutest::FrontWindow;
using menutest::PanelOf;
using menutest::Press;

// Opens a popup menu with a blocking call and watches it from inside. Track does not return until
// the menu is closed, so each test first hands its taps and keys to Script, whose timer runs them
// one by one in the menu's own loop. Steps look at the open panels through FrontWindow and PanelOf
// and have to end the loop, or Track would hang. What the owner received is read from the recorded
// messages afterwards, in some tests after a further Pump for what was posted.
constexpr ce::UINT kOne = 101;
constexpr ce::UINT kGrey = 102;
constexpr ce::UINT kThree = 103;
// Different from the commands of the outer menu, so the returned number also tells which level was
// chosen from.
constexpr ce::UINT kSubOne = 201;
constexpr ce::UINT kSubTwo = 202;

// One, separator, Grey (greyed), Three, More > {Sub one, Sub two}.
ce::HMENU MakeMenu() {
    const ce::HMENU sub = ce::CreatePopupMenu();
    ce::AppendMenu(sub, ce::MF_STRING, kSubOne, u"Sub one");
    ce::AppendMenu(sub, ce::MF_STRING, kSubTwo, u"Sub two");
    const ce::HMENU menu = ce::CreatePopupMenu();
    // The tests address the items by position, and the separator counts: One is 0, the separator
    // 1, Grey 2, Three 3 and More 4. Inserting an item here shifts the numbers used in the
    // scripts.
    ce::AppendMenu(menu, ce::MF_STRING, kOne, u"One");
    ce::AppendMenu(menu, ce::MF_SEPARATOR, 0, nullptr);
    ce::AppendMenu(menu, ce::MF_STRING | ce::MF_GRAYED, kGrey, u"Grey");
    ce::AppendMenu(menu, ce::MF_STRING, kThree, u"Three");
    // Attaching the sub-menu hands it over to the menu, so destroying the menu later frees both.
    ce::AppendMenu(menu, ce::MF_POPUP, reinterpret_cast<ce::UINT_PTR>(sub), u"More");
    return menu;
}

class PopupMenuTest : public menutest::MenuTest {
protected:
    // The menu goes before the windows of the base fixture. A test that destroyed it itself leaves
    // null here, which DestroyMenu refuses without harm.
    void TearDown() override {
        ce::DestroyMenu(menu_);
        MenuTest::TearDown();
    }

    // Blocks until the menu closes. With TPM_RETURNCMD the result is the chosen command, or 0 for
    // none; without it the result is 1 when the menu was shown, whether or not something was
    // chosen.
    int Track(ce::UINT flags, ce::POINT point = {100, 100}) {
        return ce::TrackPopupMenuEx(menu_, flags, point.x, point.y, owner_, nullptr);
    }

    // Built with the fixture object, before SetUp runs, so each test starts with a fresh menu and
    // no marks from another.
    ce::HMENU menu_ = MakeMenu();
};

TEST_F(PopupMenuTest, AlignmentPlacesTheMenuAgainstThePointAndKeepsItOnTheScreen) {
    // The expected corners are worked out from the measured size, because the width and height
    // depend on the font and the scaling.
    const ce::SIZE size = ce::MenuPanel::Measure(menu_);
    struct Case {
        ce::UINT flags;
        ce::POINT point;
        ce::POINT expectedTopLeft;
    };
    // The point is the corner, edge or centre named by the flags. Right-aligned at 300 the menu
    // starts at 300 - cx; at {470, 630} it would run off the screen and is moved back to end at
    // 480 and 640; at {5, 5} with right and bottom alignment the corner would be negative and
    // becomes 0, 0.
    const Case cases[] = {
        {ce::TPM_LEFTALIGN | ce::TPM_TOPALIGN, {100, 100}, {100, 100}},
        {ce::TPM_RIGHTALIGN, {300, 100}, {300 - size.cx, 100}},
        {ce::TPM_CENTERALIGN, {300, 100}, {300 - size.cx / 2, 100}},
        {ce::TPM_BOTTOMALIGN, {100, 400}, {100, 400 - size.cy}},
        {ce::TPM_VCENTERALIGN, {100, 400}, {100, 400 - size.cy / 2}},
        // The tray menu's corner at the screen's right edge, and points that would push it off.
        {ce::TPM_RIGHTALIGN | ce::TPM_BOTTOMALIGN, {480, 615}, {480 - size.cx, 615 - size.cy}},
        {ce::TPM_LEFTALIGN, {470, 630}, {480 - size.cx, 640 - size.cy}},
        {ce::TPM_RIGHTALIGN | ce::TPM_BOTTOMALIGN, {5, 5}, {0, 0}},
    };
    for (const Case& test : cases) {
        ce::RECT shown{};
        // Measured inside the step, since the panel is gone by the time Track returns.
        Script({[&] {
            GetWindowRect(FrontWindow(owner_), &shown);
            Press(ce::VK_ESCAPE);
        }});
        EXPECT_EQ(Track(test.flags | ce::TPM_RETURNCMD, test.point), 0);
        EXPECT_EQ(shown.left, test.expectedTopLeft.x) << test.flags;
        EXPECT_EQ(shown.top, test.expectedTopLeft.y) << test.flags;
        EXPECT_EQ(shown.right - shown.left, size.cx);
        EXPECT_EQ(shown.bottom - shown.top, size.cy);
    }
}

TEST_F(PopupMenuTest, TheChosenCommandArrivesAfterTrackingReturnedOrIsReturned) {
    Script({[&] { TapItem(3); }});
    EXPECT_EQ(Track(0), 1);
    // The command is posted, not sent: it is still waiting when tracking returns and reaches the
    // owner in the Pump below.
    EXPECT_TRUE(OwnerMessages(ce::WM_COMMAND).empty());
    uitest::Pump();
    const auto commands = OwnerMessages(ce::WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, kThree);
    EXPECT_EQ(commands[0].lParam, 0);

    uitest::received.clear();
    Script({[&] { TapItem(0); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), static_cast<int>(kOne));
    uitest::Pump();
    // With TPM_RETURNCMD the choice is reported by the return value alone, so a caller does not
    // get it twice.
    EXPECT_TRUE(OwnerMessages(ce::WM_COMMAND).empty());
}

TEST_F(PopupMenuTest, TheOwnerMayBeHidden) {
    ce::ShowWindow(owner_, ce::SW_HIDE);
    // The script's timer belongs to the owner, so this also needs timers to keep running for a
    // hidden window.
    Script({[&] { TapItem(0); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), static_cast<int>(kOne));
}

TEST_F(PopupMenuTest, KeysReachAMenuOpenedWhileNoWindowHasTheFocus) {
    // The tray menu of a player hidden in the notification area.
    ce::ShowWindow(owner_, ce::SW_HIDE);
    ce::SetFocus(nullptr);
    // With nothing selected yet, the first Down takes the first item, and Return in the next step
    // chooses it.
    Script({[] { Press(ce::VK_DOWN); }, [] { Press(ce::VK_RETURN); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), static_cast<int>(kOne));
    Script({[] { Press(ce::VK_ESCAPE); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), 0);
    EXPECT_EQ(ce::GetFocus(), nullptr) << "the menu gives the focus back";
}

TEST_F(PopupMenuTest, KeysSkipSeparatorsAndGreyedItemsAndEscapeClosesWithNothing) {
    // The first Down selects One at position 0, and the second passes over the separator and the
    // greyed item to Three at position 3.
    Script({[] { Press(ce::VK_DOWN); }, [] { Press(ce::VK_DOWN); }, [] { Press(ce::VK_RETURN); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), static_cast<int>(kThree));
    // Up starts from the bottom with More at position 4, and the second Up goes to Three.
    Script({[] { Press(ce::VK_UP); }, [] { Press(ce::VK_UP); }, [] { Press(ce::VK_RETURN); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), static_cast<int>(kThree)) << "up wraps from the bottom";
    Script({[] { Press(ce::VK_DOWN); }, [] { Press(ce::VK_ESCAPE); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), 0);
    // Keys went to the menu, not to the focus window.
    EXPECT_TRUE(OwnerMessages(ce::WM_KEYDOWN).empty());
}

TEST_F(PopupMenuTest, GreyedItemsAndSeparatorsAreNotChosenByATap) {
    // Neither tap may produce a result: were Grey chosen, Track would return 102 instead of 0.
    Script({[&] { TapItem(2); }, [&] { TapItem(1); }, [] { Press(ce::VK_ESCAPE); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), 0);
}

TEST_F(PopupMenuTest, ATapOutsideClosesWithNothingAndTheOpeningPressDoesNotChoose) {
    Script({[] { menutest::Tap(ce::POINT{400, 500}); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), 0);
    // Tap and hold: the menu opens under the stylus, whose release must leave it open.
    ce::HostMouseButton(ce::MouseButton::kLeft, true, ce::POINT{101, 101});
    // The menu opens at 100, 100, so the press at 101, 101 lies just inside it. The release comes
    // from a step and so arrives in the menu's loop; a tick later the loop must still be running,
    // and a full tap then chooses as usual.
    Script({[] {
                ce::HostMouseButton(ce::MouseButton::kLeft, false, ce::POINT{101, 101});
            },
            [&] { EXPECT_TRUE(ce::IsMenuLoopActive()); }, [&] { TapItem(0); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), static_cast<int>(kOne));
}

TEST_F(PopupMenuTest, SubMenusOpenByKeyAndByTapWithTheirOwnInitMessage) {
    const ce::HMENU sub = ce::GetSubMenu(menu_, 4);
    ce::RECT root{};
    ce::RECT cascade{};
    // Up selects More and Right opens its sub-menu with the first item selected, which is why a
    // single Down is enough to reach Sub two. In between Left closes the sub-menu, and the step
    // after it finds the outer panel in front again.
    Script({[] { Press(ce::VK_UP); }, [] { Press(ce::VK_RIGHT); },
            [&] {
                GetWindowRect(FrontWindow(owner_), &cascade);
                // The panel just behind the frontmost one is the parent level.
                GetWindowRect(ce::GetWindow(FrontWindow(owner_), ce::GW_HWNDNEXT), &root);
                Press(ce::VK_LEFT);
            },
            [&] { EXPECT_EQ(PanelOf(FrontWindow(owner_)).Menu(), menu_); }, [] { Press(ce::VK_RIGHT); },
            [] { Press(ce::VK_DOWN); }, [] { Press(ce::VK_RETURN); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), static_cast<int>(kSubTwo));
    EXPECT_EQ(cascade.left, root.right) << "to the right of its parent";
    const auto inits = OwnerMessages(ce::WM_INITMENUPOPUP);
    // One for the outer menu and one for each of the two openings of the sub-menu.
    ASSERT_EQ(inits.size(), 3u);
    EXPECT_EQ(inits[1].wParam, reinterpret_cast<ce::WPARAM>(sub));
    // The low word is the position of the item that opens the sub-menu. The high word is 0 here,
    // where a popup of the menu bar has the button's command.
    EXPECT_EQ(inits[1].lParam, ce::MAKELPARAM(4, 0));

    // TapItem works on the frontmost level, so the second step means item 0 of the sub-menu and
    // not One.
    Script({[&] { TapItem(4); }, [&] { TapItem(0); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), static_cast<int>(kSubOne));

    // Without room on the right the sub-menu opens on the left.
    Script({[&] { TapItem(4); },
            [&] {
                GetWindowRect(FrontWindow(owner_), &cascade);
                GetWindowRect(ce::GetWindow(FrontWindow(owner_), ce::GW_HWNDNEXT), &root);
                // Each Escape closes one level, so it takes two to leave the loop.
                Press(ce::VK_ESCAPE);
                Press(ce::VK_ESCAPE);
            }});
    // Right-aligned at 480 the outer menu touches the screen's edge and leaves the sub-menu no
    // room on that side.
    EXPECT_EQ(Track(ce::TPM_RETURNCMD | ce::TPM_RIGHTALIGN, ce::POINT{480, 100}), 0);
    EXPECT_EQ(cascade.right, root.left);
}

TEST_F(PopupMenuTest, ChecksRadioDotsHighlightAndGreyAreDrawn) {
    ce::CheckMenuItem(menu_, kOne, ce::MF_BYCOMMAND | ce::MF_CHECKED);
    // A range of one item puts a dot on Three without touching the tick on One.
    ce::CheckMenuRadioItem(menu_, kThree, kThree, kThree, ce::MF_BYCOMMAND);
    const ce::COLORREF text = ce::GetSysColor(ce::COLOR_MENUTEXT);
    // Looks just at the mark column, the leftmost ScaleX(18) pixels of an item, so the label text
    // does not count.
    const auto countInMark = [&](const ce::RECT& item, ce::COLORREF colour) {
        int count = 0;
        for (int y = item.top; y < item.bottom; ++y) {
            for (int x = item.left; x < item.left + ce::ScaleX(18); ++x) {
                count += uitest::ScreenPixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    };
    // The second step comes a tick later, when the new selection has been painted and its pixels
    // can be read.
    Script({[] { Press(ce::VK_DOWN); },
            [&] {
                const ce::MenuPanel& panel = PanelOf(FrontWindow(owner_));
                const ce::RECT ticked = panel.ItemScreenRect(0);
                const ce::RECT grey = panel.ItemScreenRect(2);
                const ce::RECT dotted = panel.ItemScreenRect(3);
                // The key selection is on the first item: highlight colours, tick included.
                EXPECT_EQ(uitest::ScreenPixel(ticked.right - 3, ticked.top + 2), ce::GetSysColor(ce::COLOR_HIGHLIGHT));
                EXPECT_GT(countInMark(ticked, ce::GetSysColor(ce::COLOR_HIGHLIGHTTEXT)), 4);
                EXPECT_EQ(countInMark(grey, text), 0) << "unchecked";
                // The dot sits in the middle of the mark column, at half of 18, and halfway down
                // the item.
                EXPECT_EQ(uitest::ScreenPixel(dotted.left + ce::ScaleX(9), (dotted.top + dotted.bottom) / 2), text);
                // Greyed text: drawn, but nowhere in the full text colour.
                int drawn = 0;
                int black = 0;
                for (int y = grey.top; y < grey.bottom; ++y) {
                    for (int x = grey.left; x < grey.right; ++x) {
                        // A pixel that differs from the background counts as drawn. Requiring some
                        // of those and none in the full text colour rules out both a missing label
                        // and one that is not greyed.
                        drawn += uitest::ScreenPixel(x, y) != ce::GetSysColor(ce::COLOR_MENU) ? 1 : 0;
                        black += uitest::ScreenPixel(x, y) == text ? 1 : 0;
                    }
                }
                EXPECT_GT(drawn, 0);
                EXPECT_EQ(black, 0);
                Press(ce::VK_ESCAPE);
            }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), 0);
}

TEST_F(PopupMenuTest, LoopMessagesBracketTheMenuInOrder) {
    Script({[&] { TapItem(0); }});
    Track(0);
    uitest::Pump();
    std::vector<std::pair<ce::UINT, ce::WPARAM>> order;
    for (const uitest::Received& entry : uitest::received) {
        // The list also holds other messages and those of other windows, which would disturb the
        // comparison of the order.
        if (entry.window == owner_ && (entry.message == ce::WM_ENTERMENULOOP || entry.message == ce::WM_EXITMENULOOP ||
                                       entry.message == ce::WM_INITMENUPOPUP || entry.message == ce::WM_COMMAND)) {
            order.emplace_back(entry.message, entry.wParam);
        }
    }
    // The 1 marks a tracked popup; a popup of the menu bar has 0. The command comes after the exit
    // because it is posted and fetched when the loop has ended.
    const std::vector<std::pair<ce::UINT, ce::WPARAM>> expected = {
        {ce::WM_ENTERMENULOOP, 1},
        {ce::WM_INITMENUPOPUP, reinterpret_cast<ce::WPARAM>(menu_)},
        {ce::WM_EXITMENULOOP, 1},
        {ce::WM_COMMAND, kOne},
    };
    EXPECT_EQ(order, expected);
}

TEST_F(PopupMenuTest, TimersAndPostsFlowWhileTheMenuIsOpen) {
    ce::SetTimer(owner_, 5, 20, nullptr);
    // Posted before the menu opens, and the test does not call Pump, so it is the menu's loop that
    // has to deliver it.
    ce::PostMessage(owner_, ce::WM_USER + 7, 0, 0);
    int ticks = 0;
    uitest::handler = [&](ce::HWND, ce::UINT message, ce::WPARAM wParam, ce::LPARAM) -> std::optional<ce::LRESULT> {
        // The count goes up for timer 5 alone, not for the other timers, and the third tick closes
        // the menu.
        if (message == ce::WM_TIMER && wParam == 5 && ++ticks == 3) {
            Press(ce::VK_ESCAPE);
        }
        return std::nullopt;
    };
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), 0);
    ce::KillTimer(owner_, 5);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(OwnerMessages(ce::WM_USER + 7).size(), 1u);
}

TEST_F(PopupMenuTest, QuitEndsTheLoopAndIsPassedOn) {
    Script({[] { ce::PostQuitMessage(7); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), 0);
    EXPECT_FALSE(ce::IsMenuLoopActive());
    ce::MSG message;
    // The menu's loop took the quit message out of the queue and has to put it back, or the
    // program's main loop would go on. GetMessage gives false for it, with the exit code 7 in
    // wParam.
    EXPECT_FALSE(ce::GetMessage(&message, nullptr, 0, 0));
    EXPECT_EQ(message.wParam, 7u);
}

TEST_F(PopupMenuTest, AHotKeyClosesTheMenuAndStillReachesItsWindow) {
    Script({[&] { ce::PostMessage(owner_, ce::WM_HOTKEY, ce::VK_APP1, 0); }});
    // The menu was shown, so the answer is 1 although nothing was chosen.
    EXPECT_EQ(Track(0), 1);
    std::vector<ce::UINT> order;
    // Read without a Pump in between: the hot key has to be delivered before Track returns, but
    // after the owner was told that the loop ended.
    for (const uitest::Received& entry : uitest::received) {
        if (entry.window == owner_ && (entry.message == ce::WM_EXITMENULOOP || entry.message == ce::WM_HOTKEY)) {
            order.push_back(entry.message);
        }
    }
    EXPECT_EQ(order, (std::vector<ce::UINT>{ce::WM_EXITMENULOOP, ce::WM_HOTKEY}));
    uitest::Pump();
    EXPECT_TRUE(OwnerMessages(ce::WM_COMMAND).empty());
}

TEST_F(PopupMenuTest, DestroyingTheOwnerOrTheMenuEndsTheLoop) {
    Script({[&] { ce::DestroyWindow(owner_); }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), 0);
    EXPECT_FALSE(ce::IsMenuLoopActive());

    // The first owner is gone, and both the script's timer and the tracking call need a living
    // window.
    owner_ = Create("second owner", ce::WS_VISIBLE, ce::RECT{0, 0, 100, 100});
    Script({[&] {
        ce::DestroyMenu(menu_);
        // Keeps TearDown from handing the old handle to DestroyMenu.
        menu_ = nullptr;
    }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), 0);
    // The menu must let go of the stylus however it ends, or later input would still go to it.
    EXPECT_EQ(ce::GetCapture(), nullptr);
}

TEST_F(PopupMenuTest, OnlyOneMenuLoopRunsAndBadArgumentsFail) {
    // Starts at -1 so that the 0 checked below can come from the refused call alone and not from a
    // step that did not run.
    int nested = -1;
    Script({[&] {
        nested = Track(ce::TPM_RETURNCMD);
        // The refused call leaves the outer menu open, so it still has to be closed.
        Press(ce::VK_ESCAPE);
    }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), 0);
    EXPECT_EQ(nested, 0);

    const ce::HMENU empty = ce::CreatePopupMenu();
    // A menu without items is refused: with these flags a menu that was shown would give 1. A
    // destroyed menu and a missing owner fail in the same way below.
    EXPECT_EQ(ce::TrackPopupMenuEx(empty, 0, 0, 0, owner_, nullptr), 0);
    ce::DestroyMenu(empty);
    EXPECT_EQ(ce::TrackPopupMenuEx(empty, 0, 0, 0, owner_, nullptr), 0);
    EXPECT_EQ(ce::TrackPopupMenuEx(menu_, 0, 0, 0, nullptr, nullptr), 0);
}

TEST_F(PopupMenuTest, AMenuTallerThanTheScreenScrollsToKeepTheSelectionInView) {
    ce::HMENU tall = ce::CreatePopupMenu();
    // Commands run from 1 to 60, so the item at position 59 has command 60.
    for (ce::UINT id = 1; id <= 60; ++id) {
        ce::AppendMenu(tall, ce::MF_STRING, id, u"Item");
    }
    // Track and TearDown both use menu_, so the tall menu takes its place. From here on tall holds
    // the fixture's first menu, which is the one destroyed at the end.
    std::swap(tall, menu_);
    ce::RECT shown{};
    Script({[&] {
                GetWindowRect(FrontWindow(owner_), &shown);
                Press(ce::VK_UP);  // the last item
            },
            [&] {
                const ce::RECT last = PanelOf(FrontWindow(owner_)).ItemScreenRect(59);
                // Sixty items do not fit on the screen, and an item out of view has an empty
                // rectangle, so this shows that the panel scrolled to the selection.
                EXPECT_FALSE(ce::IsRectEmpty(&last));
                Press(ce::VK_RETURN);
            }});
    EXPECT_EQ(Track(ce::TPM_RETURNCMD), 60);
    // The panel is cut to the full height of the screen.
    EXPECT_EQ(shown.bottom - shown.top, 640);
    ce::DestroyMenu(tall);
}

}  // namespace
