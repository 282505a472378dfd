// Fills, outlines, lines with the selected pen, edges and pixels, as straight pixel loops.
#include "platform/gfx/draw.h"

#include <cairo.h>

#include <cstdlib>

#include "platform/gfx/device_context_data.h"
#include "platform/gfx/objects.h"

namespace ce {
namespace {

// Draws into a device context's target bitmap, taking logical coordinates and moving them by the
// context's origin first. Fills go through FillLogical, and FrameRect and DrawEdge reach it by way
// of EdgeSides; lines and outlines go through PlotLine, which hands pens wider than one pixel to
// Cairo. Code that touches single pixels asks Reachable first, in surface coordinates, because Row
// does no range check. MoveToEx and LineTo share the context's current position, which Polyline
// neither reads nor moves.
void FillLogical(DeviceContext& dc, RECT area, COLORREF colour) {
    FillSurface(dc, ToSurface(dc, area), dc.target->PixelOf(colour));
}

// Whether step i of a one-pixel line is drawn for the pen's style.
bool PatternOn(int style, int step) {
    // A dot pen draws steps 0, 2, 4 and so on; a dash pen draws steps 0 to 5, skips 6 and 7, and
    // starts again at 8. Other styles come out solid.
    switch (style) {
        case PS_DOT:
            return step % 2 == 0;
        case PS_DASH:
            return step % 8 < 6;
        default:
            return true;
    }
}

void PlotLine(DeviceContext& dc, POINT from, POINT to) {
    const Pen& pen = *dc.pen;
    if (pen.Style() == PS_NULL) return;
    std::uint32_t pixel = dc.target->PixelOf(pen.Colour());
    POINT start{from.x + dc.origin.x, from.y + dc.origin.y};
    POINT end{to.x + dc.origin.x, to.y + dc.origin.y};
    if (pen.Width() > 1) {
        // The stroke reaches half the pen's width to either side, so a margin of the full width
        // holds it and its round ends. With width 3, a line from x 10 to x 20 gives an area from 7
        // to 24, right exclusive.
        RECT area{std::min(start.x, end.x) - pen.Width(), std::min(start.y, end.y) - pen.Width(),
                  std::max(start.x, end.x) + pen.Width() + 1, std::max(start.y, end.y) + pen.Width() + 1};
        cairo_t* cairo = BeginCairo(dc, area);
        if (!cairo) return;
        // Going through the pixel word keeps a wide line in a colour the bitmap can hold, black or
        // white in a monochrome one.
        COLORREF colour = ColourFromPixel(pixel);
        cairo_set_source_rgb(cairo, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
        cairo_set_line_width(cairo, pen.Width());
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        // Adding 0.5 puts the line through pixel centres, since Cairo's whole coordinates lie on
        // pixel borders.
        cairo_move_to(cairo, start.x + 0.5, start.y + 0.5);
        cairo_line_to(cairo, end.x + 0.5, end.y + 0.5);
        cairo_stroke(cairo);
        EndCairo(dc);
        return;
    }
    const Region& reachable = Reachable(dc);
    int dx = std::abs(end.x - start.x);
    int dy = -std::abs(end.y - start.y);
    int stepX = start.x < end.x ? 1 : -1;
    int stepY = start.y < end.y ? 1 : -1;
    // Bresenham's algorithm: error tells which axis is behind. From (0, 0) to (4, 2), dx is 4, dy
    // is -2 and error starts at 2; the pixels drawn are (0, 0), (1, 1), (2, 1) and (3, 2).
    int error = dx + dy;
    POINT point = start;
    // The loop stops on the end point without drawing it, so a line of no length draws nothing.
    // Clipped pixels count as steps too, which keeps the dots in place whatever the clip.
    for (int step = 0; point.x != end.x || point.y != end.y; ++step) {
        if (PatternOn(pen.Style(), step) && reachable.Contains(point.x, point.y))
            dc.target->Row(point.y)[point.x] = pixel;
        // Both tests use this value, taken before error changes, so one step can move along both
        // axes.
        int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            point.x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            point.y += stepY;
        }
    }
}

void EdgeSides(DeviceContext& dc, RECT& rect, UINT flags, COLORREF topLeft, COLORREF bottomRight) {
    if (flags & BF_LEFT) FillLogical(dc, {rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
    if (flags & BF_TOP) FillLogical(dc, {rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
    // Right and bottom come after left and top, so with all four sides the top right and bottom
    // left corners take the bottomRight colour.
    if (flags & BF_RIGHT) FillLogical(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    if (flags & BF_BOTTOM) FillLogical(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    // Only sides that were drawn move inwards, so a second call with the same flags draws its ring
    // directly inside the first.
    if (flags & BF_LEFT) ++rect.left;
    if (flags & BF_TOP) ++rect.top;
    if (flags & BF_RIGHT) --rect.right;
    if (flags & BF_BOTTOM) --rect.bottom;
}

}  // namespace

bool FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!dc || !rect || !brush) return false;
    // A hollow brush draws nothing, yet the call succeeds.
    if (!Brush::From(brush)->Hollow()) FillLogical(*dc, *rect, Brush::From(brush)->Colour());
    return true;
}

bool FillRgn(HDC dc, HRGN region, HBRUSH brush) {
    if (!dc || !region || !brush) return false;
    for (const RECT& rect : Region::From(region)->Rectangles()) FillRect(dc, &rect, brush);
    return true;
}

bool FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!dc || !rect || !brush || IsRectEmpty(rect)) return false;
    RECT inside = *rect;
    // Only the brush's colour counts here; Hollow is not asked.
    COLORREF colour = Brush::From(brush)->Colour();
    EdgeSides(*dc, inside, BF_RECT, colour, colour);
    return true;
}

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
    if (!dc) return false;
    RECT rect{left, top, right, bottom};
    if (IsRectEmpty(&rect)) return true;
    if (dc->pen->Style() != PS_NULL) {
        // Right and bottom are exclusive, so the corners sit one pixel inside: (0, 0)-(10, 5) has
        // its far corner at (9, 4). Each segment omits its end, which the next one draws as its
        // start.
        POINT corners[] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}};
        Polyline(dc, corners, 5);
        InflateRect(&rect, -1, -1);
    }
    if (!dc->brush->Hollow()) FillLogical(*dc, rect, dc->brush->Colour());
    return true;
}

bool MoveToEx(HDC dc, int x, int y, POINT* previous) {
    if (!dc) return false;
    // The old position must be handed out before the next line overwrites it.
    if (previous) *previous = dc->position;
    dc->position = {x, y};
    return true;
}

bool LineTo(HDC dc, int x, int y) {
    if (!dc) return false;
    PlotLine(*dc, dc->position, {x, y});
    // The position moves even when the pen draws nothing. A following LineTo starts here and draws
    // the point this one left out.
    dc->position = {x, y};
    return true;
}

bool Polyline(HDC dc, const POINT* points, int count) {
    if (!dc || !points || count < 2) return false;
    for (int i = 1; i < count; ++i) PlotLine(*dc, points[i - 1], points[i]);
    // The closing point of a one-pixel outline is drawn as well.
    if (dc->pen->Width() == 1 && dc->pen->Style() == PS_SOLID) {
        // PlotLine leaves out the last point, so it is set here under the same clip test. Wide
        // pens cover it with their round cap.
        POINT last = points[count - 1];
        if (Reachable(*dc).Contains(last.x + dc->origin.x, last.y + dc->origin.y))
            dc->target->Row(last.y + dc->origin.y)[last.x + dc->origin.x] = dc->target->PixelOf(dc->pen->Colour());
    }
    return true;
}

bool DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
    if (!dc || !rect) return false;
    RECT inside = *rect;
    // The outer and inner rings are chosen separately. A pair with both of its bits set, or
    // neither, matches no branch and draws no ring.
    UINT outer = edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER);
    UINT inner = edge & (BDR_RAISEDINNER | BDR_SUNKENINNER);
    if (outer == BDR_RAISEDOUTER)
        EdgeSides(*dc, inside, flags, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    else if (outer == BDR_SUNKENOUTER)
        EdgeSides(*dc, inside, flags, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    if (inner == BDR_RAISEDINNER)
        EdgeSides(*dc, inside, flags, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
    else if (inner == BDR_SUNKENINNER)
        EdgeSides(*dc, inside, flags, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    // By now inside has lost a pixel per ring on each side drawn: (0, 0)-(10, 10) with EDGE_RAISED
    // and BF_RECT leaves (2, 2)-(8, 8) for the face colour.
    if (flags & BF_MIDDLE) FillLogical(*dc, inside, GetSysColor(COLOR_3DFACE));
    if (flags & BF_ADJUST) *rect = inside;
    return true;
}

bool DrawFocusRect(HDC dc, const RECT* rect) {
    if (!dc || !rect || IsRectEmpty(rect)) return false;
    const Region& reachable = Reachable(*dc);
    RECT area = ToSurface(*dc, *rect);
    // Flipping the same bits twice restores them, so no pixel may be visited twice within one
    // call, or it would stay unchanged.
    auto invert = [&](int x, int y) {
        if (reachable.Contains(x, y)) dc->target->Row(y)[x] ^= kPixelMask;
    };
    for (int x = area.left; x < area.right; x += 2) {
        invert(x, area.top);
        // In a frame one pixel high the top and bottom rows are the same, and a second pass would
        // undo the first.
        if (area.bottom - 1 > area.top) invert(x, area.bottom - 1);
    }
    // The rows above already hold the corners, so the sides start two pixels down, which keeps the
    // dots alternating, and stop before the bottom row.
    for (int y = area.top + 2; y < area.bottom - 1; y += 2) {
        invert(area.left, y);
        if (area.right - 1 > area.left) invert(area.right - 1, y);
    }
    return true;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    if (!dc) return CLR_INVALID;
    x += dc->origin.x;
    y += dc->origin.y;
    if (!Reachable(*dc).Contains(x, y)) return CLR_INVALID;
    std::uint32_t pixel = dc->target->PixelOf(colour);
    dc->target->Row(y)[x] = pixel;
    // Converting back from the stored word shows what the bitmap kept: in a monochrome one, black
    // or white instead of the colour asked for.
    return ColourFromPixel(pixel);
}

COLORREF GetPixel(HDC dc, int x, int y) {
    if (!dc) return CLR_INVALID;
    x += dc->origin.x;
    y += dc->origin.y;
    if (!Reachable(*dc).Contains(x, y)) return CLR_INVALID;
    return ColourFromPixel(dc->target->Row(y)[x] & kPixelMask);
}

}  // namespace ce
