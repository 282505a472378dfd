// The marks of the main window's menus as a table of window states.
#include "lyrics/menu_marks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "resources/command_ids.h"
#include "resources/menu_ids.h"
#include "tests/lyrics/view_fixture.h"

namespace {

// The ids of the marks that are checked, and of those greyed.
std::vector<std::uint16_t> Checked(const std::vector<MenuItemMark>& marks) {
    // Keeps the order of the marks. The table compares whole vectors, so its expected ids have to
    // be listed in the order MenuMarks yields them.
    std::vector<std::uint16_t> ids;
    for (const MenuItemMark& mark : marks) {
        if (mark.checked) ids.push_back(mark.command);
    }
    return ids;
}
std::vector<std::uint16_t> Grayed(const std::vector<MenuItemMark>& marks) {
    std::vector<std::uint16_t> ids;
    for (const MenuItemMark& mark : marks) {
        if (mark.grayed) ids.push_back(mark.command);
    }
    return ids;
}

// Gives MenuMarks one menu and one window state at a time and compares the complete lists, so a
// mark too many fails as well as a missing one.
TEST(MenuMarks, EachMenuChecksTheStateItNamesAndGreysWhatHasNothingToWorkOn) {
    using Ids = std::vector<std::uint16_t>;
    const struct {
        const char* name;
        std::uint16_t menu;
        // In order: repeat, shuffle, display mode, sentence mode, lyrics loaded, row selected. So
        // {0, false, 4, 0, true, true} checks "show all" and the single line and greys nothing.
        // Without lyrics the editor and shift items are greyed; without a row the download item
        // is. Members left out at the end keep their defaults.
        MenuMarkState state;
        Ids checked;
        Ids grayed;
    } cases[] = {
        {"listen, no repeat", kCommandMenuListen, {0, false}, {kCommandRepeatNone}, {}},
        {"listen, all, shuffled", kCommandMenuListen, {1, true}, {kCommandRepeatAll, kCommandShuffle}, {}},
        {"listen, one track", kCommandMenuListen, {2, false}, {kCommandRepeatOne}, {}},
        {"tools, stopped with nothing loaded",
         kCommandMenuTools,
         {0, false, 0, 2, false, false},
         {kCommandShowPlaylist, kCommandSentenceMultipleLines},
         {kCommandLyricsEditor, kCommandLyricsKeepShift, kCommandLyricsResetShift, kCommandDownloadLyrics}},
        {"tools, lyrics and a selected row",
         kCommandMenuTools,
         {0, false, 4, 0, true, true},
         {kCommandShowAll, kCommandSentenceSingleLine},
         {}},
        {"tools, a stream (no lyrics) with a row",
         kCommandMenuTools,
         {0, false, 2, 1, false, true},
         {kCommandShowLyrics, kCommandSentenceScroll},
         {kCommandLyricsEditor, kCommandLyricsKeepShift, kCommandLyricsResetShift}},
        {"display-mode popup",
         kCommandDisplayModeMenu,
         {0, false, 3, 1, false, false},
         {kCommandShowLyricsAndComparison, kCommandSentenceScroll},
         {}},
        {"a mode out of range checks nothing", kCommandDisplayModeMenu, {0, false, 7, -1}, {}, {}},
        {"file menu has no marks", kCommandMenuFile, {2, true, 1, 1, true, true}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<MenuItemMark> marks = MenuMarks(c.menu, c.state);
        EXPECT_EQ(Checked(marks), c.checked);
        EXPECT_EQ(Grayed(marks), c.grayed);
    }
}

TEST(MenuMarks, ApplyingThemSetsTheItemsOfTheLoadedMenu) {
    // The static makes the registration happen once per process even if the test is repeated; the
    // comma expression turns the call into a value to initialise it with. The menu loaded below
    // comes from these resources.
    static const bool registered = (RegisterBuiltInResources(), true);
    (void)registered;
    const ce::HMENU bar = ce::LoadMenu(nullptr, kMenuMainBar);
    const ce::HMENU tools = ce::GetSubMenu(bar, 3);
    // The two calls differ in each thing the tools menu shows: the mode goes from 1 to 2, lyrics
    // appear and the selected row goes. The second call therefore has to clear marks as well as
    // set them.
    ApplyMenuMarks(tools, MenuMarks(kCommandMenuTools, {0, false, 1, 0, false, true}));
    ApplyMenuMarks(tools, MenuMarks(kCommandMenuTools, {0, false, 2, 1, true, false}));
    EXPECT_EQ(ce::GetMenuState(tools, kCommandShowPlaylistAndLyrics, ce::MF_BYCOMMAND) & ce::MF_CHECKED, 0u)
        << "the previous mode's mark goes";
    EXPECT_NE(ce::GetMenuState(tools, kCommandShowLyrics, ce::MF_BYCOMMAND) & ce::MF_CHECKED, 0u);
    // Greyed by the first call, and so usable again only if the second one clears it; the download
    // item below goes the other way.
    EXPECT_EQ(ce::GetMenuState(tools, kCommandLyricsEditor, ce::MF_BYCOMMAND) & ce::MF_GRAYED, 0u);
    EXPECT_NE(ce::GetMenuState(tools, kCommandDownloadLyrics, ce::MF_BYCOMMAND) & ce::MF_GRAYED, 0u);
    // Destroying the bar destroys its submenus too, so the tools handle needs no release of its
    // own.
    ce::DestroyMenu(bar);
}

}  // namespace
