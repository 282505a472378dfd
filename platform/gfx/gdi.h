// The drawing layer in one include: types, objects, device contexts, drawing, block copies,
// regions, fonts and text, image lists, icons and pictures.
#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/gfx/blit.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/font.h"
#include "platform/gfx/gdi_types.h"
#include "platform/gfx/icon.h"
#include "platform/gfx/image_list.h"
#include "platform/gfx/objects.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/region.h"
#include "platform/gfx/text.h"
