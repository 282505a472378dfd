// Builds the base templates again with a language set's texts in place of the base texts.
#include "platform/res/localized_templates.h"

#include "platform/res/language_texts.h"

namespace ce {

// Rebuilds translated copies of the base dialogs and menus, which Dialog and Menu then hand out by
// id. Build copies the item arrays into the deques, replaces texts there and points the template
// copies at them; CopyLevel does this recursively for menus. Only the item records are copied: the
// strings remain views into the tables, which must outlive the copies. Each Build invalidates
// pointers handed out before.
void LocalizedTemplates::Build(const ResourceTables& base, const ResourceTables* texts) {
    dialogItems_.clear();
    menuLevels_.clear();
    dialogs_.clear();
    menus_.clear();
    if (texts == nullptr) return;
    for (std::span<const DialogTemplate> group : base.dialogGroups) {
        for (const DialogTemplate& dialog : group) {
            const DialogTexts* given = FindDialogTexts(texts->dialogTextGroups, dialog.id);
            // The first dialog with an id wins, as in a first-match search of the base groups.
            if (given == nullptr || dialogs_.contains(dialog.id)) continue;
            std::vector<DialogItem>& items = dialogItems_.emplace_back(dialog.items.begin(), dialog.items.end());
            for (DialogItem& item : items) {
                if (const DialogItemText* text = FindItemText(given->items, item)) item.text = text->text;
            }
            DialogTemplate& copy = dialogs_.emplace(dialog.id, dialog).first->second;
            if (!given->title.empty()) copy.title = given->title;
            // Until this line the copied template still refers to the base items, not to the
            // translated ones.
            copy.items = items;
        }
    }
    for (const MenuTemplate& menu : base.menus) {
        const MenuTexts* given = FindMenuTexts(texts->menuTexts, menu.id);
        // A menu without texts of its own is still copied when commandTexts exists, since its
        // items may find their texts there by command.
        if (given == nullptr && texts->commandTexts.empty()) continue;
        const std::span<const MenuItemText> levelTexts =
            given != nullptr ? given->items : std::span<const MenuItemText>();
        menus_.try_emplace(menu.id, MenuTemplate{menu.id, CopyLevel(menu.items, levelTexts, texts->commandTexts)});
    }
}

std::span<const MenuItem> LocalizedTemplates::CopyLevel(std::span<const MenuItem> items,
                                                        std::span<const MenuItemText> texts,
                                                        std::span<const MenuItemText> commandTexts) {
    std::vector<MenuItem> copies(items.begin(), items.end());
    for (std::size_t position = 0; position < copies.size(); ++position) {
        MenuItem& copy = copies[position];
        const MenuItemText* text = FindMenuItemText(texts, commandTexts, copy, position);
        if (text != nullptr && !text->text.empty()) copy.text = text->text;
        if (!copy.children.empty()) {
            // A popup without an entry passes an empty list down, so below it only commandTexts
            // can supply texts.
            copy.children = CopyLevel(copy.children, text != nullptr ? text->children : std::span<const MenuItemText>(),
                                      commandTexts);
        }
    }
    // Nested levels are stored before the level that refers to them. The returned span views the
    // vector in the deque, which later additions do not move.
    return menuLevels_.emplace_back(std::move(copies));
}

const DialogTemplate* LocalizedTemplates::Dialog(std::uint16_t id) const {
    const auto found = dialogs_.find(id);
    return found == dialogs_.end() ? nullptr : &found->second;
}

const MenuTemplate* LocalizedTemplates::Menu(std::uint16_t id) const {
    const auto found = menus_.find(id);
    return found == menus_.end() ? nullptr : &found->second;
}

}  // namespace ce
