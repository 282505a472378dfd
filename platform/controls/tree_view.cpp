// The tree view's window class: its messages unpacked for the typed handlers of TreeView.
#include "platform/controls/tree_view.h"

#include <cstring>

#include "platform/controls/list_view_focus.h"
#include "platform/controls/list_view_scroll.h"
#include "platform/controls/tree_view_control.h"
#include "platform/res/styles.h"
#include "platform/ui/window_object.h"

namespace ce {

namespace {

POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

bool RegisterTreeViewClass() { return RegisterWindowObjectClass<TreeView>(kTreeViewClass, CS_DBLCLKS); }

TreeView::TreeView(HWND window, const CREATESTRUCT&) : ScrolledRows(window) { Measure(); }

std::uint32_t TreeView::Style() const { return static_cast<std::uint32_t>(GetWindowLongPtr(window_, GWL_STYLE)); }

TreeItem* TreeView::Item(LPARAM handle, bool allowRoot) {
    auto* item = reinterpret_cast<TreeItem*>(handle);
    if (item == nullptr || item == TVI_ROOT) {
        return allowRoot ? items_.Root() : nullptr;
    }
    return items_.Valid(item) ? item : nullptr;
}

LRESULT TreeView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (font_.Handle(window_, message, wParam, lParam, &result)) {
        if (message == WM_SETFONT) {
            Measure();
            Relayout(nullptr);
        }
        return result;
    }
    switch (message) {
        case TVM_INSERTITEM: {
            const auto* insert = reinterpret_cast<const TVINSERTSTRUCT*>(lParam);
            return insert != nullptr ? reinterpret_cast<LRESULT>(InsertItem(*insert)) : 0;
        }
        case TVM_DELETEITEM: {
            TreeItem* item = Item(lParam, true);
            return item != nullptr && DeleteItem(item);
        }
        case TVM_EXPAND: {
            TreeItem* item = Item(lParam, false);
            return item != nullptr && Expand(item, static_cast<UINT>(wParam));
        }
        case TVM_GETNEXTITEM: {
            const UINT code = static_cast<UINT>(wParam);
            TreeItem* item = Item(lParam, code == TVGN_CHILD);
            const bool needsItem = code == TVGN_NEXT || code == TVGN_PREVIOUS || code == TVGN_PARENT ||
                                   code == TVGN_CHILD || code == TVGN_NEXTVISIBLE || code == TVGN_PREVIOUSVISIBLE;
            return needsItem && item == nullptr ? 0 : reinterpret_cast<LRESULT>(NextItem(item, code));
        }
        case TVM_SELECTITEM: {
            if (wParam != TVGN_CARET) {
                return wParam == TVGN_DROPHILITE;
            }
            TreeItem* item = Item(lParam, false);
            return (item != nullptr || lParam == 0) && Select(item, TVC_UNKNOWN);
        }
        case TVM_GETITEM: {
            auto* item = reinterpret_cast<TVITEM*>(lParam);
            return item != nullptr && GetItem(item);
        }
        case TVM_SETITEM: {
            const auto* item = reinterpret_cast<const TVITEM*>(lParam);
            return item != nullptr && SetItem(*item);
        }
        case TVM_SETIMAGELIST: {
            if (wParam != TVSIL_NORMAL) {
                return 0;
            }
            // The list stays the caller's.
            HIMAGELIST previous = images_;
            images_ = reinterpret_cast<HIMAGELIST>(lParam);
            Measure();
            Relayout(nullptr);
            return reinterpret_cast<LRESULT>(previous);
        }
        case TVM_GETIMAGELIST:
            return wParam == TVSIL_NORMAL ? reinterpret_cast<LRESULT>(images_) : 0;
        case TVM_SORTCHILDREN: {
            TreeItem* item = Item(lParam, true);
            if (item == nullptr) {
                return false;
            }
            items_.SortChildren(item, wParam != 0);
            Relayout(items_.IsRoot(item) ? nullptr : item);
            return true;
        }
        case TVM_ENSUREVISIBLE: {
            TreeItem* item = Item(lParam, false);
            return item != nullptr && EnsureVisible(item);
        }
        case TVM_GETCOUNT:
            return items_.Count();
        case TVM_GETVISIBLECOUNT:
            return PerPage();
        case TVM_GETINDENT:
            return indent_;
        case TVM_GETITEMHEIGHT:
            return rowHeight_;
        case TVM_HITTEST: {
            auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
            if (info == nullptr) {
                return 0;
            }
            info->hItem = HitTest(info->pt, &info->flags);
            return reinterpret_cast<LRESULT>(info->hItem);
        }
        case TVM_GETITEMRECT: {
            auto* rect = reinterpret_cast<RECT*>(lParam);
            if (rect == nullptr) {
                return false;
            }
            // The item's handle comes in the rectangle's first bytes.
            HTREEITEM handle = nullptr;
            std::memcpy(&handle, rect, sizeof(handle));
            TreeItem* item = Item(reinterpret_cast<LPARAM>(handle), false);
            return item != nullptr && ItemRect(item, wParam != 0, rect);
        }

        case WM_SETREDRAW:
            redraw_ = wParam != 0;
            if (redraw_) {
                Relayout(nullptr);
            }
            return 0;
        case WM_VSCROLL:
            ScrollTo(ScrollCodeTarget(bar_, LOWORD(wParam), top_, PerPage()));
            return 0;
        case WM_MOUSEWHEEL:
            ScrollTo(WheelScrollTarget(top_, wParam));
            return 0;
        case WM_TIMER:
            bar_.Timer(window_, wParam);
            return 0;
        case WM_LBUTTONDOWN:
            MouseDown(PointOf(lParam), false);
            return 0;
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
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            if (NotifyFocusChange(window_, message)) {
                InvalidateItem(caret_);
            }
            return 0;
        default:
            return Control::Handle(message, wParam, lParam);
    }
}

void TreeView::PressEnded() {
    pressed_ = false;
    bar_.Cancel(window_);
}

}  // namespace ce
