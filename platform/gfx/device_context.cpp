// Device contexts: creation, object selection, colours, modes and clipping.
#include "platform/gfx/device_context.h"

#include <cairo.h>

#include "platform/base/dpi.h"
#include "platform/gfx/device_context_data.h"
#include "platform/gfx/objects.h"
#include "platform/gfx/region.h"
#include "platform/gfx/text_engine.h"

namespace ce {
namespace {

// Keeps the state that drawing calls share: the selected objects, colours, origin and clip of a
// context. Hold moves a slot from one object to another and adjusts their selection counts;
// SelectObject reads these counts for bitmaps and DeleteDC gives them back. Reachable combines
// target, visible region and clip into one cached surface region, on which FillSurface and
// BeginCairo rely to stay inside the bitmap. A change to the target, origin, visible region or
// clip must therefore be followed by InvalidateReachable.
template <typename Object>
void Hold(Object*& slot, Object* object) {
    if (slot) --slot->selections;
    slot = object;
    ++slot->selections;
}

// The slots start out null, so Hold only counts up here; DeleteDC takes the same four counts back.
HDC MakeContext(Bitmap* target, bool surface) {
    auto* dc = new DeviceContext;
    dc->surface = surface;
    Hold(dc->target, target);
    Hold(dc->pen, Pen::From(static_cast<HPEN>(GetStockObject(BLACK_PEN))));
    Hold(dc->brush, Brush::From(static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
    Hold(dc->font, SystemFont());
    return dc;
}

int ClipKind(DeviceContext& dc) { return Reachable(dc).Kind(); }

}  // namespace

// Rebuilds the region only when the cache is empty. The reference points into the cache, so it
// must not be kept across a call that invalidates it.
const Region& Reachable(DeviceContext& dc) {
    if (!dc.reachable) {
        Region reachable(dc.target->Bounds());
        if (dc.visible) reachable = Region::Combine(reachable, *dc.visible, RGN_AND);
        if (dc.clip) {
            Region clip = *dc.clip;
            // The clip is logical and the rest is in surface coordinates, so a copy is shifted:
            // with origin (10, 20), a clip of (0, 0, 5, 5) becomes (10, 20, 15, 25).
            clip.Offset(dc.origin.x, dc.origin.y);
            reachable = Region::Combine(reachable, clip, RGN_AND);
        }
        dc.reachable = std::move(reachable);
    }
    return *dc.reachable;
}

void InvalidateReachable(DeviceContext& dc) { dc.reachable.reset(); }

// Writes the words straight into the rows without bounds tests; that holds because the parts come
// from the reachable region, which lies within the target.
void FillSurface(DeviceContext& dc, const RECT& area, std::uint32_t pixel) {
    ForEachVisible(dc, area, [&](const RECT& part) {
        for (int y = part.top; y < part.bottom; ++y) {
            std::uint32_t* row = dc.target->Row(y);
            for (int x = part.left; x < part.right; ++x) row[x] = pixel;
        }
    });
}

cairo_t* BeginCairo(DeviceContext& dc, const RECT& area) {
    const Region& reachable = Reachable(dc);
    RECT bounds;
    if (!IntersectRect(&bounds, &area, &reachable.Bounds())) return nullptr;
    cairo_t* cairo = dc.target->Cairo();
    // Saves the state so that the clip and antialias setting made here end with EndCairo.
    cairo_save(cairo);
    // A path left over from earlier drawing would otherwise become part of the clip.
    cairo_new_path(cairo);
    bool any = false;
    ForEachVisible(dc, area, [&](const RECT& part) {
        cairo_rectangle(cairo, part.left, part.top, part.right - part.left, part.bottom - part.top);
        any = true;
    });
    // The bounds can overlap area while no rectangle does, for instance in the notch of an
    // L-shaped region. The save must be undone here, since the caller does not call EndCairo after
    // null.
    if (!any) {
        cairo_restore(cairo);
        return nullptr;
    }
    cairo_clip(cairo);
    // Smoothed edges would put intermediate shades into a two-colour bitmap.
    cairo_set_antialias(cairo, dc.target->Monochrome() ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
    return cairo;
}

// Call it only after a non-null BeginCairo; otherwise the restore has no matching save.
void EndCairo(DeviceContext& dc) {
    cairo_restore(dc.target->Cairo());
    dc.target->Flush();
}

HDC CreateCompatibleDC(HDC) { return MakeContext(DefaultBitmap(), false); }

// Takes the surface without the one-DC test of SelectObject, so several surface DCs can share one
// bitmap.
HDC CreateSurfaceDC(HBITMAP surface, POINT origin, HRGN visible) {
    if (!surface) return nullptr;
    HDC dc = MakeContext(Bitmap::From(surface), true);
    SetSurfaceArea(dc, origin, visible);
    return dc;
}

bool SetSurfaceArea(HDC dc, POINT origin, HRGN visible) {
    if (!dc || !dc->surface) return false;
    dc->origin = origin;
    dc->visible.reset();
    // The region is copied, so the caller keeps its own and later changes to it have no effect
    // here.
    if (visible) dc->visible = *Region::From(visible);
    dc->clip.reset();
    InvalidateReachable(*dc);
    return true;
}

bool DeleteDC(HDC dc) {
    if (!dc) return false;
    // Without these decrements, a bitmap would still count as selected and SelectObject would
    // refuse it for other contexts.
    --dc->target->selections;
    --dc->pen->selections;
    --dc->brush->selections;
    --dc->font->selections;
    delete dc;
    return true;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    if (!dc || !object) return nullptr;
    if (auto* bitmap = dynamic_cast<Bitmap*>(object)) {
        if (dc->surface) return nullptr;
        // A bitmap that is not stock can be in one context at a time; selecting the current one
        // again passes and leaves its count unchanged.
        if (bitmap != dc->target && bitmap->selections > 0 && !bitmap->stock) return nullptr;
        Bitmap* previous = dc->target;
        Hold(dc->target, bitmap);
        // The new bitmap may differ in size, so the cached region no longer applies. The clip
        // itself is kept.
        InvalidateReachable(*dc);
        return previous;
    }
    if (auto* pen = dynamic_cast<Pen*>(object)) {
        Pen* previous = dc->pen;
        Hold(dc->pen, pen);
        return previous;
    }
    if (auto* brush = dynamic_cast<Brush*>(object)) {
        Brush* previous = dc->brush;
        Hold(dc->brush, brush);
        return previous;
    }
    if (auto* font = dynamic_cast<Font*>(object)) {
        Font* previous = dc->font;
        Hold(dc->font, font);
        return previous;
    }
    if (auto* region = dynamic_cast<Region*>(object)) {
        // The region is copied as the clip and not held. The result is a small number in a
        // handle's type, so it must not be selected back or dereferenced.
        int kind = SelectClipRgn(dc, region);
        return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(kind));
    }
    return nullptr;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT kind) {
    if (!dc) return nullptr;
    switch (kind) {
        case OBJ_PEN:
            return dc->pen;
        case OBJ_BRUSH:
            return dc->brush;
        case OBJ_FONT:
            return dc->font;
        case OBJ_BITMAP:
            return dc->target;
        default:
            return nullptr;
    }
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    if (!dc) return CLR_INVALID;
    COLORREF previous = dc->textColour;
    dc->textColour = colour & kPixelMask;
    return previous;
}

COLORREF GetTextColor(HDC dc) { return dc ? dc->textColour : CLR_INVALID; }

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    if (!dc) return CLR_INVALID;
    COLORREF previous = dc->backgroundColour;
    dc->backgroundColour = colour & kPixelMask;
    return previous;
}

COLORREF GetBkColor(HDC dc) { return dc ? dc->backgroundColour : CLR_INVALID; }

int SetBkMode(HDC dc, int mode) {
    // Zero can signal failure because the valid modes are 1 and 2.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int previous = dc->backgroundMode;
    dc->backgroundMode = mode;
    return previous;
}

int GetBkMode(HDC dc) { return dc ? dc->backgroundMode : 0; }

int SelectClipRgn(HDC dc, HRGN region) {
    if (!dc) return RGN_ERROR;
    dc->clip.reset();
    if (region) dc->clip = *Region::From(region);
    InvalidateReachable(*dc);
    return ClipKind(*dc);
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (!dc) return RGN_ERROR;
    Region rectangle(RECT{left, top, right, bottom});
    // Without a clip the rectangle becomes the clip; with one, repeated calls can only shrink it.
    dc->clip = dc->clip ? Region::Combine(*dc->clip, rectangle, RGN_AND) : rectangle;
    InvalidateReachable(*dc);
    return ClipKind(*dc);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (!dc) return RGN_ERROR;
    // With no clip there is nothing to subtract from, so the whole target is expressed in logical
    // coordinates: origin (10, 20) and a 100 x 50 target give (-10, -20, 90, 30). The visible
    // region can be left out, as Reachable applies it anyway.
    Region everything(
        RECT{-dc->origin.x, -dc->origin.y, dc->target->Width() - dc->origin.x, dc->target->Height() - dc->origin.y});
    Region base = dc->clip ? *dc->clip : everything;
    dc->clip = Region::Combine(base, Region(RECT{left, top, right, bottom}), RGN_DIFF);
    InvalidateReachable(*dc);
    return ClipKind(*dc);
}

int GetClipBox(HDC dc, RECT* box) {
    if (!dc || !box) return RGN_ERROR;
    *box = Reachable(*dc).Bounds();
    // Shifts the surface bounds back to logical coordinates, the reverse of ToSurface.
    OffsetRect(box, -dc->origin.x, -dc->origin.y);
    return ClipKind(*dc);
}

int GetDeviceCaps(HDC dc, int index) {
    switch (index) {
        case LOGPIXELSX:
            return ScreenDpiX();
        case LOGPIXELSY:
            return ScreenDpiY();
        case BITSPIXEL:
            // A null context reports 32 bits, and the dpi entries ignore the context altogether,
            // while the sizes below give 0 without one.
            return dc && dc->target->Monochrome() ? 1 : 32;
        case PLANES:
            return 1;
        case HORZRES:
            return dc ? dc->target->Width() : 0;
        case VERTRES:
            return dc ? dc->target->Height() : 0;
        default:
            return 0;
    }
}

}  // namespace ce
