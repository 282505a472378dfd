// The task bar window: layout, painting only the parts that changed, taps on the icons and on
// the OK, and the clock.
#include "platform/shell/task_bar.h"

#include <chrono>
#include <ctime>

#include "platform/base/dpi.h"
#include "platform/base/wide_format.h"
#include "platform/gfx/gdi.h"
#include "platform/res/host_strings.h"
#include "platform/res/resources.h"
#include "platform/shell/display_host.h"
#include "platform/shell/shell_internal.h"
#include "platform/shell/work_area.h"
#include "platform/ui/activation.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_object.h"

namespace ce {
namespace {

// Draws the strip across the top of the screen from cached state: a title, a clock text and a flag
// for the OK. Arrange derives every rectangle from that state and the icon list, and painting and
// hit testing both use it, so taps land where things were drawn. Refresh and TickClock take a
// layout before they alter the cache, then hand it to Changed, which invalidates what differs.
// Paint reads the cache and never asks the active window.
constexpr char16_t kTaskBarClass[] = u"HHTaskBar";

int IconCell() { return ScaleX(22); }
int IconSize() { return ScaleX(16); }

// One extra character makes room for the terminating zero; the second resize cuts the string to
// the count really copied.
std::u16string WindowTitle(HWND window) {
    std::u16string title(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, u'\0');
    title.resize(static_cast<std::size_t>(GetWindowText(window, title.data(), static_cast<int>(title.size()))));
    return title;
}

// Parts can be empty, such as the OK while it is absent, and are skipped here.
void InvalidatePart(HWND window, const RECT& part) {
    if (!IsRectEmpty(&part)) {
        InvalidateRect(window, &part, false);
    }
}

HFONT CreateBarFont() {
    LOGFONTW description{};
    description.height = -ScaleY(12);
    description.weight = FW_BOLD;
    return CreateFontIndirect(&description);
}

}  // namespace

TaskBar::TaskBar(HWND window, const CREATESTRUCT& /*create*/) : window_(window), font_(CreateBarFont()) {}

TaskBar::~TaskBar() {
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
}

HWND TaskBar::Create() {
    // With CS_DBLCLKS a quick second tap arrives as WM_LBUTTONDBLCLK, which Handle treats as a
    // press and Press passes on to an icon's window unchanged.
    if (!RegisterWindowObjectClass<TaskBar>(kTaskBarClass, CS_DBLCLKS)) {
        return nullptr;
    }
    const SIZE screen = Screen::Get().Size();
    // WS_EX_NOACTIVATE keeps a tap on the bar from taking the activation, so the window that the
    // OK is meant for stays active.
    const HWND window = CreateWindowEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, kTaskBarClass, u"", WS_POPUP, 0, 0, screen.cx,
                                       ShellBarHeight(), nullptr, nullptr, nullptr, nullptr);
    if (window == nullptr) {
        return nullptr;
    }
    // Ticked before the window is shown, so the first paint has a time; this also starts the
    // timer, which each tick then sets again.
    WindowObject<TaskBar>(window)->TickClock();
    ShowWindow(window, SW_SHOWNA);
    return window;
}

LRESULT TaskBar::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers everything
        case WM_SIZE:
            InvalidateRect(window_, nullptr, false);
            return 0;
        case WM_SETTINGCHANGE:
            FitScreen();
            return 0;
        case WM_TIMER:
            // The idle hold has a timer on this window too, so the id decides whether the clock
            // ticks.
            if (wParam == kClockTimer) {
                TickClock();
            }
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
            Press(message, point);
            return 0;
        case WM_LBUTTONUP:
            Release(point);
            return 0;
        case WM_CLOSE:
            return 0;  // the shell alone takes it down
        default:
            return DefWindowProc(window_, message, wParam, lParam);
    }
}

void TaskBar::FitScreen() {
    const SIZE screen = Screen::Get().Size();
    SetWindowPos(window_, nullptr, 0, 0, screen.cx, ShellBarHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// Lays the parts out from right to left, each starting where the last ended. At a scale of 1 and a
// width of 240, with the OK and two icons: OK 210 to 240, clock 170 to 210, icons 126 to 170,
// title 0 to 126. Without the OK its rectangle is empty and the others move 30 to the right.
TaskBar::Layout TaskBar::Arrange() const {
    RECT client;
    GetClientRect(window_, &client);
    const int height = client.bottom;
    int right = client.right;
    Layout layout{};
    layout.ok = RECT{ok_ ? right - ScaleX(30) : right, 0, right, height};
    right = layout.ok.left;
    layout.clock = RECT{right - ScaleX(40), 0, right, height};
    right = layout.clock.left;
    layout.icons = RECT{right - static_cast<int>(TrayIcons().size()) * IconCell(), 0, right, height};
    right = layout.icons.left;
    // Many icons can push their left edge below zero; the title is then empty, not inverted.
    layout.title = RECT{0, 0, std::max(0, right), height};
    return layout;
}

// before must be taken while the old state still stands, since Arrange here reads the new one. The
// order of the pairs must match the bits of Part: title is bit 0, OK is bit 3.
void TaskBar::Changed(const Layout& before, unsigned parts) {
    const Layout after = Arrange();
    const std::pair<const RECT*, const RECT*> rects[] = {{&before.title, &after.title},
                                                         {&before.icons, &after.icons},
                                                         {&before.clock, &after.clock},
                                                         {&before.ok, &after.ok}};
    for (unsigned part = 0; part < 4; ++part) {
        const auto [old, now] = rects[part];
        if ((parts & (1u << part)) != 0 || !EqualRect(old, now)) {
            InvalidatePart(window_, *old);
            InvalidatePart(window_, *now);
        }
    }
}

HWND TaskBar::OkTarget() const {
    const HWND active = GetActiveWindow();
    return active != nullptr && active != window_ && ShowsOkButton(active) ? active : nullptr;
}

void TaskBar::Refresh() {
    if (!IsWindowVisible(window_)) {
        return;  // shown again, it is painted whole and read anew
    }
    const HWND active = GetActiveWindow();
    std::u16string title = active != nullptr && active != window_ ? WindowTitle(active) : std::u16string();
    const bool ok = OkTarget() != nullptr;
    const unsigned parts = (title != title_ ? kTitle : 0u) | (ok != ok_ ? kOk : 0u);
    if (parts != 0) {
        const Layout before = Arrange();
        title_ = std::move(title);
        ok_ = ok;
        Changed(before, parts);
    }
    // Paints at once whatever is pending, including what IconsChanged or a clock tick invalidated
    // earlier.
    UpdateWindow(window_);
}

void TaskBar::IconsChanged() {
    // The title and the icons share what lies left of the clock, before and after the change.
    const Layout layout = Arrange();
    InvalidatePart(window_, RECT{0, 0, layout.clock.left, layout.clock.bottom});
}

void TaskBar::Show(bool shown) { ShowWindow(window_, shown ? SW_SHOWNA : SW_HIDE); }

void TaskBar::TickClock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::u16string clock = WideFormat(u"%d:%02d", local.tm_hour, local.tm_min);
    if (clock != clock_) {
        const Layout before = Arrange();
        clock_ = std::move(clock);
        Changed(before, kClock);
    }
    const auto intoMinute =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % std::chrono::minutes(1);
    // At 20.5 seconds into a minute the wait is 39500 ms. Setting the same id replaces the pending
    // timer, and a tick that comes early finds the text unchanged and just waits again.
    SetTimer(window_, kClockTimer, static_cast<UINT>((std::chrono::minutes(1) - intoMinute).count()), nullptr);
}

void TaskBar::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    const Layout layout = Arrange();
    FillRect(dc, &paint.paint, GetSysColorBrush(COLOR_ACTIVECAPTION));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
    const HGDIOBJ oldFont = SelectObject(dc, font_);
    RECT title = layout.title;
    title.left += ScaleX(6);
    // DT_NOPREFIX draws an ampersand in a window's title as it is.
    DrawText(dc, title_.c_str(), static_cast<int>(title_.size()), &title,
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    const int iconTop = (layout.icons.bottom - IconSize()) / 2;
    int cellRight = layout.icons.right;
    for (const TrayIcon& icon : TrayIcons()) {
        if (icon.icon != nullptr) {
            const int left = cellRight - IconCell() + (IconCell() - IconSize()) / 2;
            DrawIconEx(dc, left, iconTop, icon.icon, IconSize(), IconSize(), 0, nullptr, DI_NORMAL);
        }
        // An icon without an image still takes up its cell, which keeps the cells in step with the
        // index that Press computes.
        cellRight -= IconCell();
    }
    RECT clock = layout.clock;
    DrawText(dc, clock_.c_str(), static_cast<int>(clock_.size()), &clock, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    if (ok_) {
        RECT button = layout.ok;
        InflateRect(&button, -ScaleX(3), -ScaleY(4));
        FrameRect(dc, &button, GetSysColorBrush(COLOR_CAPTIONTEXT));
        const std::u16string_view ok = ResourceText(kStringTaskBarOk);
        DrawText(dc, ok.data(), static_cast<int>(ok.size()), &button, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    // The old font goes back before the paint ends, so font_ is not left selected when the
    // destructor deletes it.
    SelectObject(dc, oldFont);
    EndPaint(window_, &paint);
}

void TaskBar::Press(UINT message, POINT point) {
    const Layout layout = Arrange();
    // Set anew at each press, so one that starts elsewhere cannot end as an OK.
    okPressed_ = message != WM_RBUTTONDOWN && ok_ && PtInRect(&layout.ok, point);
    if (!PtInRect(&layout.icons, point)) {
        return;
    }
    // Counts cells from the right, as Paint does; the right edge is exclusive, hence the 1. With
    // the edge at 170 and cells of 22, x from 148 to 169 gives 0 and 147 gives 1.
    const auto index = static_cast<std::size_t>((layout.icons.right - 1 - point.x) / IconCell());
    if (index < TrayIcons().size()) {
        const TrayIcon& icon = TrayIcons()[index];
        if (icon.callbackMessage != 0) {
            PostMessage(icon.window, icon.callbackMessage, icon.id, static_cast<LPARAM>(message));
        }
    }
}

void TaskBar::Release(POINT point) {
    const Layout layout = Arrange();
    // Asked again at release, because the active window may have changed since the press.
    const HWND target = OkTarget();
    if (okPressed_ && target != nullptr && PtInRect(&layout.ok, point)) {
        PostMessage(target, WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    }
    okPressed_ = false;
}

}  // namespace ce
