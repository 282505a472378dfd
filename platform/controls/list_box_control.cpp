// The list box: rows of text below a scroll offset, the selection, keys and stylus, painting
// only the rows that change, and the "ListBox" window class.
#include "platform/controls/list_box_control.h"

#include <algorithm>

#include "platform/base/dpi.h"
#include "platform/controls/list_box.h"
#include "platform/controls/list_view_scroll.h"
#include "platform/ui/window_object.h"

namespace ce {

namespace {

// Runs a single-selection list of text rows, either as a control of its own or as the drop-down of
// a host when dropDownHost_ is set. Handle turns window messages into calls: keys, characters and
// the stylus end in SelectByUser, which reports a change, while the LB_ messages use Select, which
// reports nothing. Layout places the scroll bar and bounds top_ after the entries, row height or
// size change; painting and hit testing then work from ContentRect, top_ and itemHeight_. A stylus
// press lives in tracking_, dragDirection_ and the drag timer, which are reset together when it
// ends.
constexpr UINT_PTR kDragScrollTimer = 0x5CB1;
constexpr UINT kDragScrollPeriodMs = 80;

int BorderWidth(std::uint32_t style) { return (style & WS_BORDER) != 0 ? ControlLineWidth() : 0; }

}  // namespace

ListBox::ListBox(HWND window, const CREATESTRUCT& create) : TextControl(window), style_(create.style) {}

// A host that has been set must still exist here, because the destructor calls it.
ListBox::~ListBox() {
    if (dropDownHost_ != nullptr) {
        dropDownHost_->DropDownGone();
    }
}

// The client area less the border and the bar. The bar's rectangle is the one Layout last set, and
// an empty one means no bar is shown.
RECT ListBox::ContentRect() const {
    RECT rect;
    GetClientRect(window_, &rect);
    const int border = BorderWidth(style_);
    InflateRect(&rect, -border, -border);
    if (!IsRectEmpty(&scrollBar_.Rect())) {
        rect.right = scrollBar_.Rect().left;
    }
    return rect;
}

// Counts whole rows only: a content height of 100 with rows of 18 gives 5. The minimum of 1 keeps
// paging and scrolling moving in a list lower than one row.
int ListBox::FullRows() const {
    const RECT content = ContentRect();
    return std::max(1, (content.bottom - content.top) / itemHeight_);
}

// The largest top row that still fills the view: 12 entries with 5 full rows give 7, and a list
// that fits gives 0.
int ListBox::MaxTop() const { return std::max(0, items_.Count() - FullRows()); }

// With rows of 18, offset -1 gives one row above top_ and -19 gives two, where plain division
// would turn -1 into 0. The result may lie outside the list, so callers check or clamp it.
int ListBox::RowAt(int y) const {
    const int offset = y - ContentRect().top;
    // Floor division, so points above the rows give rows before the top one.
    const int rows = offset >= 0 ? offset / itemHeight_ : -((-offset + itemHeight_ - 1) / itemHeight_);
    return top_ + rows;
}

RECT ListBox::RowRect(int index) const {
    const RECT content = ContentRect();
    const int top = content.top + (index - top_) * itemHeight_;
    return RECT{content.left, top, content.right, top + itemHeight_};
}

int ListBox::HeightForRows(int rows) const { return rows * itemHeight_ + 2 * BorderWidth(style_); }

void ListBox::InvalidateRow(int index) {
    // The row at top_ + FullRows() is let through because it may be partly visible at the bottom.
    if (!items_.Valid(index) || index < top_ || index > top_ + FullRows()) {
        return;
    }
    const RECT row = RowRect(index);
    InvalidateRect(window_, &row, false);
}

void ListBox::UpdateItemHeight() {
    // A height set through LB_SETITEMHEIGHT outlives later font changes.
    if (itemHeightSet_) {
        return;
    }
    itemHeight_ = std::max(1, FontHeight(Font()) + 2 * ScaleY(2));
}

void ListBox::Layout() {
    RECT client;
    GetClientRect(window_, &client);
    const int border = BorderWidth(style_);
    InflateRect(&client, -border, -border);
    // Works from the client area, since ContentRect still reflects the old bar. The bar takes
    // width, not height, so the row count holds with or without it.
    const int rows = std::max(1, (client.bottom - client.top) / itemHeight_);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, items_.Count() - 1, static_cast<UINT>(rows), 0, 0};
    if ((style_ & LBS_DISABLENOSCROLL) != 0) {
        info.fMask |= SIF_DISABLENOSCROLL;
    }
    // The range and page must be in place before Needed() is asked, or the answer would be for the
    // old entries.
    scrollBar_.SetInfo(info);
    const bool shown = (style_ & WS_VSCROLL) != 0 && (scrollBar_.Needed() || scrollBar_.DisabledWhenNotNeeded());
    const RECT bar = shown
                         ? RECT{client.right - GetSystemMetrics(SM_CXVSCROLL), client.top, client.right, client.bottom}
                         : RECT{0, 0, 0, 0};
    const bool moved = !EqualRect(&bar, &scrollBar_.Rect());
    scrollBar_.SetRect(bar);
    // Deleting entries or growing the window can leave top_ too far down: at top 7 with 5 rows,
    // going from 12 entries to 11 lowers it to 6.
    const int top = std::clamp(top_, 0, MaxTop());
    // A bar that appears, goes or moves changes the width of each row, so the whole window is
    // redrawn; otherwise the bar's own strip is enough.
    if (moved || top != top_) {
        top_ = top;
        InvalidateRect(window_, nullptr, false);
    } else if (shown) {
        InvalidateRect(window_, &bar, false);
    }
    UpdateScrollBar();
}

void ListBox::UpdateScrollBar() {
    // Only SIF_POS is set, so the zeros for range and page are ignored and the values from Layout
    // stay.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, top_, 0};
    scrollBar_.SetInfo(info);
}

void ListBox::SetTop(int top) {
    // Callers may pass targets beyond either end, such as top_ - 1 at the first row; the clamp
    // turns these into the nearest valid top, and an unchanged one costs no repaint.
    top = std::clamp(top, 0, MaxTop());
    if (top == top_) {
        return;
    }
    top_ = top;
    UpdateScrollBar();
    InvalidateRect(window_, nullptr, false);
}

// Scrolls just far enough to show the row whole: with 5 rows and top 2, index 9 moves the top to
// 5, so 5 to 9 are shown. A row already in full view moves nothing.
void ListBox::ScrollIntoView(int index) {
    if (!items_.Valid(index)) {
        return;
    }
    if (index < top_) {
        SetTop(index);
    } else if (index >= top_ + FullRows()) {
        SetTop(index - FullRows() + 1);
    }
}

// Changes the selection without telling the host or the parent. An invalid index becomes -1,
// meaning none. Only the old and new rows are marked for painting unless the scroll at the end
// moves the view.
void ListBox::Select(int index) {
    if (!items_.Valid(index)) {
        index = -1;
    }
    if (index != selection_) {
        InvalidateRow(selection_);
        selection_ = index;
        InvalidateRow(selection_);
    }
    ScrollIntoView(index);
}

// The path for keys, characters and the stylus. Clamping lets callers overshoot the ends, and
// choosing the current row again only scrolls it into view, so a report is sent for real changes
// alone. It goes to the host if there is one, else to the parent.
void ListBox::SelectByUser(int index) {
    if (items_.Count() == 0) {
        return;
    }
    index = std::clamp(index, 0, items_.Count() - 1);
    if (index == selection_) {
        ScrollIntoView(index);
        return;
    }
    Select(index);
    if (dropDownHost_ != nullptr) {
        dropDownHost_->DropDownSelectionChanged();
    } else {
        Notify(LBN_SELCHANGE);
    }
}

// Focus codes are sent even without LBS_NOTIFY; the others need that style. As a drop-down the
// list sends none, since its host is called directly.
void ListBox::Notify(int code) const {
    const bool always = code == LBN_SETFOCUS || code == LBN_KILLFOCUS;
    if (dropDownHost_ == nullptr && (always || (style_ & LBS_NOTIFY) != 0)) {
        SendCommandToParent(window_, code);
    }
}

void ListBox::InvalidateAfterChange() {
    Layout();
    InvalidateRect(window_, nullptr, false);
}

// Null text adds an empty entry. The selection stays on the same entry: with row 3 selected, an
// insertion at 2 moves it to 4. That happens before Layout, and no selection notification is sent.
LRESULT ListBox::Insert(int index, const char16_t* text) {
    const int at = items_.Insert(index, text != nullptr ? std::u16string_view(text) : std::u16string_view());
    if (at < 0) {
        return LB_ERR;
    }
    if (selection_ >= at) {
        ++selection_;
    }
    Layout();
    // The rows from the new one down move.
    RECT below = ContentRect();
    // RowRect lies above the content when the new entry is above the view, so the larger top
    // limits the repaint to the visible rows.
    below.top = std::max(below.top, RowRect(at).top);
    if (below.top < below.bottom) {
        InvalidateRect(window_, &below, false);
    }
    return at;
}

LRESULT ListBox::Delete(int index) {
    if (!items_.Erase(index)) {
        return LB_ERR;
    }
    // Removing the selected entry leaves none selected rather than picking a neighbour; removing
    // an earlier one shifts the index, so 5 becomes 4.
    if (selection_ == index) {
        selection_ = -1;
    } else if (selection_ > index) {
        --selection_;
    }
    InvalidateAfterChange();
    return items_.Count();
}

void ListBox::Reset() {
    items_.Clear();
    selection_ = -1;
    top_ = 0;
    InvalidateAfterChange();
}

// The buffer must hold the text and its terminator, as no size is passed to check against. The
// length returned leaves the terminator out.
LRESULT ListBox::GetText(int index, char16_t* buffer) const {
    if (!items_.Valid(index) || buffer == nullptr) {
        return LB_ERR;
    }
    const std::u16string& text = items_.Text(index);
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = u'\0';
    return static_cast<LRESULT>(text.size());
}

LRESULT ListBox::Find(int start, const char16_t* text, bool exact) const {
    const int found = items_.Find(start, text != nullptr ? std::u16string_view(text) : std::u16string_view(), exact);
    return found >= 0 ? found : LB_ERR;
}

LRESULT ListBox::GetItemRect(int index, RECT* rect) const {
    if (!items_.Valid(index) || rect == nullptr) {
        return LB_ERR;
    }
    *rect = RowRect(index);
    return LB_OKAY;
}

// A height outside 1 to 255 changes nothing. This also keeps itemHeight_ above zero, which the row
// arithmetic needs because it divides by it.
LRESULT ListBox::SetItemHeight(int height) {
    if (height < 1 || height > 255) {
        return LB_ERR;
    }
    itemHeight_ = height;
    itemHeightSet_ = true;
    InvalidateAfterChange();
    return LB_OKAY;
}

void ListBox::PaintRow(HDC dc, int index, const RECT& row) const {
    const bool selected = index == selection_;
    // Kept so it can be put back after the label; otherwise the highlight or disabled colour would
    // carry over to the next row. A selected row gets the highlight colours even when the window
    // is disabled.
    const COLORREF text = GetTextColor(dc);
    if (selected) {
        FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else if (!IsWindowEnabled(window_)) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    RECT textRect = row;
    textRect.left += ScaleX(3);
    textRect.right -= ScaleX(2);
    const std::u16string& label = items_.Text(index);
    DrawText(dc, label.c_str(), static_cast<int>(label.size()), &textRect,
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SetTextColor(dc, text);
    if (selected && focused_ && dropDownHost_ == nullptr) {
        DrawControlFocus(dc, row);
    }
}

void ListBox::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    PaintArea(dc, paint.paint);
    EndPaint(window_, &paint);
}

void ListBox::PaintArea(HDC dc, const RECT& area) const {
    const HBRUSH background = ControlBackground(window_, dc, WM_CTLCOLORLISTBOX, GetSysColorBrush(COLOR_WINDOW));
    // Keeps the control's font selected for all the rows drawn below.
    SelectedFont selected(dc, Font());
    const RECT content = ContentRect();
    RECT wanted;
    if (IntersectRect(&wanted, &content, &area)) {
        FillRect(dc, &wanted, background);
        const int first = std::max(top_, RowAt(wanted.top));
        // The bottom edge is exclusive, hence the - 1: with content from 0 and rows of 18, an area
        // ending at 36 covers rows 0 and 1, while RowAt(36) would add row 2.
        const int last = std::min(items_.Count() - 1, RowAt(wanted.bottom - 1));
        for (int index = first; index <= last; ++index) {
            PaintRow(dc, index, RowRect(index));
        }
    }
    scrollBar_.Paint(dc);
    // The frame comes last, over the rows and the bar, and shows focus only when the list is not a
    // drop-down.
    if ((style_ & WS_BORDER) != 0) {
        RECT client;
        GetClientRect(window_, &client);
        DrawControlFrame(dc, client, focused_ && dropDownHost_ == nullptr);
    }
}

// Targets are passed on unchecked because SetTop bounds them; codes without a case, such as the
// end of a scroll, do nothing.
void ListBox::Scroll(int code, int thumbPosition) {
    switch (code) {
        case SB_LINEUP:
            SetTop(top_ - 1);
            break;
        case SB_LINEDOWN:
            SetTop(top_ + 1);
            break;
        case SB_PAGEUP:
            SetTop(top_ - FullRows());
            break;
        case SB_PAGEDOWN:
            SetTop(top_ + FullRows());
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            SetTop(thumbPosition);
            break;
        case SB_TOP:
            SetTop(0);
            break;
        case SB_BOTTOM:
            SetTop(MaxTop());
            break;
        default:
            break;
    }
}

void ListBox::ScrollMessage(int code, int thumbPosition, bool ownBar) {
    // The high word of wParam holds only 16 bits, so for the list's own bar the full tracking
    // position is read from the bar instead.
    if (ownBar) {
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        scrollBar_.GetInfo(&info);
        thumbPosition = info.nTrackPos;
    }
    Scroll(code, thumbPosition);
}

// A page is one row less than the view, so a row of context remains: with 5 full rows, Page Down
// from 7 aims at 11. With nothing selected, Up and Down both choose the first row and paging
// counts from row 0. SelectByUser clamps the target.
bool ListBox::MoveByKey(int virtualKey) {
    const int page = std::max(1, FullRows() - 1);
    const int current = selection_;
    int target = 0;
    switch (virtualKey) {
        case VK_UP:
            target = current < 0 ? 0 : current - 1;
            break;
        case VK_DOWN:
            target = current + 1;
            break;
        case VK_PRIOR:
            target = std::max(0, current) - page;
            break;
        case VK_NEXT:
            target = std::max(0, current) + page;
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = items_.Count() - 1;
            break;
        default:
            return false;
    }
    SelectByUser(target);
    return true;
}

void ListBox::Char(char16_t character) {
    if (character < u' ') {
        return;
    }
    // The search starts from the selection, so typing the same character again moves on to the
    // next entry that begins with it.
    const int found = items_.Find(selection_, std::u16string_view(&character, 1), false);
    if (found >= 0) {
        SelectByUser(found);
    }
}

void ListBox::MouseDown(POINT point, bool doubleClick) {
    // The bar gets the press first, so a press it takes neither selects a row nor closes a
    // drop-down.
    if (scrollBar_.MouseDown(window_, point)) {
        return;
    }
    RECT client;
    GetClientRect(window_, &client);
    // While it holds the capture, a drop-down also receives presses outside its window; such a
    // press closes it without a choice.
    if (dropDownHost_ != nullptr && !PtInRect(&client, point)) {
        dropDownHost_->DropDownFinished(false);
        return;
    }
    if (dropDownHost_ == nullptr && GetFocus() != window_) {
        SetFocus(window_);
    }
    const RECT content = ContentRect();
    const int row = RowAt(point.y);
    if (!PtInRect(&content, point) || !items_.Valid(row)) {
        return;
    }
    tracking_ = true;
    dragDirection_ = 0;
    SetCapture(window_);
    SelectByUser(row);
    // Sent after SelectByUser, so the parent sees the tapped row as the selection when it handles
    // the code.
    if (doubleClick) {
        Notify(LBN_DBLCLK);
    }
}

void ListBox::MouseMove(POINT point, bool buttonDown) {
    if (scrollBar_.MouseMove(window_, point)) {
        return;
    }
    const RECT content = ContentRect();
    // A stylus that opened the drop-down list may slide on into it and choose on release.
    if (!tracking_ && dropDownHost_ != nullptr && buttonDown && PtInRect(&content, point)) {
        tracking_ = true;
        dragDirection_ = 0;
    }
    if (!tracking_) {
        return;
    }
    const int direction = point.y < content.top ? -1 : (point.y >= content.bottom ? 1 : 0);
    // The timer is touched only when the direction changes; restarting it on each move would keep
    // putting off the next tick while the stylus moves.
    if (direction != dragDirection_) {
        dragDirection_ = direction;
        if (direction != 0) {
            SetTimer(window_, kDragScrollTimer, kDragScrollPeriodMs, nullptr);
        } else {
            KillTimer(window_, kDragScrollTimer);
        }
    }
    // Above or below the rows the timer does the moving, so the speed doesn't depend on how many
    // move messages arrive.
    if (direction != 0) {
        return;
    }
    // Stops at the last whole row. Selecting the partly shown one would scroll the list while the
    // stylus is still inside it.
    const int lastShown = std::min(items_.Count() - 1, top_ + FullRows() - 1);
    SelectByUser(std::clamp(RowAt(point.y), top_, lastShown));
}

void ListBox::MouseUp(POINT point) {
    if (dropDownHost_ != nullptr) {
        // The drop-down list keeps the capture while it is shown.
        keepingCapture_ = true;
        const bool barTook = scrollBar_.MouseUp(window_, point);
        // The scroll bar's release may give up the capture, so a list still visible takes it back.
        // Until then keepingCapture_ makes PressEnded return early, which keeps the drop-down from
        // closing.
        if (barTook && IsWindowVisible(window_)) {
            SetCapture(window_);
        }
        keepingCapture_ = false;
        if (barTook) {
            return;
        }
    } else if (scrollBar_.MouseUp(window_, point)) {
        return;
    }
    if (!tracking_) {
        return;
    }
    // The press is cleared before the capture is released or the host is called, so a PressEnded
    // that follows finds no drag to end.
    tracking_ = false;
    dragDirection_ = 0;
    KillTimer(window_, kDragScrollTimer);
    if (dropDownHost_ != nullptr) {
        RECT client;
        GetClientRect(window_, &client);
        // Only a release inside the window accepts the choice; one outside ends the drag and
        // leaves the drop-down open.
        if (PtInRect(&client, point)) {
            dropDownHost_->DropDownFinished(true);
        }
    } else if (GetCapture() == window_) {
        ReleaseCapture();
    }
}

void ListBox::Timer(UINT_PTR id) {
    if (scrollBar_.Timer(window_, id)) {
        return;
    }
    if (id != kDragScrollTimer) {
        return;
    }
    // A tick can still arrive after the drag has ended or come back over the rows; it stops the
    // timer and selects nothing.
    if (!tracking_ || dragDirection_ == 0) {
        KillTimer(window_, kDragScrollTimer);
        return;
    }
    // Moves one row per tick and scrolls it into view; at either end the clamp in SelectByUser
    // makes further ticks change nothing.
    SelectByUser(selection_ + dragDirection_);
}

// Drops a press that ended without a normal release: the bar's drag, the row drag and its timer.
void ListBox::PressEnded() {
    if (keepingCapture_) {
        return;
    }
    scrollBar_.Cancel(window_);
    if (tracking_) {
        tracking_ = false;
        dragDirection_ = 0;
        KillTimer(window_, kDragScrollTimer);
    }
    // Someone else took the pointer (a menu, another press): the drop-down closes.
    if (dropDownHost_ != nullptr && IsWindowVisible(window_)) {
        dropDownHost_->DropDownFinished(false);
    }
}

void ListBox::FocusChanged(bool focused) {
    // A drop-down list never keeps the keyboard: its combo box does.
    if (dropDownHost_ != nullptr && focused) {
        dropDownHost_->DropDownFocused();
        return;
    }
    focused_ = focused;
    // Focus shows both in the frame and on the selected row, so the whole window is redrawn.
    InvalidateRect(window_, nullptr, false);
    Notify(focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

void ListBox::Create() {
    // The row height comes first because Layout divides by it.
    UpdateItemHeight();
    Layout();
}

void ListBox::FontChanged() {
    UpdateItemHeight();
    InvalidateAfterChange();
}

// Passing -1 clears the selection yet returns LB_ERR, the same value as for a bad index, which
// leaves the selection alone.
LRESULT ListBox::SetSelection(int index) {
    if (index != -1 && !items_.Valid(index)) {
        return LB_ERR;
    }
    Select(index);
    return index == -1 ? LB_ERR : index;
}

LRESULT ListBox::IsSelected(int index) const { return items_.Valid(index) ? (index == selection_ ? 1 : 0) : LB_ERR; }

LRESULT ListBox::CurrentSelection() const { return selection_ >= 0 ? selection_ : LB_ERR; }

LRESULT ListBox::TextLength(int index) const {
    return items_.Valid(index) ? static_cast<LRESULT>(items_.Text(index).size()) : LB_ERR;
}

// Uses Select, so the parent gets no LBN_SELCHANGE; when nothing matches, the selection stays as
// it was.
LRESULT ListBox::SelectString(int start, const char16_t* text) {
    const LRESULT found = Find(start, text, false);
    if (found != LB_ERR) {
        Select(static_cast<int>(found));
    }
    return found;
}

LRESULT ListBox::SetTopIndex(int index) {
    if (!items_.Valid(index)) {
        return LB_ERR;
    }
    // A valid index can still end up lower than asked: with 12 entries and 5 full rows, asking for
    // 10 gives top 7 and still returns LB_OKAY.
    SetTop(index);
    return LB_OKAY;
}

LRESULT ListBox::ItemData(int index) const {
    return items_.Valid(index) ? static_cast<LRESULT>(items_.Data(index)) : LB_ERR;
}

LRESULT ListBox::SetItemData(int index, std::uintptr_t data) {
    if (!items_.Valid(index)) {
        return LB_ERR;
    }
    items_.SetData(index, data);
    return LB_OKAY;
}

LRESULT ListBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // Read as signed so that -1 in wParam stays -1, the value for the end of the list, a search of
    // all entries or no selection. Here and for text, the value means something only to the
    // messages that use it.
    const int index = static_cast<int>(static_cast<LPARAM>(wParam));
    const auto* text = reinterpret_cast<const char16_t*>(lParam);
    switch (message) {
        case WM_CREATE:
            Create();
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFOCUS:
            FocusChanged(true);
            return 0;
        case WM_KILLFOCUS:
            FocusChanged(false);
            return 0;
        case WM_KEYDOWN:
            MoveByKey(static_cast<int>(wParam));
            return 0;
        case WM_CHAR:
            Char(static_cast<char16_t>(wParam));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            MouseDown(PointOf(lParam), message == WM_LBUTTONDBLCLK);
            return 0;
        case WM_MOUSEMOVE:
            MouseMove(PointOf(lParam), (wParam & MK_LBUTTON) != 0);
            return 0;
        case WM_LBUTTONUP:
            MouseUp(PointOf(lParam));
            return 0;
        case WM_TIMER:
            Timer(wParam);
            return 0;
        case WM_VSCROLL:
            // A zero lParam marks the message as coming from the list's own bar.
            ScrollMessage(LOWORD(wParam), HIWORD(wParam), lParam == 0);
            return 0;
        case WM_MOUSEWHEEL:
            SetTop(WheelScrollTarget(top_, wParam));
            return 0;
        case LB_ADDSTRING:
            return Insert(-1, text);
        case LB_INSERTSTRING:
            return Insert(index, text);
        case LB_DELETESTRING:
            return Delete(index);
        case LB_RESETCONTENT:
            Reset();
            return LB_OKAY;
        case LB_SETSEL:
            return LB_ERR;
        case LB_SETCURSEL:
            return SetSelection(index);
        case LB_GETSEL:
            return IsSelected(index);
        case LB_GETCURSEL:
            return CurrentSelection();
        case LB_GETTEXT:
            return GetText(index, reinterpret_cast<char16_t*>(lParam));
        case LB_GETTEXTLEN:
            return TextLength(index);
        case LB_GETCOUNT:
            return items_.Count();
        case LB_SELECTSTRING:
            return SelectString(index, text);
        case LB_FINDSTRING:
            return Find(index, text, false);
        case LB_FINDSTRINGEXACT:
            return Find(index, text, true);
        case LB_GETTOPINDEX:
            return top_;
        case LB_SETTOPINDEX:
            return SetTopIndex(index);
        case LB_GETITEMRECT:
            return GetItemRect(index, reinterpret_cast<RECT*>(lParam));
        case LB_GETITEMDATA:
            return ItemData(index);
        case LB_SETITEMDATA:
            return SetItemData(index, static_cast<std::uintptr_t>(lParam));
        case LB_SETITEMHEIGHT:
            return SetItemHeight(static_cast<int>(lParam));
        case LB_GETITEMHEIGHT:
            return itemHeight_;
        default:
            return TextControl::Handle(message, wParam, lParam);
    }
}

void ListBox::Resized(int width, int height) {
    // With a border of 1 and rows of 18, a height of 100 leaves 98 inside, so the window is set to
    // 5 * 18 + 2 = 92. At that height the remainder is 0 and Layout runs instead, so the resizing
    // settles after one step. A list no higher than one row is left as it is.
    const int inner = height - 2 * BorderWidth(style_);
    // Without LBS_NOINTEGRALHEIGHT the list shows whole rows only.
    if ((style_ & LBS_NOINTEGRALHEIGHT) == 0 && inner > itemHeight_ && inner % itemHeight_ != 0) {
        SetWindowPos(window_, nullptr, 0, 0, width, HeightForRows(inner / itemHeight_),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    Layout();
}

bool RegisterListBoxClass() {
    // CS_DBLCLKS is needed for WM_LBUTTONDBLCLK to arrive, and LBN_DBLCLK depends on that message.
    return RegisterWindowObjectClass<ListBox>(kListBoxClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
}

}  // namespace ce
