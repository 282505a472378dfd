// Walks the base tables and reports the texts a language set does not give.
#include "platform/res/untranslated_texts.h"

#include <algorithm>

#include "platform/res/language_texts.h"

namespace ce {

namespace {

// One character from U+0400 to U+04FF is enough, so a mixed text such as a Latin product code with
// a Cyrillic word is reported, while empty, numeric or purely Latin texts are not.
bool NeedsTranslation(std::u16string_view text) {
    return std::ranges::any_of(text, [](char16_t c) { return c >= u'\u0400' && c <= u'\u04FF'; });
}

bool SetHasDialog(const ResourceTables& set, std::uint16_t id) {
    return std::ranges::any_of(set.dialogGroups, [id](std::span<const DialogTemplate> group) {
        return std::ranges::find(group, id, &DialogTemplate::id) != group.end();
    });
}

// A null given means the set has no texts for this dialog, so its caption and items that need
// translating are all reported. The stored text is a view, so results depend on the storage behind
// the base tables.
void AddDialog(const DialogTemplate& dialog, const DialogTexts* given, std::vector<UntranslatedText>* missing) {
    const std::string place = "dialog " + std::to_string(dialog.id);
    if (NeedsTranslation(dialog.title) && (given == nullptr || given->title.empty())) {
        missing->push_back({place, dialog.title});
    }
    for (const DialogItem& item : dialog.items) {
        if (!NeedsTranslation(item.text)) continue;
        // An item counts as given once an entry is found for it; for the caption above, an empty
        // text still counts as missing.
        if (given != nullptr && FindItemText(given->items, item) != nullptr) continue;
        missing->push_back(
            {place + (item.id == kNoControlId ? " label" : " item " + std::to_string(item.id)), item.text});
    }
}

// Recurses through the popups, depth first. texts narrows to the matching entry's children at each
// level, while commandTexts is handed down whole.
void AddMenuLevel(const std::string& place, std::span<const MenuItem> items, std::span<const MenuItemText> texts,
                  std::span<const MenuItemText> commandTexts, std::vector<UntranslatedText>* missing) {
    for (std::size_t position = 0; position < items.size(); ++position) {
        const MenuItem& item = items[position];
        const MenuItemText* given = FindMenuItemText(texts, commandTexts, item, position);
        // The " at" ending marks the top level: "menu 133 at" becomes "menu 133 at 0", and its
        // third child "menu 133 at 0/2".
        const std::string here = place + (place.ends_with(" at") ? " " : "/") + std::to_string(position);
        if (NeedsTranslation(item.text) && (given == nullptr || given->text.empty())) {
            missing->push_back({here + (item.id != 0 ? " command " + std::to_string(item.id) : ""), item.text});
        }
        // Children are visited even when their parent has no entry; with an empty list their texts
        // can still come from commandTexts.
        AddMenuLevel(here, item.children, given != nullptr ? given->children : std::span<const MenuItemText>(),
                     commandTexts, missing);
    }
}

}  // namespace

std::vector<UntranslatedText> UntranslatedTexts(const ResourceTables& base, const ResourceTables& set) {
    std::vector<UntranslatedText> missing;
    for (const StringResource& string : base.strings) {
        // The id alone decides here: a string the set holds with an empty text is not reported.
        if (NeedsTranslation(string.text) &&
            std::ranges::find(set.strings, string.id, &StringResource::id) == set.strings.end()) {
            missing.push_back({"string " + std::to_string(string.id), string.text});
        }
    }
    for (std::span<const DialogTemplate> group : base.dialogGroups) {
        for (const DialogTemplate& dialog : group) {
            if (!SetHasDialog(set, dialog.id))
                AddDialog(dialog, FindDialogTexts(set.dialogTextGroups, dialog.id), &missing);
        }
    }
    for (const MenuTemplate& menu : base.menus) {
        if (std::ranges::find(set.menus, menu.id, &MenuTemplate::id) != set.menus.end()) continue;
        const MenuTexts* given = FindMenuTexts(set.menuTexts, menu.id);
        AddMenuLevel("menu " + std::to_string(menu.id) + " at", menu.items,
                     given != nullptr ? given->items : std::span<const MenuItemText>(), set.commandTexts, &missing);
    }
    return missing;
}

}  // namespace ce
