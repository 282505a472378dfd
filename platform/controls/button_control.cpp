// The button control's window procedure: pressing by stylus and space key, the check states,
// automatic radio groups, and drawing of each kind.
#include "platform/controls/button_control.h"

#include <algorithm>

#include "platform/base/dpi.h"
#include "platform/controls/control.h"
#include "platform/controls/control_look.h"
#include "platform/ui/window_object.h"

namespace ce {

namespace {

enum class Kind { kPush, kCheck, kRadio, kGroup };

// A type that is not listed, such as BS_DEFPUSHBUTTON, counts as a push button, so each style has
// a kind to be drawn and answered as.
Kind KindOf(std::uint32_t style) {
    switch (style & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return Kind::kCheck;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return Kind::kRadio;
        case BS_GROUPBOX:
            return Kind::kGroup;
        default:
            return Kind::kPush;
    }
}

std::uint32_t StyleOf(HWND window) { return static_cast<std::uint32_t>(GetWindowLongPtr(window, GWL_STYLE)); }

// Siblings in template order: a dialog puts its first control in front, the next behind it.
HWND NextInOrder(HWND window) { return GetWindow(window, GW_HWNDNEXT); }
HWND PreviousInOrder(HWND window) { return GetWindow(window, GW_HWNDPREV); }

// Unchecks the other automatic radio buttons of the group: from the WS_GROUP sibling at or
// before the button up to the next WS_GROUP sibling.
void UncheckGroupOf(HWND button) {
    HWND first = button;
    // Stops at the WS_GROUP sibling or, when there is none before the button, at the frontmost
    // sibling, which then starts the group.
    while ((StyleOf(first) & WS_GROUP) == 0 && PreviousInOrder(first) != nullptr) {
        first = PreviousInOrder(first);
    }
    // For siblings A (WS_GROUP), B, C, D (WS_GROUP) and button C, first is A: A and B are
    // unchecked, C is skipped and D ends the loop.
    for (HWND sibling = first; sibling != nullptr; sibling = NextInOrder(sibling)) {
        // The first sibling usually carries WS_GROUP itself, so it is left out of the test;
        // otherwise the loop would end before it began.
        if (sibling != first && (StyleOf(sibling) & WS_GROUP) != 0) {
            break;
        }
        // The low style bits mean other things in other window classes, so the sibling must also
        // answer as a radio button before it is sent a button message.
        if (sibling != button && (StyleOf(sibling) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
            (SendMessage(sibling, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0) {
            SendMessage(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
}

// One button's check and press state. A press begins in Press or KeyDown and ends in Release,
// which calls Click when the press counts; BM_CLICK reaches Click without a press. Click is the
// last step on each of these paths, because the parent may destroy the button while it answers.
class ButtonControl final : public TextControl {
public:
    ButtonControl(HWND window, const CREATESTRUCT&) : TextControl(window) {}
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    Kind GetKind() const { return KindOf(Style()); }

    void SetPushed(bool pushed);
    void SetCheck(WPARAM check);
    // The tap's effect on the check state, then BN_CLICKED, which may destroy the button.
    void Click();
    void Release(bool click);
    bool Inside(POINT point) const;

    LRESULT HitTest() const;
    void Press();
    void Drag(POINT point);
    void LetGo(POINT point);
    // repeat: the key was already down.
    void KeyDown(int key, bool repeat);
    void KeyUp(int key);
    void FocusChanged(bool focused);
    LRESULT State() const;
    void SetButtonStyle(std::uint16_t style, bool redraw);
    void ClickByMessage();

    void Paint() override;
    void PressEnded() override;
    // The label placed in area by format, vertically centred; returns where it went.
    RECT DrawLabel(HDC dc, const RECT& area, UINT format) const;
    void PaintPush(HDC dc, const RECT& client);
    void PaintCheck(HDC dc, const RECT& client);
    void PaintGroup(HDC dc, const RECT& client);
    LRESULT DialogCode() const;

    // Stays within 0 to 2, since SetCheck is the only place that changes it. State relies on this
    // to add its own bits from 4 upwards.
    WPARAM check_ = BST_UNCHECKED;
    // More than a look: Release clicks only if this is still set. BM_SETSTATE changes it without
    // starting a press.
    bool pushed_ = false;
    bool focused_ = false;
    bool tracking_ = false;  // a press holds the capture
    // Set by a space press that began on this button; without it KeyUp ignores the key.
    bool spaceDown_ = false;
};

// Drag calls this for each move, so the window is invalidated only when the state really changes.
void ButtonControl::SetPushed(bool pushed) {
    if (pushed_ != pushed) {
        pushed_ = pushed;
        InvalidateRect(window_, nullptr, false);
    }
}

// A value the type cannot show becomes BST_CHECKED: 2 on a two-state box gives 1, and so does 3 on
// a three-state one. Push buttons and group boxes ignore the call. Nothing is sent to the parent
// and no sibling is touched, so UncheckGroupOf can send BM_SETCHECK without setting off another
// round.
void ButtonControl::SetCheck(WPARAM check) {
    const std::uint32_t type = Style() & BS_TYPEMASK;
    const bool threeState = type == BS_3STATE || type == BS_AUTO3STATE;
    if (check > BST_INDETERMINATE || (check == BST_INDETERMINATE && !threeState)) {
        check = BST_CHECKED;
    }
    if (GetKind() != Kind::kCheck && GetKind() != Kind::kRadio) {
        return;
    }
    if (check_ != check) {
        check_ = check;
        InvalidateRect(window_, nullptr, false);
    }
}

void ButtonControl::Click() {
    switch (Style() & BS_TYPEMASK) {
        case BS_AUTOCHECKBOX:
            SetCheck(check_ == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
            break;
        case BS_AUTO3STATE:
            // Steps 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
            SetCheck((check_ + 1) % 3);
            break;
        case BS_AUTORADIOBUTTON:
            // The button and its group are both settled before BN_CLICKED goes out, so the parent
            // reads the final states in its handler.
            SetCheck(BST_CHECKED);
            UncheckGroupOf(window_);
            break;
        // The types that are not automatic keep their state here; changing it is left to the
        // parent, through BM_SETCHECK.
        default:
            break;
    }
    // Must stay the last statement: after it the object may no longer exist.
    SendCommandToParent(window_, BN_CLICKED);
}

// Ends a press by stylus or key. The old pushed state is saved first because SetPushed clears it.
// The flags are cleared before the capture is let go, so PressEnded finds nothing left to do if it
// runs meanwhile.
void ButtonControl::Release(bool click) {
    const bool wasPushed = pushed_;
    tracking_ = false;
    spaceDown_ = false;
    SetPushed(false);
    ReleaseOwnCapture();
    // Both conditions count: if the last move was outside, pushed_ is already false, and letting
    // go clicks nothing even if the final point is inside.
    if (click && wasPushed) {
        Click();
    }
}

// The point is in client coordinates. PtInRect leaves out the right and bottom edges, so in a
// client area 40 wide x = 39 is inside and x = 40 is not.
bool ButtonControl::Inside(POINT point) const {
    RECT client;
    GetClientRect(window_, &client);
    return PtInRect(&client, point);
}

// HTTRANSPARENT makes the search for the tapped window go on beneath the group box, so the box
// takes no taps of its own.
LRESULT ButtonControl::HitTest() const { return GetKind() == Kind::kGroup ? HTTRANSPARENT : HTCLIENT; }

void ButtonControl::Press() {
    if (GetKind() == Kind::kGroup) {
        return;
    }
    // A local copy, because window_ cannot be read any more if the object goes away during
    // SetFocus.
    const HWND window = window_;
    SetFocus(window);
    // The parent may have answered the focus change by destroying the button.
    if (IsWindow(window)) {
        tracking_ = true;
        // With the capture the moves and the release arrive here even from outside the button;
        // Drag and LetGo depend on that.
        SetCapture(window_);
        SetPushed(true);
    }
}

// Sliding off the button lifts it and sliding back presses it again, for as long as the press
// lasts. Moves without a press are ignored.
void ButtonControl::Drag(POINT point) {
    if (tracking_) {
        SetPushed(Inside(point));
    }
}

void ButtonControl::LetGo(POINT point) {
    if (tracking_) {
        Release(Inside(point));
    }
}

void ButtonControl::KeyDown(int key, bool repeat) {
    // A repeat does not start a press. If space was already held when the focus came here, its
    // repeats and its release therefore do nothing.
    if (key == VK_SPACE && GetKind() != Kind::kGroup && !repeat) {
        spaceDown_ = true;
        SetPushed(true);
    }
}

void ButtonControl::KeyUp(int key) {
    if (key == VK_SPACE && spaceDown_) {
        // Release still looks at pushed_, so a press that was lifted in the meantime, for instance
        // by BM_SETSTATE, does not click.
        Release(true);
    }
}

void ButtonControl::FocusChanged(bool focused) {
    focused_ = focused;
    // Losing the focus cancels a press. Release(false) sends no BN_CLICKED, so the members can
    // still be used below.
    if (!focused && (tracking_ || spaceDown_)) {
        Release(false);
    }
    InvalidateWhole();
}

// A checked button that is pushed and has the focus answers 1 + 4 + 8 = 13.
LRESULT ButtonControl::State() const {
    return static_cast<LRESULT>(check_ | (pushed_ ? BST_PUSHED : 0) | (focused_ ? BST_FOCUS : 0));
}

// The high word, with the WS_ bits, is kept and the low word is replaced whole. A caller that
// wants to keep flags such as BS_LEFTTEXT must pass them again along with the type.
void ButtonControl::SetButtonStyle(std::uint16_t style, bool redraw) {
    SetWindowLongPtr(window_, GWL_STYLE, static_cast<LONG_PTR>((Style() & 0xFFFF0000u) | style));
    if (redraw) {
        InvalidateWhole();
    }
}

// The message skips the pushed look, the focus and the capture, so the enabled test has to be made
// here.
void ButtonControl::ClickByMessage() {
    if (GetKind() != Kind::kGroup && IsWindowEnabled(window_)) {
        Click();
    }
}

RECT ButtonControl::DrawLabel(HDC dc, const RECT& area, UINT format) const {
    const std::u16string text = ControlText(window_);
    const UINT wrap = (Style() & BS_MULTILINE) != 0 ? DT_WORDBREAK : DT_SINGLELINE;
    RECT measured = area;
    // DT_CALCRECT draws nothing; it only sets the rectangle to the size of the text.
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | wrap | DT_CALCRECT);
    // The size is held to the area, so text that is too large starts at the area's edge and not
    // before it. In an area from 10 to 110, text 40 wide starts at 40 when centred and at 70 when
    // right-aligned.
    const int width = std::min(measured.right - measured.left, area.right - area.left);
    const int height = std::min(measured.bottom - measured.top, area.bottom - area.top);
    RECT placed{area.left, area.top + (area.bottom - area.top - height) / 2, 0, 0};
    if ((format & DT_CENTER) != 0) {
        placed.left += (area.right - area.left - width) / 2;
    } else if ((format & DT_RIGHT) != 0) {
        placed.left = area.right - width;
    }
    placed.right = placed.left + width;
    placed.bottom = placed.top + height;
    // Wrapped lines keep the alignment inside the full width of the area.
    RECT drawn = (wrap == DT_WORDBREAK) ? RECT{area.left, placed.top, area.right, placed.bottom} : placed;
    DrawControlText(dc, text, drawn, format | wrap, IsWindowEnabled(window_));
    return placed;
}

void ButtonControl::PaintPush(HDC dc, const RECT& client) {
    const bool isDefault = (Style() & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    const bool enabled = IsWindowEnabled(window_);
    DrawButtonFace(dc, client, pushed_, isDefault, enabled);
    SetTextColor(dc, GetSysColor(pushed_ ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    RECT area = client;
    // With a line width of 1 the label keeps 3 pixels from each edge and the focus frame below
    // keeps 2, so the frame runs just outside the label's area.
    const int inset = 3 * ControlLineWidth();
    InflateRect(&area, -inset, -inset);
    DrawLabel(dc, area, DT_CENTER);
    if (focused_) {
        RECT focus = client;
        InflateRect(&focus, -inset + ControlLineWidth(), -inset + ControlLineWidth());
        DrawControlFocus(dc, focus);
    }
}

void ButtonControl::PaintCheck(HDC dc, const RECT& client) {
    // SetCheck and SetPushed invalidate without erasing, so the whole client area is filled first;
    // otherwise the previous mark would show through.
    FillRect(dc, &client, ControlBackground(window_, dc, WM_CTLCOLORSTATIC, GetSysColorBrush(COLOR_STATIC)));
    const bool enabled = IsWindowEnabled(window_);
    const bool leftText = (Style() & BS_LEFTTEXT) != 0;
    // The mark shrinks to fit a low control and is centred: size 13 in a height of 20 starts 3
    // from the top.
    const int size = std::min<int>(CheckSquareSize(dc), client.bottom - client.top);
    const int top = client.top + (client.bottom - client.top - size) / 2;
    const RECT box = leftText ? RECT{client.right - size, top, client.right, top + size}
                              : RECT{client.left, top, client.left + size, top + size};
    const int gap = ScaleX(4);
    // A pushed box shows the check it is about to take; an indeterminate one a grey tick.
    if (GetKind() == Kind::kRadio) {
        DrawRadioMark(dc, box, check_ != BST_UNCHECKED, enabled && !pushed_);
    } else {
        DrawCheckSquare(dc, box, check_ != BST_UNCHECKED, enabled && !pushed_ && check_ != BST_INDETERMINATE);
    }
    const RECT area = leftText ? RECT{client.left, client.top, box.left - gap, client.bottom}
                               : RECT{box.right + gap, client.top, client.right, client.bottom};
    RECT label = DrawLabel(dc, area, leftText ? DT_RIGHT : DT_LEFT);
    // A button without text has an empty label, which leaves the focus frame nothing to surround.
    if (focused_ && !IsRectEmpty(&label)) {
        InflateRect(&label, ScaleX(1), ScaleY(1));
        DrawControlFocus(dc, label);
    }
}

void ButtonControl::PaintGroup(HDC dc, const RECT& client) {
    // The parent cannot paint under a child, so the box fills its inside. The controls it frames
    // must lie in front of it (listed before it in a template), or they are hidden.
    FillRect(dc, &client, ControlBackground(window_, dc, WM_CTLCOLORSTATIC, GetSysColorBrush(COLOR_STATIC)));
    TEXTMETRICW metrics{};
    GetTextMetrics(dc, &metrics);
    // The frame starts half a text line down, so its top line runs through the middle of the
    // title: a text height of 16 puts it at 8.
    const RECT frame{client.left, client.top + metrics.height / 2, client.right, client.bottom};
    DrawControlFrame(dc, frame, false);
    const std::u16string text = ControlText(window_);
    if (text.empty()) {
        return;
    }
    // The title stands in a gap of the frame's top line.
    const int indent = ScaleX(6);
    const int pad = ScaleX(2);
    RECT title{client.left + indent, client.top, client.right - indent, client.top + metrics.height};
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &title, DT_SINGLELINE | DT_CALCRECT);
    // Widens the gap by a pad on either side of the text, but not past the right indent. With
    // indent 6, pad 2 and text 30 wide, the gap is 6 to 40 and the text then stands at 8 to 38.
    title.right = std::min<int>(title.right + 2 * pad, client.right - indent);
    title.bottom = client.top + metrics.height;
    // Wipes out the piece of the top line behind the title, so it must come after the frame and
    // before the text.
    FillRect(dc, &title, ControlBackground(window_, dc, WM_CTLCOLORSTATIC, GetSysColorBrush(COLOR_STATIC)));
    InflateRect(&title, -pad, 0);
    DrawControlText(dc, text, title, DT_SINGLELINE | DT_LEFT, IsWindowEnabled(window_));
}

void ButtonControl::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    if (dc == nullptr) {
        return;
    }
    RECT client;
    GetClientRect(window_, &client);
    {
        // The font goes back before EndPaint frees the DC.
        SelectedFont font(dc, Font());
        SetBkMode(dc, TRANSPARENT);
        switch (GetKind()) {
            case Kind::kPush:
                PaintPush(dc, client);
                break;
            case Kind::kCheck:
            case Kind::kRadio:
                PaintCheck(dc, client);
                break;
            case Kind::kGroup:
                PaintGroup(dc, client);
                break;
        }
    }
    EndPaint(window_, &paint);
}

// Plain and automatic radio buttons both answer DLGC_RADIOBUTTON, which is why UncheckGroupOf
// compares the type bits as well.
LRESULT ButtonControl::DialogCode() const {
    switch (GetKind()) {
        case Kind::kPush:
            return DLGC_BUTTON |
                   ((Style() & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
        case Kind::kRadio:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case Kind::kGroup:
            return DLGC_STATIC;
        case Kind::kCheck:
            break;
    }
    return DLGC_BUTTON;
}

// The cases that can end in Click return a constant straight away, because the object may be gone
// by then. Messages not handled here go on to TextControl.
LRESULT ButtonControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCHITTEST:
            return HitTest();
        case WM_GETDLGCODE:
            return DialogCode();
        case WM_LBUTTONDOWN:
            Press();
            return 0;
        case WM_MOUSEMOVE:
            Drag(PointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            LetGo(PointOf(lParam));
            return 0;
        case WM_KEYDOWN:
            // Bit 30: a repeat of a key already down.
            KeyDown(static_cast<int>(wParam), (lParam & (1 << 30)) != 0);
            return 0;
        case WM_KEYUP:
            KeyUp(static_cast<int>(wParam));
            return 0;
        case WM_SETFOCUS:
            FocusChanged(true);
            return 0;
        case WM_KILLFOCUS:
            FocusChanged(false);
            return 0;
        case WM_SETTEXT:
            return SetTextRedrawn(reinterpret_cast<const char16_t*>(lParam));
        case BM_GETCHECK:
            return static_cast<LRESULT>(check_);
        case BM_SETCHECK:
            SetCheck(wParam);
            return 0;
        case BM_GETSTATE:
            return State();
        case BM_SETSTATE:
            SetPushed(wParam != 0);
            return 0;
        case BM_SETSTYLE:
            SetButtonStyle(LOWORD(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)) != 0);
            return 0;
        case BM_CLICK:
            ClickByMessage();
            return 0;
        default:
            return TextControl::Handle(message, wParam, lParam);
    }
}

// Drops a stylus press without a click. Unlike Release it leaves the capture alone, and spaceDown_
// too, since a key press takes no capture.
void ButtonControl::PressEnded() {
    if (tracking_) {
        tracking_ = false;
        SetPushed(false);
    }
}

}  // namespace

bool RegisterButtonClass() { return RegisterWindowObjectClass<ButtonControl>(kButtonClass); }

}  // namespace ce
