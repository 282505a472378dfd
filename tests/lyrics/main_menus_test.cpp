// The main window's menus: the bar and its tool buttons, a menu-bar popup's marks and a hot key
// that ends it, the bookmark submenu, and the popups' places and commands.
#include "lyrics/main_menus.h"

#include "platform/shell/menu_bar.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/virtual_keys.h"
#include "resources/command_ids.h"
#include "tests/lyrics/main_window_parts.h"

namespace {

using Commands = std::vector<std::uint16_t>;
using menutest::FrontWindow;
using menutest::PanelOf;

class MainMenusTest : public parts_test::MainWindowParts {
protected:
    // The order matters: the base creates the settings, Attach passes them to the hot keys and
    // installs the message routing, and the bar comes last so that its messages already have
    // somewhere to go.
    void SetUp() override {
        MainWindowParts::SetUp();
        Attach(owner_);
        ASSERT_TRUE(menus_->CreateMenuBar());
    }
    // The screen centre of bar button index.
    ce::POINT ButtonCentre(int index) {
        // The message fills in a rectangle relative to the bar, while a tap needs screen
        // coordinates, hence the conversion of the centre.
        ce::RECT item{};
        ce::SendMessage(menus_->Bar(), ce::TB_GETITEMRECT, index, reinterpret_cast<ce::LPARAM>(&item));
        ce::POINT centre = menutest::Centre(item);
        ce::ClientToScreen(menus_->Bar(), &centre);
        return centre;
    }
    // Reads the menu from the popup window in front, so it is meant for script steps, which run
    // while a popup is open.
    ce::HMENU FrontMenu() { return PanelOf(FrontWindow(owner_)).Menu(); }
    // Lists the ids in display order, so comparing with an expected list checks the order of the
    // items as well as their presence.
    std::vector<ce::UINT> FrontCommands() {
        std::vector<ce::UINT> ids;
        for (int index = 0; index < ce::GetMenuItemCount(FrontMenu()); ++index) {
            ids.push_back(ce::GetMenuItemID(FrontMenu(), index));
        }
        return ids;
    }
    // The shell finds the menu by the command id of its button, not by position; the bookmark
    // submenu is then the third item of the file menu, at position 2.
    ce::HMENU BookmarkMenu() {
        const auto file =
            reinterpret_cast<ce::HMENU>(ce::SendMessage(menus_->Bar(), ce::SHCMBM_GETSUBMENU, 0, kCommandMenuFile));
        return ce::GetSubMenu(file, 2);
    }
};

// Four menus and five tools make nine buttons, so the last one, tapped below, has index 8 and must
// post the display-mode command.
TEST_F(MainMenusTest, BarHasTheFourMenusThenTheFiveToolButtons) {
    ASSERT_EQ(ce::SendMessage(menus_->Bar(), ce::TB_BUTTONCOUNT, 0, 0), 9);
    const std::uint16_t tools[] = {kCommandAddFiles, kCommandMoveUp, kCommandMoveDown, kCommandDeleteSelection,
                                   kCommandDisplayModeMenu};
    for (int index = 0; index < 5; ++index) {
        // The buttons are looked up by command id, and the comparison is exact: enabled with no
        // other state bit set.
        EXPECT_EQ(ce::SendMessage(menus_->Bar(), ce::TB_GETSTATE, tools[index], 0), ce::TBSTATE_ENABLED);
    }
    // Drops what arrived during set-up, so that Posted returns just what the tap caused.
    uitest::received.clear();
    menutest::Tap(ButtonCentre(8));
    uitest::Pump();
    EXPECT_EQ(Posted(), Commands{kCommandDisplayModeMenu});
}

// Follows two keys through one opening of the tools menu. Enter has to be given up while the menu
// is open and claimed again afterwards; the other key stays active, closes the menu and still
// delivers its command.
TEST_F(MainMenusTest, ToolsMenuShowsTheStateAndAHotKeyClosesItAndActs) {
    settings_->AddKeyBinding({kKeyVirtual, ce::VK_RETURN, kCommandPlayPause});
    settings_->AddKeyBinding({kKeyVirtual | kKeyWindows, ce::VK_APP1, kCommandNext});
    // Activation is what claims the bindings, so they have to be added before it.
    hotKeys_->OnActivate(true);
    // Mode 2 without lyrics but with a selected row: "show lyrics" gets the check and the lyrics
    // editor is greyed. The routing reads this when the popup opens, so it is set before the tap.
    marks_ = {0, false, 2, 0, false, true};
    // Each flag starts at the opposite of what is expected, so a script step that never ran fails
    // the test.
    bool checkedLyrics = false, editorGrey = false, enterClaimed = true;
    Script({[&] {
        checkedLyrics = ce::GetMenuState(FrontMenu(), kCommandShowLyrics, ce::MF_BYCOMMAND) & ce::MF_CHECKED;
        editorGrey = ce::GetMenuState(FrontMenu(), kCommandLyricsEditor, ce::MF_BYCOMMAND) & ce::MF_GRAYED;
        // Releasing a key succeeds only for a key this window has registered, so a false result
        // shows that Enter was already given up.
        enterClaimed = ce::UnregisterHotKey(owner_, ce::VK_RETURN);
        EXPECT_TRUE(hotKeys_->InMenu());
        menutest::Press(ce::VK_APP1);
    }});
    uitest::received.clear();
    menutest::Tap(ButtonCentre(3));
    uitest::Pump();
    EXPECT_TRUE(checkedLyrics);
    EXPECT_TRUE(editorGrey);
    EXPECT_FALSE(enterClaimed) << "the menu reads Enter itself";
    EXPECT_EQ(Posted(), Commands{kCommandNext});
    EXPECT_FALSE(hotKeys_->InMenu());
    EXPECT_EQ(PressAndRun(ce::VK_RETURN), Commands{kCommandPlayPause}) << "claimed again after the menu";
}

// Ids follow the slot, not the position: slots 1, 4 and 6 are filled, so the second item carries
// first + 4. A chosen item can thus be led back to its slot although empty slots are left out.
TEST_F(MainMenusTest, BookmarkSubmenuListsTheFilledSlotsAboveTheManager) {
    settings_->bookmarks[1] = u"/music/Road songs.m3u";
    settings_->bookmarks[4] = u"http://radio.example/live";
    settings_->bookmarks[6] = u"/music/";
    menus_->RebuildBookmarks(settings_->bookmarks);
    menus_->RebuildBookmarks(settings_->bookmarks);  // again: nothing doubles
    const ce::HMENU bookmarks = BookmarkMenu();
    // Three filled slots, a separator, the manager and the add item; the separator is the entry
    // with id 0 below.
    ASSERT_EQ(ce::GetMenuItemCount(bookmarks), 6);
    const ce::UINT ids[] = {kCommandBookmarkFirst + 1, kCommandBookmarkFirst + 4, kCommandBookmarkFirst + 6, 0,
                            kCommandBookmarkManager,   kCommandBookmarkAdd};
    for (int index = 0; index < 6; ++index) {
        EXPECT_EQ(ce::GetMenuItemID(bookmarks, index), ids[index]) << index;
    }
    char16_t text[64];
    ce::GetMenuString(bookmarks, 0, text, 64, ce::MF_BYPOSITION);
    // Both the folder and the extension are cut from a file's path: "/music/Road songs.m3u"
    // becomes "Road songs".
    EXPECT_EQ(std::u16string(text), u"Road songs");
    ce::GetMenuString(bookmarks, 1, text, 64, ce::MF_BYPOSITION);
    EXPECT_EQ(std::u16string(text), u"http://radio.example/live") << "a web address stays whole";
    ce::GetMenuString(bookmarks, 2, text, 64, ce::MF_BYPOSITION);
    EXPECT_EQ(std::u16string(text), u"/music/") << "no title to cut: the whole path";

    // The submenu handle from before is used again after this rebuild, so the rebuild has to
    // change that menu in place and not put a new one there.
    settings_->bookmarks = {};
    menus_->RebuildBookmarks(settings_->bookmarks);
    ASSERT_EQ(ce::GetMenuItemCount(bookmarks), 2) << "the manager and the add item alone, without a separator";
    EXPECT_EQ(ce::GetMenuItemID(bookmarks, 0), kCommandBookmarkManager);
    EXPECT_EQ(ce::GetMenuItemID(bookmarks, 1), kCommandBookmarkAdd);
}

// Display mode 4 and sentence mode 0 are passed in. The script looks at the popup while it is open
// and ends it by choosing item 2, which must post the "show lyrics" command.
TEST_F(MainMenusTest, DisplayModeMenuStandsAboveTheBarAtTheRightWithTheModesChecked) {
    bool shown = false, singleChecked = false;
    ce::RECT rect{};
    Script({[&] {
        shown = menus_->PopupShown();
        singleChecked = ce::GetMenuState(FrontMenu(), kCommandSentenceSingleLine, ce::MF_BYCOMMAND) & ce::MF_CHECKED;
        ce::GetWindowRect(FrontWindow(owner_), &rect);
        TapItem(2);
    }});
    uitest::received.clear();
    menus_->ShowDisplayModeMenu({0, false, 4, 0});
    uitest::Pump();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(menus_->PopupShown());
    EXPECT_TRUE(singleChecked);
    // The right edge has to match exactly, while the bottom has just a limit, so the popup may end
    // higher up than the bar but not reach into it.
    EXPECT_EQ(rect.right, ce::GetSystemMetrics(ce::SM_CXSCREEN) - ce::ScaleX(9));
    EXPECT_LE(rect.bottom, ce::GetSystemMetrics(ce::SM_CYSCREEN) - ce::ScaleY(26));
    EXPECT_EQ(Posted(), Commands{kCommandShowLyrics});
}

// The number is a count of selected rows. One row gets the play and download items; three rows
// lose both, and the list starts with adding files. Zero opens nothing.
TEST_F(MainMenusTest, ListPopupDependsOnTheSelectionAndOpensAtThePoint) {
    const struct {
        int selected;
        std::vector<ce::UINT> items;
    } cases[] = {
        {1,
         {kCommandPlayPauseSelected, kCommandDownloadLyrics, kCommandAddFiles, kCommandMoveUp, kCommandMoveDown,
          kCommandDeleteSelection, kCommandSortByName}},
        {3, {kCommandAddFiles, kCommandMoveUp, kCommandMoveDown, kCommandDeleteSelection, kCommandSortByName}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        std::vector<ce::UINT> items;
        ce::RECT rect{};
        Script({[&] {
            items = FrontCommands();
            ce::GetWindowRect(FrontWindow(owner_), &rect);
            // Choosing the first item both closes the popup and shows that the list's order is
            // what the user hits: one row posts play/pause, three rows post add files.
            TapItem(0);
        }});
        uitest::received.clear();
        menus_->ShowListContextMenu({40, 100}, c.selected);
        uitest::Pump();
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(rect.left, 40);
        EXPECT_EQ(rect.top, 100);
        EXPECT_EQ(Posted(), Commands{static_cast<std::uint16_t>(c.items[0])});
    }
    uitest::received.clear();
    // No script is set for this call, as no menu loop is expected that would have to be ended.
    menus_->ShowListContextMenu({40, 100}, 0);
    EXPECT_TRUE(OwnerMessages(ce::WM_ENTERMENULOOP).empty()) << "no popup without a selection";
}

TEST_F(MainMenusTest, FullScreenMenuNeedsAPointAndOpensOnce) {
    uitest::received.clear();
    menus_->ShowMainMenu(std::nullopt);
    EXPECT_TRUE(OwnerMessages(ce::WM_ENTERMENULOOP).empty());
    Script({[&] {
        // Called from inside the first menu's loop; a second popup would add another
        // WM_ENTERMENULOOP, which the count of one below rules out.
        menus_->ShowMainMenu(ce::POINT{10, 10});  // while shown: nothing
        TapItem(0);
    }});
    menus_->ShowMainMenu(ce::POINT{100, 200});
    uitest::Pump();
    EXPECT_EQ(OwnerMessages(ce::WM_ENTERMENULOOP).size(), 1u);
    EXPECT_EQ(Posted(), Commands{kCommandFullScreen});
}

}  // namespace
