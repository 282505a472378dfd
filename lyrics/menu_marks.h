// The check and grey state of the main window's menu items, worked out from what the window shows
// now, and their application to a menu before it is shown.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/ui/menus/menu.h"

// What the marks depend on, read by the window when a menu opens.
struct MenuMarkState {
    int repeat = 0;  // Repeat: 0 none, 1 all, 2 the current track
    bool shuffle = false;
    int showMode = 0;
    int sentenceMode = 2;
    bool lyricsLoaded = false;
    bool rowSelected = false;
};

struct MenuItemMark {
    std::uint16_t command;
    bool checked;
    bool grayed;

    bool operator==(const MenuItemMark&) const = default;
};

// The marks of the popup of menu-bar button `menu` (kCommandMenuListen, kCommandMenuTools) or of
// the display-mode popup (kCommandDisplayModeMenu); none for any other menu.
std::vector<MenuItemMark> MenuMarks(std::uint16_t menu, const MenuMarkState& state);

// Sets each item's check and grey state; items the menu lacks are skipped.
void ApplyMenuMarks(ce::HMENU menu, std::span<const MenuItemMark> marks);
