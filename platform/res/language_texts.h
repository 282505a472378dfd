// Finding the text a language set gives for one item of a base template. Internal to platform/res.
#pragma once

#include <cstddef>
#include <span>

#include "platform/res/resource_types.h"

namespace ce {

const DialogTexts* FindDialogTexts(std::span<const std::span<const DialogTexts>> groups, std::uint16_t dialogId);
const MenuTexts* FindMenuTexts(std::span<const MenuTexts> sets, std::uint16_t menuId);

// Null when texts has nothing for item (or gives it an empty text).
const DialogItemText* FindItemText(std::span<const DialogItemText> texts, const DialogItem& item);

// The entry for the item at position of its level: by command id first, then by position; an item
// the level's texts leave out is looked up by command in commandTexts. The entry may have an empty
// text when it is there for a popup's children.
const MenuItemText* FindMenuItemText(std::span<const MenuItemText> texts, std::span<const MenuItemText> commandTexts,
                                     const MenuItem& item, std::size_t position);

}  // namespace ce
