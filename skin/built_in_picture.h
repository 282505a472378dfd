// The program's built-in GIF pictures as bitmaps. Internal to skin/.
#pragma once

#include <cstdint>

#include "platform/gfx/gdi_types.h"

// A new bitmap of picture id, or null when the program carries no such picture.
ce::HBITMAP LoadBuiltInPicture(std::uint16_t id);
