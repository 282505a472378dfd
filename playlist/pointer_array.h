// The growable array of borrowed pointers behind the playlist, folder scans and the key map.
// The array never owns its elements: whoever adds a pointer frees it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

template <typename T>
class PointerArray {
public:
    // < 0, 0 or > 0, as for a quicksort; context is the value given to Sort.
    using Compare = int (*)(const T* first, const T* second, void* context);
    // 0 selects the element.
    using Predicate = int (*)(const T* item, void* context);

    // Releases the block; the elements themselves are the caller's.
    void Clear() {
        items_.clear();
        items_.shrink_to_fit();
    }

    // Null outside 0 ... Count() - 1.
    T* Get(int index) const { return InRange(index) ? items_[static_cast<std::size_t>(index)] : nullptr; }

    // Ignored outside the range.
    void Set(int index, T* item) {
        if (InRange(index)) items_[static_cast<std::size_t>(index)] = item;
    }

    // Returns the removed pointer, or null outside the range.
    T* RemoveAt(int index) {
        if (!InRange(index)) return nullptr;
        T* item = items_[static_cast<std::size_t>(index)];
        items_.erase(items_.begin() + index);
        if (items_.empty()) Clear();
        return item;
    }

    // index is 0 ... Count(); false (nothing inserted) otherwise.
    bool InsertAt(T* item, int index) {
        if (index < 0 || index > Count()) return false;
        items_.insert(items_.begin() + index, item);
        return true;
    }

    // Returns the new element's index.
    int Add(T* item) {
        items_.push_back(item);
        return Count() - 1;
    }

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }

    // The order of equal elements is not kept.
    void Sort(Compare compare, void* context) {
        std::sort(items_.begin(), items_.end(),
                  [compare, context](const T* first, const T* second) { return compare(first, second, context) < 0; });
    }

    // Index of the first element the predicate selects, or -1.
    int FindIf(Predicate predicate, void* context) const {
        for (int index = 0; index < Count(); ++index) {
            if (predicate(items_[static_cast<std::size_t>(index)], context) == 0) return index;
        }
        return -1;
    }

    void Reverse() { std::reverse(items_.begin(), items_.end()); }

private:
    bool InRange(int index) const { return index >= 0 && index < Count(); }

    std::vector<T*> items_;
};
