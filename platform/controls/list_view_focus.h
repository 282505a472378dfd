// The parent's notice of a focus change; the list and the tree views both send it.
#pragma once

#include "platform/ui/ui.h"

namespace ce {

// For WM_SETFOCUS or WM_KILLFOCUS: NM_SETFOCUS or NM_KILLFOCUS to the parent. False when the
// parent destroyed the view meanwhile, so nothing of it may be touched.
bool NotifyFocusChange(HWND view, UINT message);

}  // namespace ce
