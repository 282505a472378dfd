// The small pictures of the save dialog's rows, drawn at the screen's scale.
#pragma once

#include "platform/gfx/image_list.h"

namespace ce {

inline constexpr int kFolderIcon = 0;  // folders and the parent row
inline constexpr int kFileIcon = 1;

// A masked list of the two pictures, ScaleX(16) square; the caller destroys it. Null when it
// could not be made.
HIMAGELIST MakeFileDialogIcons();

}  // namespace ce
