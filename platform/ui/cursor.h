// The pointer's shape. The player only switches to the wait cursor around long opens and scans
// and back; the host shows the shape on its own pointer (the device screen has none).
#pragma once

#include <cstdint>

#include "platform/ui/window.h"

namespace ce {

inline constexpr std::uintptr_t IDC_ARROW = 32512;
inline constexpr std::uintptr_t IDC_WAIT = 32514;

// The system cursors by id (instance null); null for an unknown id.
HCURSOR LoadCursor(HINSTANCE instance, std::uintptr_t id);
// Returns the previous cursor. Null shows the plain pointer (the handheld hides it, but a mouse
// user always needs one).
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

enum class PointerShape { kArrow, kWait };
// The host's way of showing a new shape; called on the user-interface thread at each change.
using CursorHook = void (*)(PointerShape shape);
void SetCursorHook(CursorHook hook);

}  // namespace ce
