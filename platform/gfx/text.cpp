// DrawText, ExtTextOut and text measuring on cached Pango layouts.
#include "platform/gfx/text.h"

#include <pango/pangocairo.h>

#include <string>

#include "platform/base/wide_string.h"
#include "platform/gfx/device_context_data.h"
#include "platform/gfx/text_engine.h"

namespace ce {
namespace {

std::u16string_view View(const char16_t* text, int count) {
    return {text, count < 0 ? WideLength(text) : static_cast<std::size_t>(count)};
}

// The text as it is shown: prefix marks dropped and, on one line, breaks shown as spaces.
std::string Prepare(std::u16string_view text, bool dropPrefixes, bool singleLine) {
    std::u16string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (dropPrefixes && c == u'&') {
            if (++i >= text.size()) break;
            c = text[i];
        }
        if (singleLine && (c == u'\n' || c == u'\r')) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            shown += u' ';
            continue;
        }
        shown += c;
    }
    return ToUtf8(shown);
}

struct Extent {
    PangoRectangle ink;
    PangoRectangle logical;
};

Extent Measure(PangoLayout* layout) {
    Extent extent;
    pango_layout_get_pixel_extents(layout, &extent.ink, &extent.logical);
    return extent;
}

// Draws layout with its origin at logical (x, y), filling its logical extent first in the opaque
// mode; clip (logical) limits both when given.
void Paint(DeviceContext& dc, PangoLayout* layout, const Extent& extent, int x, int y, const RECT* clip) {
    RECT logical{x + extent.logical.x, y + extent.logical.y, x + extent.logical.x + extent.logical.width,
                 y + extent.logical.y + extent.logical.height};
    RECT ink{x + extent.ink.x, y + extent.ink.y, x + extent.ink.x + extent.ink.width,
             y + extent.ink.y + extent.ink.height};
    if (clip) {
        IntersectRect(&logical, &logical, clip);
        IntersectRect(&ink, &ink, clip);
    }
    if (dc.backgroundMode == OPAQUE && !IsRectEmpty(&logical))
        FillSurface(dc, ToSurface(dc, logical), dc.target->PixelOf(dc.backgroundColour));
    if (IsRectEmpty(&ink)) return;
    cairo_t* cairo = BeginCairo(dc, ToSurface(dc, ink));
    if (!cairo) return;
    COLORREF colour = ColourFromPixel(dc.target->PixelOf(dc.textColour));
    cairo_set_source_rgb(cairo, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
    cairo_move_to(cairo, x + dc.origin.x, y + dc.origin.y);
    pango_cairo_show_layout(cairo, layout);
    EndCairo(dc);
}

bool Smooth(const DeviceContext& dc) { return dc.font->Smooth() && !dc.target->Monochrome(); }

}  // namespace

int DrawText(HDC dc, const char16_t* text, int count, RECT* rect, UINT format) {
    if (!dc || !text || !rect) return 0;
    bool singleLine = format & DT_SINGLELINE;
    std::string shown = Prepare(View(text, count), !(format & DT_NOPREFIX), singleLine);
    int width = rect->right - rect->left;
    int height = rect->bottom - rect->top;

    LayoutOptions options;
    options.wrap = (format & DT_WORDBREAK) && !singleLine;
    options.ellipsis = format & DT_END_ELLIPSIS;
    if (options.wrap || options.ellipsis) options.width = std::max(width, 0);
    if (options.wrap && options.ellipsis) options.height = std::max(height, 0);
    options.alignment = (format & DT_RIGHT) ? 2 : (format & DT_CENTER) ? 1 : 0;
    options.smooth = Smooth(*dc);

    std::lock_guard hold(TextEngine::Lock());
    PangoLayout* layout = TextEngine::Instance().Layout(*dc->font, shown, options);
    Extent extent = Measure(layout);
    int textWidth = extent.logical.width;
    int textHeight = extent.logical.height;
    if (format & DT_CALCRECT) {
        rect->right = rect->left + textWidth;
        rect->bottom = rect->top + textHeight;
        return textHeight;
    }

    // With a layout width, Pango aligns the lines itself; without, the block is placed here.
    int x = rect->left;
    if (options.width < 0) {
        if (options.alignment == 1) x = rect->left + (width - textWidth) / 2;
        if (options.alignment == 2) x = rect->right - textWidth;
        x -= extent.logical.x;
    }
    int y = rect->top;
    if (singleLine && (format & DT_VCENTER)) y = rect->top + (height - textHeight) / 2;
    if (singleLine && (format & DT_BOTTOM)) y = rect->bottom - textHeight;
    Paint(*dc, layout, extent, x, y, (format & DT_NOCLIP) ? nullptr : rect);
    bool placedLow = singleLine && (format & (DT_VCENTER | DT_BOTTOM));
    return placedLow ? y - rect->top + textHeight : textHeight;
}

bool ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char16_t* text, UINT count, const int*) {
    if (!dc) return false;
    if ((options & ETO_OPAQUE) && rect)
        FillSurface(*dc, ToSurface(*dc, *rect), dc->target->PixelOf(dc->backgroundColour));
    if (!text || count == 0) return true;
    std::string shown = Prepare({text, count}, false, true);
    LayoutOptions layoutOptions;
    layoutOptions.smooth = Smooth(*dc);
    std::lock_guard hold(TextEngine::Lock());
    PangoLayout* layout = TextEngine::Instance().Layout(*dc->font, shown, layoutOptions);
    Paint(*dc, layout, Measure(layout), x, y, (options & ETO_CLIPPED) ? rect : nullptr);
    return true;
}

bool TextOut(HDC dc, int x, int y, const char16_t* text, int count) {
    if (!text) return false;
    std::u16string_view shown = View(text, count);
    return ExtTextOut(dc, x, y, 0, nullptr, shown.data(), static_cast<UINT>(shown.size()), nullptr);
}

bool GetTextExtentPoint32(HDC dc, const char16_t* text, int count, SIZE* size) {
    if (!dc || !text || !size) return false;
    std::string shown = Prepare(View(text, count), false, true);
    LayoutOptions options;
    options.smooth = Smooth(*dc);
    std::lock_guard hold(TextEngine::Lock());
    PangoLayout* layout = TextEngine::Instance().Layout(*dc->font, shown, options);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    *size = {width, height};
    return true;
}

}  // namespace ce
