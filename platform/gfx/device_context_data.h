// The record behind HDC and the helpers the drawing calls share: mapping logical to surface
// coordinates and walking the visible rectangles. Internal to platform/gfx.
#pragma once

#include <optional>

#include "platform/gfx/device_context.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/gfx/region_data.h"

namespace ce {

class Font;

struct DeviceContext {
    Bitmap* target = nullptr;
    bool surface = false;  // a surface DC: no bitmap selection
    POINT origin{0, 0};  // surface pixel of logical (0, 0)
    std::optional<Region> visible;  // surface coordinates; none: the whole target
    std::optional<Region> clip;  // logical coordinates; none: no clip
    Pen* pen = nullptr;
    Brush* brush = nullptr;
    Font* font = nullptr;
    COLORREF textColour = 0;
    COLORREF backgroundColour = 0xFFFFFF;
    int backgroundMode = OPAQUE;
    POINT position{0, 0};

    // What can be drawn, in surface coordinates, within the target; rebuilt after changes.
    std::optional<Region> reachable;

    static DeviceContext* From(HDC handle) { return handle; }
};

// The reachable region of dc in surface coordinates.
const Region& Reachable(DeviceContext& dc);
void InvalidateReachable(DeviceContext& dc);

inline RECT ToSurface(const DeviceContext& dc, RECT logical) {
    OffsetRect(&logical, dc.origin.x, dc.origin.y);
    return logical;
}

// Calls visit(part) for each reachable rectangle of dc within area (surface coordinates).
template <typename Visit>
void ForEachVisible(DeviceContext& dc, const RECT& area, Visit&& visit) {
    const Region& reachable = Reachable(dc);
    RECT part;
    if (!IntersectRect(&part, &area, &reachable.Bounds())) return;
    for (const RECT& rectangle : reachable.Rectangles()) {
        if (rectangle.top >= area.bottom) break;
        if (IntersectRect(&part, &area, &rectangle)) visit(part);
    }
}

// Fills area (surface coordinates) with a pixel word, clipped.
void FillSurface(DeviceContext& dc, const RECT& area, std::uint32_t pixel);

// Prepares the target's Cairo context clipped to the reachable parts of area (surface
// coordinates) and returns it, or null when nothing of area can be drawn. EndCairo must follow a
// non-null result.
cairo_t* BeginCairo(DeviceContext& dc, const RECT& area);
void EndCairo(DeviceContext& dc);

}  // namespace ce
