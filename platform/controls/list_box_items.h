// The entries of a list box: text and item data, with the searches list boxes and combo boxes
// answer (prefix and whole-text, without regard to case, wrapping around after a start index).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ce {

class ListBoxItems {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    // index -1 appends; returns where the entry went, or -1 when index is past the end.
    int Insert(int index, std::u16string_view text);
    bool Erase(int index);
    void Clear() { items_.clear(); }

    // Callers check Valid first.
    const std::u16string& Text(int index) const { return items_[static_cast<std::size_t>(index)].text; }
    std::uintptr_t Data(int index) const { return items_[static_cast<std::size_t>(index)].data; }
    void SetData(int index, std::uintptr_t data) { items_[static_cast<std::size_t>(index)].data = data; }

    // The first entry after start (-1: from the first) that begins with text, or whose whole text
    // is text when exact, wrapping round to start itself; -1 when none.
    int Find(int start, std::u16string_view text, bool exact) const;

private:
    struct Item {
        std::u16string text;
        std::uintptr_t data = 0;
    };

    std::vector<Item> items_;
};

}  // namespace ce
