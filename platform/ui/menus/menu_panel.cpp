// One open level of a menu on the screen: a flat panel in the menu colours with the default GUI
// font, ticks, dots, separators and sub-menu arrows, scrolled a page at a time when the menu is
// taller than the screen.
#include "platform/ui/menus/menu_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/base/dpi.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/paint.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_object.h"

namespace ce {
namespace {

constexpr const char16_t* kPanelClass = u"MenuPanel";
// Shared by Measure and PaintItem, so the text is measured under the same rules it is drawn with.
// DT_VCENTER works only together with DT_SINGLELINE.
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT;

// A stock object, so callers never delete it.
HFONT MenuFont() { return reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

// A memory DC with the menu font, for measuring.
class MeasuringDc {
public:
    MeasuringDc() : dc_(CreateCompatibleDC(nullptr)) { SelectObject(dc_, MenuFont()); }
    ~MeasuringDc() { DeleteDC(dc_); }
    // A copy would delete the same DC a second time.
    MeasuringDc(const MeasuringDc&) = delete;
    MeasuringDc& operator=(const MeasuringDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

enum class Pointing { kUp, kDown, kRight };

// A filled triangle of the given half size centred in rect.
void FillTriangle(HDC dc, const RECT& rect, Pointing pointing, int size, HBRUSH brush) {
    const int centreX = (rect.left + rect.right) / 2;
    const int centreY = (rect.top + rect.bottom) / 2;
    for (int step = 0; step <= size; ++step) {
        RECT line{};
        switch (pointing) {
            case Pointing::kRight: {
                // Drawn as one pixel wide columns that shrink towards the tip. With size 4 the
                // columns run from centre - 2 to centre + 2 and are 9, 7, 5, 3 and 1 pixels high.
                const int x = centreX - size / 2 + step;
                line = RECT{x, centreY - (size - step), x + 1, centreY + (size - step) + 1};
                break;
            }
            case Pointing::kUp: {
                // Rows widen downwards from the tip: 1, 3, 5, 7 and 9 pixels for size 4. The down
                // case uses the same rows in reverse.
                const int y = centreY - size / 2 + step;
                line = RECT{centreX - step, y, centreX + step + 1, y + 1};
                break;
            }
            case Pointing::kDown: {
                const int y = centreY - size / 2 + step;
                line = RECT{centreX - (size - step), y, centreX + (size - step) + 1, y + 1};
                break;
            }
        }
        FillRect(dc, &line, brush);
    }
}

void DrawTick(HDC dc, const RECT& rect, COLORREF colour) {
    const int size = ScaleX(4);
    const int centreX = (rect.left + rect.right) / 2;
    const int centreY = (rect.top + rect.bottom) / 2;
    // Three points joined by two strokes: with size 4 they lie at (-4, 0), (-1, 2) and (4, -2)
    // from the centre.
    const POINT points[] = {
        {centreX - size, centreY},
        {centreX - size / 3, centreY + size * 2 / 3},
        {centreX + size, centreY - size * 2 / 3},
    };
    const HPEN pen = CreatePen(PS_SOLID, std::max(1, ScaleX(2)), colour);
    const HGDIOBJ previous = SelectObject(dc, pen);
    Polyline(dc, points, 3);
    // The pen must be out of the DC before it is deleted.
    SelectObject(dc, previous);
    DeleteObject(pen);
}

// Draws a filled circle row by row, each half width coming from the circle equation. With radius 3
// the rows are 1, 5, 7, 7, 7, 5 and 1 pixels wide.
void DrawDot(HDC dc, const RECT& rect, HBRUSH brush) {
    const int radius = ScaleX(3);
    const int centreX = (rect.left + rect.right) / 2;
    const int centreY = (rect.top + rect.bottom) / 2;
    for (int dy = -radius; dy <= radius; ++dy) {
        const int half = static_cast<int>(std::lround(std::sqrt(radius * radius - dy * dy)));
        const RECT line{centreX - half, centreY + dy, centreX + half + 1, centreY + dy + 1};
        FillRect(dc, &line, brush);
    }
}

}  // namespace

MenuPanel::Metrics MenuPanel::CurrentMetrics() {
    TEXTMETRICW text{};
    const MeasuringDc dc;
    GetTextMetrics(dc.Get(), &text);
    // All sizes follow the current scaling. The border is kept at 1 pixel or more in case scaling
    // rounds it to 0, and items grow with the font: at a scale of one, a text height of 16 gives
    // max(20, 22) = 22.
    return Metrics{
        .border = std::max(1, ScaleX(1)),
        .itemHeight = std::max(ScaleY(20), text.height + ScaleY(6)),
        .separatorHeight = ScaleY(7),
        .markWidth = ScaleX(18),
        .arrowWidth = ScaleX(14),
        .scrollHeight = ScaleY(14),
    };
}

SIZE MenuPanel::Measure(HMENU menu) {
    const Metrics metrics = CurrentMetrics();
    const MeasuringDc dc;
    int textWidth = 0;
    int height = 2 * metrics.border;
    for (const MenuItemData& item : menu->items) {
        if (IsSeparator(item)) {
            height += metrics.separatorHeight;
            continue;
        }
        height += metrics.itemHeight;
        RECT extent{0, 0, 0, 0};
        DrawText(dc.Get(), item.text.c_str(), static_cast<int>(item.text.size()), &extent, kTextFormat | DT_CALCRECT);
        textWidth = std::max(textWidth, static_cast<int>(extent.right));
    }
    const int width =
        std::max(ScaleX(48), 2 * metrics.border + metrics.markWidth + textWidth + ScaleX(8) + metrics.arrowWidth);
    const SIZE screen = Screen::Get().Size();
    return SIZE{std::min(width, screen.cx), std::min(height, screen.cy)};
}

MenuPanel::MenuPanel(HWND window, const CREATESTRUCT& create)
    : window_(window), metrics_(CurrentMetrics()), menu_(static_cast<HMENU>(create.createParams)) {}

HWND MenuPanel::Open(HMENU menu, HWND owner, const RECT& screenRect) {
    if (!RegisterWindowObjectClass<MenuPanel>(kPanelClass)) {
        return nullptr;
    }
    // A child cannot own a top-level window; its top-level window does.
    HWND topLevel = owner;
    while ((GetWindowLongPtr(topLevel, GWL_STYLE) & WS_CHILD) != 0 && GetParent(topLevel) != nullptr) {
        topLevel = GetParent(topLevel);
    }
    const HWND window = CreateWindowEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, kPanelClass, u"", WS_POPUP, screenRect.left,
                                       screenRect.top, screenRect.right - screenRect.left,
                                       screenRect.bottom - screenRect.top, topLevel, nullptr, nullptr, menu);
    if (window != nullptr) {
        ShowWindow(window, SW_SHOWNOACTIVATE);
    }
    return window;
}

LRESULT MenuPanel::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // painting covers every pixel
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window_, &paint);
            Paint(dc);
            EndPaint(window_, &paint);
            return 0;
        }
        default:
            return DefWindowProc(window_, message, wParam, lParam);
    }
}

OpenPanel::~OpenPanel() {
    if (IsWindow(window_)) {
        DestroyWindow(window_);
    }
}

MenuPanel* OpenPanel::Get() const { return WindowObject<MenuPanel>(window_); }

RECT MenuPanel::ScreenRect() const {
    RECT rect{0, 0, 0, 0};
    GetWindowRect(window_, &rect);
    return rect;
}

int MenuPanel::ItemHeight(int index) const {
    return IsSeparator(menu_->items[static_cast<std::size_t>(index)]) ? metrics_.separatorHeight : metrics_.itemHeight;
}

// Worked out from the menu on each call, not stored, so items added while the panel is open can
// make it scroll. Twenty items of 20 with a border of 1 need 402 pixels, so a client area 320 high
// scrolls.
bool MenuPanel::Scrolls() const {
    RECT client{0, 0, 0, 0};
    GetClientRect(window_, &client);
    int height = 2 * metrics_.border;
    for (int index = 0; index < static_cast<int>(menu_->items.size()); ++index) {
        height += ItemHeight(index);
    }
    return height > client.bottom;
}

// Both strips are reserved whenever the panel scrolls, even at an end where no arrow is drawn, so
// the item area keeps its size while scrolling.
int MenuPanel::ItemsTop() const { return metrics_.border + (Scrolls() ? metrics_.scrollHeight : 0); }

int MenuPanel::ItemsBottom() const {
    RECT client{0, 0, 0, 0};
    GetClientRect(window_, &client);
    return client.bottom - metrics_.border - (Scrolls() ? metrics_.scrollHeight : 0);
}

// Gives client coordinates, or an empty rectangle for an item that is scrolled off, out of range
// or not fully in view. The loops over visible items rely on that empty answer to stop. With items
// from 15 to 305 and 20 pixels each, 14 fit and end at 295; the fifteenth would end at 315 and
// counts as hidden.
RECT MenuPanel::ItemRect(int index) const {
    if (index < first_ || index >= static_cast<int>(menu_->items.size())) {
        return RECT{0, 0, 0, 0};
    }
    RECT client{0, 0, 0, 0};
    GetClientRect(window_, &client);
    int top = ItemsTop();
    for (int before = first_; before < index; ++before) {
        top += ItemHeight(before);
    }
    const RECT rect{metrics_.border, top, client.right - metrics_.border, top + ItemHeight(index)};
    return rect.bottom <= ItemsBottom() ? rect : RECT{0, 0, 0, 0};
}

RECT MenuPanel::ItemScreenRect(int index) const {
    RECT rect = ItemRect(index);
    // An empty rectangle is not moved, so callers can still recognise it.
    if (!IsRectEmpty(&rect)) {
        const RECT panel = ScreenRect();
        OffsetRect(&rect, panel.left, panel.top);
    }
    return rect;
}

// Separators and greyed items are reported by index like the others; the menu loop decides what
// can be selected. The strips are tested before the items, and past the first check only y
// matters.
int MenuPanel::HitTest(POINT screenPoint) const {
    const RECT panel = ScreenRect();
    if (!PtInRect(&panel, screenPoint)) {
        return kMenuHitNone;
    }
    const int y = screenPoint.y - panel.top;
    if (Scrolls() && y < ItemsTop()) {
        return kMenuHitScrollUp;
    }
    if (Scrolls() && y >= ItemsBottom()) {
        return kMenuHitScrollDown;
    }
    for (int index = first_; index < static_cast<int>(menu_->items.size()); ++index) {
        const RECT rect = ItemRect(index);
        if (IsRectEmpty(&rect)) {
            // Items are laid out downwards, so after the first hidden one no later one shows.
            break;
        }
        if (y >= rect.top && y < rect.bottom) {
            return index;
        }
    }
    return kMenuHitNone;
}

void MenuPanel::InvalidateItem(int index) const {
    const RECT rect = ItemRect(index);
    if (!IsRectEmpty(&rect)) {
        InvalidateRect(window_, &rect, false);
    }
}

// Scrolls by the least amount that shows the item whole and tells whether anything moved. Going
// up, the item becomes the first. Going down, first_ advances one at a time: with 14 items shown
// from 0, item 14 needs first_ = 1. It stops at the item itself, even if that is too tall to fit.
// A negative index, as when the selection is cleared, scrolls nothing.
bool MenuPanel::MakeVisible(int index) {
    if (index < 0 || index >= static_cast<int>(menu_->items.size())) {
        return false;
    }
    const int before = first_;
    first_ = std::min(first_, index);
    for (RECT rect = ItemRect(index); IsRectEmpty(&rect) && first_ < index; rect = ItemRect(index)) {
        ++first_;
    }
    return first_ != before;
}

void MenuPanel::Select(int index) {
    // Repeated pointer moves over one item end here without repainting.
    if (index == selected_) {
        return;
    }
    const int previous = selected_;
    selected_ = index;
    // Scrolling moves every row, so the whole panel is repainted; otherwise the old and the new
    // item are enough.
    if (MakeVisible(index)) {
        InvalidateRect(window_, nullptr, false);
        return;
    }
    InvalidateItem(previous);
    InvalidateItem(index);
}

void MenuPanel::ScrollPage(int direction) {
    const int count = static_cast<int>(menu_->items.size());
    int shown = 0;
    // Counts the items fully in view; the index past the last item gives an empty rectangle and
    // ends the count.
    for (RECT rect = ItemRect(first_); !IsRectEmpty(&rect); rect = ItemRect(first_ + shown)) {
        ++shown;
    }
    // The last first item that still fills the panel: the one whose page shows the last item.
    int lastFirst = count - 1;
    // Walks back from the last item while the one before still fits. With 20 items of 20 and an
    // area of 290, 14 fit and lastFirst ends at 6.
    for (int height = ItemHeight(lastFirst);
         lastFirst > 0 && height + ItemHeight(lastFirst - 1) <= ItemsBottom() - ItemsTop();) {
        --lastFirst;
        height += ItemHeight(lastFirst);
    }
    // A page is one item less than is shown, so one stays in view as a landmark, but at least one
    // step is made. From 0 with 14 shown the target is 13, which a lastFirst of 6 cuts to 6. The
    // selection is left as it is.
    const int first = std::clamp(first_ + direction * std::max(1, shown - 1), 0, std::max(0, lastFirst));
    if (first != first_) {
        first_ = first;
        InvalidateRect(window_, nullptr, false);
    }
}

void MenuPanel::Paint(HDC dc) const {
    RECT client{0, 0, 0, 0};
    GetClientRect(window_, &client);
    // The whole client area is filled because WM_ERASEBKGND draws nothing.
    FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
    RECT frame = client;
    // FrameRect draws a line one pixel thick, so a thicker border is built from nested frames.
    for (int line = 0; line < metrics_.border; ++line) {
        FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&frame, -1, -1);
    }
    const int count = static_cast<int>(menu_->items.size());
    // After the loop this is the index just past the last item drawn; if it is below count, more
    // items follow and the down arrow is shown.
    int last = first_;
    for (RECT rect = ItemRect(last); !IsRectEmpty(&rect); rect = ItemRect(last)) {
        PaintItem(dc, last++);
    }
    if (Scrolls()) {
        const HBRUSH arrow = GetSysColorBrush(COLOR_MENUTEXT);
        if (first_ > 0) {
            const RECT strip{client.left, metrics_.border, client.right, ItemsTop()};
            FillTriangle(dc, strip, Pointing::kUp, ScaleY(4), arrow);
        }
        if (last < count) {
            const RECT strip{client.left, ItemsBottom(), client.right, client.bottom - metrics_.border};
            FillTriangle(dc, strip, Pointing::kDown, ScaleY(4), arrow);
        }
    }
}

void MenuPanel::PaintItem(HDC dc, int index) const {
    const MenuItemData& item = menu_->items[static_cast<std::size_t>(index)];
    const RECT rect = ItemRect(index);
    if (IsSeparator(item)) {
        const int thickness = std::max(1, ScaleY(1));
        // Centres the line in its row: from 10 to 17 with a thickness of 1 it starts at 13.
        const int middle = (rect.top + rect.bottom - thickness) / 2;
        const RECT line{rect.left + ScaleX(2), middle, rect.right - ScaleX(2), middle + thickness};
        FillRect(dc, &line, GetSysColorBrush(COLOR_BTNSHADOW));
        return;
    }
    const bool selected = index == selected_;
    FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    // Greyed comes before selected, so an item disabled while highlighted still gets grey text.
    const int colour = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0 ? COLOR_GRAYTEXT
                       : selected                                    ? COLOR_HIGHLIGHTTEXT
                                                                     : COLOR_MENUTEXT;
    const RECT mark{rect.left, rect.top, rect.left + metrics_.markWidth, rect.bottom};
    if ((item.flags & MF_CHECKED) != 0) {
        if ((item.flags & MFT_RADIOCHECK) != 0) {
            DrawDot(dc, mark, GetSysColorBrush(colour));
        } else {
            DrawTick(dc, mark, GetSysColor(colour));
        }
    }
    if (IsPopupItem(item)) {
        const RECT arrow{rect.right - metrics_.arrowWidth, rect.top, rect.right, rect.bottom};
        FillTriangle(dc, arrow, Pointing::kRight, ScaleY(4), GetSysColorBrush(colour));
    }
    // The text keeps clear of the mark and arrow columns even when they are empty, so all texts
    // line up as measured.
    RECT text{mark.right, rect.top, rect.right - metrics_.arrowWidth, rect.bottom};
    const HGDIOBJ previousFont = SelectObject(dc, MenuFont());
    const COLORREF previousColour = SetTextColor(dc, GetSysColor(colour));
    // Transparent, so the highlight painted earlier shows behind the letters.
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    DrawText(dc, item.text.c_str(), static_cast<int>(item.text.size()), &text, kTextFormat);
    // The same DC serves the items that follow, so its mode, colour and font are put back.
    SetBkMode(dc, previousMode);
    SetTextColor(dc, previousColour);
    SelectObject(dc, previousFont);
}

}  // namespace ce
