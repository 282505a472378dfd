// DrawText, ExtTextOut and text measuring on cached Pango layouts.
#include "platform/gfx/text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/wide_string.h"
#include "platform/gfx/device_context_data.h"
#include "platform/gfx/text_engine.h"

namespace ce {
namespace {

// A zero count gives an empty view; a negative one needs terminated text.
std::u16string_view View(const char16_t* text, int count) {
    return {text, count < 0 ? WideLength(text) : static_cast<std::size_t>(count)};
}

// The text as it is shown: prefix marks dropped and, on one line, breaks shown as spaces.
std::string Prepare(std::u16string_view text, bool dropPrefixes, bool singleLine) {
    std::u16string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        // The character after a mark is kept as it is, so "A&&B" gives "A&B" and "&Play" gives
        // "Play". A mark at the very end has nothing to keep and is dropped.
        if (dropPrefixes && c == u'&') {
            if (++i >= text.size()) break;
            c = text[i];
        }
        if (singleLine && (c == u'\n' || c == u'\r')) {
            // "\r\n" counts as one break and so gives one space, not two.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            shown += u' ';
            continue;
        }
        shown += c;
    }
    return ToUtf8(shown);
}

// Both rectangles are in pixels relative to the layout's origin. Glyphs can reach outside the
// logical box, so painting tracks ink separately.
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
    // The logical box need not start at the origin: a 40 pixel line centred in a layout width of
    // 100 has logical.x 30, so with x = 10 it spans 40 to 80.
    RECT logical{x + extent.logical.x, y + extent.logical.y, x + extent.logical.x + extent.logical.width,
                 y + extent.logical.y + extent.logical.height};
    RECT ink{x + extent.ink.x, y + extent.ink.y, x + extent.ink.x + extent.ink.width,
             y + extent.ink.y + extent.ink.height};
    if (clip) {
        IntersectRect(&logical, &logical, clip);
        IntersectRect(&ink, &ink, clip);
    }
    // Filled before the glyphs, which it would otherwise cover.
    if (dc.backgroundMode == OPAQUE && !IsRectEmpty(&logical))
        FillSurface(dc, ToSurface(dc, logical), dc.target->PixelOf(dc.backgroundColour));
    // Text of spaces alone has no ink, yet its background has been filled by now.
    if (IsRectEmpty(&ink)) return;
    cairo_t* cairo = BeginCairo(dc, ToSurface(dc, ink));
    if (!cairo) return;
    // Going through the target's pixel value and back draws the glyphs in the colour that the
    // pixel value yields.
    COLORREF colour = ColourFromPixel(dc.target->PixelOf(dc.textColour));
    cairo_set_source_rgb(cairo, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
    // Pango applies the layout's own offsets when it draws, so adding extent.logical.x here would
    // shift the text twice.
    cairo_move_to(cairo, x + dc.origin.x, y + dc.origin.y);
    pango_cairo_show_layout(cairo, layout);
    EndCairo(dc);
}

bool Smooth(const DeviceContext& dc) { return dc.font->Smooth() && !dc.target->Monochrome(); }

// DrawText's layout of text in rect and the logical point its layout's origin goes to.
struct Placed {
    // Borrowed from the engine's cache, so a Placed must not outlive the lock or another Layout
    // call.
    PangoLayout* layout;
    Extent extent;
    int x;
    int y;
};

LayoutOptions DrawTextOptions(const DeviceContext& dc, const RECT& rect, UINT format) {
    const bool singleLine = format & DT_SINGLELINE;
    LayoutOptions options;
    // DT_SINGLELINE wins over DT_WORDBREAK.
    options.wrap = (format & DT_WORDBREAK) && !singleLine;
    options.ellipsis = format & DT_END_ELLIPSIS;
    // Without wrapping or ellipsis the width stays -1, which PlaceDrawText takes as the sign to
    // align the block itself. An inverted rect, say from 50 to 40, gives 0 rather than -10, which
    // would read as no width.
    if (options.wrap || options.ellipsis) options.width = std::max(static_cast<int>(rect.right - rect.left), 0);
    if (options.wrap && options.ellipsis) options.height = std::max(static_cast<int>(rect.bottom - rect.top), 0);
    options.alignment = (format & DT_RIGHT) ? 2 : (format & DT_CENTER) ? 1 : 0;
    options.ownDirection = (format & DT_OWNDIRECTION) != 0;
    options.smooth = Smooth(dc);
    return options;
}

// Needs the engine lock.
Placed PlaceDrawText(const DeviceContext& dc, const std::string& shown, const RECT& rect, UINT format) {
    const LayoutOptions options = DrawTextOptions(dc, rect, format);
    Placed placed{TextEngine::Instance().Layout(*dc.font, shown, options), {}, rect.left, rect.top};
    placed.extent = Measure(placed.layout);
    const int textWidth = placed.extent.logical.width;
    const int textHeight = placed.extent.logical.height;
    // With a layout width, Pango aligns the lines itself; without, the block is placed here.
    if (options.width < 0) {
        // Only the first line's direction decides where the whole block goes. For right-to-left
        // text, 2 - alignment swaps left (0) and right (2) and leaves centre (1) alone.
        int alignment = options.alignment;
        const PangoLayoutLine* first = pango_layout_get_line_readonly(placed.layout, 0);
        if (options.ownDirection && first != nullptr && first->resolved_dir == PANGO_DIRECTION_RTL)
            alignment = 2 - alignment;
        // In a rect from 10 to 110, text 40 wide starts at 10 + 60 / 2 = 40. Text 120 wide starts
        // at 10 - 20 / 2 = 0 and overhangs both sides equally.
        if (alignment == 1) placed.x = rect.left + (rect.right - rect.left - textWidth) / 2;
        if (alignment == 2) placed.x = rect.right - textWidth;
        // Paint adds logical.x back, so this puts the visible left edge, not the layout's origin,
        // at the chosen place.
        placed.x -= placed.extent.logical.x;
    }
    const bool singleLine = format & DT_SINGLELINE;
    // Text of several lines keeps rect.top. With both flags set, the DT_BOTTOM line below
    // overwrites this result.
    if (singleLine && (format & DT_VCENTER)) placed.y = rect.top + (rect.bottom - rect.top - textHeight) / 2;
    if (singleLine && (format & DT_BOTTOM)) placed.y = rect.bottom - textHeight;
    return placed;
}

}  // namespace

int DrawText(HDC dc, const char16_t* text, int count, RECT* rect, UINT format) {
    if (!dc || !text || !rect) return 0;
    const bool singleLine = format & DT_SINGLELINE;
    const std::string shown = Prepare(View(text, count), !(format & DT_NOPREFIX), singleLine);
    // Held until painting ends, because a Layout call from another thread could evict this layout
    // from the cache.
    std::lock_guard hold(TextEngine::Lock());
    const Placed placed = PlaceDrawText(*dc, shown, *rect, format);
    const int textHeight = placed.extent.logical.height;
    // Left and top stay as given, and the plain text height is returned even with DT_VCENTER or
    // DT_BOTTOM.
    if (format & DT_CALCRECT) {
        rect->right = rect->left + placed.extent.logical.width;
        rect->bottom = rect->top + textHeight;
        return textHeight;
    }
    Paint(*dc, placed.layout, placed.extent, placed.x, placed.y, (format & DT_NOCLIP) ? nullptr : rect);
    // For these flags the result runs from the rect's top to the text's bottom: text 20 high
    // centred in a rect of 100 starts 40 down and returns 60.
    const bool placedLow = singleLine && (format & (DT_VCENTER | DT_BOTTOM));
    return placedLow ? placed.y - rect->top + textHeight : textHeight;
}

std::vector<RECT> GetDrawTextRangeBoxes(HDC dc, const char16_t* text, int count, const RECT& rect, UINT format,
                                        int first, int last) {
    std::vector<RECT> boxes;
    if (!dc || !text) return boxes;
    const std::u16string_view whole = View(text, count);
    // Negative indices become 0 and those past the end become the text's length, so a reversed or
    // wholly outside range ends up empty.
    const auto bounded = [&](int index) { return std::clamp<std::size_t>(std::max(index, 0), 0, whole.size()); };
    const std::size_t from = bounded(first);
    const std::size_t to = bounded(last);
    if (from >= to) return boxes;
    const bool prefixes = !(format & DT_NOPREFIX);
    const bool singleLine = format & DT_SINGLELINE;
    const std::string shown = Prepare(whole, prefixes, singleLine);
    // Pango counts UTF-8 bytes of the shown text, so each index is converted by preparing the text
    // before it and taking its size. For "&Play", range [1, 2) gives "" and "P", hence bytes [0,
    // 1).
    const int byteFirst = static_cast<int>(Prepare(whole.substr(0, from), prefixes, singleLine).size());
    const int byteLast = static_cast<int>(Prepare(whole.substr(0, to), prefixes, singleLine).size());
    std::lock_guard hold(TextEngine::Lock());
    // Uses the same placement as DrawText, so the same arguments give boxes that lie over the
    // drawn glyphs.
    const Placed placed = PlaceDrawText(*dc, shown, rect, format);
    PangoLayoutIter* lines = pango_layout_get_iter(placed.layout);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines);
        // Skips lines outside the byte range; continue in a do-while still evaluates the
        // condition, so the iterator advances.
        if (line->start_index >= byteLast || line->start_index + line->length <= byteFirst) continue;
        PangoRectangle extent;
        pango_layout_iter_get_line_extents(lines, nullptr, &extent);
        int* ranges = nullptr;
        int rangeCount = 0;
        // Limited to this line's bytes, since for a start before the line Pango stretches the
        // range to the layout's edge.
        pango_layout_line_get_x_ranges(line, std::max(byteFirst, line->start_index),
                                       std::min(byteLast, line->start_index + line->length), &ranges, &rangeCount);
        for (int range = 0; range < rangeCount; ++range) {
            // The ranges are start and end pairs in Pango units, 1024 to a pixel. Rounding
            // outwards keeps partly covered pixels: 10496 to 20992 (10.25 to 20.5) becomes 10 to
            // 21.
            boxes.push_back({placed.x + PANGO_PIXELS_FLOOR(ranges[2 * range]), placed.y + PANGO_PIXELS_FLOOR(extent.y),
                             placed.x + PANGO_PIXELS_CEIL(ranges[2 * range + 1]),
                             placed.y + PANGO_PIXELS_CEIL(extent.y + extent.height)});
        }
        // Pango allocates a new array for each line, and the caller owns it.
        g_free(ranges);
    } while (pango_layout_iter_next_line(lines));
    pango_layout_iter_free(lines);
    return boxes;
}

bool ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char16_t* text, UINT count, const int*) {
    if (!dc) return false;
    // The fill does not depend on the text, so a call with null or empty text can serve just to
    // paint a rectangle.
    if ((options & ETO_OPAQUE) && rect)
        FillSurface(*dc, ToSurface(*dc, *rect), dc->target->PixelOf(dc->backgroundColour));
    if (!text || count == 0) return true;
    std::string shown = Prepare({text, count}, false, true);
    LayoutOptions layoutOptions;
    layoutOptions.smooth = Smooth(*dc);
    std::lock_guard hold(TextEngine::Lock());
    PangoLayout* layout = TextEngine::Instance().Layout(*dc->font, shown, layoutOptions);
    // ETO_CLIPPED with a null rect clips nothing.
    Paint(*dc, layout, Measure(layout), x, y, (options & ETO_CLIPPED) ? rect : nullptr);
    return true;
}

bool TextOut(HDC dc, int x, int y, const char16_t* text, int count) {
    if (!text) return false;
    // The count is resolved here because ExtTextOut takes it unsigned and would read -1 as a huge
    // length.
    std::u16string_view shown = View(text, count);
    return ExtTextOut(dc, x, y, 0, nullptr, shown.data(), static_cast<UINT>(shown.size()), nullptr);
}

bool GetTextExtentPoint32(HDC dc, const char16_t* text, int count, SIZE* size) {
    if (!dc || !text || !size) return false;
    // Text and options are prepared as in ExtTextOut, so the size matches what it draws and both
    // share one cached layout.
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
