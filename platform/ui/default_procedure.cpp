// The default window procedure: what a window does with the messages its own procedure passes on.
#include "platform/base/wide_string.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/paint.h"
#include "platform/ui/window_data.h"

namespace ce {

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The cases below read the window's data directly, so an unknown or destroyed handle must stop
    // here.
    if (!IsOwnWindow(window)) {
        return 0;
    }
    switch (message) {
        case WM_NCCREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
            if (create != nullptr && create->name != nullptr) {
                window->text = create->name;
            }
            // Nonzero lets the creation go on.
            return 1;
        }
        case WM_ERASEBKGND: {
            const HBRUSH brush = window->windowClass != nullptr ? window->windowClass->info.background : nullptr;
            RECT client;
            if (brush == nullptr || !GetClientRect(window, &client)) {
                // Zero reports that the background was not erased, as when the class has no brush.
                return 0;
            }
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
            return 1;
        }
        case WM_PAINT: {
            PAINTSTRUCT paint;
            // Nothing is drawn, but the begin and end pair marks the area as painted; otherwise
            // WM_PAINT would keep coming.
            if (BeginPaint(window, &paint) != nullptr) {
                EndPaint(window, &paint);
            }
            return 0;
        }
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_SETTEXT: {
            const auto* text = reinterpret_cast<const char16_t*>(lParam);
            // A null text empties the title.
            window->text = text != nullptr ? text : u"";
            return 1;
        }
        case WM_GETTEXT:
            if (wParam == 0 || lParam == 0) {
                return 0;
            }
            // wParam is the capacity of the caller's buffer.
            return static_cast<LRESULT>(CopyWide(reinterpret_cast<char16_t*>(lParam), wParam, window->text));
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(window->text.size());
        case WM_NCHITTEST:
            return HTCLIENT;
        case WM_MOUSEWHEEL:
            // An unhandled wheel message climbs from parent to parent until a procedure keeps it,
            // and ends with 0 at a window without a parent.
            return window->parent != nullptr ? SendMessage(window->parent, message, wParam, lParam) : 0;
        default:
            return 0;
    }
}

}  // namespace ce
