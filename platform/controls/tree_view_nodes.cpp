// Tree view items, expansion and selection, and the notifications they send. Expansion notifies
// every time it changes something, never only the first time.
#include <algorithm>
#include <memory>

#include "platform/base/wide_string.h"
#include "platform/controls/tree_view_control.h"

namespace ce {

// Changes items, expansion and selection, asking the parent first where it may refuse and telling
// it afterwards. Select and Expand follow one pattern: a notification that can veto, a check that
// the item still lives, the state change, then a second notification. They also call each other:
// selecting a hidden item expands its ancestors through EnsureVisible, and collapsing over the
// caret selects the collapsed item. Changes of structure or expansion end in Relayout, which
// rebuilds the rows, while caret_ and TVIS_SELECTED are changed together.
LRESULT TreeView::Notify(UINT code, NMHDR* header) const { return SendNotify(window_, code, header); }

// A null item leaves a zeroed record, which is how Select reports that there was or will be no
// selection.
void TreeView::Describe(TVITEM* record, TreeItem* item) const {
    *record = TVITEM{};
    if (item == nullptr) {
        return;
    }
    record->mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    record->hItem = item;
    record->state = item->state;
    record->stateMask = ~0u;
    record->lParam = item->param;
}

namespace {

// Copies the fields the record's mask names; true when the expanded state changed. The
// selection changes only through TVM_SELECTITEM, which notifies.
bool ApplyFields(TreeItem* item, const TVITEM& record) {
    if ((record.mask & TVIF_TEXT) && record.pszText != nullptr) {
        item->text = record.pszText;
    }
    if (record.mask & TVIF_IMAGE) {
        item->image = record.iImage;
    }
    if (record.mask & TVIF_SELECTEDIMAGE) {
        item->selectedImage = record.iSelectedImage;
    }
    if (record.mask & TVIF_CHILDREN) {
        item->children = record.cChildren;
    }
    if (record.mask & TVIF_PARAM) {
        item->param = record.lParam;
    }
    if ((record.mask & TVIF_STATE) == 0) {
        return false;
    }
    // Dropping TVIS_SELECTED from the mask keeps the item's own bit whatever the caller sends.
    const UINT mask = record.stateMask & ~TVIS_SELECTED;
    const UINT before = item->state;
    item->state = (item->state & ~mask) | (record.state & mask);
    // The exclusive or leaves the bits that differ, so setting TVIS_EXPANDED on an expanded item
    // reports no change.
    return ((before ^ item->state) & TVIS_EXPANDED) != 0;
}

}  // namespace

HTREEITEM TreeView::InsertItem(const TVINSERTSTRUCT& insert) {
    TreeItem* parent = Item(insert.hParent, true);
    if (parent == nullptr) {
        return nullptr;
    }
    auto item = std::make_unique<TreeItem>();
    const TVITEM& record = insert.item;
    ApplyFields(item.get(), record);
    TreeItem* added = items_.Insert(parent, insert.hInsertAfter, std::move(item));
    // A nested insert redraws from the parent, whose button may appear with its first child. Under
    // a collapsed parent the new item has no row of its own.
    Relayout(items_.IsRoot(parent) ? added : parent);
    return added;
}

bool TreeView::DeleteItem(TreeItem* item) {
    // Evaluated twice, before and after Select, because the parent can refuse the move. The root
    // is an ancestor of all items, so deleting it always covers the caret.
    const auto caretGoes = [this, item] {
        return caret_ != nullptr && (caret_ == item || items_.IsAncestor(item, caret_));
    };
    if (caretGoes()) {
        // The selection moves out of what goes: to the parent, else a neighbour.
        TreeItem* heir = items_.IsRoot(item)            ? nullptr
                         : !items_.IsRoot(item->parent) ? item->parent
                         : item->next != nullptr        ? item->next
                                                        : item->previous;
        Select(heir, TVC_UNKNOWN);
        // A parent that refused keeps no selection inside what goes.
        if (caretGoes()) {
            caret_->state &= ~TVIS_SELECTED;
            caret_ = nullptr;
        }
    }
    // Read before Delete frees the item.
    TreeItem* parent = items_.IsRoot(item) ? nullptr : item->parent;
    // Runs for each descendant before the item itself, while the record can still be filled from
    // live data.
    items_.Delete(item, [this](TreeItem* gone) {
        NMTREEVIEW notice{};
        Describe(&notice.itemOld, gone);
        Notify(TVN_DELETEITEM, &notice.hdr);
    });
    Relayout(parent != nullptr && !items_.IsRoot(parent) ? parent : nullptr);
    return true;
}

// A true result is a veto for TVN_ITEMEXPANDING; Expand ignores it for TVN_ITEMEXPANDED.
bool TreeView::NotifyExpand(UINT code, TreeItem* item, UINT action) {
    NMTREEVIEW notice{};
    notice.action = action;
    Describe(&notice.itemNew, item);
    return Notify(code, &notice.hdr) != 0;
}

bool TreeView::Expand(TreeItem* item, UINT code) {
    const bool expanded = (item->state & TVIS_EXPANDED) != 0;
    // TVE_TOGGLE is the collapse and expand bits together, so it also serves as the mask that
    // strips flags such as TVE_COLLAPSERESET from the action.
    UINT action = code & TVE_TOGGLE;
    if (action == TVE_TOGGLE) {
        action = expanded ? TVE_COLLAPSE : TVE_EXPAND;
    }
    if (action == TVE_EXPAND) {
        if (expanded) {
            return true;
        }
        // HasChildren also accepts the mark alone, so a parent can add the children while handling
        // TVN_ITEMEXPANDING. Valid comes last because that handler may delete the item.
        if (!items_.HasChildren(item) || NotifyExpand(TVN_ITEMEXPANDING, item, TVE_EXPAND) || !items_.Valid(item)) {
            return false;
        }
        item->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
        Relayout(item);
        NotifyExpand(TVN_ITEMEXPANDED, item, TVE_EXPAND);
        return true;
    }
    if (action != TVE_COLLAPSE) {
        return false;
    }
    const bool reset = (code & TVE_COLLAPSERESET) != 0;
    if (expanded) {
        if (NotifyExpand(TVN_ITEMEXPANDING, item, TVE_COLLAPSE) || !items_.Valid(item)) {
            return false;
        }
        item->state &= ~TVIS_EXPANDED;
        // The caret would otherwise sit on a row that is no longer shown.
        if (items_.IsAncestor(item, caret_)) {
            Select(item, TVC_UNKNOWN);
        }
    }
    // A reset drops the children even when the item was already collapsed, in which case no
    // expansion notification is sent.
    if (reset) {
        while (item->first != nullptr) {
            DeleteItem(item->first);
        }
        item->state &= ~TVIS_EXPANDEDONCE;
    }
    Relayout(item);
    if (expanded) {
        NotifyExpand(TVN_ITEMEXPANDED, item, TVE_COLLAPSE);
    }
    return expanded || reset;
}

bool TreeView::Select(TreeItem* item, UINT cause) {
    // Selecting the caret again sends no selection notifications and just brings it into view.
    if (item == caret_) {
        return item == nullptr || EnsureVisible(item);
    }
    NMTREEVIEW notice{};
    notice.action = cause;
    Describe(&notice.itemOld, caret_);
    Describe(&notice.itemNew, item);
    // Nothing has changed yet at this point, so a veto or a deleted item can simply return.
    if (Notify(TVN_SELCHANGING, &notice.hdr) != 0 || (item != nullptr && !items_.Valid(item))) {
        return false;
    }
    if (caret_ != nullptr) {
        caret_->state &= ~TVIS_SELECTED;
        InvalidateItem(caret_);
    }
    caret_ = item;
    if (item != nullptr) {
        item->state |= TVIS_SELECTED;
        EnsureVisible(item);
        InvalidateItem(item);
    }
    // Filled again because the first copy was taken before TVIS_SELECTED was set; itemOld keeps
    // the state from before the change.
    Describe(&notice.itemNew, item);
    Notify(TVN_SELCHANGED, &notice.hdr);
    return true;
}

HTREEITEM TreeView::NextItem(TreeItem* item, UINT code) {
    // Brings the row numbers up to date before the cases below read item->row.
    const std::vector<TreeItem*>& rows = items_.Rows();
    const auto row = [&rows](int index) {
        return index >= 0 && index < static_cast<int>(rows.size()) ? rows[index] : nullptr;
    };
    switch (code) {
        case TVGN_ROOT:
            return items_.Root()->first;
        case TVGN_NEXT:
            return item->next;
        case TVGN_PREVIOUS:
            return item->previous;
        case TVGN_PARENT:
            return items_.IsRoot(item->parent) ? nullptr : item->parent;
        case TVGN_CHILD:
            return item->first;
        case TVGN_FIRSTVISIBLE:
            return row(top_);
        case TVGN_NEXTVISIBLE:
            // A hidden item has row -1, and without the test its next visible item would come out
            // as row 0.
            return item->row >= 0 ? row(item->row + 1) : nullptr;
        case TVGN_PREVIOUSVISIBLE:
            return item->row >= 0 ? row(item->row - 1) : nullptr;
        case TVGN_LASTVISIBLE:
            // This is the last row of the whole expanded tree, not the last one on screen.
            return rows.empty() ? nullptr : rows.back();
        case TVGN_CARET:
            return caret_;
        default:
            return nullptr;
    }
}

bool TreeView::GetItem(TVITEM* record) {
    TreeItem* item = Item(record->hItem, false);
    if (item == nullptr) {
        return false;
    }
    if (record->mask & TVIF_TEXT) {
        // A missing buffer fails the whole call before the other requested fields are filled.
        if (record->pszText == nullptr || record->cchTextMax <= 0) {
            return false;
        }
        CopyWide(record->pszText, static_cast<std::size_t>(record->cchTextMax), item->text);
    }
    if (record->mask & TVIF_IMAGE) {
        record->iImage = item->image;
    }
    if (record->mask & TVIF_SELECTEDIMAGE) {
        record->iSelectedImage = item->selectedImage;
    }
    if (record->mask & TVIF_STATE) {
        record->state = item->state & record->stateMask;
    }
    if (record->mask & TVIF_CHILDREN) {
        // A nonzero mark is returned as it was set; without one the answer follows from the real
        // children.
        record->cChildren = item->children != 0 ? item->children : item->first != nullptr ? 1 : 0;
    }
    if (record->mask & TVIF_PARAM) {
        record->lParam = item->param;
    }
    return true;
}

bool TreeView::SetItem(const TVITEM& record) {
    TreeItem* item = Item(record.hItem, false);
    if (item == nullptr) {
        return false;
    }
    // A changed expansion alters the row list and needs the full Relayout; other fields affect
    // this item's row alone. No expansion notification is sent on this path.
    if (ApplyFields(item, record)) {
        Relayout(item);
    }
    InvalidateItem(item);
    return true;
}

bool TreeView::EnsureVisible(TreeItem* item) {
    std::vector<TreeItem*> collapsed;
    for (TreeItem* up = item->parent; !items_.IsRoot(up); up = up->parent) {
        if ((up->state & TVIS_EXPANDED) == 0) {
            collapsed.push_back(up);
        }
    }
    // The list was gathered from the inside out, so it is walked backwards: for C under B under A,
    // both collapsed, A opens before B. Each step can notify the parent, hence the Valid check
    // before the next pointer is used.
    for (auto up = collapsed.rbegin(); up != collapsed.rend(); ++up) {
        if (!items_.Valid(*up) || !Expand(*up, TVE_EXPAND)) {
            return false;
        }
    }
    if (!items_.Valid(item)) {
        return false;
    }
    items_.Rows();
    if (item->row < top_) {
        ScrollTo(item->row);
    } else if (item->row >= top_ + PerPage()) {
        // Makes the item the last full row: with top_ 0 and 10 rows per page, row 12 scrolls to 3
        // and rows 3 to 12 show.
        ScrollTo(item->row - PerPage() + 1);
    }
    return true;
}

}  // namespace ce
