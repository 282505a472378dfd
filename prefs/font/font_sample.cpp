// The font sample: a subclass of the static control that paints it and hears its taps.
#include "prefs/font/font_sample.h"

#include <memory>

#include "platform/gfx/device_context.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/objects.h"
#include "platform/gfx/text.h"
#include "platform/ui/paint.h"

namespace {

// Replaces a static control's window procedure with one that paints the control's text in a chosen
// font and reports taps. ShowAsFontSample allocates a Sample, hangs it on the control's
// GWLP_USERDATA and installs SampleProcedure, which finds it there for each message. Messages not
// handled here go on to the saved previous procedure. The control owns the Sample from then on,
// and WM_NCDESTROY puts the old procedure back and frees it. Nothing else may use that control's
// user data slot meanwhile.
struct Sample {
    ce::WNDPROC previous;
    std::function<ce::HFONT()> font;
    std::function<void()> onTap;
};

void Paint(ce::HWND label, const Sample& sample) {
    ce::PAINTSTRUCT paint;
    const ce::HDC dc = ce::BeginPaint(label, &paint);
    ce::RECT area{};
    ce::GetClientRect(label, &area);
    ce::FillRect(dc, &area, static_cast<ce::HBRUSH>(ce::GetStockObject(ce::WHITE_BRUSH)));
    // The frame is drawn inside the client area, so it has to come after the white fill.
    if ((ce::GetWindowLongPtr(label, ce::GWL_STYLE) & ce::WS_BORDER) != 0) {
        ce::FrameRect(dc, &area, static_cast<ce::HBRUSH>(ce::GetStockObject(ce::BLACK_BRUSH)));
    }
    // The callback is asked at each paint, so a font replaced since the last one is picked up.
    // Without a callback, or when it gives null, the control's own font serves.
    ce::HFONT font = sample.font ? sample.font() : nullptr;
    if (font == nullptr) font = reinterpret_cast<ce::HFONT>(ce::SendMessage(label, ce::WM_GETFONT, 0, 0));
    const ce::HGDIOBJ oldFont = ce::SelectObject(dc, font);
    ce::SetTextColor(dc, ce::RGB(0, 0, 0));
    ce::SetBkMode(dc, ce::TRANSPARENT);
    // Text beyond 255 characters is cut.
    char16_t text[256] = {};
    ce::GetWindowText(label, text, 256);
    ce::DrawText(dc, text, -1, &area, ce::DT_CENTER | ce::DT_WORDBREAK | ce::DT_NOPREFIX);
    // The sample font belongs to the callback's owner, who may delete it after the paint, so it
    // must not stay selected in the device context.
    ce::SelectObject(dc, oldFont);
    ce::EndPaint(label, &paint);
}

ce::LRESULT SampleProcedure(ce::HWND label, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    auto* sample = reinterpret_cast<Sample*>(ce::GetWindowLongPtr(label, ce::GWLP_USERDATA));
    // Copied out because WM_NCDESTROY deletes the sample before the call at the end still needs
    // the procedure.
    const ce::WNDPROC previous = sample->previous;
    switch (message) {
        case ce::WM_PAINT:
            Paint(label, *sample);
            return 0;
        case ce::WM_ERASEBKGND:
            // Says the background is erased: Paint fills the whole client area itself, and erasing
            // first would only flicker.
            return 1;
        case ce::WM_NCHITTEST:
            return ce::HTCLIENT;  // a plain static lets taps through to its parent
        case ce::WM_LBUTTONUP:
            if (sample->onTap) sample->onTap();
            return 0;
        case ce::WM_NCDESTROY:
            // The old procedure goes back before the sample is freed, so no later message can
            // reach SampleProcedure with a dead pointer.
            ce::SetWindowLongPtr(label, ce::GWLP_WNDPROC, reinterpret_cast<ce::LONG_PTR>(previous));
            ce::SetWindowLongPtr(label, ce::GWLP_USERDATA, 0);
            delete sample;
            break;
        default:
            break;
    }
    return ce::CallWindowProc(previous, label, message, wParam, lParam);
}

}  // namespace

void ShowAsFontSample(ce::HWND label, std::function<ce::HFONT()> font, std::function<void()> onTap) {
    if (label == nullptr) return;
    auto sample = std::make_unique<Sample>();
    sample->previous = reinterpret_cast<ce::WNDPROC>(ce::GetWindowLongPtr(label, ce::GWLP_WNDPROC));
    sample->font = std::move(font);
    sample->onTap = std::move(onTap);
    // The user data must be set before the procedure, since SampleProcedure reads through it from
    // its first message on.
    ce::SetWindowLongPtr(label, ce::GWLP_USERDATA, reinterpret_cast<ce::LONG_PTR>(sample.release()));
    ce::SetWindowLongPtr(label, ce::GWLP_WNDPROC, reinterpret_cast<ce::LONG_PTR>(&SampleProcedure));
    ce::InvalidateRect(label, nullptr, true);
}
