// The list view's window class: its messages unpacked for the typed handlers of ListView.
#include "platform/controls/list_view.h"

#include <algorithm>

#include "platform/controls/list_view_control.h"
#include "platform/controls/list_view_focus.h"
#include "platform/controls/list_view_scroll.h"
#include "platform/res/styles.h"
#include "platform/ui/window_object.h"

namespace ce {

namespace {

POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

bool RegisterListViewClass() { return RegisterWindowObjectClass<ListView>(kListViewClass, CS_DBLCLKS); }

ListView::ListView(HWND window, const CREATESTRUCT& create)
    : ScrolledRows(window),
      rows_((create.style & LVS_OWNERDATA) != 0),
      background_(GetSysColor(COLOR_WINDOW)),
      text_(GetSysColor(COLOR_WINDOWTEXT)),
      textBackground_(GetSysColor(COLOR_WINDOW)) {
    SetBackground(background_);
    Measure();
}

ListView::~ListView() { DeleteObject(backgroundBrush_); }

std::uint32_t ListView::Style() const { return static_cast<std::uint32_t>(GetWindowLongPtr(window_, GWL_STYLE)); }

LRESULT ListView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    auto* item = reinterpret_cast<LVITEM*>(lParam);
    auto* column = reinterpret_cast<LVCOLUMN*>(lParam);
    LRESULT result = 0;
    if (font_.Handle(window_, message, wParam, lParam, &result)) {
        if (message == WM_SETFONT) {
            Measure();
            UpdateScrollBar();
            Invalidate(nullptr);
        }
        return result;
    }
    switch (message) {
        case LVM_INSERTCOLUMN:
            return column != nullptr ? InsertColumn(index, *column) : -1;
        case LVM_DELETECOLUMN: {
            if (!header_.Delete(index)) {
                return false;
            }
            rows_.DeleteColumn(index);
            Invalidate(nullptr);
            return true;
        }
        case LVM_SETCOLUMN:
            return column != nullptr && SetColumn(index, *column);
        case LVM_GETCOLUMN:
            return column != nullptr && GetColumn(index, column);
        case LVM_SETCOLUMNWIDTH:
            return SetColumnWidth(index, static_cast<std::int16_t>(LOWORD(lParam)));
        case LVM_GETCOLUMNWIDTH: {
            const HeaderColumn* found = header_.Column(index);
            return found != nullptr ? found->width : 0;
        }
        case LVM_INSERTITEM:
            return item != nullptr ? InsertItem(*item) : -1;
        case LVM_SETITEM:
            return item != nullptr && SetItem(*item);
        case LVM_GETITEM:
            return item != nullptr && GetItem(item);
        case LVM_SETITEMTEXT:
            return item != nullptr && SetItemText(index, *item);
        case LVM_GETITEMTEXT:
            return item != nullptr && rows_.Valid(index)
                       ? ItemText(index, item->iSubItem, item->pszText, item->cchTextMax)
                       : 0;
        case LVM_DELETEITEM:
            return DeleteItem(index);
        case LVM_DELETEALLITEMS:
            return DeleteAllItems();
        case LVM_GETITEMCOUNT:
            return rows_.Count();
        case LVM_SETITEMCOUNT:
            SetItemCount(index, lParam);
            return true;
        case LVM_SETITEMSTATE:
            return item != nullptr && SetItemState(index, item->state, item->stateMask);
        case LVM_GETITEMSTATE:
            return rows_.Valid(index) ? rows_.State(index) & static_cast<UINT>(lParam) : 0;
        case LVM_GETNEXTITEM:
            return NextItem(index, static_cast<UINT>(lParam));
        case LVM_GETSELECTEDCOUNT:
            return rows_.Selection().Count();
        case LVM_SETEXTENDEDLISTVIEWSTYLE:
            return SetExtendedStyle(static_cast<std::uint32_t>(wParam), static_cast<std::uint32_t>(lParam));
        case LVM_GETEXTENDEDLISTVIEWSTYLE:
            return extendedStyle_;
        case LVM_SETIMAGELIST: {
            if (index < LVSIL_NORMAL || index > LVSIL_STATE) {
                return 0;
            }
            // The lists stay the caller's: several controls may share one.
            HIMAGELIST previous = images_[index];
            images_[index] = reinterpret_cast<HIMAGELIST>(lParam);
            Measure();
            UpdateScrollBar();
            Invalidate(nullptr);
            return reinterpret_cast<LRESULT>(previous);
        }
        case LVM_GETIMAGELIST:
            return index >= LVSIL_NORMAL && index <= LVSIL_STATE ? reinterpret_cast<LRESULT>(images_[index]) : 0;
        case LVM_ENSUREVISIBLE:
            if (!rows_.Valid(index)) {
                return false;
            }
            EnsureVisible(index);
            return true;
        case LVM_SCROLL: {
            const int dy = static_cast<int>(lParam);
            int rows = dy / rowHeight_;
            if (rows == 0 && dy != 0) {
                rows = dy > 0 ? 1 : -1;
            }
            ScrollTo(top_ + rows);
            return true;
        }
        case LVM_GETITEMRECT: {
            auto* rect = reinterpret_cast<RECT*>(lParam);
            return rect != nullptr && ItemRect(index, rect->left, rect);
        }
        case LVM_HITTEST: {
            auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
            if (info == nullptr) {
                return -1;
            }
            info->iItem = HitTest(info->pt, &info->flags);
            info->iSubItem = 0;
            return info->iItem;
        }
        case LVM_GETTOPINDEX:
            return top_;
        case LVM_GETCOUNTPERPAGE:
            return PerPage();
        case LVM_REDRAWITEMS: {
            const int last = static_cast<int>(lParam);
            for (int row = std::max(index, top_); row <= last && row <= top_ + PerPage(); ++row) {
                InvalidateRow(row);
            }
            return true;
        }
        case LVM_UPDATE:
            InvalidateRow(index);
            return true;
        case LVM_SETBKCOLOR:
            SetBackground(static_cast<COLORREF>(lParam));
            Invalidate(nullptr);
            return true;
        case LVM_GETBKCOLOR:
            return background_;
        case LVM_SETTEXTCOLOR:
            text_ = static_cast<COLORREF>(lParam);
            Invalidate(nullptr);
            return true;
        case LVM_GETTEXTCOLOR:
            return text_;
        case LVM_SETTEXTBKCOLOR:
            textBackground_ = static_cast<COLORREF>(lParam);
            Invalidate(nullptr);
            return true;
        case LVM_GETTEXTBKCOLOR:
            return textBackground_;

        case WM_SETREDRAW:
            redraw_ = wParam != 0;
            if (redraw_) {
                UpdateScrollBar();
                Invalidate(nullptr);
            }
            return 0;
        case WM_VSCROLL:
            Scroll(LOWORD(wParam));
            return 0;
        case WM_MOUSEWHEEL:
            ScrollTo(WheelScrollTarget(top_, wParam));
            return 0;
        case WM_TIMER:
            bar_.Timer(window_, wParam);
            return 0;
        case WM_LBUTTONDOWN:
            MouseDown(PointOf(lParam), wParam, false);
            return 0;
        case WM_LBUTTONDBLCLK:
            MouseDown(PointOf(lParam), wParam, true);
            return 0;
        case WM_MOUSEMOVE:
            MouseMove(PointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            MouseUp(PointOf(lParam));
            return 0;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            RightDown(PointOf(lParam));
            return 0;
        case WM_RBUTTONUP:
            RightUp(PointOf(lParam));
            return 0;
        case WM_KEYDOWN:
            KeyDown(static_cast<int>(wParam));
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            if (NotifyFocusChange(window_, message)) {
                // The focus frame and the selection's colour follow the focus.
                Invalidate(nullptr);
            }
            return 0;
        default:
            return Control::Handle(message, wParam, lParam);
    }
}

void ListView::Resized(int /*width*/, int /*height*/) {
    UpdateScrollBar();
    ScrollTo(top_);
    Invalidate(nullptr);
}

}  // namespace ce
