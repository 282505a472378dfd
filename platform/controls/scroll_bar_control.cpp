// The "ScrollBar" window class: unpacks the SBM_* messages and pointer input for its part.
#include "platform/controls/scroll_bar_control.h"

#include "platform/controls/control.h"
#include "platform/ui/window_object.h"

namespace ce {

namespace {

// Wraps one ScrollBarPart in a window of its own: Handle passes pointer and timer messages to the
// part and unpacks the SBM_* messages into the small helpers above the painting code. The part
// holds the range, page, position and press state, so the control keeps no copy. Changes go
// through Apply, which repaints on request, and the part reports user scrolling to the parent,
// which has to set the new position itself.
class ScrollBarControl final : public Control {
public:
    ScrollBarControl(HWND window, const CREATESTRUCT& create) : Control(window), part_((create.style & SBS_VERT) != 0) {
        // The parent receives the scroll messages, with this window's handle to tell which bar
        // sent them. Without a parent the part sends them to this window instead.
        part_.SetNotifyTarget(create.parent, window);
    }

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // A missing record changes nothing and answers the position.
    int Apply(const SCROLLINFO* info, bool redraw) { return info != nullptr ? Apply(*info, redraw) : part_.Position(); }
    int Apply(const SCROLLINFO& info, bool redraw) {
        // The part clamps what it is given, so the answer can differ from the requested position.
        const int position = part_.SetInfo(info);
        if (redraw) {
            InvalidateWhole();
        }
        return position;
    }

    // Both answer the position from before.
    int SetPosition(int position, bool redraw) {
        const int previous = part_.Position();
        Apply(SCROLLINFO{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, position, 0}, redraw);
        return previous;
    }
    int SetRange(int minimum, int maximum) {
        const int previous = part_.Position();
        // Redraws unconditionally, as both message parameters are taken up by the limits. The new
        // range may also clamp the position, which is why the previous one is read first.
        Apply(SCROLLINFO{sizeof(SCROLLINFO), SIF_RANGE, minimum, maximum, 0, 0, 0}, true);
        return previous;
    }

    void GetRange(int* minimum, int* maximum) const {
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
        part_.GetInfo(&info);
        // Either pointer may be null when the caller wants just one limit.
        if (minimum != nullptr) {
            *minimum = info.nMin;
        }
        if (maximum != nullptr) {
            *maximum = info.nMax;
        }
    }

    bool GetInfo(SCROLLINFO* info) const {
        if (info == nullptr) {
            return false;
        }
        part_.GetInfo(info);
        return true;
    }

    void Paint() override {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window_, &paint);
        part_.Paint(dc);
        EndPaint(window_, &paint);
    }
    void Resized(int /*width*/, int /*height*/) override {
        RECT client;
        GetClientRect(window_, &client);
        part_.SetRect(client);
    }
    // Does nothing after a normal release, because MouseUp has already cleared the press.
    void PressEnded() override { part_.Cancel(window_); }

    ScrollBarPart part_;
};

LRESULT ScrollBarControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        // The class has CS_DBLCLKS, so the second of two quick presses arrives as a double click;
        // without this case every other fast click on an arrow would be lost.
        case WM_LBUTTONDBLCLK:
            part_.MouseDown(window_, PointOf(lParam));
            return 0;
        case WM_MOUSEMOVE:
            part_.MouseMove(window_, PointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            part_.MouseUp(window_, PointOf(lParam));
            return 0;
        case WM_TIMER:
            part_.Timer(window_, wParam);
            return 0;
        case SBM_SETPOS:
            return SetPosition(static_cast<int>(wParam), lParam != 0);
        case SBM_GETPOS:
            return part_.Position();
        case SBM_SETRANGE:
            return SetRange(static_cast<int>(wParam), static_cast<int>(lParam));
        case SBM_GETRANGE:
            GetRange(reinterpret_cast<int*>(wParam), reinterpret_cast<int*>(lParam));
            return 0;
        case SBM_SETSCROLLINFO:
            // Answers the position after the change, unlike SBM_SETPOS and SBM_SETRANGE, which
            // answer the one before.
            return Apply(reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0);
        case SBM_GETSCROLLINFO:
            return GetInfo(reinterpret_cast<SCROLLINFO*>(lParam)) ? 1 : 0;
        default:
            return Control::Handle(message, wParam, lParam);
    }
}

}  // namespace

bool RegisterScrollBarClass() {
    // The arrows and the thumb are placed from the window's size, so a change of width or height
    // has to repaint the whole bar.
    return RegisterWindowObjectClass<ScrollBarControl>(kScrollBarClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
}

}  // namespace ce
