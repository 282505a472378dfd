// Focus for the list and the tree views: taking it on a press, and the parent's notice of a change.
#pragma once

#include "platform/ui/ui.h"

namespace ce {

// For WM_SETFOCUS or WM_KILLFOCUS: NM_SETFOCUS or NM_KILLFOCUS to the parent. False when the
// parent destroyed the view meanwhile, so nothing of it may be touched.
bool NotifyFocusChange(HWND view, UINT message);

// Gives a pressed view the focus. False when the parent's focus notice destroyed the view.
bool TakeFocusForPress(HWND view);

}  // namespace ce
