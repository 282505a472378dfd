// The main window's menus: the soft-key menu bar with its tool-bar buttons, the marks of its
// popups as they open, the bookmark submenu, and the popups of the display modes, the playlist's
// held tap and the full-screen menu. Chosen commands reach the owner as WM_COMMAND after the menu
// closed. User-interface thread only.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "lyrics/menu_marks.h"
#include "platform/ui/window.h"

class MainMenus {
public:
    explicit MainMenus(ce::HWND owner);
    ~MainMenus();
    MainMenus(const MainMenus&) = delete;
    MainMenus& operator=(const MainMenus&) = delete;

    // The bar of menu 133 with the add, up, down, delete and display-mode buttons. False when it
    // cannot be made; the window works without it.
    bool CreateMenuBar();
    ce::HWND Bar() const { return bar_; }

    // WM_INITMENUPOPUP of a popup of menu-bar button `button`: its marks, and for the file menu
    // the bookmark submenu rebuilt from the filled slots.
    void OnInitMenuPopup(ce::HMENU popup, std::uint16_t button, const MenuMarkState& state,
                         std::span<const std::optional<std::u16string>> bookmarks);
    // Slot n's item is command kCommandBookmarkFirst + n, titled by its path, in slot order above
    // a separator, the manager item and the add item; without bookmarks those two stand alone.
    void RebuildBookmarks(std::span<const std::optional<std::u16string>> bookmarks);

    // Tool-bar button 40079: the display and sentence modes, bottom-aligned above the bar.
    void ShowDisplayModeMenu(const MenuMarkState& state);
    // The playlist's held tap at screen point: one popup for a single selected row, another for
    // several; nothing without a selection.
    void ShowListContextMenu(ce::POINT point, int selectedCount);
    // The full-screen popup at the point; nothing without a point or while a popup is shown.
    void ShowMainMenu(std::optional<ce::POINT> point);

    // True while one of the popups above is tracked (`popupMenu`).
    bool PopupShown() const { return popupShown_; }

private:
    void Track(int position, ce::UINT flags, ce::POINT point);

    ce::HWND owner_;
    ce::HWND bar_ = nullptr;
    ce::HMENU bookmarkMenu_ = nullptr;
    ce::HMENU popups_ = nullptr;
    bool popupShown_ = false;
};
