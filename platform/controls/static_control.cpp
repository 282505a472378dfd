// The static control's window procedure and drawing.
#include "platform/controls/static_control.h"

#include "platform/controls/control.h"
#include "platform/controls/control_look.h"
#include "platform/controls/resource_icon.h"
#include "platform/res/resources.h"
#include "platform/ui/window_object.h"

namespace ce {

namespace {

// "#103" names icon 103; anything else names none.
HICON IconNamedBy(const char16_t* text) {
    // A lone "#" is turned away here, because the digit loop would not run and would leave it as
    // icon 0.
    if (text == nullptr || text[0] != u'#' || text[1] == 0) {
        return nullptr;
    }
    unsigned number = 0;
    for (const char16_t* digit = text + 1; *digit != 0; ++digit) {
        // The limit is tested after each digit, so the value is at most 65535 before it is
        // multiplied again and cannot overflow. "#65535" passes and "#65536" returns null.
        if (*digit < u'0' || *digit > u'9' || (number = number * 10 + (*digit - u'0')) > 0xFFFF) {
            return nullptr;
        }
    }
    return ResourceIcon(static_cast<std::uint16_t>(number), GetSystemMetrics(SM_CXICON));
}

class StaticControl final : public TextControl {
public:
    StaticControl(HWND window, const CREATESTRUCT& create)
        : TextControl(window), icon_((create.style & SS_TYPEMASK) == SS_ICON ? IconNamedBy(create.name) : nullptr) {}

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    bool Notifies() const { return (Style() & SS_NOTIFY) != 0; }
    LRESULT HitTest() const { return Notifies() ? HTCLIENT : HTTRANSPARENT; }
    void Press();
    // Returns the icon before.
    HICON SetIcon(HICON icon);
    void Paint() override;

    HICON icon_;
};

void StaticControl::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    if (dc == nullptr) {
        return;
    }
    const auto style = static_cast<std::uint32_t>(GetWindowLongPtr(window_, GWL_STYLE));
    RECT client;
    GetClientRect(window_, &client);
    FillRect(dc, &client, ControlBackground(window_, dc, WM_CTLCOLORSTATIC, GetSysColorBrush(COLOR_STATIC)));
    if ((style & WS_BORDER) != 0) {
        DrawControlFrame(dc, client, false);
        InflateRect(&client, -ControlLineWidth(), -ControlLineWidth());
    }
    const std::uint32_t type = style & SS_TYPEMASK;
    if (type == SS_ICON) {
        if (icon_ != nullptr) {
            DrawIcon(dc, client.left, client.top, icon_);
        }
    } else if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP) {
        const UINT align = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
        const UINT format = align | DT_EXPANDTABS | (type != SS_LEFTNOWORDWRAP ? DT_WORDBREAK : 0) |
                            ((style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0);
        SelectedFont font(dc, Font());
        DrawControlText(dc, ControlText(window_), client, format, IsWindowEnabled(window_));
    }
    EndPaint(window_, &paint);
}

void StaticControl::Press() {
    if (Notifies()) {
        SendCommandToParent(window_, STN_CLICKED);
    }
}

HICON StaticControl::SetIcon(HICON icon) {
    const HICON previous = icon_;
    icon_ = icon;
    InvalidateWhole();
    return previous;
}

LRESULT StaticControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCHITTEST:
            return HitTest();
        case WM_LBUTTONDOWN:
            Press();
            return 0;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_SETTEXT:
            return SetTextRedrawn(reinterpret_cast<const char16_t*>(lParam));
        case STM_SETICON:
            return reinterpret_cast<LRESULT>(SetIcon(reinterpret_cast<HICON>(wParam)));
        case STM_GETICON:
            return reinterpret_cast<LRESULT>(icon_);
        default:
            return TextControl::Handle(message, wParam, lParam);
    }
}

}  // namespace

bool RegisterStaticClass() { return RegisterWindowObjectClass<StaticControl>(kStaticClass); }

}  // namespace ce
