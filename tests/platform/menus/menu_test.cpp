// Menus as data: loading the resources, lookups by position and command, marks, and the item
// edits the bookmark submenu makes.
#include "platform/ui/menus/menu.h"

#include <gtest/gtest.h>

#include <string>

#include "resources/built_in_resources.h"
#include "resources/command_ids.h"
#include "resources/menu_ids.h"

namespace {

// Exercises the menu functions on handles alone, without a window or a message loop. Menus are
// either loaded from the built-in resources, which the fixture registers first, or built by hand,
// and Text reads an item's label back for comparison. An item is addressed by its position in one
// menu or by its command, and a command is also looked for in the sub-menus. A sub-menu belongs to
// the menu it is attached to and is destroyed with it, so a test destroys the root and treats the
// handles below it as stale from then on.
std::u16string Text(ce::HMENU menu, ce::UINT item, ce::UINT flags) {
    char16_t buffer[64];
    const int length = ce::GetMenuString(menu, item, buffer, 64, flags);
    return std::u16string(buffer, static_cast<std::size_t>(length));
}

class MenuDataTest : public ::testing::Test {
protected:
    // LoadMenu finds the resources by number once they are registered. This runs before each test,
    // so registering has to stand being repeated.
    void SetUp() override { RegisterBuiltInResources(); }
};

TEST_F(MenuDataTest, PopupMenuResourceHoldsItsPopupsByPosition) {
    const ce::HMENU menu = ce::LoadMenu(nullptr, kMenuPopups);
    ASSERT_NE(menu, nullptr);
    // The loop below relies on exactly six positions, one for each name, so another count ends the
    // test.
    ASSERT_EQ(ce::GetMenuItemCount(menu), 6);
    const std::u16string names[] = {u"", u"Лоток", u"Sel0", u"Sel1", u"Sel2", u"Полноэкранный режим"};
    for (int position = 0; position < 6; ++position) {
        EXPECT_EQ(Text(menu, static_cast<ce::UINT>(position), ce::MF_BYPOSITION), names[position]);
        EXPECT_NE(ce::GetSubMenu(menu, position), nullptr);
        // A popup item answers with the failure value instead of a command, so a caller can tell
        // it from an ordinary item.
        EXPECT_EQ(ce::GetMenuItemID(menu, position), ce::kMenuFailed) << "popup items have no command";
    }
    // The kPopup constants are positions in this resource, not commands; moving a popup in the
    // resource changes what they select.
    const ce::HMENU fullScreen = ce::GetSubMenu(menu, kPopupFullScreen);
    ASSERT_EQ(ce::GetMenuItemCount(fullScreen), 1);
    EXPECT_EQ(ce::GetMenuItemID(fullScreen, 0), kCommandFullScreen);
    const ce::HMENU oneSelected = ce::GetSubMenu(menu, kPopupOneSelected);
    EXPECT_EQ(ce::GetMenuItemCount(oneSelected), 7);
    EXPECT_EQ(ce::GetMenuItemID(oneSelected, 0), kCommandPlayPauseSelected);
    EXPECT_TRUE(ce::DestroyMenu(menu));
    EXPECT_FALSE(ce::IsMenu(fullScreen)) << "sub-menus go with their menu";
    // An unknown resource number gives null, not an empty menu.
    EXPECT_EQ(ce::LoadMenu(nullptr, 999), nullptr);
}

TEST_F(MenuDataTest, ChecksEnablesAndRadioMarksByCommandReachSubMenus) {
    const ce::HMENU bar = ce::LoadMenu(nullptr, kMenuMainBar);
    // The repeat items live in the "Слушать" popup, found from the bar.
    EXPECT_TRUE(
        ce::CheckMenuRadioItem(bar, kCommandRepeatNone, kCommandRepeatOne, kCommandRepeatAll, ce::MF_BYCOMMAND));
    // The item carries two flags: that it is marked, and that its mark is a dot rather than a
    // tick.
    EXPECT_EQ(ce::GetMenuState(bar, kCommandRepeatAll, ce::MF_BYCOMMAND), ce::MF_CHECKED | ce::MFT_RADIOCHECK);
    EXPECT_TRUE(
        ce::CheckMenuRadioItem(bar, kCommandRepeatNone, kCommandRepeatOne, kCommandRepeatNone, ce::MF_BYCOMMAND));
    // Marking another item of the range takes the mark off this one. The mask asks about the mark
    // alone and leaves other flags out of the comparison.
    EXPECT_EQ(ce::GetMenuState(bar, kCommandRepeatAll, ce::MF_BYCOMMAND) & ce::MF_CHECKED, 0u);
    // The return value is the state before the call, so the first call reports unchecked and the
    // second, which clears the mark, reports checked. EnableMenuItem below answers in the same
    // way.
    EXPECT_EQ(ce::CheckMenuItem(bar, kCommandShuffle, ce::MF_BYCOMMAND | ce::MF_CHECKED), ce::MF_UNCHECKED);
    EXPECT_EQ(ce::CheckMenuItem(bar, kCommandShuffle, ce::MF_BYCOMMAND | ce::MF_UNCHECKED), ce::MF_CHECKED);
    EXPECT_EQ(ce::EnableMenuItem(bar, kCommandLyricsEditor, ce::MF_BYCOMMAND | ce::MF_GRAYED), ce::MF_ENABLED);
    EXPECT_EQ(ce::GetMenuState(bar, kCommandLyricsEditor, ce::MF_BYCOMMAND), ce::MF_GRAYED);
    EXPECT_EQ(ce::EnableMenuItem(bar, kCommandLyricsEditor, ce::MF_BYCOMMAND | ce::MF_ENABLED), ce::MF_GRAYED);
    // A command found at no level and a position past the end both give the failure value, which
    // is not a valid earlier state.
    EXPECT_EQ(ce::CheckMenuItem(bar, 12345, ce::MF_BYCOMMAND | ce::MF_CHECKED), ce::kMenuFailed);
    EXPECT_EQ(ce::EnableMenuItem(bar, 99, ce::MF_BYPOSITION), ce::kMenuFailed);
    ce::DestroyMenu(bar);
}

// The bookmark submenu of "Файл": rebuilt each time it opens.
TEST_F(MenuDataTest, BookmarkSubmenuEdits) {
    const ce::HMENU bar = ce::LoadMenu(nullptr, kMenuMainBar);
    // Position 0 of the bar is the "Файл" popup, and its item 2 holds the bookmark submenu.
    const ce::HMENU bookmarks = ce::GetSubMenu(ce::GetSubMenu(bar, 0), 2);
    ASSERT_NE(bookmarks, nullptr);
    const auto rebuild = [&](std::initializer_list<int> slots) {
        // The position moves on just past the manager item, because a deletion shifts the next
        // item into the same place. The count of examined items ends the loop after 20 rounds even
        // if a deletion fails and the menu does not shrink.
        for (int position = 0, examined = 0; examined < 20 && position < ce::GetMenuItemCount(bookmarks); ++examined) {
            if (ce::GetMenuItemID(bookmarks, position) == kCommandBookmarkManager) {
                ++position;
            } else {
                ce::DeleteMenu(bookmarks, static_cast<ce::UINT>(position), ce::MF_BYPOSITION);
            }
        }
        ce::UINT inserted = 0;
        for (int slot : slots) {
            // Makes a single digit, so the slots have to lie between 0 and 9.
            const std::u16string title = u"Track " + std::u16string(1, static_cast<char16_t>(u'0' + slot));
            // New items go in front of the manager in the order of the slots: 1, 4 and 7 land at
            // positions 0, 1 and 2. The command follows the slot, not the position.
            ce::InsertMenu(bookmarks, inserted++, ce::MF_BYPOSITION | ce::MF_STRING, kCommandBookmarkFirst + slot,
                           title.c_str());
        }
        // For three bookmarks the separator goes in at position 3 and pushes the manager to 4.
        // Without bookmarks there is nothing to separate.
        if (inserted > 0) {
            ce::InsertMenu(bookmarks, inserted, ce::MF_BYPOSITION | ce::MF_SEPARATOR, 0, nullptr);
        }
    };
    rebuild({1, 4, 7});
    ASSERT_EQ(ce::GetMenuItemCount(bookmarks), 5);
    EXPECT_EQ(ce::GetMenuItemID(bookmarks, 0), 20001u);
    EXPECT_EQ(Text(bookmarks, 1, ce::MF_BYPOSITION), u"Track 4");
    EXPECT_EQ(ce::GetMenuItemID(bookmarks, 2), 20007u);
    EXPECT_EQ(ce::GetMenuState(bookmarks, 3, ce::MF_BYPOSITION), ce::MF_SEPARATOR);
    EXPECT_EQ(ce::GetMenuItemID(bookmarks, 4), 40141u);
    // The old separator is not the manager item either, so the same loop removes it along with the
    // bookmarks.
    rebuild({});
    ASSERT_EQ(ce::GetMenuItemCount(bookmarks), 1) << "the manager alone, without a separator";
    EXPECT_EQ(ce::GetMenuItemID(bookmarks, 0), 40141u);
    ce::DestroyMenu(bar);
}

TEST_F(MenuDataTest, InsertRemoveAndDeleteKeepSubMenusStraight) {
    const ce::HMENU menu = ce::CreateMenu();
    const ce::HMENU sub = ce::CreatePopupMenu();
    ce::AppendMenu(sub, ce::MF_STRING, 7, u"Seven");
    EXPECT_TRUE(ce::AppendMenu(menu, ce::MF_STRING, 1, u"One"));
    EXPECT_TRUE(ce::AppendMenu(menu, ce::MF_POPUP, reinterpret_cast<ce::UINT_PTR>(sub), u"Sub"));
    // A sub-menu can hang in one place at a time; otherwise destroying the root would reach it
    // twice.
    EXPECT_FALSE(ce::AppendMenu(menu, ce::MF_POPUP, reinterpret_cast<ce::UINT_PTR>(sub), u"Twice"));
    // By command: before item 7, inside the sub-menu.
    EXPECT_TRUE(ce::InsertMenu(menu, 7, ce::MF_BYCOMMAND, 6, u"Six"));
    // The item went into the sub-menu that holds command 7, although the call named the outer
    // menu.
    EXPECT_EQ(ce::GetMenuItemID(sub, 0), 6u);
    // The largest position means the end, here index 2 after "One" and "Sub".
    EXPECT_TRUE(ce::InsertMenu(menu, 0xFFFFFFFF, ce::MF_BYPOSITION, 9, u"Nine"));
    EXPECT_EQ(ce::GetMenuItemID(menu, 2), 9u);
    // Without a buffer the call gives the length of the text, not counting the terminator.
    EXPECT_EQ(ce::GetMenuString(menu, 0, nullptr, 0, ce::MF_BYPOSITION), 3);
    char16_t small[3];
    // Three places hold two characters and the terminator, so "Sub" is cut to "Su" and the answer
    // is 2.
    EXPECT_EQ(ce::GetMenuString(menu, 1, small, 3, ce::MF_BYPOSITION), 2);
    EXPECT_EQ(std::u16string(small), u"Su");

    EXPECT_TRUE(ce::RemoveMenu(menu, 1, ce::MF_BYPOSITION));
    EXPECT_TRUE(ce::IsMenu(sub)) << "removing leaves the sub-menu to the caller";
    // Attaching it again works because the removal also ended its tie to the menu.
    EXPECT_TRUE(ce::InsertMenu(menu, 0, ce::MF_BYPOSITION | ce::MF_POPUP, reinterpret_cast<ce::UINT_PTR>(sub), u"Sub"));
    EXPECT_TRUE(ce::DeleteMenu(menu, 0, ce::MF_BYPOSITION));
    EXPECT_FALSE(ce::IsMenu(sub)) << "deleting destroys it";
    // "One" and "Nine" are left.
    EXPECT_EQ(ce::GetMenuItemCount(menu), 2);

    // A sub-menu destroyed on its own leaves an empty popup item behind.
    const ce::HMENU other = ce::CreatePopupMenu();
    ce::AppendMenu(menu, ce::MF_POPUP, reinterpret_cast<ce::UINT_PTR>(other), u"Other");
    EXPECT_TRUE(ce::DestroyMenu(other));
    EXPECT_EQ(ce::GetSubMenu(menu, kPopupOneSelected), nullptr);
    // The parent can still be destroyed after one of its sub-menus went first.
    EXPECT_TRUE(ce::DestroyMenu(menu));
}

TEST_F(MenuDataTest, StaleAndNullHandlesAreRefused) {
    const ce::HMENU menu = ce::CreatePopupMenu();
    ce::AppendMenu(menu, ce::MF_STRING, 1, u"One");
    ce::DestroyMenu(menu);
    // menu keeps its old value after DestroyMenu, so the loop covers a null handle and a stale
    // one. The cast gives both elements the same type, which the braced list needs.
    for (ce::HMENU bad : {static_cast<ce::HMENU>(nullptr), menu}) {
        EXPECT_FALSE(ce::IsMenu(bad));
        EXPECT_FALSE(ce::DestroyMenu(bad));
        // An existing menu without items would give 0, so -1 is reserved for a bad handle.
        EXPECT_EQ(ce::GetMenuItemCount(bad), -1);
        EXPECT_EQ(ce::GetMenuItemID(bad, 0), ce::kMenuFailed);
        EXPECT_EQ(ce::GetSubMenu(bad, 0), nullptr);
        EXPECT_FALSE(ce::AppendMenu(bad, ce::MF_STRING, 2, u"Two"));
        EXPECT_FALSE(ce::InsertMenu(bad, 0, ce::MF_BYPOSITION, 2, u"Two"));
        EXPECT_FALSE(ce::DeleteMenu(bad, 0, ce::MF_BYPOSITION));
        EXPECT_EQ(ce::CheckMenuItem(bad, 1, ce::MF_CHECKED), ce::kMenuFailed);
        EXPECT_EQ(ce::GetMenuState(bad, 1, 0), ce::kMenuFailed);
        EXPECT_FALSE(ce::CheckMenuRadioItem(bad, 1, 1, 1, 0));
        // Filled beforehand to show that a failing call still ends the text at its first
        // character, so no old contents are taken for a label.
        char16_t buffer[4] = u"xyz";
        EXPECT_EQ(ce::GetMenuString(bad, 1, buffer, 4, 0), 0);
        EXPECT_EQ(buffer[0], u'\0');
    }
}

}  // namespace
