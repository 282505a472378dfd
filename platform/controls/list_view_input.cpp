// List view pointer and keys: taps select (Ctrl toggles, Shift extends), a held press is the
// context-menu gesture, a press that moves begins a drag the parent takes over, and the keys
// move the focus after the parent has seen them.
#include <algorithm>
#include <cstdlib>

#include "platform/controls/list_view_control.h"
#include "platform/controls/list_view_focus.h"
#include "platform/ui/gesture.h"

namespace ce {

namespace {

// GetKeyState sets the sign bit while a key is down, so the test is for a negative value. A
// toggled key that is up returns 1 and does not count as held.
bool KeyHeld(int key) { return GetKeyState(key) < 0; }

}  // namespace

// The scroll bar gets the press first, then the header, then a check box, and what is left goes to
// the rows. A press claimed early returns before the selection is touched.
void ListView::MouseDown(POINT point, WPARAM keys, bool doubleClick) {
    // The handle is copied because a notice can destroy the view. IsWindow on the local then needs
    // no member of a dead object.
    const HWND window = window_;
    if (!TakeFocusForPress(window)) {
        return;
    }
    if (bar_.MouseDown(window_, point)) {
        return;
    }
    const Layout layout = ComputeLayout();
    if (PtInRect(&layout.header, point)) {
        pressColumn_ = header_.ColumnAt(point.x - layout.header.left);
        if (pressColumn_ >= 0 && (Style() & LVS_NOSORTHEADER) == 0) {
            press_ = Press::kHeader;
            // With the capture, a release outside the header still arrives at MouseUp, which
            // compares its column with pressColumn_.
            SetCapture(window_);
            Invalidate(&layout.header);
        }
        return;
    }
    UINT flags = 0;
    const int row = HitTest(point, &flags);
    if (row >= 0 && (flags & LVHT_ONITEMSTATEICON) != 0 && Checkboxes()) {
        ToggleCheck(row);
        return;
    }
    const bool control = (keys & MK_CONTROL) != 0 || KeyHeld(VK_CONTROL);
    const bool shift = (keys & MK_SHIFT) != 0 || KeyHeld(VK_SHIFT);
    if (row >= 0) {
        TapRow(row, shift, control);
    } else if (!control && MultipleSelection()) {
        SetItemState(-1, 0, LVIS_SELECTED);
    }
    if (doubleClick) {
        // Clearing the press keeps the button release that follows a double click from sending
        // NM_CLICK as well.
        press_ = Press::kNone;
        NotifyActivate(NM_DBLCLK, row, point);
        return;
    }
    press_ = Press::kRow;
    pressRow_ = row;
    pressPoint_ = point;
    // The order matters: press_ is a member, so it may be read only after IsWindow has confirmed
    // that the view outlived the gesture.
    if (RecognizeHold(row, point) || !IsWindow(window) || press_ != Press::kRow) {
        return;
    }
    // Still pressed: the press moved away, so follow it for a drag. Else the release waits in
    // the queue.
    if (KeyHeld(VK_LBUTTON)) {
        SetCapture(window_);
    }
}

bool ListView::RecognizeHold(int row, POINT point) {
    const HWND window = window_;
    SHRGINFO gesture{sizeof(SHRGINFO), window_, point, SHRG_RETURNCMD};
    if (RecognizeGesture(&gesture) != GN_CONTEXTMENU || !IsWindow(window)) {
        return false;
    }
    press_ = Press::kNone;
    NMRGINFO hold{};
    hold.ptAction = point;
    ClientToScreen(window_, &hold.ptAction);
    hold.dwItemSpec = static_cast<std::uint32_t>(row);
    Notify(GN_CONTEXTMENU, &hold.hdr);
    return true;
}

// Ctrl toggles one row and moves the anchor there; Shift leaves the anchor in place, so later
// Shift taps pivot around it. With the anchor at 3, a Shift tap on 6 selects 3 to 6, and another
// on 2 then selects 2 to 3. In a single-selection list both keys fall through to a plain tap.
void ListView::TapRow(int row, bool shift, bool control) {
    if (control && MultipleSelection()) {
        const bool selected = (rows_.State(row) & LVIS_SELECTED) != 0;
        ChangeState(row, selected ? 0 : LVIS_SELECTED, LVIS_SELECTED);
        ChangeState(row, LVIS_FOCUSED, LVIS_FOCUSED);
        anchor_ = row;
    } else if (shift && MultipleSelection() && rows_.Valid(anchor_)) {
        SelectRange(anchor_, row);
        ChangeState(row, LVIS_FOCUSED, LVIS_FOCUSED);
    } else {
        SelectOnly(row);
        anchor_ = row;
    }
}

void ListView::MouseMove(POINT point) {
    if (bar_.MouseMove(window_, point)) {
        return;
    }
    const int tolerance = HoldTolerance();
    if (press_ != Press::kRow || pressRow_ < 0 ||
        (std::abs(point.x - pressPoint_.x) <= tolerance && std::abs(point.y - pressPoint_.y) <= tolerance)) {
        return;
    }
    // From here on the pointer is the parent's: it captures it in its handler.
    press_ = Press::kNone;
    // Released before the notice, because the parent may take the capture in its handler and a
    // later release would undo that.
    if (GetCapture() == window_) {
        ReleaseCapture();
    }
    // The notice carries the row and point of the original press, not where the pointer has got to
    // by now.
    NMLISTVIEW notice = RowNotice(pressRow_);
    notice.ptAction = pressPoint_;
    Notify(LVN_BEGINDRAG, &notice.hdr);
}

void ListView::MouseUp(POINT point) {
    if (bar_.MouseUp(window_, point)) {
        return;
    }
    const Press press = press_;
    press_ = Press::kNone;
    if (GetCapture() == window_) {
        ReleaseCapture();
    }
    const Layout layout = ComputeLayout();
    if (press == Press::kHeader) {
        Invalidate(&layout.header);
        if (PtInRect(&layout.header, point) && header_.ColumnAt(point.x - layout.header.left) == pressColumn_) {
            NMLISTVIEW notice = RowNotice(-1);
            notice.iSubItem = pressColumn_;
            Notify(LVN_COLUMNCLICK, &notice.hdr);
        }
    } else if (press == Press::kRow) {
        UINT flags = 0;
        NotifyActivate(NM_CLICK, HitTest(point, &flags), point);
    }
}

void ListView::RightDown(POINT point) {
    const HWND window = window_;
    if (!TakeFocusForPress(window)) {
        return;
    }
    UINT flags = 0;
    const int row = HitTest(point, &flags);
    // A row that is already selected is left alone, so a context menu can apply to the whole
    // multiple selection.
    if (row >= 0 && (rows_.State(row) & LVIS_SELECTED) == 0) {
        TapRow(row, false, false);
    }
    // The shell takes a right press for a hold at once.
    RecognizeHold(row, point);
}

void ListView::RightUp(POINT point) {
    UINT flags = 0;
    NotifyActivate(NM_RCLICK, HitTest(point, &flags), point);
}

void ListView::PressEnded() {
    if (press_ == Press::kHeader) {
        const RECT header = ComputeLayout().header;
        Invalidate(&header);
    }
    press_ = Press::kNone;
    bar_.Cancel(window_);
}

void ListView::NotifyActivate(UINT code, int row, POINT point) {
    NMITEMACTIVATE notice{};
    notice.iItem = row;
    notice.ptAction = point;
    notice.lParam = rows_.Valid(row) ? rows_.Param(row) : 0;
    // Ctrl and Shift held together give 2 | 4 = 6.
    notice.uKeyFlags = (KeyHeld(VK_CONTROL) ? 2u : 0u) | (KeyHeld(VK_SHIFT) ? 4u : 0u);
    Notify(code, &notice.hdr);
}

void ListView::KeyDown(int key) {
    const HWND window = window_;
    NMLVKEYDOWN notice{};
    notice.wVKey = static_cast<std::uint16_t>(key);
    // A parent that answers non-zero took the key itself (a list that wraps round at its ends).
    if (Notify(LVN_KEYDOWN, &notice.hdr) != 0 || !IsWindow(window)) {
        return;
    }
    const bool control = KeyHeld(VK_CONTROL);
    const bool shift = KeyHeld(VK_SHIFT);
    const int count = rows_.Count();
    const int focused = rows_.Focused();
    const int page = PerPage();
    int target = -1;
    switch (key) {
        case VK_RETURN: {
            NMHDR header{};
            Notify(NM_RETURN, &header);
            return;
        }
        case VK_SPACE:
            if (Checkboxes()) {
                ToggleCheck(focused);
            } else if (rows_.Valid(focused)) {
                TapRow(focused, false, control);
            }
            return;
        case VK_UP:
            target = focused - 1;
            break;
        case VK_DOWN:
            target = focused + 1;
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = count - 1;
            break;
        case VK_PRIOR:
            target = focused > top_ ? top_ : focused - (page - 1);
            break;
        case VK_NEXT: {
            const int bottom = top_ + page - 1;
            target = focused < bottom ? bottom : focused + (page - 1);
            break;
        }
        default:
            return;
    }
    if (count == 0) {
        return;
    }
    if (focused < 0 && (key == VK_UP || key == VK_DOWN)) {
        target = std::clamp(top_, 0, count - 1);
    }
    MoveFocus(std::clamp(target, 0, count - 1), shift, control);
}

// Ctrl moves the focus alone and keeps selection and anchor, so Ctrl with space can then toggle a
// distant row.
void ListView::MoveFocus(int row, bool shift, bool control) {
    if (control && MultipleSelection()) {
        ChangeState(row, LVIS_FOCUSED, LVIS_FOCUSED);
    } else if (shift && MultipleSelection()) {
        // Without an anchor the row still holding the focus becomes one before the focus moves:
        // from focus 4, Shift and down selects 4 to 5.
        if (!rows_.Valid(anchor_)) {
            anchor_ = rows_.Valid(rows_.Focused()) ? rows_.Focused() : row;
        }
        SelectRange(anchor_, row);
        ChangeState(row, LVIS_FOCUSED, LVIS_FOCUSED);
    } else {
        SelectOnly(row);
        anchor_ = row;
    }
    EnsureVisible(row);
}

}  // namespace ce
