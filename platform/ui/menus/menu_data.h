// The records behind menu handles, shared by the menu calls and the menu loop. Internal to
// platform/ui/menus.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/menus/menu.h"

namespace ce {

struct MenuItemData {
    UINT flags = 0;  // MF_ and MFT_ bits, MF_BYPOSITION never
    UINT id = 0;  // the command; for a menu-bar popup, the command of its button
    HMENU subMenu = nullptr;  // with MF_POPUP; null once the sub-menu was destroyed on its own
    std::u16string text;
};

struct MenuData {
    std::vector<MenuItemData> items;
    HMENU parent = nullptr;  // the menu whose popup item holds this one
};

inline bool IsSeparator(const MenuItemData& item) { return (item.flags & MF_SEPARATOR) != 0; }
inline bool IsPopupItem(const MenuItemData& item) { return (item.flags & MF_POPUP) != 0; }
// Items the user can select: no separators, nothing greyed or disabled.
inline bool IsSelectable(const MenuItemData& item) {
    return (item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) == 0;
}

}  // namespace ce
