// The tree's pictures, ScaleX(16) square: the device (icon 162), a folder and a mounted volume.
#pragma once

#include "platform/gfx/image_list.h"

namespace chooser {

inline constexpr int kDevicePicture = 0;
inline constexpr int kFolderPicture = 1;
inline constexpr int kVolumePicture = 2;

// The caller destroys the list; null when it could not be made.
ce::HIMAGELIST MakeTreePictures();

}  // namespace chooser
