// Copies of the base set's dialog templates and menus that carry a language set's texts; ids,
// styles and geometry stay the base set's, so no language repeats a layout. Internal to
// platform/res.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <vector>

#include "platform/res/resource_types.h"

namespace ce {

class LocalizedTemplates {
public:
    // Drops every copy, then copies each template of base that texts names (texts may be null).
    void Build(const ResourceTables& base, const ResourceTables* texts);

    // Null when the set gave no texts for that template.
    const DialogTemplate* Dialog(std::uint16_t id) const;
    const MenuTemplate* Menu(std::uint16_t id) const;

private:
    std::span<const MenuItem> CopyLevel(std::span<const MenuItem> items, std::span<const MenuItemText> texts,
                                        std::span<const MenuItemText> commandTexts);

    // Deques keep each vector in place as more are added; the templates point into them.
    std::deque<std::vector<DialogItem>> dialogItems_;
    std::deque<std::vector<MenuItem>> menuLevels_;
    std::map<std::uint16_t, DialogTemplate> dialogs_;
    std::map<std::uint16_t, MenuTemplate> menus_;
};

}  // namespace ce
