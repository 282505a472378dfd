// The pointer shapes by id, and the host hook that shows the current one.
#include "platform/ui/cursor.h"

namespace ce {

namespace {

// The handles are the addresses of these shapes, so a cursor is never freed.
constexpr PointerShape kArrowShape = PointerShape::kArrow;
constexpr PointerShape kWaitShape = PointerShape::kWait;

HCURSOR current = const_cast<PointerShape*>(&kArrowShape);
CursorHook hook = nullptr;

PointerShape ShapeOf(HCURSOR cursor) {
    return cursor != nullptr ? *static_cast<const PointerShape*>(cursor) : PointerShape::kArrow;
}

}  // namespace

HCURSOR LoadCursor(HINSTANCE instance, std::uintptr_t id) {
    if (instance != nullptr) {
        return nullptr;
    }
    switch (id) {
        case IDC_ARROW:
            return const_cast<PointerShape*>(&kArrowShape);
        case IDC_WAIT:
            return const_cast<PointerShape*>(&kWaitShape);
        default:
            return nullptr;
    }
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR previous = current;
    current = cursor;
    // Shapes are compared, not handles: going from null to the arrow calls no hook.
    if (hook != nullptr && ShapeOf(previous) != ShapeOf(cursor)) {
        hook(ShapeOf(cursor));
    }
    return previous;
}

HCURSOR GetCursor() { return current; }

void SetCursorHook(CursorHook newHook) { hook = newHook; }

}  // namespace ce
