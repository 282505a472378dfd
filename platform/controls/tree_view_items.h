// The items of a tree view: a hidden root owns the top-level items, each item its children as
// a linked list of siblings. Handles are item pointers, checked against the live set before use.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls/tree_view.h"

namespace ce {

struct TreeItem {
    std::u16string text;
    int image = 0;
    int selectedImage = 0;
    int children = 0;  // the "has children" mark
    LPARAM param = 0;
    UINT state = 0;
    TreeItem* parent = nullptr;
    TreeItem* first = nullptr;
    TreeItem* last = nullptr;
    TreeItem* next = nullptr;
    TreeItem* previous = nullptr;
    int row = -1;  // among the visible rows; -1 while a parent is collapsed
    int depth = 0;
};

class TreeItems {
public:
    TreeItems();

    // The hidden root: the parent of top-level items.
    TreeItem* Root() { return &root_; }
    bool IsRoot(const TreeItem* item) const { return item == &root_; }
    // A live item, not the root.
    bool Valid(const TreeItem* item) const;
    int Count() const { return static_cast<int>(items_.size()); }

    // after: TVI_FIRST, TVI_LAST, TVI_SORT or a child of parent (else TVI_LAST).
    TreeItem* Insert(TreeItem* parent, HTREEITEM after, std::unique_ptr<TreeItem> item);
    // Frees item and its descendants, children before their parent, calling gone for each first.
    void Delete(TreeItem* item, const std::function<void(TreeItem*)>& gone);
    // By text without regard to case; stable.
    void SortChildren(TreeItem* parent, bool recurse);
    bool IsAncestor(const TreeItem* ancestor, const TreeItem* item) const;
    bool HasChildren(const TreeItem* item) const { return item->first != nullptr || item->children != 0; }

    // The items shown, top to bottom: top-level items and the children of expanded items.
    const std::vector<TreeItem*>& Rows();
    // Call after a change of structure or expansion.
    void Changed() { dirty_ = true; }

private:
    void Link(TreeItem* parent, TreeItem* before, TreeItem* item);
    void Unlink(TreeItem* item);

    TreeItem root_;
    std::unordered_map<const TreeItem*, std::unique_ptr<TreeItem>> items_;
    std::vector<TreeItem*> rows_;
    bool dirty_ = true;
};

}  // namespace ce
