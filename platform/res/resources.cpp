// Lookups of the registered resource tables.
#include "platform/res/resources.h"

#include <algorithm>

namespace ce {

namespace {

// The function-local static is built on first use, so a lookup made before registration searches
// empty tables.
ResourceTables& Registered() {
    static ResourceTables tables;
    return tables;
}

// Scans in table order, so the first of two equal ids wins. The result points into the registered
// table and lives only as long as it does.
template <typename Record>
const Record* FindById(std::span<const Record> records, std::uint16_t id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

void RegisterResources(const ResourceTables& tables) { Registered() = tables; }

std::size_t LoadResText(std::uint16_t id, std::span<char16_t> buffer) {
    if (buffer.empty()) return 0;
    const StringResource* string = FindString(id);
    const std::u16string_view text = string ? string->text : std::u16string_view{};
    // One place is kept for the terminator: a 600-character text in a 1000-character buffer is cut
    // to 511. The early return above keeps this subtraction from wrapping.
    const std::size_t length = std::min(text.size(), std::min(buffer.size(), kResTextCapacity) - 1);
    // "A|*.a||" gives 7: the three replaced bars count, so the result is not the length of the
    // first entry.
    std::ranges::replace_copy(text.substr(0, length), buffer.begin(), u'|', u'\0');
    buffer[length] = u'\0';
    return length;
}

const StringResource* FindString(std::uint16_t id) { return FindById(Registered().strings, id); }

const MenuTemplate* FindMenu(std::uint16_t id) { return FindById(Registered().menus, id); }

const DialogTemplate* FindDialog(std::uint16_t id) {
    for (std::span<const DialogTemplate> group : Registered().dialogGroups) {
        if (const DialogTemplate* dialog = FindById(group, id)) return dialog;
    }
    return nullptr;
}

const PictureResource* FindPicture(std::uint16_t id) { return FindById(Registered().pictures, id); }

const PictureResource* FindBitmap(std::uint16_t id) { return FindById(Registered().bitmaps, id); }

const IconResource* FindIcon(std::uint16_t id) { return FindById(Registered().icons, id); }

std::span<const AcceleratorEntry> Accelerators() { return Registered().accelerators; }

const MenuItem* FindMenuItem(std::span<const MenuItem> items, std::uint16_t id) {
    for (const MenuItem& item : items) {
        // Separators are skipped even when their id matches, as it would in a search for 0. A
        // popup is tested before its children.
        if (!(item.flags & kMenuSeparator) && item.id == id) return &item;
        if (const MenuItem* child = FindMenuItem(item.children, id)) return child;
    }
    return nullptr;
}

}  // namespace ce
