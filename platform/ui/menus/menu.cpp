// Menu handles and their items: creation, loading from the resources, lookups by position and
// by command, and the check, enable, insert and delete calls.
#include "platform/ui/menus/menu.h"

#include <algorithm>
#include <unordered_set>

#include "platform/res/resources.h"
#include "platform/ui/menus/menu_data.h"

namespace ce {
namespace {

// Every menu not destroyed; a handle is checked here before use. User-interface thread only.
std::unordered_set<HMENU>& LiveMenus() {
    static auto* menus = new std::unordered_set<HMENU>;
    return *menus;
}

// The one place that allocates menus, so a menu is in the live set from its creation until
// DestroyMenu takes it out and deletes it.
HMENU NewMenu() {
    const HMENU menu = new MenuData;
    LiveMenus().insert(menu);
    return menu;
}

// Names an item by the menu that directly holds it, which after a command lookup can be a nested
// sub-menu. The index holds only until that menu's items change.
struct ItemPlace {
    HMENU menu;
    std::size_t index;
};

// Searches in item order and stops at the first match, so a later item with the same id is not
// reached by command. place is written only on success.
bool FindByCommand(HMENU menu, UINT id, ItemPlace* place) {
    for (std::size_t index = 0; index < menu->items.size(); ++index) {
        const MenuItemData& item = menu->items[index];
        // A popup item's own id does not match; the search goes into its sub-menu instead, and
        // passes over a popup whose sub-menu is gone.
        if (IsPopupItem(item)) {
            if (item.subMenu != nullptr && FindByCommand(item.subMenu, id, place)) {
                return true;
            }
        } else if (item.id == id && !IsSeparator(item)) {
            *place = ItemPlace{menu, index};
            return true;
        }
    }
    return false;
}

bool Locate(HMENU menu, UINT item, UINT flags, ItemPlace* place) {
    if (!IsMenu(menu)) {
        return false;
    }
    if ((flags & MF_BYPOSITION) == 0) {
        return FindByCommand(menu, item, place);
    }
    // The position is unsigned, so -1 becomes 0xFFFFFFFF and fails here as well.
    if (item >= menu->items.size()) {
        return false;
    }
    *place = ItemPlace{menu, item};
    return true;
}

// The pointer leads into the items vector and is good only until an item is inserted or erased
// there.
MenuItemData* LocateItem(HMENU menu, UINT item, UINT flags) {
    ItemPlace place{};
    return Locate(menu, item, flags, &place) ? &place.menu->items[place.index] : nullptr;
}

// The item described by the arguments of AppendMenu and InsertMenu; false for a popup whose
// sub-menu is not a free menu of its own.
bool MakeItem(HMENU menu, UINT flags, UINT_PTR newItem, const char16_t* text, MenuItemData* item) {
    // MF_BYPOSITION says how to read the caller's position argument and is not part of the item's
    // state.
    item->flags = flags & ~MF_BYPOSITION;
    if ((flags & MF_POPUP) != 0) {
        const HMENU subMenu = reinterpret_cast<HMENU>(newItem);
        // A sub-menu has at most one parent, so its parent link is unambiguous and it is destroyed
        // through one owner.
        if (!IsMenu(subMenu) || subMenu == menu || subMenu->parent != nullptr) {
            return false;
        }
        item->subMenu = subMenu;
    } else {
        item->id = static_cast<UINT>(newItem);
    }
    if ((flags & MF_SEPARATOR) == 0 && text != nullptr) {
        item->text = text;
    }
    return true;
}

void Insert(HMENU menu, std::size_t index, MenuItemData item) {
    // The parent link is set only here, once the insertion is certain; Take and DestroyMenu clear
    // it.
    if (item.subMenu != nullptr) {
        item.subMenu->parent = menu;
    }
    // Clamped, so index 9 in a menu of three items inserts at 3, the end.
    menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(std::min(index, menu->items.size())),
                       std::move(item));
}

void Fill(HMENU menu, std::span<const MenuItem> items) {
    for (const MenuItem& source : items) {
        MenuItemData item;
        // Kept for popups too, unlike in MakeItem, because a menu-bar popup carries its button's
        // command.
        item.id = source.id;
        item.text.assign(source.text);
        item.flags = ((source.flags & kMenuChecked) != 0 ? MF_CHECKED : 0) |
                     ((source.flags & kMenuGreyed) != 0 ? MF_GRAYED : 0) |
                     ((source.flags & kMenuSeparator) != 0 ? MF_SEPARATOR : 0);
        if ((source.flags & kMenuPopup) != 0) {
            item.flags |= MF_POPUP;
            item.subMenu = NewMenu();
            // Recurses once per nesting level and fills the sub-menu before Insert links it to its
            // parent.
            Fill(item.subMenu, source.children);
        }
        Insert(menu, menu->items.size(), std::move(item));
    }
}

// Takes the item out; with destroy its sub-menu goes too, else it becomes a free menu.
bool Take(HMENU menu, UINT item, UINT flags, bool destroy) {
    ItemPlace place{};
    if (!Locate(menu, item, flags, &place)) {
        return false;
    }
    // Read before the erase, which destroys the item that holds the handle.
    const HMENU subMenu = place.menu->items[place.index].subMenu;
    place.menu->items.erase(place.menu->items.begin() + static_cast<std::ptrdiff_t>(place.index));
    if (subMenu != nullptr) {
        // Unlinked first, so that DestroyMenu does not search the old parent, and a sub-menu that
        // is kept passes MakeItem's test and can be added elsewhere.
        subMenu->parent = nullptr;
        if (destroy) {
            DestroyMenu(subMenu);
        }
    }
    return true;
}

}  // namespace

HMENU CreateMenu() { return NewMenu(); }

HMENU CreatePopupMenu() { return NewMenu(); }

HMENU LoadMenu(HINSTANCE, std::uint16_t id) {
    const MenuTemplate* resource = FindMenu(id);
    if (resource == nullptr) {
        return nullptr;
    }
    const HMENU menu = NewMenu();
    Fill(menu, resource->items);
    return menu;
}

bool DestroyMenu(HMENU menu) {
    if (!IsMenu(menu)) {
        return false;
    }
    // Taken out before the sub-menus are visited, so the handle already counts as dead during the
    // recursion.
    LiveMenus().erase(menu);
    for (const MenuItemData& item : menu->items) {
        if (item.subMenu != nullptr) {
            // With the link cleared, the recursive call skips its parent search and does not write
            // to the items being walked here.
            item.subMenu->parent = nullptr;
            DestroyMenu(item.subMenu);
        }
    }
    // Reached for a sub-menu destroyed on its own. Its popup item stays in the parent, but must
    // not keep a handle to deleted memory.
    if (menu->parent != nullptr) {
        for (MenuItemData& item : menu->parent->items) {
            if (item.subMenu == menu) {
                item.subMenu = nullptr;
            }
        }
    }
    delete menu;
    return true;
}

// Compares the handle's value without reading through it, so a destroyed handle can be tested too.
bool IsMenu(HMENU menu) { return menu != nullptr && LiveMenus().contains(menu); }

HMENU GetSubMenu(HMENU menu, int position) {
    const MenuItemData* item = position >= 0 ? LocateItem(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    return item != nullptr ? item->subMenu : nullptr;
}

int GetMenuItemCount(HMENU menu) { return IsMenu(menu) ? static_cast<int>(menu->items.size()) : -1; }

UINT GetMenuItemID(HMENU menu, int position) {
    const MenuItemData* item = position >= 0 ? LocateItem(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    return item != nullptr && !IsPopupItem(*item) ? item->id : kMenuFailed;
}

bool AppendMenu(HMENU menu, UINT flags, UINT_PTR newItem, const char16_t* text) {
    MenuItemData item;
    if (!IsMenu(menu) || !MakeItem(menu, flags, newItem, text, &item)) {
        return false;
    }
    Insert(menu, menu->items.size(), std::move(item));
    return true;
}

bool InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, const char16_t* text) {
    MenuItemData item;
    if (!IsMenu(menu) || !MakeItem(menu, flags, newItem, text, &item)) {
        return false;
    }
    ItemPlace place{menu, menu->items.size()};
    if ((flags & MF_BYPOSITION) != 0) {
        // A position of -1 arrives as the largest UINT and is clamped to the end, which appends.
        place.index = std::min<std::size_t>(position, menu->items.size());
    } else if (!FindByCommand(menu, position, &place)) {
        // Nothing has been linked yet, so a sub-menu passed in still has no parent and stays with
        // the caller.
        return false;
    }
    // By command, the item named may lie in a sub-menu; the new one goes in beside it, not into
    // the menu passed in.
    Insert(place.menu, place.index, std::move(item));
    return true;
}

bool DeleteMenu(HMENU menu, UINT item, UINT flags) { return Take(menu, item, flags, true); }

bool RemoveMenu(HMENU menu, UINT item, UINT flags) { return Take(menu, item, flags, false); }

UINT CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItemData* found = LocateItem(menu, item, flags);
    if (found == nullptr) {
        return kMenuFailed;
    }
    const UINT previous = found->flags & MF_CHECKED;
    // flags also carries MF_BYPOSITION, so only the check bit is taken from it. For a greyed item
    // (0x0001), flags of 0x0408 give 0x0009 and the call returns 0.
    found->flags = (found->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItemData* found = LocateItem(menu, item, flags);
    if (found == nullptr) {
        return kMenuFailed;
    }
    constexpr UINT kStates = MF_GRAYED | MF_DISABLED;
    const UINT previous = found->flags & kStates;
    // Both bits are replaced together, so MF_ENABLED, which is 0, clears greyed and disabled at
    // once.
    found->flags = (found->flags & ~kStates) | (flags & kStates);
    return previous;
}

bool CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
    ItemPlace firstPlace{};
    ItemPlace lastPlace{};
    ItemPlace checkPlace{};
    // Command ids can resolve to different sub-menus, but a radio group must lie within one menu.
    if (!Locate(menu, first, flags, &firstPlace) || !Locate(menu, last, flags, &lastPlace) ||
        !Locate(menu, check, flags, &checkPlace) || firstPlace.menu != lastPlace.menu ||
        checkPlace.menu != firstPlace.menu) {
        return false;
    }
    // The ends may come in either order: positions 4 and 2 cover items 2 to 4.
    const std::size_t from = std::min(firstPlace.index, lastPlace.index);
    const std::size_t to = std::max(firstPlace.index, lastPlace.index);
    if (checkPlace.index < from || checkPlace.index > to) {
        return false;
    }
    // Every refusal comes before this point, so a failed call changes no item.
    for (std::size_t index = from; index <= to; ++index) {
        MenuItemData& item = firstPlace.menu->items[index];
        if (index == checkPlace.index) {
            item.flags |= MF_CHECKED | MFT_RADIOCHECK;
        } else {
            // Only the check is cleared. An item that had the dot type keeps it, so a later
            // CheckMenuItem shows a dot again.
            item.flags &= ~MF_CHECKED;
        }
    }
    return true;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    const MenuItemData* found = LocateItem(menu, item, flags);
    return found != nullptr ? found->flags : kMenuFailed;
}

int GetMenuString(HMENU menu, UINT item, char16_t* buffer, int capacity, UINT flags) {
    const MenuItemData* found = LocateItem(menu, item, flags);
    if (found == nullptr) {
        // Terminated even when the item is missing, so the caller can read the buffer as an empty
        // string.
        if (buffer != nullptr && capacity > 0) {
            buffer[0] = u'\0';
        }
        return 0;
    }
    const int length = static_cast<int>(found->text.size());
    if (buffer == nullptr) {
        return length;
    }
    if (capacity <= 0) {
        return 0;
    }
    // One place is kept for the terminator: a text of five characters with a capacity of 4 copies
    // 3 and returns 3.
    const int copied = std::min(length, capacity - 1);
    std::copy_n(found->text.begin(), copied, buffer);
    buffer[copied] = u'\0';
    return copied;
}

}  // namespace ce
