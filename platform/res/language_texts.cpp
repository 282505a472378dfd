// Matching a language set's texts to the items of the base set's templates.
#include "platform/res/language_texts.h"

#include <algorithm>

namespace ce {

// Finds which translated text belongs to a dialog, a menu or one of their items, by linear search
// in which the first match wins. Dialogs and menus are matched by id; their items by id, base
// text, command or position, depending on what identifies them. Null means that the caller keeps
// the base text.
const DialogTexts* FindDialogTexts(std::span<const std::span<const DialogTexts>> groups, std::uint16_t dialogId) {
    for (std::span<const DialogTexts> group : groups) {
        const auto found = std::ranges::find(group, dialogId, &DialogTexts::id);
        if (found != group.end()) return &*found;
    }
    return nullptr;
}

const MenuTexts* FindMenuTexts(std::span<const MenuTexts> sets, std::uint16_t menuId) {
    const auto found = std::ranges::find(sets, menuId, &MenuTexts::id);
    return found == sets.end() ? nullptr : &*found;
}

const DialogItemText* FindItemText(std::span<const DialogItemText> texts, const DialogItem& item) {
    const auto found = std::ranges::find_if(texts, [&item](const DialogItemText& text) {
        // Items without an id all share kNoControlId, so only their base text tells them apart;
        // for other items base is ignored.
        return text.id == item.id && (item.id != kNoControlId || text.base == item.text);
    });
    return found == texts.end() || found->text.empty() ? nullptr : &*found;
}

namespace {

const MenuItemText* FindByCommand(std::span<const MenuItemText> texts, std::uint16_t command) {
    // Entries keyed by position carry command 0, so searching for 0 would wrongly return the first
    // of them.
    if (command == 0) return nullptr;
    const auto found = std::ranges::find(texts, command, [](const MenuItemText& text) { return text.key.command; });
    return found == texts.end() ? nullptr : &*found;
}

}  // namespace

const MenuItemText* FindMenuItemText(std::span<const MenuItemText> texts, std::span<const MenuItemText> commandTexts,
                                     const MenuItem& item, std::size_t position) {
    if ((item.flags & kMenuSeparator) != 0) return nullptr;
    if (const MenuItemText* byCommand = FindByCommand(texts, item.id)) return byCommand;
    // Entries keyed by command have position -1 and cannot match here. An item with id 0 at
    // position 2 is found through AtPosition(2).
    const auto byPosition = std::ranges::find(texts, static_cast<int>(position),
                                              [](const MenuItemText& text) { return text.key.position; });
    return byPosition != texts.end() ? &*byPosition : FindByCommand(commandTexts, item.id);
}

}  // namespace ce
