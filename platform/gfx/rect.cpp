// Rectangle helpers on RECT, left and top inclusive, right and bottom exclusive.
#include <algorithm>

#include "platform/gfx/gdi_types.h"

namespace ce {

// Sets, tests, moves and combines rectangles. A rectangle whose right or bottom does not exceed
// its left or top is empty, and the helpers that combine two of them decide by that test. Null
// pointers give false, except that IsRectEmpty counts null as empty.
bool SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (!rect) return false;
    *rect = {left, top, right, bottom};
    return true;
}

bool SetRectEmpty(RECT* rect) { return SetRect(rect, 0, 0, 0, 0); }

bool IsRectEmpty(const RECT* rect) { return !rect || rect->right <= rect->left || rect->bottom <= rect->top; }

bool PtInRect(const RECT* rect, POINT point) {
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

bool EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

bool OffsetRect(RECT* rect, int dx, int dy) {
    if (!rect) return false;
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return true;
}

// Negative amounts shrink and can turn the sides round: 0 to 10 by -6 gives 6 to 4, which counts
// as empty.
bool InflateRect(RECT* rect, int dx, int dy) {
    if (!rect) return false;
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return true;
}

bool IntersectRect(RECT* result, const RECT* a, const RECT* b) {
    if (!result || !a || !b) return false;
    // Worked out in a local, so result may be a or b. Rectangles that merely touch meet in zero
    // width or height and count as empty.
    RECT meet{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
              std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&meet)) {
        SetRectEmpty(result);
        return false;
    }
    *result = meet;
    return true;
}

bool UnionRect(RECT* result, const RECT* a, const RECT* b) {
    if (!result || !a || !b) return false;
    // An empty rectangle is ignored wherever it lies, so its corners do not stretch the union.
    if (IsRectEmpty(a)) {
        *result = IsRectEmpty(b) ? RECT{} : *b;
    } else if (IsRectEmpty(b)) {
        *result = *a;
    } else {
        *result = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                   std::max(a->bottom, b->bottom)};
    }
    return !IsRectEmpty(result);
}

}  // namespace ce
