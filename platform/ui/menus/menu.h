// Menus: menu bars and popup menus built in code or loaded from the menu resources, and the
// calls that read and change their items. All on the user-interface thread. A handle that is
// null or was destroyed is refused: calls give false, -1 or null and never touch memory.
#pragma once

#include <cstdint>

#include "platform/ui/window.h"

namespace ce {

// Item flags, with the handheld's numbers. MF_BYPOSITION makes the item argument a position,
// else (MF_BYCOMMAND) it is a command id, searched depth first through the sub-menus.
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_SEPARATOR = 0x0800;
// A checked item with this type shows a dot instead of a tick (set by CheckMenuRadioItem).
inline constexpr UINT MFT_RADIOCHECK = 0x0200;

// What the state calls answer for a missing item or a bad handle.
inline constexpr UINT kMenuFailed = 0xFFFFFFFF;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// The menu resource id as a menu bar whose top items are the bar's buttons and popups, or as a
// holder whose popups are taken by position (GetSubMenu). instance is accepted for shape: the
// program's resources are the only ones. Null when there is no such resource.
HMENU LoadMenu(HINSTANCE instance, std::uint16_t id);
// Destroys the menu and its sub-menus. A sub-menu destroyed on its own leaves its popup item
// in the parent menu without a sub-menu.
bool DestroyMenu(HMENU menu);
bool IsMenu(HMENU menu);

// The sub-menu of the popup item at position, or null.
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);  // -1 for a bad handle
// The command of the item at position; -1 (kMenuFailed) for a popup item, a bad position or
// handle, 0 for a separator.
UINT GetMenuItemID(HMENU menu, int position);

// newItem is the command id, or the sub-menu's handle with MF_POPUP (the menu takes it over and
// destroys it with itself). text is ignored for separators. InsertMenu places the item before
// the given item; a position past the end (or -1) appends.
bool AppendMenu(HMENU menu, UINT flags, UINT_PTR newItem, const char16_t* text);
bool InsertMenu(HMENU menu, UINT item, UINT flags, UINT_PTR newItem, const char16_t* text);
// DeleteMenu destroys the item's sub-menu; RemoveMenu leaves it to the caller.
bool DeleteMenu(HMENU menu, UINT item, UINT flags);
bool RemoveMenu(HMENU menu, UINT item, UINT flags);

// Both return the previous state (MF_CHECKED or MF_UNCHECKED; MF_ENABLED, MF_GRAYED or
// MF_DISABLED), or kMenuFailed when the item is missing.
UINT CheckMenuItem(HMENU menu, UINT item, UINT flags);
UINT EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Checks item check with a dot and unchecks every other item from first to last (all three
// positions or all three commands, as flags say).
bool CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
// The item's MF_ and MFT_ bits, or kMenuFailed.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Copies at most capacity - 1 characters and a terminator; returns the count copied (the text's
// length with a null buffer), 0 when the item is missing.
int GetMenuString(HMENU menu, UINT item, char16_t* buffer, int capacity, UINT flags);

}  // namespace ce
