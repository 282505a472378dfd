// The tree view's item store.
#include "platform/controls/tree_view_items.h"

#include <algorithm>

#include "platform/base/wide_string.h"

namespace ce {

// Owns the items in a map keyed by their address and orders them through raw parent and sibling
// pointers, so Link and Unlink can move an item without freeing it. Insert, Delete and
// SortChildren change the links and set dirty_; the next Rows call rebuilds the list and writes
// row and depth into the items. Between a change and that call both numbers are stale.
TreeItems::TreeItems() { root_.state = TVIS_EXPANDED; }

// The address alone is looked up and not read through, so a pointer to a deleted item may be
// passed.
bool TreeItems::Valid(const TreeItem* item) const { return item != nullptr && items_.count(item) != 0; }

TreeItem* TreeItems::Insert(TreeItem* parent, HTREEITEM after, std::unique_ptr<TreeItem> item) {
    TreeItem* before = nullptr;
    if (after == TVI_FIRST) {
        before = parent->first;
    } else if (after == TVI_SORT) {
        before = parent->first;
        // Passes equal texts too, so a new "b" among a, B, c lands between B and c.
        while (before != nullptr && WideCompareNoCase(before->text, item->text) <= 0) {
            before = before->next;
        }
    } else if (after != TVI_LAST && Valid(after) && after->parent == parent) {
        before = after->next;
    }
    TreeItem* added = item.get();
    items_.emplace(added, std::move(item));
    Link(parent, before, added);
    dirty_ = true;
    return added;
}

void TreeItems::Delete(TreeItem* item, const std::function<void(TreeItem*)>& gone) {
    // The recursive call unlinks the first child, which brings the next one to the front.
    while (item->first != nullptr) {
        Delete(item->first, gone);
    }
    if (IsRoot(item)) {
        return;
    }
    // The callback runs while the item is still linked and owned; erase then frees it.
    gone(item);
    Unlink(item);
    items_.erase(item);
    dirty_ = true;
}

void TreeItems::SortChildren(TreeItem* parent, bool recurse) {
    std::vector<TreeItem*> children;
    for (TreeItem* child = parent->first; child != nullptr; child = child->next) {
        children.push_back(child);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const TreeItem* a, const TreeItem* b) { return WideCompareNoCase(a->text, b->text) < 0; });
    for (TreeItem* child : children) {
        Unlink(child);
        // Moving the children to the end in sorted order leaves the list sorted: B, A, C becomes
        // B, C, A, then C, A, B, then A, B, C.
        Link(parent, nullptr, child);
        if (recurse) {
            SortChildren(child, true);
        }
    }
    dirty_ = true;
}

bool TreeItems::IsAncestor(const TreeItem* ancestor, const TreeItem* item) const {
    for (const TreeItem* up = item != nullptr ? item->parent : nullptr; up != nullptr; up = up->parent) {
        if (up == ancestor) {
            return true;
        }
    }
    return false;
}

const std::vector<TreeItem*>& TreeItems::Rows() {
    if (!dirty_) {
        return rows_;
    }
    // The walk below reaches shown items only, so the hidden ones must get their -1 here.
    for (auto& entry : items_) {
        entry.second->row = -1;
    }
    rows_.clear();
    // Depth first without recursion, so deep folders cannot exhaust the stack.
    TreeItem* item = root_.first;
    int depth = 0;
    while (item != nullptr) {
        item->row = static_cast<int>(rows_.size());
        item->depth = depth;
        rows_.push_back(item);
        if (item->first != nullptr && (item->state & TVIS_EXPANDED) != 0) {
            item = item->first;
            ++depth;
            continue;
        }
        // Climbs until an ancestor has a next sibling; reaching the root ends the walk.
        while (item != nullptr && item->next == nullptr) {
            item = item->parent;
            --depth;
            if (IsRoot(item)) {
                item = nullptr;
            }
        }
        if (item != nullptr) {
            item = item->next;
        }
    }
    dirty_ = false;
    return rows_;
}

void TreeItems::Link(TreeItem* parent, TreeItem* before, TreeItem* item) {
    item->parent = parent;
    item->next = before;
    item->previous = before != nullptr ? before->previous : parent->last;
    (item->previous != nullptr ? item->previous->next : parent->first) = item;
    (before != nullptr ? before->previous : parent->last) = item;
}

void TreeItems::Unlink(TreeItem* item) {
    TreeItem* parent = item->parent;
    (item->previous != nullptr ? item->previous->next : parent->first) = item->next;
    (item->next != nullptr ? item->next->previous : parent->last) = item->previous;
    item->next = item->previous = nullptr;
}

}  // namespace ce
