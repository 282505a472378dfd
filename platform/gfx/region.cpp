// Region arithmetic on banded rectangle lists, and the HRGN calls built on it.
#include <algorithm>
#include <cstring>

#include "platform/gfx/region.h"
#include "platform/gfx/region_data.h"

namespace ce {
namespace {

// Represents a region as a sorted list of rectangles in horizontal bands. Rectangles of a band
// share top and bottom, run left to right and do not touch, and adjoining bands with the same
// spans are merged, so equal areas have equal lists. SetRectangles and Combine cut the plane at
// every top and bottom, work out the spans of each strip and hand them to AppendBand from top to
// bottom, then refresh the bounds. Combine asks Apply whether a place belongs to the result; a
// place in neither region is outside in all modes.
bool Apply(int mode, bool inA, bool inB) {
    switch (mode) {
        case RGN_AND:
            return inA && inB;
        case RGN_OR:
            return inA || inB;
        case RGN_XOR:
            return inA != inB;
        default:
            return inA && !inB;  // RGN_DIFF
    }
}

// One end of the band that starts at index start.
std::size_t BandEnd(const std::vector<RECT>& rectangles, std::size_t start) {
    std::size_t end = start;
    while (end < rectangles.size() && rectangles[end].top == rectangles[start].top) ++end;
    return end;
}

// Spans of the band holding row y, advancing cursor past bands that end at or above y.
void SpansAt(const std::vector<RECT>& rectangles, std::size_t& cursor, int y, std::vector<RECT>& spans) {
    // The cursor only moves forward, so callers must ask for rows in ascending order, as Combine
    // does.
    spans.clear();
    while (cursor < rectangles.size() && rectangles[cursor].bottom <= y) cursor = BandEnd(rectangles, cursor);
    // Row y lies in a gap between bands or past the last one, so there are no spans.
    if (cursor >= rectangles.size() || rectangles[cursor].top > y) return;
    spans.assign(rectangles.begin() + static_cast<std::ptrdiff_t>(cursor),
                 rectangles.begin() + static_cast<std::ptrdiff_t>(BandEnd(rectangles, cursor)));
}

// Sweeps the edges of two sorted span lists and keeps x where the mode holds.
void CombineSpans(const std::vector<RECT>& a, const std::vector<RECT>& b, int mode, std::vector<RECT>& out) {
    out.clear();
    // Edges are numbered through the list: 2k is the left side of span k and 2k + 1 its right
    // side.
    auto edge = [](const std::vector<RECT>& spans, std::size_t index) {
        return index % 2 == 0 ? spans[index / 2].left : spans[index / 2].right;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    bool inA = false;
    bool inB = false;
    bool inside = false;
    int start = 0;
    while (i < 2 * a.size() || j < 2 * b.size()) {
        // A list that has run out offers INT32_MAX, so the other one's edge is taken. Edges of
        // both lists at the same x are consumed before the mode is applied, so touching spans
        // produce no zero-width piece.
        int x = std::min(i < 2 * a.size() ? edge(a, i) : INT32_MAX, j < 2 * b.size() ? edge(b, j) : INT32_MAX);
        while (i < 2 * a.size() && edge(a, i) == x) inA = (i++ % 2 == 0);
        while (j < 2 * b.size() && edge(b, j) == x) inB = (j++ % 2 == 0);
        bool now = Apply(mode, inA, inB);
        if (now && !inside) start = x;
        // XOR of 0 to 10 with 5 to 15: 0 opens a span, 5 closes it, 10 opens another and 15 closes
        // it, giving 0 to 5 and 10 to 15. The rows stay 0 here because AppendBand supplies them.
        if (!now && inside) out.push_back({start, 0, x, 0});
        inside = now;
    }
}

}  // namespace

int Region::Kind() const {
    if (rectangles_.empty()) return NULLREGION;
    return rectangles_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

void Region::SetRectangle(const RECT& rect) {
    rectangles_.clear();
    lastBandStart_ = 0;
    if (!IsRectEmpty(&rect)) rectangles_.push_back(rect);
    UpdateBounds();
}

// Accepts rectangles in any order, overlapping or not, and skips empty ones. {0, 0, 10, 10} and
// {5, 5, 15, 15} give the rows 0, 5, 10 and 15, and so three bands with the spans 0 to 10, 0 to 15
// and 5 to 15.
void Region::SetRectangles(std::span<const RECT> rectangles) {
    std::vector<RECT> sorted;
    std::vector<int> rows;
    sorted.reserve(rectangles.size());
    rows.reserve(rectangles.size() * 2);
    for (const RECT& rect : rectangles) {
        if (IsRectEmpty(&rect)) continue;
        sorted.push_back(rect);
        rows.push_back(rect.top);
        rows.push_back(rect.bottom);
    }
    std::sort(sorted.begin(), sorted.end(), [](const RECT& a, const RECT& b) { return a.top < b.top; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    rectangles_.clear();
    lastBandStart_ = 0;
    std::vector<RECT> active;
    std::vector<RECT> spans;
    std::size_t next = 0;
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        int top = rows[row];
        int bottom = rows[row + 1];
        // Rectangles that have ended leave before new ones enter. Those that remain cover the
        // strip's full height, because no top or bottom lies inside it.
        std::erase_if(active, [top](const RECT& rect) { return rect.bottom <= top; });
        while (next < sorted.size() && sorted[next].top <= top) active.push_back(sorted[next++]);
        if (active.empty()) continue;
        spans = active;
        std::sort(spans.begin(), spans.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
        std::size_t merged = 0;
        for (std::size_t k = 1; k < spans.size(); ++k) {
            // The comparison includes equality so that touching spans join; max keeps the farther
            // end when one span lies inside the other.
            if (spans[k].left <= spans[merged].right) {
                spans[merged].right = std::max(spans[merged].right, spans[k].right);
            } else {
                spans[++merged] = spans[k];
            }
        }
        spans.resize(merged + 1);
        AppendBand(top, bottom, spans);
    }
    UpdateBounds();
}

// Bands must come from top to bottom with sorted, separate spans. The spans' own top and bottom
// are ignored, and an empty list leaves a gap.
void Region::AppendBand(int top, int bottom, const std::vector<RECT>& spans) {
    if (spans.empty()) return;
    std::size_t previousCount = rectangles_.size() - lastBandStart_;
    // A band directly below one with the same spans extends it instead of adding rectangles.
    // operator== relies on this, since it compares the lists one by one.
    if (!rectangles_.empty() && rectangles_.back().bottom == top && previousCount == spans.size()) {
        bool same = true;
        for (std::size_t k = 0; k < spans.size() && same; ++k) {
            const RECT& old = rectangles_[lastBandStart_ + k];
            same = old.left == spans[k].left && old.right == spans[k].right;
        }
        if (same) {
            for (std::size_t k = lastBandStart_; k < rectangles_.size(); ++k) rectangles_[k].bottom = bottom;
            return;
        }
    }
    lastBandStart_ = rectangles_.size();
    for (const RECT& span : spans) rectangles_.push_back({span.left, top, span.right, bottom});
}

void Region::UpdateBounds() {
    if (rectangles_.empty()) {
        bounds_ = {};
        return;
    }
    // The first rectangle has the smallest top and the last one the greatest bottom, so just the
    // left and right sides need the scan.
    bounds_ = {rectangles_.front().left, rectangles_.front().top, rectangles_.front().right, rectangles_.back().bottom};
    for (const RECT& rect : rectangles_) {
        bounds_.left = std::min(bounds_.left, rect.left);
        bounds_.right = std::max(bounds_.right, rect.right);
    }
}

// Every rectangle moves by the same amount, so order and bands stay as they are.
void Region::Offset(int dx, int dy) {
    for (RECT& rect : rectangles_) OffsetRect(&rect, dx, dy);
    UpdateBounds();
}

bool Region::Contains(int x, int y) const {
    // Bottoms do not decrease along the list, so a binary search finds the first rectangle that
    // ends below row y. If y falls in a gap, its top is already past y and the loop does not run.
    auto band = std::upper_bound(rectangles_.begin(), rectangles_.end(), y,
                                 [](int row, const RECT& rect) { return row < rect.bottom; });
    for (; band != rectangles_.end() && band->top <= y; ++band) {
        // Spans run left to right, so a point left of this one lies in a gap of the band.
        if (x < band->left) return false;
        if (x < band->right) return true;
    }
    return false;
}

bool Region::Intersects(const RECT& rect) const {
    RECT meet;
    // The bounds also settle an empty region or an empty rectangle, before the list is walked.
    if (!IntersectRect(&meet, &rect, &bounds_)) return false;
    for (const RECT& part : rectangles_) {
        // Tops ascend, so no later rectangle can reach up into rect.
        if (part.top >= rect.bottom) break;
        if (IntersectRect(&meet, &rect, &part)) return true;
    }
    return false;
}

bool Region::operator==(const Region& other) const {
    return rectangles_.size() == other.rectangles_.size() &&
           std::equal(rectangles_.begin(), rectangles_.end(), other.rectangles_.begin(),
                      [](const RECT& a, const RECT& b) { return EqualRect(&a, &b); });
}

Region Region::Combine(const Region& a, const Region& b, int mode) {
    std::vector<int> rows;
    rows.reserve(2 * (a.rectangles_.size() + b.rectangles_.size()));
    for (const Region* source : {&a, &b}) {
        for (const RECT& rect : source->rectangles_) {
            if (rows.empty() || rows.back() != rect.top) rows.push_back(rect.top);
            rows.push_back(rect.bottom);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    // Built apart from a and b, so CombineRgn can assign it to a region that is also one of its
    // sources.
    Region result;
    std::vector<RECT> spansA;
    std::vector<RECT> spansB;
    std::vector<RECT> spans;
    std::size_t cursorA = 0;
    std::size_t cursorB = 0;
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        // The spans at the strip's first row hold for the whole strip, because the tops and
        // bottoms of both regions are among the rows.
        SpansAt(a.rectangles_, cursorA, rows[row], spansA);
        SpansAt(b.rectangles_, cursorB, rows[row], spansB);
        CombineSpans(spansA, spansB, mode, spans);
        result.AppendBand(rows[row], rows[row + 1], spans);
    }
    result.UpdateBounds();
    return result;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    // The corners may come in either order; min and max sort them.
    return new Region(RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN ExtCreateRegion(const void* transform, DWORD byteCount, const RGNDATA* data) {
    // Dividing the bytes after the header avoids the overflow that multiplying count could cause:
    // 38 bytes hold two whole 16-byte rectangles, so a count of 3 is refused. A transform is not
    // supported and gives null.
    if (transform || !data || byteCount < sizeof(RGNDATAHEADER) || data->header.type != RDH_RECTANGLES ||
        (byteCount - sizeof(RGNDATAHEADER)) / sizeof(RECT) < data->header.count) {
        return nullptr;
    }
    auto* region = new Region;
    region->SetRectangles({RegionRectangles(data), data->header.count});
    return region;
}

DWORD GetRegionData(HRGN handle, DWORD byteCount, RGNDATA* data) {
    if (!handle) return 0;
    const Region& region = *Region::From(handle);
    const auto& rectangles = region.Rectangles();
    DWORD rectangleBytes = static_cast<DWORD>(rectangles.size() * sizeof(RECT));
    DWORD needed = static_cast<DWORD>(sizeof(RGNDATAHEADER)) + rectangleBytes;
    // The size is returned both here and after a copy, so a caller compares it with byteCount to
    // know whether data was filled.
    if (!data || byteCount < needed) return needed;
    data->header = {sizeof(RGNDATAHEADER), RDH_RECTANGLES, static_cast<DWORD>(rectangles.size()), rectangleBytes,
                    region.Bounds()};
    if (!rectangles.empty()) std::memcpy(RegionRectangles(data), rectangles.data(), rectangleBytes);
    return needed;
}

int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode) {
    // The range test relies on RGN_AND being the lowest mode and RGN_COPY the highest.
    if (!destination || !a || mode < RGN_AND || mode > RGN_COPY) return RGN_ERROR;
    Region& target = *Region::From(destination);
    if (mode == RGN_COPY) {
        if (destination != a) target = *Region::From(a);
    } else {
        // Copying works without b; the other modes need both sources.
        if (!b) return RGN_ERROR;
        target = Region::Combine(*Region::From(a), *Region::From(b), mode);
    }
    return target.Kind();
}

bool SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    if (!region) return false;
    Region::From(region)->SetRectangle({left, top, right, bottom});
    return true;
}

int OffsetRgn(HRGN region, int dx, int dy) {
    if (!region) return RGN_ERROR;
    Region::From(region)->Offset(dx, dy);
    return Region::From(region)->Kind();
}

int GetRgnBox(HRGN region, RECT* box) {
    // An empty region succeeds with a box of zeros and the kind NULLREGION.
    if (!region || !box) return RGN_ERROR;
    *box = Region::From(region)->Bounds();
    return Region::From(region)->Kind();
}

bool PtInRegion(HRGN region, int x, int y) { return region && Region::From(region)->Contains(x, y); }

bool RectInRegion(HRGN region, const RECT* rect) { return region && rect && Region::From(region)->Intersects(*rect); }

bool EqualRgn(HRGN a, HRGN b) { return a && b && *Region::From(a) == *Region::From(b); }

}  // namespace ce
