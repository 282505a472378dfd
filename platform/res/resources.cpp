// Lookups of the registered resource tables: the chosen language set first (its own templates,
// then the base templates with its texts), then the base set.
#include "platform/res/resources.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/res/localized_templates.h"

namespace ce {

namespace {

// Holds the registered resource tables and answers lookups by id, preferring the chosen language
// set to the base set. All state sits in the single Registry that Registered returns. Registering
// tables or selecting a language changes it and then calls Localize, which rebuilds the translated
// copies that FindMenu and FindDialog consult between the two sets. Other kinds of resources go
// straight from the chosen set to the base set.
struct LanguageSet {
    std::string language;
    ResourceTables tables;
};

// The localized member is derived from the other three, so a change to any of them must be
// followed by Localize.
struct Registry {
    ResourceTables base;
    std::vector<LanguageSet> languages;
    std::string selected{kBaseLanguage};
    LocalizedTemplates localized;  // the base templates with the chosen set's texts
};

Registry& Registered() {
    // Built on the first call, so it is ready even when another file's static initialiser
    // registers tables.
    static Registry registry;
    return registry;
}

// The chosen set, or null when it is the base set or has no tables.
const ResourceTables* SetOf(std::string_view language) {
    const Registry& registry = Registered();
    const auto found = std::ranges::find(registry.languages, language, &LanguageSet::language);
    return found == registry.languages.end() ? nullptr : &found->tables;
}

const ResourceTables* Chosen() { return SetOf(Registered().selected); }

void Localize() { Registered().localized.Build(Registered().base, Chosen()); }

template <typename Record>
const Record* FindById(std::span<const Record> records, std::uint16_t id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

// Looks the id up in the chosen set's table of one type, then in the base set's.
template <typename Record>
const Record* FindInSets(std::span<const Record> ResourceTables::*table, std::uint16_t id) {
    if (const ResourceTables* chosen = Chosen()) {
        // The fallback works record by record: an id that the chosen set lacks still comes from
        // the base set.
        if (const Record* record = FindById(chosen->*table, id)) return record;
    }
    return FindById(Registered().base.*table, id);
}

const DialogTemplate* FindDialogIn(const ResourceTables& tables, std::uint16_t id) {
    for (std::span<const DialogTemplate> group : tables.dialogGroups) {
        if (const DialogTemplate* dialog = FindById(group, id)) return dialog;
    }
    return nullptr;
}

}  // namespace

void RegisterResources(const ResourceTables& tables) {
    // The assignment copies spans, not records, so the arrays behind them must stay alive while
    // they are registered.
    Registered().base = tables;
    Localize();
}

void RegisterLanguage(std::string_view language, const ResourceTables& tables) {
    std::vector<LanguageSet>& languages = Registered().languages;
    const auto found = std::ranges::find(languages, language, &LanguageSet::language);
    if (found != languages.end()) {
        found->tables = tables;
    } else {
        languages.push_back({std::string(language), tables});
    }
    Localize();
}

void SelectLanguage(std::string_view language) {
    Registered().selected = language;
    // The rebuild destroys the earlier copies, so template pointers obtained from FindDialog or
    // FindMenu may dangle after a change of language.
    Localize();
}

const ResourceTables* LanguageTables(std::string_view language) {
    // The base tables are kept apart from the languages list, so they are answered here and not
    // through SetOf.
    return language == kBaseLanguage ? &Registered().base : SetOf(language);
}

std::size_t LoadResText(std::uint16_t id, std::span<char16_t> buffer) {
    if (buffer.empty()) return 0;
    const std::u16string_view text = ResourceText(id);
    // One unit is kept for the terminator. With a buffer of 8, a text of 10 and a kResTextCapacity
    // of at least 8, 7 units are copied and the terminator goes to index 7.
    const std::size_t length = std::min(text.size(), std::min(buffer.size(), kResTextCapacity) - 1);
    // Each '|' becomes a null, so one string can hold several null-separated parts. Such a result
    // must be read by the returned length, not up to the first null.
    std::ranges::replace_copy(text.substr(0, length), buffer.begin(), u'|', u'\0');
    buffer[length] = u'\0';
    return length;
}

std::u16string_view ResourceText(std::uint16_t id) {
    const StringResource* string = FindString(id);
    // A missing id and an empty text look the same here; FindString tells them apart.
    return string ? string->text : std::u16string_view{};
}

const StringResource* FindString(std::uint16_t id) { return FindInSets(&ResourceTables::strings, id); }

const MenuTemplate* FindMenu(std::uint16_t id) {
    // A whole menu from the chosen set wins over a base menu with translated texts, and the plain
    // base menu comes last.
    if (const ResourceTables* chosen = Chosen()) {
        if (const MenuTemplate* menu = FindById(chosen->menus, id)) return menu;
    }
    if (const MenuTemplate* menu = Registered().localized.Menu(id)) return menu;
    return FindById(Registered().base.menus, id);
}

const DialogTemplate* FindDialog(std::uint16_t id) {
    if (const ResourceTables* chosen = Chosen()) {
        if (const DialogTemplate* dialog = FindDialogIn(*chosen, id)) return dialog;
    }
    // The translated copy must be tried before the base groups, which hold the same id with the
    // base texts.
    if (const DialogTemplate* dialog = Registered().localized.Dialog(id)) return dialog;
    return FindDialogIn(Registered().base, id);
}

const PictureResource* FindPicture(std::uint16_t id) { return FindInSets(&ResourceTables::pictures, id); }

const PictureResource* FindBitmap(std::uint16_t id) { return FindInSets(&ResourceTables::bitmaps, id); }

const IconResource* FindIcon(std::uint16_t id) { return FindInSets(&ResourceTables::icons, id); }

std::span<const AcceleratorEntry> Accelerators() {
    const ResourceTables* chosen = Chosen();
    // The table is taken whole, not merged: a set with even one accelerator replaces all of the
    // base ones.
    return chosen != nullptr && !chosen->accelerators.empty() ? chosen->accelerators : Registered().base.accelerators;
}

const MenuItem* FindMenuItem(std::span<const MenuItem> items, std::uint16_t id) {
    for (const MenuItem& item : items) {
        // Separators are skipped so that their id cannot match. The search is depth first and
        // tests a popup before its children, so the popup itself is returned when both carry the
        // id.
        if (!(item.flags & kMenuSeparator) && item.id == id) return &item;
        if (const MenuItem* child = FindMenuItem(item.children, id)) return child;
    }
    return nullptr;
}

}  // namespace ce
