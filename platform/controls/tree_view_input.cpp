// Tree view pointer and keys: a tap on a button toggles the item, elsewhere on a row selects it,
// a double tap toggles it too unless the parent handled NM_DBLCLK; the keys walk the visible
// rows after the parent has seen them.
#include <algorithm>

#include "platform/controls/list_view_focus.h"
#include "platform/controls/tree_view_control.h"

namespace ce {

// Turns taps and keys into Expand and Select calls on the row they concern. Those calls and Notify
// reach the parent window, whose handler may destroy the control or delete items before returning,
// so MouseDown and KeyDown keep window_ in a local and test it before going on. MouseDown sets
// pressed_ after a single press that selected a row, and MouseUp turns that flag into one
// NM_CLICK.
void TreeView::MouseDown(POINT point, bool doubleClick) {
    const HWND window = window_;
    if (!TakeFocusForPress(window)) {
        return;
    }
    if (bar_.MouseDown(window_, point)) {
        return;
    }
    UINT flags = 0;
    TreeItem* item = HitTest(point, &flags);
    if (item == nullptr) {
        return;
    }
    if (flags == TVHT_ONITEMBUTTON) {
        Expand(item, TVE_TOGGLE);
        return;
    }
    if (!Select(item, TVC_BYMOUSE) || !IsWindow(window)) {
        return;
    }
    if (doubleClick) {
        NMHDR header{};
        // The item is looked up again because the NM_DBLCLK handler may have deleted it.
        if (Notify(NM_DBLCLK, &header) == 0 && IsWindow(window) && items_.Valid(item)) {
            Expand(item, TVE_TOGGLE);
        }
        return;
    }
    pressed_ = true;
}

void TreeView::MouseUp(POINT point) {
    if (bar_.MouseUp(window_, point)) {
        return;
    }
    if (pressed_) {
        // Cleared before the notification, so no member is written after the parent has run.
        pressed_ = false;
        NMHDR header{};
        Notify(NM_CLICK, &header);
    }
}

void TreeView::KeyDown(int key) {
    const HWND window = window_;
    NMTVKEYDOWN notice{};
    notice.wVKey = static_cast<std::uint16_t>(key);
    Notify(TVN_KEYDOWN, &notice.hdr);
    if (!IsWindow(window)) {
        return;
    }
    if (key == VK_RETURN) {
        NMHDR header{};
        Notify(NM_RETURN, &header);
        return;
    }
    // Rows renumbers the items after a change, so it has to run before caret->row is read below.
    const std::vector<TreeItem*>& rows = items_.Rows();
    if (rows.empty()) {
        return;
    }
    TreeItem* caret = caret_;
    const int count = static_cast<int>(rows.size());
    const int row = caret != nullptr ? caret->row : -1;
    int target = row;
    switch (key) {
        case VK_UP:
            target = row - 1;
            break;
        case VK_DOWN:
            target = row + 1;
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = count - 1;
            break;
        case VK_PRIOR:
            // Paging moves one row less than a page to keep one row in common: with 10 rows per
            // page, row 25 goes to 16.
            target = row - (PerPage() - 1);
            break;
        case VK_NEXT:
            target = row + (PerPage() - 1);
            break;
        case VK_LEFT:
            if (caret == nullptr) {
                return;
            }
            if ((caret->state & TVIS_EXPANDED) != 0 && caret->first != nullptr) {
                Expand(caret, TVE_COLLAPSE);
            } else if (!items_.IsRoot(caret->parent)) {
                Select(caret->parent, TVC_BYKEYBOARD);
            }
            return;
        case VK_RIGHT:
            if (caret == nullptr || !items_.HasChildren(caret)) {
                return;
            }
            if ((caret->state & TVIS_EXPANDED) == 0) {
                Expand(caret, TVE_EXPAND);
            } else if (caret->first != nullptr) {
                Select(caret->first, TVC_BYKEYBOARD);
            }
            return;
        default:
            return;
    }
    // Without a caret row, whichever walking key was pressed selects the first row on screen.
    if (row < 0) {
        target = std::clamp(top_, 0, count - 1);
    }
    Select(rows[std::clamp(target, 0, count - 1)], TVC_BYKEYBOARD);
}

}  // namespace ce
