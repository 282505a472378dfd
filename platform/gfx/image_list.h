// Image lists: cells of one size cut from picture strips, optionally masked, drawn whole or
// cut to a width and height from their top-left corner.
#pragma once

#include "platform/gfx/gdi_types.h"
#include "platform/gfx/icon.h"

namespace ce {

class ImageList;
using HIMAGELIST = ImageList*;

// ImageList_Create flags; colour depth flags are accepted and every list holds 32-bit colour.
inline constexpr UINT ILC_COLOR = 0x0000;
inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR16 = 0x0010;
inline constexpr UINT ILC_COLOR32 = 0x0020;

// Draw styles.
inline constexpr UINT ILD_NORMAL = 0x0000;
inline constexpr UINT ILD_TRANSPARENT = 0x0001;
inline constexpr UINT ILD_BLEND25 = 0x0002;
inline constexpr UINT ILD_FOCUS = ILD_BLEND25;
inline constexpr UINT ILD_BLEND50 = 0x0004;
inline constexpr UINT ILD_SELECTED = ILD_BLEND50;
inline constexpr UINT ILD_MASK = 0x0010;
inline constexpr UINT ILD_IMAGE = 0x0020;

inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// Null for a cell size that is not positive. initial and grow are accepted for shape.
HIMAGELIST ImageList_Create(int cellWidth, int cellHeight, UINT flags, int initial, int grow);
bool ImageList_Destroy(HIMAGELIST list);
int ImageList_GetImageCount(HIMAGELIST list);
bool ImageList_GetIconSize(HIMAGELIST list, int* cellWidth, int* cellHeight);

// Adds the cells of a strip, left to right: width / cell width of them, so a cell that would
// overhang the right edge is dropped. Rows below a short picture are transparent (masked list)
// or black. Returns the index of the first cell added, or -1 when none was.
// Add takes transparency from mask (white: transparent; null: opaque); AddMasked from the key
// colour. A list without a mask keeps every pixel opaque.
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF keyColour);
// index -1 appends; the icon is scaled to the cell size. Returns the cell's index or -1.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
inline int ImageList_AddIcon(HIMAGELIST list, HICON icon) { return ImageList_ReplaceIcon(list, -1, icon); }
// index -1 removes every cell.
bool ImageList_Remove(HIMAGELIST list, int index);
// A new icon of cell index.
HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT flags);

// Draws cell index with its top-left corner at (x, y). Transparent pixels of a masked list stay
// unchanged; ILD_MASK draws the mask (white: transparent); ILD_FOCUS and ILD_SELECTED blend
// 25% or 50% of the highlight colour into the image.
bool ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
// As ImageList_Draw, drawing only width x height from the cell's top-left corner without
// scaling (0 or more than the cell: the whole cell). background fills transparent pixels
// unless it is CLR_NONE or CLR_DEFAULT or the style has ILD_TRANSPARENT; foreground is the
// blend colour (CLR_DEFAULT: the highlight colour).
bool ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int width, int height, COLORREF background,
                      COLORREF foreground, UINT style);

}  // namespace ce
