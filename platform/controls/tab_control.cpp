// The tab control's window class: the tabs and the selection, the row's layout and scrolling,
// drawing, and taps and keys that change the selection.
#include "platform/controls/tab_control.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/dpi.h"
#include "platform/controls/control.h"
#include "platform/controls/control_look.h"
#include "platform/ui/window_object.h"

namespace ce {

namespace {

// Keeps a list of tabs with one selected index and one scroll index, and works out the row's
// geometry anew from them whenever it is needed. Handle receives the messages, and drawing, hit
// testing, scrolling and rectangle queries all go through Measure, so they agree on where a tab
// lies. Taps and keys pass through UserSelect, which notifies the parent around the change, while
// a selection message goes straight to SetSelection. Inserting and deleting shift the selected
// index so that it stays with the same tab. A notification can destroy the control, so nothing
// reads its members afterwards without checking the window.
struct TabItem {
    std::u16string text;
    std::uint32_t state = 0;
    int image = -1;
    LPARAM param = 0;
};

// Where everything of the row lies for the current size, font, tabs and scrolling.
struct Layout {
    RECT strip;
    // One rectangle per item in the same order, already shifted by the scrolling. Tabs scrolled
    // off have negative coordinates, and others may run past available.
    std::vector<RECT> tabs;
    int available;  // the row's width left of the scroll arrows
    bool scrolls;
    // Both arrow rectangles are filled in even when the row fits, so they mean something only
    // while scrolls is true.
    RECT backArrow;
    RECT forwardArrow;
    int lastFirst;  // the largest first tab that still leaves no room unused
};

class TabControl final : public TextControl {
public:
    TabControl(HWND window, const CREATESTRUCT&) : TextControl(window) {}

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    bool AtBottom() const { return (Style() & TCS_BOTTOM) != 0; }
    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(items_.size()); }
    Layout Measure() const;
    void InvalidateStrip() const;
    void AdjustRect(bool larger, RECT* rect) const;
    void ScrollTo(int first);
    void SetSelection(int index);
    // False when the parent destroyed the control while it was notified.
    bool UserSelect(int index);
    void Press(POINT point);
    int Insert(int index, const TCITEM* item);
    bool Delete(int index);
    void DeleteAll();
    bool GetItem(int index, TCITEM* item) const;
    bool SetItem(int index, const TCITEM* item);
    bool GetItemRect(int index, RECT* rect) const;
    // Returns the selection before, -1 for an index out of range.
    int Select(int index);
    void KeyDown(int key);
    void Paint() override;

    std::vector<TabItem> items_;
    // An index into items_, or -1 for no selection.
    int selected_ = -1;
    // May be larger than the layout allows after the control grows or a tab's text shortens.
    // Measure limits it for its own use without changing it.
    int first_ = 0;  // the first tab shown while the row scrolls
};

Layout TabControl::Measure() const {
    const HDC dc = GetDC(window_);
    std::vector<int> widths;
    int height = 0;
    {
        SelectedFont font(dc, Font());
        TEXTMETRICW metrics{};
        GetTextMetrics(dc, &metrics);
        height = metrics.height + ScaleY(8);
        for (const TabItem& item : items_) {
            SIZE size{0, 0};
            GetTextExtentPoint32(dc, item.text.c_str(), static_cast<int>(item.text.size()), &size);
            widths.push_back(std::max(ScaleX(24), size.cx + 2 * ScaleX(6)));
        }
    }
    ReleaseDC(window_, dc);

    RECT client;
    GetClientRect(window_, &client);
    Layout layout{};
    const int top = AtBottom() ? client.bottom - height : 0;
    layout.strip = RECT{0, top, client.right, top + height};
    int total = 0;
    for (int width : widths) {
        total += width;
    }
    layout.scrolls = total > client.right;
    layout.available = layout.scrolls ? std::max(0, client.right - 2 * height) : client.right;
    layout.backArrow = RECT{layout.available, top, layout.available + height, top + height};
    layout.forwardArrow = RECT{layout.available + height, top, layout.available + 2 * height, top + height};
    int rest = total;
    layout.lastFirst = 0;
    for (std::size_t index = 0; index < widths.size() && rest > layout.available; ++index) {
        rest -= widths[index];
        layout.lastFirst = static_cast<int>(index) + 1;
    }
    layout.lastFirst = std::min(layout.lastFirst, std::max(0, static_cast<int>(widths.size()) - 1));
    int x = 0;
    const int first = layout.scrolls ? std::min(first_, layout.lastFirst) : 0;
    for (int index = 0; index < first; ++index) {
        x -= widths[static_cast<std::size_t>(index)];
    }
    for (int width : widths) {
        layout.tabs.push_back(RECT{x, top, x + width, top + height});
        x += width;
    }
    return layout;
}

void TabControl::InvalidateStrip() const {
    const RECT strip = Measure().strip;
    InvalidateRect(window_, &strip, false);
}

void TabControl::AdjustRect(bool larger, RECT* rect) const {
    if (rect == nullptr) {
        return;
    }
    const RECT strip = Measure().strip;
    const int height = strip.bottom - strip.top;
    const int change = larger ? -height : height;
    if (AtBottom()) {
        rect->bottom -= change;
    } else {
        rect->top += change;
    }
}

void TabControl::ScrollTo(int first) {
    const Layout layout = Measure();
    // A row that fits has only position 0. lastFirst is never negative, so the bounds passed to
    // clamp are in order.
    first = std::clamp(first, 0, layout.scrolls ? layout.lastFirst : 0);
    if (first != first_) {
        first_ = first;
        InvalidateStrip();
    }
}

// Changes the selection without notifying anyone. Selecting the current tab again still scrolls it
// back into view.
void TabControl::SetSelection(int index) {
    selected_ = index;
    const Layout layout = Measure();
    if (Valid(index) && layout.scrolls) {
        // Bring the tab into view: scroll back to it, or forward until its end shows.
        const int offset = layout.tabs[static_cast<std::size_t>(index)].right - layout.available;
        // Starts from the same limited value Measure used, so the offsets in layout match it.
        int first = std::min(first_, layout.lastFirst);
        if (index < first) {
            first = index;
        }
        // Skips tabs until the overhang is covered. With widths 80, 70 and 90, 160 available and
        // first_ at 0, selecting the last tab gives an offset of 240 - 160 = 80, and skipping the
        // first tab covers it. Stopping at index keeps the start of a tab wider than the row
        // visible.
        for (int skipped = 0; skipped < offset && first < index; ++first) {
            const RECT& tab = layout.tabs[static_cast<std::size_t>(first)];
            skipped += tab.right - tab.left;
        }
        first_ = first;
    }
    InvalidateStrip();
}

bool TabControl::UserSelect(int index) {
    // Out-of-range indexes end here without a notification, which lets the key handling pass the
    // index after the last tab unchecked.
    if (!Valid(index) || index == selected_) {
        return true;
    }
    // A local copy of the handle, so the checks after each notification need no member of a
    // control that may be gone.
    const HWND window = window_;
    NMHDR changing{};
    // A refusal and a destroyed window both end the change here, and only the return value tells
    // them apart.
    if (SendNotify(window, TCN_SELCHANGING, &changing) != 0 || !IsWindow(window)) {
        return IsWindow(window);
    }
    SetSelection(index);
    NMHDR change{};
    SendNotify(window, TCN_SELCHANGE, &change);
    return IsWindow(window);
}

void TabControl::Press(POINT point) {
    const Layout layout = Measure();
    if (layout.scrolls && PtInRect(&layout.backArrow, point)) {
        ScrollTo(first_ - 1);
        return;
    }
    if (layout.scrolls && PtInRect(&layout.forwardArrow, point)) {
        ScrollTo(first_ + 1);
        return;
    }
    if (point.x >= layout.available) {
        return;
    }
    for (std::size_t index = 0; index < layout.tabs.size(); ++index) {
        if (PtInRect(&layout.tabs[index], point)) {
            if ((Style() & WS_TABSTOP) != 0) {
                SetFocus(window_);
            }
            UserSelect(static_cast<int>(index));
            return;
        }
    }
}

int TabControl::Insert(int index, const TCITEM* item) {
    if (item == nullptr) {
        return -1;
    }
    index = std::clamp(index, 0, static_cast<int>(items_.size()));
    TabItem tab;
    if ((item->mask & TCIF_TEXT) != 0 && item->pszText != nullptr) {
        tab.text = item->pszText;
    }
    if ((item->mask & TCIF_IMAGE) != 0) {
        tab.image = item->iImage;
    }
    if ((item->mask & TCIF_PARAM) != 0) {
        tab.param = item->lParam;
    }
    items_.insert(items_.begin() + index, std::move(tab));
    if (selected_ < 0) {
        selected_ = 0;
    } else if (selected_ >= index) {
        ++selected_;
    }
    InvalidateStrip();
    return index;
}

bool TabControl::Delete(int index) {
    if (!Valid(index)) {
        return false;
    }
    items_.erase(items_.begin() + index);
    if (selected_ == index) {
        selected_ = -1;
    } else if (selected_ > index) {
        --selected_;
    }
    first_ = std::min(first_, std::max(0, static_cast<int>(items_.size()) - 1));
    InvalidateStrip();
    return true;
}

void TabControl::DeleteAll() {
    items_.clear();
    selected_ = -1;
    first_ = 0;
    InvalidateStrip();
}

bool TabControl::GetItem(int index, TCITEM* item) const {
    if (!Valid(index) || item == nullptr) {
        return false;
    }
    const TabItem& tab = items_[static_cast<std::size_t>(index)];
    if ((item->mask & TCIF_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0) {
        // cchTextMax includes the terminator, so a buffer of 5 receives at most four characters
        // and "Display" comes back as "Disp".
        const std::size_t count = std::min(tab.text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
        std::copy_n(tab.text.begin(), count, item->pszText);
        item->pszText[count] = u'\0';
    }
    if ((item->mask & TCIF_IMAGE) != 0) {
        item->iImage = tab.image;
    }
    if ((item->mask & TCIF_PARAM) != 0) {
        item->lParam = tab.param;
    }
    if ((item->mask & TCIF_STATE) != 0) {
        item->dwState = tab.state & item->dwStateMask;
    }
    return true;
}

bool TabControl::SetItem(int index, const TCITEM* item) {
    if (!Valid(index) || item == nullptr) {
        return false;
    }
    TabItem& tab = items_[static_cast<std::size_t>(index)];
    if ((item->mask & TCIF_TEXT) != 0) {
        tab.text = item->pszText != nullptr ? item->pszText : u"";
    }
    if ((item->mask & TCIF_IMAGE) != 0) {
        tab.image = item->iImage;
    }
    if ((item->mask & TCIF_PARAM) != 0) {
        tab.param = item->lParam;
    }
    if ((item->mask & TCIF_STATE) != 0) {
        tab.state = (tab.state & ~item->dwStateMask) | (item->dwState & item->dwStateMask);
    }
    InvalidateStrip();
    return true;
}

bool TabControl::GetItemRect(int index, RECT* rect) const {
    if (!Valid(index) || rect == nullptr) {
        return false;
    }
    *rect = Measure().tabs[static_cast<std::size_t>(index)];
    return true;
}

int TabControl::Select(int index) {
    if (!Valid(index)) {
        return -1;
    }
    const int previous = selected_;
    SetSelection(index);
    return previous;
}

void TabControl::KeyDown(int key) {
    if (key == VK_LEFT && selected_ > 0) {
        UserSelect(selected_ - 1);
    } else if (key == VK_RIGHT) {
        UserSelect(selected_ + 1);
    }
}

void TabControl::Paint() {
    const Layout layout = Measure();
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    FillRect(dc, &paint.paint, ControlBackground(window_, dc, WM_CTLCOLORSTATIC, GetSysColorBrush(COLOR_WINDOW)));
    const bool enabled = IsWindowEnabled(window_);
    const int line = ControlLineWidth();
    const RECT& strip = layout.strip;
    const bool bottom = AtBottom();
    // The edge of the row that meets the display area, and the row's outer edge.
    const int innerEdge = bottom ? strip.top : strip.bottom - line;
    const int outerEdge = bottom ? strip.bottom - line : strip.top;
    const HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW);

    const RECT row{0, strip.top, layout.available, strip.bottom};
    FillRect(dc, &row, GetSysColorBrush(COLOR_BTNFACE));
    const RECT seam{0, innerEdge, layout.available, innerEdge + line};
    FillRect(dc, &seam, shadow);
    {
        SelectedFont font(dc, Font());
        SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        SetBkMode(dc, TRANSPARENT);
        for (std::size_t index = 0; index < layout.tabs.size(); ++index) {
            RECT tab = layout.tabs[index];
            tab.right = std::min(tab.right, layout.available);
            if (tab.right <= tab.left) {
                continue;
            }
            if (static_cast<int>(index) == selected_) {
                // The selected tab opens into the display area.
                const RECT face{tab.left, strip.top, tab.right, strip.bottom};
                FillRect(dc, &face, GetSysColorBrush(COLOR_WINDOW));
                const RECT left{tab.left, strip.top, tab.left + line, strip.bottom};
                const RECT right{tab.right - line, strip.top, tab.right, strip.bottom};
                const RECT outer{tab.left, outerEdge, tab.right, outerEdge + line};
                FillRect(dc, &left, shadow);
                FillRect(dc, &right, shadow);
                FillRect(dc, &outer, shadow);
            } else {
                const RECT divider{tab.right - line, strip.top + ScaleY(4), tab.right, strip.bottom - ScaleY(4)};
                FillRect(dc, &divider, shadow);
            }
            const std::u16string& text = items_[index].text;
            DrawText(dc, text.c_str(), static_cast<int>(text.size()), &tab,
                     DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    if (layout.scrolls) {
        DrawButtonFace(dc, layout.backArrow, false, false, enabled && first_ > 0);
        DrawArrowGlyph(dc, layout.backArrow, ArrowDirection::kLeft, enabled && first_ > 0);
        const bool forward = first_ < layout.lastFirst;
        DrawButtonFace(dc, layout.forwardArrow, false, false, enabled && forward);
        DrawArrowGlyph(dc, layout.forwardArrow, ArrowDirection::kRight, enabled && forward);
    }
    if (GetFocus() == window_ && Valid(selected_)) {
        RECT focus = layout.tabs[static_cast<std::size_t>(selected_)];
        InflateRect(&focus, -ScaleX(2), -ScaleY(2));
        DrawControlFocus(dc, focus);
    }
    EndPaint(window_, &paint);
}

LRESULT TabControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    switch (message) {
        case TCM_GETITEMCOUNT:
            return static_cast<LRESULT>(items_.size());
        case TCM_INSERTITEM:
            return Insert(index, reinterpret_cast<const TCITEM*>(lParam));
        case TCM_DELETEITEM:
            return Delete(index) ? 1 : 0;
        case TCM_DELETEALLITEMS:
            DeleteAll();
            return 1;
        case TCM_GETITEM:
            return GetItem(index, reinterpret_cast<TCITEM*>(lParam)) ? 1 : 0;
        case TCM_SETITEM:
            return SetItem(index, reinterpret_cast<const TCITEM*>(lParam)) ? 1 : 0;
        case TCM_GETITEMRECT:
            return GetItemRect(index, reinterpret_cast<RECT*>(lParam)) ? 1 : 0;
        case TCM_GETCURSEL:
            return selected_;
        case TCM_SETCURSEL:
            return Select(index);
        case TCM_ADJUSTRECT:
            AdjustRect(wParam != 0, reinterpret_cast<RECT*>(lParam));
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateStrip();
            return 0;
        case WM_LBUTTONDOWN:
            Press(PointOf(lParam));
            return 0;
        case WM_KEYDOWN:
            KeyDown(static_cast<int>(wParam));
            return 0;
        default:
            return TextControl::Handle(message, wParam, lParam);
    }
}

}  // namespace

bool RegisterTabControlClass() {
    return RegisterWindowObjectClass<TabControl>(kTabControlClass, CS_HREDRAW | CS_VREDRAW);
}

}  // namespace ce
