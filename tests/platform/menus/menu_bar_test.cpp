// The soft-key menu bar: buttons from the resources and the tool-bar messages, popups that say
// which button they belong to, and check buttons.
#include "platform/shell/menu_bar.h"

#include <vector>

#include "platform/res/resources.h"
#include "resources/command_ids.h"
#include "resources/menu_ids.h"
#include "resources/picture_ids.h"
#include "resources/string_ids.h"
#include "tests/platform/menus/menu_script.h"

namespace {

using menutest::Centre;
using menutest::FrontWindow;

// Drives a menu bar the way a program would, with tool-bar messages sent straight to it and stylus
// taps fed in as host input. A sent message answers at once; a tap is followed by uitest::Pump,
// and OwnerMessages then shows what reached the owner. A popup runs its own loop while the tap is
// being handled, so the step that closes it has to be scripted before the tap. The bar takes its
// place from the screen size: a test that resizes the screen sends WM_SETTINGCHANGE to make the
// bar follow, and puts 480 by 640 back afterwards.
class MenuBarTest : public menutest::MenuTest {
protected:
    // A failed creation is recorded but does not stop the test, so a caller that depends on the
    // handle has to check it for null itself. Zero for both bitmap and images gives a bar without
    // pictures.
    ce::HWND MakeBar(ce::UINT resource, int bitmap, int images) {
        ce::SHMENUBARINFO info{};
        info.cbSize = sizeof(info);
        info.hwndParent = owner_;
        info.nToolBarId = resource;
        info.nBmpId = bitmap;
        info.cBmpImages = images;
        EXPECT_TRUE(ce::SHCreateMenuBar(&info));
        return info.hwndMB;
    }
};

TEST_F(MenuBarTest, MainBarHasItsMenuButtonsAndGivesTheirSubMenus) {
    const ce::HWND bar = MakeBar(kMenuMainBar, kBitmapMainMenuBar, 5);
    ASSERT_NE(bar, nullptr);
    ce::RECT rect{};
    ce::GetWindowRect(bar, &rect);
    // The fixture makes the screen 480 by 640, so the bar has to span the full width and end on
    // the bottom edge. Together with the height check this puts its top at 640 - ScaleY(26).
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right, 480);
    EXPECT_EQ(rect.bottom, 640);
    EXPECT_EQ(rect.bottom - rect.top, ce::ScaleY(26));
    EXPECT_TRUE(ce::IsWindowVisible(bar));
    EXPECT_EQ(ce::SendMessage(bar, ce::TB_BUTTONCOUNT, 0, 0), 4);
    // The first field picks the picture and the last one the text, where -1 stands for no text.
    const ce::TBBUTTON tools[] = {
        {0, kCommandAddFiles, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1},
        {4, kCommandDisplayModeMenu, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1},
    };
    EXPECT_TRUE(ce::SendMessage(bar, ce::TB_ADDBUTTONS, 2, reinterpret_cast<ce::LPARAM>(tools)));
    EXPECT_EQ(ce::SendMessage(bar, ce::TB_BUTTONCOUNT, 0, 0), 6);
    const auto file = reinterpret_cast<ce::HMENU>(ce::SendMessage(bar, ce::SHCMBM_GETSUBMENU, 0, kCommandMenuFile));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ce::GetMenuItemID(ce::GetSubMenu(file, 2), 0), kCommandBookmarkManager) << "the bookmark submenu";
    // A plain tool button has no popup, and the answer is 0 rather than the handle of a
    // neighbouring button.
    EXPECT_EQ(ce::SendMessage(bar, ce::SHCMBM_GETSUBMENU, 0, kCommandAddFiles), 0);
    // The menu of the whole bar holds the very handle the button gave, not a copy, so an edit made
    // through either is an edit of the same menu.
    EXPECT_EQ(ce::GetSubMenu(reinterpret_cast<ce::HMENU>(ce::SendMessage(bar, ce::SHCMBM_GETMENU, 0, 0)), 0), file);
    ce::ShowWindow(bar, ce::SW_HIDE);
    EXPECT_FALSE(ce::IsWindowVisible(bar));
    // After this bar and file are stale handles, fit just for asking whether they still exist.
    ce::DestroyWindow(owner_);
    EXPECT_FALSE(ce::IsWindow(bar)) << "the bar goes with its owner";
    EXPECT_FALSE(ce::IsMenu(file));
}

TEST_F(MenuBarTest, AButtonTapOpensItsPopupNamingTheButton) {
    const ce::HWND bar = MakeBar(kMenuMainBar, kBitmapMainMenuBar, 5);
    // Kept for recognising the popup later: WM_INITMENUPOPUP carries the menu's handle in wParam.
    const auto listen = reinterpret_cast<ce::HMENU>(ce::SendMessage(bar, ce::SHCMBM_GETSUBMENU, 0, kCommandMenuListen));
    ce::RECT barRect{};
    ce::GetWindowRect(bar, &barRect);
    ce::RECT popupRect{};
    // "Слушать" is the third button; probe along the bar for the tap that opens its popup.
    int tapX = -1;
    // Where a button lies depends on the width of its label, so the tap positions 2, 6, 10 and so
    // on are tried until one opens the wanted popup. The loop stops there, which leaves tapX,
    // popupRect and the recorded messages describing that last tap.
    for (int x = 2; x < 480 && tapX < 0; x += 4) {
        // Without this the messages of earlier probes would stay in the list, and the count of one
        // WM_ENTERMENULOOP below would fail.
        uitest::received.clear();
        menutest::steps.clear();
        // Scripted before the tap, because a popup that opens holds up the code below until it
        // closes. The step measures the popup while it exists and then closes it with Escape.
        Script({[&] {
            popupRect = ce::RECT{};
            ce::GetWindowRect(FrontWindow(owner_), &popupRect);
            menutest::Press(ce::VK_ESCAPE);
        }});
        menutest::Tap(ce::POINT{x, barRect.top + 5});
        uitest::Pump();
        for (const uitest::Received& entry : OwnerMessages(ce::WM_INITMENUPOPUP)) {
            if (entry.wParam == reinterpret_cast<ce::WPARAM>(listen)) {
                tapX = x;
                // The low word is the button's zero-based place on the bar, so 2 for the third
                // button, and the high word is its command.
                EXPECT_EQ(entry.lParam, ce::MAKELPARAM(2, kCommandMenuListen));
            }
        }
    }
    // Still -1 when no probe opened the popup; the second tap would then have no place to go.
    ASSERT_GE(tapX, 0);
    const auto enters = OwnerMessages(ce::WM_ENTERMENULOOP);
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].wParam, 0u) << "a menu-bar popup is not a tracked popup";
    EXPECT_EQ(popupRect.bottom, barRect.top) << "the popup stands on the bar";

    // Opened again, an item tapped: its command comes to the owner.
    uitest::received.clear();
    Script({[&] { TapItem(0); }});
    menutest::Tap(ce::POINT{tapX, barRect.top + 5});
    uitest::Pump();
    const auto commands = OwnerMessages(ce::WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    // The owner gets the item's own command, not that of the button which opened the popup.
    EXPECT_EQ(commands[0].wParam, ce::GetMenuItemID(listen, 0));
}

TEST_F(MenuBarTest, PlaceholderBarBecomesAToolBarWithACheckButton) {
    const ce::HWND bar = MakeBar(kMenuPlaceholderBar, 0, 0);
    EXPECT_EQ(ce::SendMessage(bar, ce::TB_BUTTONCOUNT, 0, 0), 1);
    // The button from the resource has to go first, so that the insertions below start from index
    // 0.
    EXPECT_TRUE(ce::SendMessage(bar, ce::TB_DELETEBUTTON, 0, 0));
    EXPECT_EQ(ce::SendMessage(bar, ce::TB_BUTTONCOUNT, 0, 0), 0);
    // The answer is the index of the added text. The buttons below name their texts by these
    // indexes, so the order of the two calls decides which label is 0 and which is 1.
    EXPECT_EQ(ce::SendMessage(bar, ce::TB_ADDSTRING, 1, kStringPlaylistEditorUp), 0);
    EXPECT_EQ(ce::SendMessage(bar, ce::TB_ADDSTRING, 1, kStringPlaylistEditorDown), 1);
    const ce::TBADDBITMAP bitmap{nullptr, kBitmapPlaylistEditor};
    // The answer is the index of the first new picture. As it is 0, the picture numbers 0 to 5 in
    // the buttons below need no offset.
    EXPECT_EQ(ce::SendMessage(bar, ce::TB_ADDBITMAP, 6, reinterpret_cast<ce::LPARAM>(&bitmap)), 0);
    const ce::TBBUTTON buttons[] = {
        {0, kCommandPlaylistEditorAddFiles, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1},
        {1, kCommandPlaylistEditorMoveUp, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON | ce::TBSTYLE_AUTOSIZE, 0, 0},
        {2, kCommandPlaylistEditorMoveDown, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON | ce::TBSTYLE_AUTOSIZE, 0, 1},
        {3, kCommandPlaylistEditorDelete, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1},
        {4, kCommandSave, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1},
        {5, kCommandPlaylistEditorMultiSelect, ce::TBSTATE_ENABLED, ce::TBSTYLE_CHECK, 0, -1},
    };
    // Each index equals the number of buttons already there, so every insertion lands at the end
    // and the order of the array is kept.
    for (int index = 0; index < 6; ++index) {
        EXPECT_TRUE(ce::SendMessage(bar, ce::TB_INSERTBUTTON, static_cast<ce::WPARAM>(index),
                                    reinterpret_cast<ce::LPARAM>(&buttons[index])));
    }
    EXPECT_EQ(ce::SendMessage(bar, ce::TB_BUTTONCOUNT, 0, 0), 6);
    // Lets the bar paint itself now; otherwise the area still waiting from the insertions would
    // hide what the check mark alone repaints.
    uitest::Pump();

    // Checking from code repaints that button only.
    EXPECT_TRUE(ce::SendMessage(bar, ce::TB_CHECKBUTTON, kCommandPlaylistEditorMultiSelect, 1));
    EXPECT_EQ(ce::SendMessage(bar, ce::TB_GETSTATE, kCommandPlaylistEditorMultiSelect, 0),
              ce::TBSTATE_ENABLED | ce::TBSTATE_CHECKED);
    ce::RECT dirty{};
    // Has to be read before the next Pump, whose painting would empty it. The rectangle is in the
    // bar's client coordinates.
    ASSERT_TRUE(ce::GetUpdateRect(bar, &dirty, false));
    ce::RECT client{};
    ce::GetClientRect(bar, &client);
    // The check button is the last of six, so a repaint of the whole bar would start at 0 and be
    // wider than a third, failing both checks.
    EXPECT_GT(dirty.left, 0);
    EXPECT_LT(dirty.right - dirty.left, client.right / 3);
    uitest::Pump();

    // A tap on it toggles it and sends its command.
    ce::RECT barRect{};
    ce::GetWindowRect(bar, &barRect);
    // The repainted area doubles as the button's position: adding the bar's left edge turns it
    // into screen coordinates, and its centre is a point on the button.
    menutest::Tap(Centre(ce::RECT{barRect.left + dirty.left, barRect.top, barRect.left + dirty.right, barRect.bottom}));
    uitest::Pump();
    EXPECT_EQ(ce::SendMessage(bar, ce::TB_GETSTATE, kCommandPlaylistEditorMultiSelect, 0), ce::TBSTATE_ENABLED);
    const auto commands = OwnerMessages(ce::WM_COMMAND);
    // The messages were not cleared after TB_CHECKBUTTON, so a count of one also shows that
    // checking from code sends no command.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(ce::LOWORD(commands[0].wParam), kCommandPlaylistEditorMultiSelect);
    // A button's command names the bar in lParam, whereas a command chosen from a tracked popup
    // has 0 there.
    EXPECT_EQ(commands[0].lParam, reinterpret_cast<ce::LPARAM>(bar));

    EXPECT_TRUE(ce::SendMessage(bar, ce::TB_ENABLEBUTTON, kCommandPlaylistEditorMultiSelect, 0));
    EXPECT_EQ(ce::SendMessage(bar, ce::TB_GETSTATE, kCommandPlaylistEditorMultiSelect, 0), 0);
    // An unknown command gives -1, which sets it apart from the 0 of a button that is disabled and
    // unchecked.
    EXPECT_EQ(ce::SendMessage(bar, ce::TB_GETSTATE, 4242, 0), -1);
    // The valid indexes are 0 to 5, so 6 is the first one past the end.
    EXPECT_FALSE(ce::SendMessage(bar, ce::TB_DELETEBUTTON, 6, 0));
    ce::DestroyWindow(bar);
}

TEST_F(MenuBarTest, FollowsTheBottomEdgeOfAResizedScreen) {
    const ce::HWND bar = MakeBar(kMenuMainBar, kBitmapMainMenuBar, 5);
    ce::Screen::Get().Resize(640, 480);
    // The bar is told of the new size by this message; the rectangle is read after it and before
    // the screen is set back.
    ce::SendMessage(bar, ce::WM_SETTINGCHANGE, 0, 0);
    ce::RECT rect{};
    ce::GetWindowRect(bar, &rect);
    ce::Screen::Get().Resize(480, 640);
    EXPECT_EQ(rect.right, 640);
    EXPECT_EQ(rect.bottom, 480);
    EXPECT_EQ(rect.bottom - rect.top, ce::ScaleY(26));
}

TEST_F(MenuBarTest, LabelsTooWideForTheBarGiveWayWidestFirst) {
    // The four labels of the main bar need more than 200 pixels.
    const ce::HWND bar = MakeBar(kMenuMainBar, 0, 0);
    // No pictures were asked for, so the labels themselves have to shrink.
    ce::Screen::Get().Resize(200, 640);
    ce::SendMessage(bar, ce::WM_SETTINGCHANGE, 0, 0);
    std::vector<ce::RECT> rects(static_cast<std::size_t>(ce::SendMessage(bar, ce::TB_BUTTONCOUNT, 0, 0)));
    // The checks below use rects.back() and expect four labels, so a wrong count ends the test
    // here.
    ASSERT_EQ(rects.size(), 4u);
    for (std::size_t index = 0; index < rects.size(); ++index) {
        EXPECT_TRUE(ce::SendMessage(bar, ce::TB_GETITEMRECT, index, reinterpret_cast<ce::LPARAM>(&rects[index])));
    }
    ce::Screen::Get().Resize(480, 640);
    const auto width = [](const ce::RECT& rect) { return rect.right - rect.left; };
    EXPECT_LE(rects.back().right, 200) << "the last button stays on the bar";
    // Together with the line above this allows a right edge of 197 to 200, leaving a few pixels
    // for rounding.
    EXPECT_GT(rects.back().right, 200 - 4) << "and the labels take all of it";
    for (std::size_t index = 1; index < rects.size(); ++index) {
        EXPECT_EQ(rects[index].left, rects[index - 1].right);
        // The last label is among those cut. Cutting the widest first brings the cut ones down to
        // a common width, so no earlier label may end up wider than it.
        EXPECT_LE(width(rects[index - 1]), width(rects.back())) << "only the widest gave way";
    }
    EXPECT_FALSE(ce::SendMessage(bar, ce::TB_GETITEMRECT, 4, reinterpret_cast<ce::LPARAM>(&rects[0])));
}

TEST_F(MenuBarTest, PicturesThenPaddingGiveWaySoThatLabelsStayWhole) {
    const ce::HWND bar = MakeBar(kMenuMainBar, kBitmapMainMenuBar, 5);
    ce::TBBUTTON tools[5];
    for (int image = 0; image < 5; ++image) {
        // Five tools with consecutive commands and pictures 0 to 4 join the four menu buttons, so
        // the labels are indexes 0 to 3 and the tools 4 to 8.
        tools[image] = {image, static_cast<int>(kCommandAddFiles + image), ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0,
                        -1};
    }
    ce::SendMessage(bar, ce::TB_ADDBUTTONS, 5, reinterpret_cast<ce::LPARAM>(tools));
    const auto rects = [&] {
        // The rectangles start out as zeros, so a button for which the bar fills in nothing counts
        // as empty.
        std::vector<ce::RECT> all(9);
        for (std::size_t index = 0; index < all.size(); ++index)
            ce::SendMessage(bar, ce::TB_GETITEMRECT, index, reinterpret_cast<ce::LPARAM>(&all[index]));
        return all;
    };
    // The layout with room for everything is the measure for the narrow ones: label widths come
    // from indexes 0 to 3 and the width of one picture from index 4.
    const std::vector<ce::RECT> roomy = rects();
    for (const ce::RECT& rect : roomy) EXPECT_FALSE(ce::IsRectEmpty(&rect)) << "all fit at 480 pixels";
    const int pictureWidth = roomy[4].right - roomy[4].left;
    const auto width = [](const ce::RECT& rect) { return static_cast<int>(rect.right - rect.left); };
    int labels = 0;
    for (std::size_t index = 0; index < 4; ++index) labels += width(roomy[index]);
    // Each call resizes, notifies the bar, reads the layout and sets the screen back, so the
    // widths can be tried in any order.
    const auto shownAt = [&](int barWidth) {
        ce::Screen::Get().Resize(barWidth, 640);
        ce::SendMessage(bar, ce::WM_SETTINGCHANGE, 0, 0);
        const std::vector<ce::RECT> shown = rects();
        ce::Screen::Get().Resize(480, 640);
        return shown;
    };

    // Room for the labels and two and a half pictures: the first two pictures stay.
    const std::vector<ce::RECT> two = shownAt(labels + 2 * pictureWidth + pictureWidth / 2);
    for (std::size_t index = 0; index < 4; ++index) EXPECT_EQ(width(two[index]), width(roomy[index])) << index;
    for (std::size_t index = 4; index < 9; ++index) {
        // Indexes 4 and 5 fit. The half width left over shows no part of a third picture: 6, 7 and
        // 8 are empty.
        EXPECT_EQ(ce::IsRectEmpty(&two[index]), index >= 6) << index;
        if (index < 6) {
            EXPECT_EQ(two[index].left, two[index - 1].right);
        }
    }

    // The design width holds the Russian labels only without their pictures and with less padding:
    // every text stays whole (a label gives at most 8 pixels of its 12).
    const std::vector<ce::RECT> narrow = shownAt(ce::ScaleX(240));
    for (std::size_t index = 0; index < 4; ++index) {
        EXPECT_GE(width(narrow[index]), width(roomy[index]) - ce::ScaleX(8)) << "label " << index;
        // The first label has no left neighbour to touch.
        if (index > 0) {
            EXPECT_EQ(narrow[index].left, narrow[index - 1].right);
        }
    }
    EXPECT_LE(narrow[3].right, ce::ScaleX(240));
    // Pictures give way before the labels lose padding, so at this width none of the tools is
    // left.
    for (std::size_t index = 4; index < 9; ++index) EXPECT_TRUE(ce::IsRectEmpty(&narrow[index])) << index;
    ce::DestroyWindow(bar);
}

TEST_F(MenuBarTest, CreationNeedsAParentAndAResource) {
    ce::SHMENUBARINFO info{};
    info.cbSize = sizeof(info);
    // The structure has its size but no parent yet.
    EXPECT_FALSE(ce::SHCreateMenuBar(&info));
    info.hwndParent = owner_;
    info.nToolBarId = 999;
    EXPECT_FALSE(ce::SHCreateMenuBar(&info));
    // The resource number is still the unknown 999. With the empty-bar flag the creation succeeds
    // all the same, and the result has no buttons.
    info.dwFlags = ce::SHCMBF_EMPTYBAR | ce::SHCMBF_HIDDEN;
    ASSERT_TRUE(ce::SHCreateMenuBar(&info));
    EXPECT_FALSE(ce::IsWindowVisible(info.hwndMB));
    EXPECT_EQ(ce::SendMessage(info.hwndMB, ce::TB_BUTTONCOUNT, 0, 0), 0);
    EXPECT_FALSE(ce::SHCreateMenuBar(nullptr));
}

}  // namespace
