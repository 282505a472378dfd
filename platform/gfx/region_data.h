// The region object behind HRGN: rectangles in rows ("bands") from top to bottom, each band's
// rectangles sharing top and bottom, sorted by x and never touching. Adjacent bands with the same
// spans are merged, so two equal pixel sets always have the same rectangles.
#pragma once

#include <span>
#include <vector>

#include "platform/gfx/gdi_types.h"

namespace ce {

class Region final : public RegionObject {
public:
    Region() = default;
    explicit Region(const RECT& rect) { SetRectangle(rect); }

    static Region* From(HRGN handle) { return static_cast<Region*>(handle); }

    const std::vector<RECT>& Rectangles() const { return rectangles_; }
    // Empty (all zero) for an empty region.
    const RECT& Bounds() const { return bounds_; }
    bool Empty() const { return rectangles_.empty(); }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Kind() const;

    void SetRectangle(const RECT& rect);
    // Rectangles in any order, overlapping or not; empty ones are ignored.
    void SetRectangles(std::span<const RECT> rectangles);
    void Offset(int dx, int dy);
    bool Contains(int x, int y) const;
    bool Intersects(const RECT& rect) const;
    bool operator==(const Region& other) const;

    // a <mode> b for RGN_AND, RGN_OR, RGN_XOR and RGN_DIFF.
    static Region Combine(const Region& a, const Region& b, int mode);

private:
    // Appends a band, merging it into the previous band when that one ends at top with the
    // same spans. spans holds left/right pairs as RECTs whose top and bottom are ignored.
    void AppendBand(int top, int bottom, const std::vector<RECT>& spans);
    void UpdateBounds();

    std::vector<RECT> rectangles_;
    RECT bounds_{};
    std::size_t lastBandStart_ = 0;
};

}  // namespace ce
