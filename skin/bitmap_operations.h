// The bitmap operations the skinned windows share: a frame cut out of a picture strip, a picture
// drawn over its key colour, a window region from a picture, a strip and an icon rescaled.
// Pictures may be colour or monochrome; the caller owns every new picture, region and icon.
#pragma once

#include "platform/gfx/gdi.h"

// A width x height picture of the source's depth holding the part of picture that starts at
// x = index * width, y = 0 (black where the source ends). Null without a picture or for a size
// that is not positive.
ce::HBITMAP CopyFrame(ce::HBITMAP picture, int index, int width, int height);

// Draws width x height of picture from its top-left corner at (x, y) of dc; its pixels of
// keyColour leave the destination as it was. Each destination pixel is written at most once.
void DrawTransparent(ce::HDC dc, ce::HBITMAP picture, int x, int y, int width, int height, ce::COLORREF keyColour);

// The region of every pixel that differs from the picture's top-left pixel in red, green or
// blue; empty for a picture of one colour, null without a picture.
ce::HRGN RegionFromPicture(ce::HBITMAP picture);

// Rescales *picture, a strip of columns x rows equal cells, to cells of cellWidth x cellHeight
// and replaces it (the old picture is freed). A size of 0 follows from the other by the cells'
// aspect ratio; a negative size mirrors the cells along that axis. True also when the cells have
// the size already (then the picture is kept). False, with *picture kept, without a picture,
// with both sizes 0, with no columns or rows, or with cells too small to scale.
bool StretchStrip(ce::HBITMAP* picture, int cellWidth, int cellHeight, int columns, int rows);

// A new icon: icon drawn at width x height. Null for no icon or a size that is not positive.
// The caller keeps and destroys the old icon.
ce::HICON StretchIcon(ce::HICON icon, int width, int height);
