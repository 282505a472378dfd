// Entry storage and the case-insensitive searches of list boxes.
#include "platform/controls/list_box_items.h"

#include "platform/base/wide_string.h"

namespace ce {

namespace {

// Holds list entries in a vector where an index is simply a position, so inserting or erasing
// shifts the entries behind it, and bad indexes are refused without changing anything.
bool Matches(std::u16string_view entry, std::u16string_view text, bool exact) {
    if (exact ? entry.size() != text.size() : entry.size() < text.size()) {
        return false;
    }
    return WideCompareNoCase(entry.substr(0, text.size()), text) == 0;
}

}  // namespace

int ListBoxItems::Insert(int index, std::u16string_view text) {
    if (index < -1 || index > Count()) {
        return -1;
    }
    const int at = index == -1 ? Count() : index;
    items_.insert(items_.begin() + at, Item{std::u16string(text), 0});
    return at;
}

bool ListBoxItems::Erase(int index) {
    if (!Valid(index)) {
        return false;
    }
    items_.erase(items_.begin() + index);
    return true;
}

int ListBoxItems::Find(int start, std::u16string_view text, bool exact) const {
    const int count = Count();
    if (count == 0) {
        return -1;
    }
    // An invalid start such as -1 begins at entry 0. With 3 entries and start 1 the order tried is
    // 2, 0, 1; start 2 makes first 3, which the remainder turns into 0.
    const int first = Valid(start) ? start + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (Matches(Text(index), text, exact)) {
            return index;
        }
    }
    return -1;
}

}  // namespace ce
