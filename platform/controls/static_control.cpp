// The static control's window procedure and drawing.
#include "platform/controls/static_control.h"

#include <map>
#include <utility>

#include "platform/controls/control_look.h"
#include "platform/res/resources.h"

namespace ce {

namespace {

struct StaticState {
    HICON icon = nullptr;
    ControlFont font;
};

// Icons from resources are made once per number and size and shared by every static, as the
// handheld's icon loading shares them, so the icon STM_SETICON hands back is never ours to free.
HICON ResourceIcon(std::uint16_t id, int size) {
    static auto* const icons = new std::map<std::pair<std::uint16_t, int>, HICON>;
    const auto key = std::make_pair(id, size);
    if (const auto found = icons->find(key); found != icons->end()) {
        return found->second;
    }
    HICON icon = nullptr;
    const IconResource* resource = FindIcon(id);
    if (resource != nullptr && !resource->images.empty()) {
        // The smallest image at least as large as wanted, else the largest there is.
        const IconImage* chosen = &resource->images.back();
        for (const IconImage& image : resource->images) {
            if (image.size >= size) {
                chosen = &image;
                break;
            }
        }
        if (const HBITMAP picture = LoadPicture(chosen->bytes); picture != nullptr) {
            icon = CreateIconFromPicture(picture, kMagenta, size);
            DeleteObject(picture);
        }
    }
    (*icons)[key] = icon;
    return icon;
}

// "#103" names icon 103; anything else names none.
HICON IconNamedBy(const char16_t* text) {
    if (text == nullptr || text[0] != u'#' || text[1] == 0) {
        return nullptr;
    }
    unsigned number = 0;
    for (const char16_t* digit = text + 1; *digit != 0; ++digit) {
        if (*digit < u'0' || *digit > u'9' || (number = number * 10 + (*digit - u'0')) > 0xFFFF) {
            return nullptr;
        }
    }
    return ResourceIcon(static_cast<std::uint16_t>(number), GetSystemMetrics(SM_CXICON));
}

void Paint(HWND window, const StaticState& state) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    if (dc == nullptr) {
        return;
    }
    const auto style = static_cast<std::uint32_t>(GetWindowLongPtr(window, GWL_STYLE));
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, ControlBackground(window, dc, WM_CTLCOLORSTATIC, GetSysColorBrush(COLOR_STATIC)));
    if ((style & WS_BORDER) != 0) {
        DrawControlFrame(dc, client, false);
        InflateRect(&client, -ControlLineWidth(), -ControlLineWidth());
    }
    const std::uint32_t type = style & SS_TYPEMASK;
    if (type == SS_ICON) {
        if (state.icon != nullptr) {
            DrawIcon(dc, client.left, client.top, state.icon);
        }
    } else if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP) {
        const UINT align = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
        const UINT format = align | DT_EXPANDTABS | (type != SS_LEFTNOWORDWRAP ? DT_WORDBREAK : 0) |
                            ((style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0);
        SelectedFont font(dc, state.font.Get());
        DrawControlText(dc, ControlText(window), client, format, IsWindowEnabled(window));
    }
    EndPaint(window, &paint);
}

LRESULT StaticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<StaticState*>(GetWindowLongPtr(window, 0));
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        state = new StaticState;
        if (create != nullptr && (create->style & SS_TYPEMASK) == SS_ICON) {
            state->icon = IconNamedBy(create->name);
        }
        SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(state));
        return DefWindowProc(window, message, wParam, lParam);
    }
    if (state == nullptr) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (state->font.Handle(window, message, wParam, lParam, &result)) {
        return result;
    }
    const auto style = static_cast<std::uint32_t>(GetWindowLongPtr(window, GWL_STYLE));
    switch (message) {
        case WM_NCDESTROY:
            SetWindowLongPtr(window, 0, 0);
            delete state;
            return 0;
        case WM_PAINT: Paint(window, *state); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_NCHITTEST: return (style & SS_NOTIFY) != 0 ? HTCLIENT : HTTRANSPARENT;
        case WM_LBUTTONDOWN:
            if ((style & SS_NOTIFY) != 0) {
                SendCommandToParent(window, STN_CLICKED);
            }
            return 0;
        case WM_GETDLGCODE: return DLGC_STATIC;
        case WM_SETTEXT:
            result = DefWindowProc(window, message, wParam, lParam);
            InvalidateRect(window, nullptr, false);
            return result;
        case WM_ENABLE: InvalidateRect(window, nullptr, false); return 0;
        case STM_SETICON: {
            const HICON previous = state->icon;
            state->icon = reinterpret_cast<HICON>(wParam);
            InvalidateRect(window, nullptr, false);
            return reinterpret_cast<LRESULT>(previous);
        }
        case STM_GETICON: return reinterpret_cast<LRESULT>(state->icon);
        default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace

bool RegisterStaticClass() {
    static const bool registered = [] {
        WNDCLASS windowClass;
        windowClass.procedure = StaticProcedure;
        windowClass.windowExtra = sizeof(LONG_PTR);
        windowClass.className = kStaticClass.data();
        return RegisterClass(&windowClass) != 0;
    }();
    return registered;
}

}  // namespace ce
