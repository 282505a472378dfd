// The task bar: a top-most window across the top of the screen with the active window's title,
// the notification icons, the time and, while the active window has one, the title-bar OK.
// Internal to the shell.
#pragma once

#include <string>

#include "platform/gfx/gdi_types.h"
#include "platform/ui/window.h"

namespace ce {

// Timers on the bar's window: its clock, and the idle hold of power_requirement.cpp.
inline constexpr UINT_PTR kClockTimer = 1;
inline constexpr UINT_PTR kIdleHoldTimer = 2;

// The bar's window keeps it (platform/ui/window_object.h).
class TaskBar {
public:
    TaskBar(HWND window, const CREATESTRUCT& create);
    ~TaskBar();
    TaskBar(const TaskBar&) = delete;
    TaskBar& operator=(const TaskBar&) = delete;

    // Makes and shows the bar's window (without taking the activation); null when it cannot.
    static HWND Create();
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    HWND Window() const { return window_; }

    // Re-reads the active window's title and whether it has the OK, and paints what changed at
    // once; the host calls it before every presentation.
    void Refresh();
    void IconsChanged();
    // Hidden for full screen, shown again after.
    void Show(bool shown);

private:
    struct Layout {
        RECT title;
        RECT icons;
        RECT clock;
        RECT ok;
    };
    enum Part : unsigned { kTitle = 1, kIcons = 2, kClock = 4, kOk = 8 };

    Layout Arrange() const;
    // Invalidates the parts named and every part that moved since before.
    void Changed(const Layout& before, unsigned parts);
    void Paint();
    void Press(UINT message, POINT point);
    void Release(POINT point);
    // The time as the bar shows it; the timer is set for the next minute.
    void TickClock();
    // The active window when it shows the OK, else null.
    HWND OkTarget() const;
    void FitScreen();

    HWND window_;
    HFONT font_;
    std::u16string title_;
    std::u16string clock_;
    bool ok_ = false;
    bool okPressed_ = false;
};

}  // namespace ce
