// The window that shows one open level of a menu: its layout, its scrolling when taller than
// the screen, hit testing and painting in the flat look. The menu loop decides what the
// selection is; the panel only shows it. Internal to platform/ui/menus.
#pragma once

#include <utility>

#include "platform/ui/menus/menu_data.h"

namespace ce {

// What a point of a panel is over: an item's index, or one of these.
inline constexpr int kMenuHitNone = -1;
inline constexpr int kMenuHitScrollUp = -2;
inline constexpr int kMenuHitScrollDown = -3;

// The panel's window keeps it (platform/ui/window_object.h).
class MenuPanel {
public:
    // createParams is the menu shown.
    MenuPanel(HWND window, const CREATESTRUCT& create);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // The panel's natural size for the menu, bounded by the screen.
    static SIZE Measure(HMENU menu);

    // Creates the top-most window over screenRect, owned by owner's top-level window, and shows
    // it without activating anything. Null when the window cannot be made.
    static HWND Open(HMENU menu, HWND owner, const RECT& screenRect);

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

    HWND window_;
    Metrics metrics_;
    HMENU menu_;
    int selected_ = kMenuHitNone;
    int first_ = 0;  // the first item in view
};

// An open level's panel window, destroyed with this.
class OpenPanel {
public:
    explicit OpenPanel(HWND window) : window_(window) {}
    ~OpenPanel();
    OpenPanel(OpenPanel&& other) noexcept : window_(std::exchange(other.window_, nullptr)) {}
    OpenPanel& operator=(OpenPanel&&) = delete;
    OpenPanel(const OpenPanel&) = delete;
    OpenPanel& operator=(const OpenPanel&) = delete;

    HWND Window() const { return window_; }
    // The panel while its window lives, else null.
    MenuPanel* Get() const;
    MenuPanel* operator->() const { return Get(); }
    MenuPanel& operator*() const { return *Get(); }

private:
    HWND window_;
};

}  // namespace ce
