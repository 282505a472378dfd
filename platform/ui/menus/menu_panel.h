// The window that shows one open level of a menu: its layout, its scrolling when taller than
// the screen, hit testing and painting in the flat look. The menu loop decides what the
// selection is; the panel only shows it. Internal to platform/ui/menus.
#pragma once

#include "platform/ui/menus/menu_data.h"

namespace ce {

// What a point of a panel is over: an item's index, or one of these.
inline constexpr int kMenuHitNone = -1;
inline constexpr int kMenuHitScrollUp = -2;
inline constexpr int kMenuHitScrollDown = -3;

class MenuPanel {
public:
    // The panel's natural size for the menu, bounded by the screen.
    static SIZE Measure(HMENU menu);

    // Creates the top-most window over screenRect, owned by owner's top-level window, and shows
    // it without activating anything. False when the window cannot be made.
    bool Open(HMENU menu, HWND owner, const RECT& screenRect);
    ~MenuPanel();

    HWND Window() const { return window_; }
    HMENU Menu() const { return menu_; }
    // The panel's place on the screen.
    RECT ScreenRect() const;

    int Selected() const { return selected_; }
    // Shows another item (kMenuHitNone for none) as selected, scrolled into view; repaints only
    // the two items unless it scrolled.
    void Select(int index);
    // Moves the visible items by a page: direction -1 up, +1 down.
    void ScrollPage(int direction);

    // Item index, scroll strip or kMenuHitNone at a screen point inside the panel.
    int HitTest(POINT screenPoint) const;
    // An item's rectangle on the screen; empty when it is scrolled out of view.
    RECT ItemScreenRect(int index) const;

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc) const;
    void PaintItem(HDC dc, int index) const;
    RECT ItemRect(int index) const;  // client coordinates; empty when out of view
    bool Scrolls() const;
    int ItemsTop() const;
    int ItemsBottom() const;
    void InvalidateItem(int index) const;
    bool MakeVisible(int index);

    // Sizes at the screen's dpi, taken when the panel opens.
    struct Metrics {
        int border;
        int itemHeight;
        int separatorHeight;
        int markWidth;  // the column of the tick and the dot
        int arrowWidth;  // the column of the sub-menu arrow
        int scrollHeight;  // each scroll strip
    };
    static Metrics CurrentMetrics();
    int ItemHeight(int index) const;

    Metrics metrics_{};
    HMENU menu_ = nullptr;
    HWND window_ = nullptr;
    int selected_ = kMenuHitNone;
    int first_ = 0;  // the first item in view
};

}  // namespace ce
