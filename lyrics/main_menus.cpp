// The main window's menu bar, bookmark submenu and popup menus.
#include "lyrics/main_menus.h"

#include <algorithm>

#include "platform/base/dpi.h"
#include "platform/shell/menu_bar.h"
#include "platform/ui/menus/popup_menu.h"
#include "platform/ui/system_metrics.h"
#include "prefs/bookmarks/bookmark_slots.h"
#include "resources/command_ids.h"
#include "resources/menu_ids.h"
#include "resources/picture_ids.h"

namespace {

// Sizes the command and button arrays as well as the image count, so a new button needs its
// picture, its command and this number changed together.
constexpr int kToolBarImages = 5;
// Position of the bookmark submenu in the file popup.
constexpr int kBookmarkSubmenu = 2;
// Items of the bookmark submenu looked at when it is emptied.
constexpr int kBookmarkItemsExamined = 20;

}  // namespace

// The popups are loaded once and reused for each showing; this object owns them until the
// destructor.
MainMenus::MainMenus(ce::HWND owner) : owner_(owner) { popups_ = ce::LoadMenu(nullptr, kMenuPopups); }

MainMenus::~MainMenus() { ce::DestroyMenu(popups_); }

bool MainMenus::CreateMenuBar() {
    ce::SHMENUBARINFO info{};
    info.cbSize = sizeof(info);
    info.hwndParent = owner_;
    info.dwFlags = ce::SHCMBF_HMENU;
    info.nToolBarId = kMenuMainBar;
    info.nBmpId = kBitmapMainMenuBar;
    info.cBmpImages = kToolBarImages;
    // On failure bar_ and bookmarkMenu_ stay null, and RebuildBookmarks then does nothing.
    if (!ce::SHCreateMenuBar(&info)) {
        return false;
    }
    bar_ = info.hwndMB;
    // The order is that of the pictures in the bitmap: picture 0 goes with the add command, and
    // the buttons stand in the same order.
    const std::uint16_t commands[kToolBarImages] = {kCommandAddFiles, kCommandMoveUp, kCommandMoveDown,
                                                    kCommandDeleteSelection, kCommandDisplayModeMenu};
    ce::TBBUTTON buttons[kToolBarImages];
    for (int image = 0; image < kToolBarImages; ++image) {
        buttons[image] = {image, commands[image], ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1};
    }
    ce::SendMessage(bar_, ce::TB_ADDBUTTONS, kToolBarImages, reinterpret_cast<ce::LPARAM>(buttons));
    const auto file = reinterpret_cast<ce::HMENU>(ce::SendMessage(bar_, ce::SHCMBM_GETSUBMENU, 0, kCommandMenuFile));
    // Found by position, counted from 0, so moving items in the file menu's resource means
    // changing kBookmarkSubmenu.
    bookmarkMenu_ = ce::GetSubMenu(file, kBookmarkSubmenu);
    return true;
}

void MainMenus::OnInitMenuPopup(ce::HMENU popup, std::uint16_t button, const MenuMarkState& state,
                                std::span<const std::optional<std::u16string>> bookmarks) {
    // Rebuilt at each opening of the file menu, so its items match the slots passed in now.
    if (button == kCommandMenuFile) {
        RebuildBookmarks(bookmarks);
    }
    ApplyMenuMarks(popup, MenuMarks(button, state));
}

void MainMenus::RebuildBookmarks(std::span<const std::optional<std::u16string>> bookmarks) {
    if (bookmarkMenu_ == nullptr) {
        return;
    }
    int position = 0;
    // Deleting moves the next item into the same position, so only a kept item advances it. For
    // one title, a separator, manager and add, position 0 is deleted twice, then the two kept
    // items are stepped over.
    for (int examined = 0; examined < kBookmarkItemsExamined && position < ce::GetMenuItemCount(bookmarkMenu_);
         ++examined) {
        const ce::UINT id = ce::GetMenuItemID(bookmarkMenu_, position);
        if (id == kCommandBookmarkManager || id == kCommandBookmarkAdd) {
            ++position;
        } else {
            ce::DeleteMenu(bookmarkMenu_, position, ce::MF_BYPOSITION);
        }
    }
    int inserted = 0;
    // The limit keeps the ids inside the range that RunMainCommand takes for bookmarks.
    const int slots = std::min<int>(bookmarks.size(), kBookmarkCount);
    for (int slot = 0; slot < slots; ++slot) {
        if (!bookmarks[slot]) {
            continue;
        }
        const std::u16string title = BookmarkTitle(*bookmarks[slot]);
        // Position and slot differ once a slot is empty: with slots 0 and 2 filled, the items
        // stand at 0 and 1 but carry the ids of slots 0 and 2.
        ce::InsertMenu(bookmarkMenu_, inserted++, ce::MF_BYPOSITION | ce::MF_STRING, kCommandBookmarkFirst + slot,
                       title.c_str());
    }
    if (inserted > 0) {
        ce::InsertMenu(bookmarkMenu_, inserted, ce::MF_BYPOSITION | ce::MF_SEPARATOR, 0, nullptr);
    }
}

void MainMenus::ShowDisplayModeMenu(const MenuMarkState& state) {
    ApplyMenuMarks(ce::GetSubMenu(popups_, kPopupDisplayModes), MenuMarks(kCommandDisplayModeMenu, state));
    const int width = ce::GetSystemMetrics(ce::SM_CXSCREEN);
    const int height = ce::GetSystemMetrics(ce::SM_CYSCREEN);
    // At 96 dpi the unscaled 30 reaches 4 pixels into the bar; the menu stays above it.
    const int bottom = std::min(height - 2 * ce::ScaleY(26) + 30, height - ce::ScaleY(26));
    Track(kPopupDisplayModes, ce::TPM_RIGHTALIGN | ce::TPM_BOTTOMALIGN, {width - ce::ScaleX(9), bottom});
}

void MainMenus::ShowListContextMenu(ce::POINT point, int selectedCount) {
    if (selectedCount > 0) {
        Track(selectedCount == 1 ? kPopupOneSelected : kPopupSeveralSelected, ce::TPM_LEFTALIGN, point);
    }
}

void MainMenus::ShowMainMenu(std::optional<ce::POINT> point) {
    // A popup being tracked still lets the window receive messages, so a second request can arrive
    // before the first menu closes.
    if (point && !popupShown_) {
        Track(kPopupFullScreen, ce::TPM_LEFTALIGN, *point);
    }
}

void MainMenus::Track(int position, ce::UINT flags, ce::POINT point) {
    // TrackPopupMenuEx returns only once the menu has closed, so the flag covers its whole life;
    // RouteMenuAndKeyMessage reads it for hot keys pressed meanwhile.
    popupShown_ = true;
    ce::TrackPopupMenuEx(ce::GetSubMenu(popups_, position), flags, point.x, point.y, owner_, nullptr);
    popupShown_ = false;
}
