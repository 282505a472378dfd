// The tree view's window class: its messages unpacked for the typed handlers of TreeView.
#include "platform/controls/tree_view.h"

#include <cstring>

#include "platform/controls/tree_view_control.h"
#include "platform/res/styles.h"
#include "platform/ui/window_object.h"

namespace ce {

// Turns window messages into typed calls on TreeView and registers its window class. Handle
// unpacks wParam and lParam; messages that name an item go through the ByHandle functions, which
// resolve the caller's handle with Item before the tree is touched. A handle that does not resolve
// ends in a false or null answer. Messages not listed in Handle go on to ScrolledRows.
bool RegisterTreeViewClass() { return RegisterWindowObjectClass<TreeView>(kTreeViewClass, CS_DBLCLKS); }

TreeView::TreeView(HWND window, const CREATESTRUCT&) : ScrolledRows(window) { Measure(); }

// Null and TVI_ROOT both stand for the root, which is returned just where allowRoot says it makes
// sense. TVI_ROOT is a marker value and no real address, so it must be caught before it is used as
// an item; other handles have to pass items_.Valid.
TreeItem* TreeView::Item(HTREEITEM item, bool allowRoot) {
    if (item == nullptr || item == TVI_ROOT) {
        return allowRoot ? items_.Root() : nullptr;
    }
    return items_.Valid(item) ? item : nullptr;
}

bool TreeView::DeleteByHandle(HTREEITEM handle) {
    TreeItem* item = Item(handle, true);
    return item != nullptr && DeleteItem(item);
}

bool TreeView::ExpandByHandle(HTREEITEM handle, UINT code) {
    TreeItem* item = Item(handle, false);
    return item != nullptr && Expand(item, code);
}

HTREEITEM TreeView::NextByHandle(HTREEITEM handle, UINT code) {
    // The root is accepted for TVGN_CHILD alone, which lets a caller reach the first top-level
    // item through TVI_ROOT.
    TreeItem* item = Item(handle, code == TVGN_CHILD);
    // The remaining codes, such as TVGN_ROOT or TVGN_CARET, do not start from an item, so a null
    // or stale handle does not stop them.
    const bool needsItem = code == TVGN_NEXT || code == TVGN_PREVIOUS || code == TVGN_PARENT || code == TVGN_CHILD ||
                           code == TVGN_NEXTVISIBLE || code == TVGN_PREVIOUSVISIBLE;
    return needsItem && item == nullptr ? nullptr : NextItem(item, code);
}

bool TreeView::SelectByHandle(UINT code, HTREEITEM handle) {
    if (code != TVGN_CARET) {
        return code == TVGN_DROPHILITE;
    }
    TreeItem* item = Item(handle, false);
    // Item returns null both for a null handle and for an invalid one; testing the handle itself
    // lets null through to Select as "no item" while a stale one fails.
    return (item != nullptr || handle == nullptr) && Select(item, TVC_UNKNOWN);
}

bool TreeView::SortChildrenByHandle(HTREEITEM handle, bool recurse) {
    TreeItem* item = Item(handle, true);
    if (item == nullptr) {
        return false;
    }
    items_.SortChildren(item, recurse);
    // Relayout takes null where the root's own children were sorted.
    Relayout(items_.IsRoot(item) ? nullptr : item);
    return true;
}

bool TreeView::EnsureVisibleByHandle(HTREEITEM handle) {
    TreeItem* item = Item(handle, false);
    return item != nullptr && EnsureVisible(item);
}

bool TreeView::GetItemRect(bool textOnly, RECT* rect) {
    if (rect == nullptr) {
        return false;
    }
    HTREEITEM handle = nullptr;
    // The caller passes the item handle in the first bytes of the rectangle that receives the
    // answer, so it has to be copied out before ItemRect overwrites it. The copy avoids reading a
    // RECT through a pointer of another type.
    std::memcpy(&handle, rect, sizeof(handle));
    TreeItem* item = Item(handle, false);
    return item != nullptr && ItemRect(item, textOnly, rect);
}

HTREEITEM TreeView::HitTestInfo(TVHITTESTINFO* info) {
    if (info == nullptr) {
        return nullptr;
    }
    info->hItem = HitTest(info->pt, &info->flags);
    return info->hItem;
}

HIMAGELIST TreeView::SetImageList(WPARAM kind, HIMAGELIST list) {
    if (kind != TVSIL_NORMAL) {
        return nullptr;
    }
    HIMAGELIST previous = images_;
    // Replaced before Remeasure so that the measuring sees the new list. The old list is handed
    // back and not destroyed here.
    images_ = list;
    Remeasure();
    return previous;
}

LRESULT TreeView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // Formed for every message but a handle only for some; the other cases read lParam as their
    // own type.
    const auto handle = reinterpret_cast<HTREEITEM>(lParam);
    switch (message) {
        case TVM_INSERTITEM: {
            const auto* insert = reinterpret_cast<const TVINSERTSTRUCT*>(lParam);
            return insert != nullptr ? reinterpret_cast<LRESULT>(InsertItem(*insert)) : 0;
        }
        case TVM_DELETEITEM:
            return DeleteByHandle(handle);
        case TVM_EXPAND:
            return ExpandByHandle(handle, static_cast<UINT>(wParam));
        case TVM_GETNEXTITEM:
            return reinterpret_cast<LRESULT>(NextByHandle(handle, static_cast<UINT>(wParam)));
        case TVM_SELECTITEM:
            return SelectByHandle(static_cast<UINT>(wParam), handle);
        case TVM_GETITEM: {
            auto* item = reinterpret_cast<TVITEM*>(lParam);
            return item != nullptr && GetItem(item);
        }
        case TVM_SETITEM: {
            const auto* item = reinterpret_cast<const TVITEM*>(lParam);
            return item != nullptr && SetItem(*item);
        }
        case TVM_SETIMAGELIST:
            return reinterpret_cast<LRESULT>(SetImageList(wParam, reinterpret_cast<HIMAGELIST>(lParam)));
        case TVM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(ImageList(wParam));
        case TVM_SORTCHILDREN:
            return SortChildrenByHandle(handle, wParam != 0);
        case TVM_ENSUREVISIBLE:
            return EnsureVisibleByHandle(handle);
        case TVM_GETCOUNT:
            return items_.Count();
        case TVM_GETVISIBLECOUNT:
            return PerPage();
        case TVM_GETINDENT:
            return indent_;
        case TVM_GETITEMHEIGHT:
            return rowHeight_;
        case TVM_HITTEST:
            return reinterpret_cast<LRESULT>(HitTestInfo(reinterpret_cast<TVHITTESTINFO*>(lParam)));
        case TVM_GETITEMRECT:
            return GetItemRect(wParam != 0, reinterpret_cast<RECT*>(lParam));

        case WM_LBUTTONDOWN:
            MouseDown(PointOf(lParam), false);
            return 0;
        // Arrives because the class is registered with CS_DBLCLKS; without that style the second
        // click would be another WM_LBUTTONDOWN.
        case WM_LBUTTONDBLCLK:
            MouseDown(PointOf(lParam), true);
            return 0;
        case WM_MOUSEMOVE:
            bar_.MouseMove(window_, PointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            MouseUp(PointOf(lParam));
            return 0;
        case WM_KEYDOWN:
            KeyDown(static_cast<int>(wParam));
            return 0;
        default:
            return ScrolledRows::Handle(message, wParam, lParam);
    }
}

void TreeView::PressEnded() {
    pressed_ = false;
    bar_.Cancel(window_);
}

}  // namespace ce
