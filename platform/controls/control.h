// The base of every control: what all their windows answer alike, in one place. A control's
// Handle unpacks the messages it answers itself and passes the others to Control::Handle, which
// answers these and sends the rest to DefWindowProc:
// - WM_ERASEBKGND: nothing to erase, Paint covers the client area;
// - WM_PAINT: Paint();
// - WM_ENABLE: Enabled(enabled), WM_SIZE: Resized(width, height); both repaint the whole
//   control unless overridden;
// - WM_CAPTURECHANGED to another window: PressEnded(), the end of a press (a drag, a held
//   arrow) that now will not see its release; WM_CANCELMODE releases the capture the control
//   holds, which ends the press the same way.
// The window keeps the control (platform/ui/window_object.h).
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

namespace ce {

// The client point of a mouse message.
inline POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

class Control {
public:
    explicit Control(HWND window) : window_(window) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

protected:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Draws the control between BeginPaint and EndPaint, which it calls itself.
    virtual void Paint() = 0;
    virtual void Enabled(bool enabled);
    virtual void Resized(int width, int height);
    virtual void PressEnded() {}
    void InvalidateWhole() const { InvalidateRect(window_, nullptr, false); }
    std::uint32_t Style() const { return static_cast<std::uint32_t>(GetWindowLongPtr(window_, GWL_STYLE)); }
    // WM_SETTEXT of a control that shows its window text: kept as DefWindowProc keeps it, then
    // the control repaints.
    LRESULT SetTextRedrawn(const char16_t* text);
    // Lets the pointer go when this control holds it.
    void ReleaseOwnCapture() const;

    // A held press that repeats: once 400 ms after it began, then every 100 ms until stopped.
    void StartPressRepeat() const;
    void StopPressRepeat() const;
    // True when timer is the repeat's; it is armed again for the next step.
    bool PressRepeatDue(UINT_PTR timer) const;

    HWND window_;
};

// A control that draws text: it keeps the font WM_SETFONT gives and answers WM_GETFONT with it,
// and passes the rest to Control::Handle.
class TextControl : public Control {
protected:
    using Control::Control;

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The font WM_SETFONT gave, else the default GUI font.
    HFONT Font() const;
    // After WM_SETFONT changed the font (and invalidated the whole control when asked to redraw).
    virtual void FontChanged() {}

private:
    HFONT font_ = nullptr;
};

}  // namespace ce
