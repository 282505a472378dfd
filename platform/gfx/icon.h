// Icons: a colour image and a monochrome mask (white where the icon is transparent), drawn as
// (destination AND mask) XOR image.
#pragma once

#include "platform/gfx/gdi_types.h"

namespace ce {

class Icon;
using HICON = Icon*;

struct ICONINFO {
    bool icon;
    DWORD hotspotX;
    DWORD hotspotY;
    HBITMAP mask;  // monochrome or colour (white: transparent)
    HBITMAP colour;
};

// DrawIconEx flags.
inline constexpr UINT DI_MASK = 0x0001;
inline constexpr UINT DI_IMAGE = 0x0002;
inline constexpr UINT DI_NORMAL = 0x0003;

// Copies both bitmaps, which must have the same size; null without a colour bitmap.
HICON CreateIconIndirect(const ICONINFO* info);
// An icon from a picture whose key-coloured pixels are transparent, scaled to size x size
// (0: the picture's own size).
HICON CreateIconFromPicture(HBITMAP picture, COLORREF keyColour, int size);
// New copies of the icon's bitmaps, which the caller deletes.
bool GetIconInfo(HICON icon, ICONINFO* info);
SIZE GetIconSize(HICON icon);
bool DestroyIcon(HICON icon);

// Draws the icon scaled to width x height (0: its own size). DI_NORMAL combines mask and image;
// DI_MASK or DI_IMAGE alone copies that part. step and flickerFree are accepted for shape.
bool DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH flickerFree, UINT flags);
inline bool DrawIcon(HDC dc, int x, int y, HICON icon) {
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

}  // namespace ce
