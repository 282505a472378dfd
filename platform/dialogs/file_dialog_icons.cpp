// A folder and a page, drawn with flat fills so that they stay sharp at every dpi.
#include "platform/dialogs/file_dialog_icons.h"

#include "platform/base/dpi.h"
#include "platform/gfx/gdi.h"

namespace ce {

namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);
constexpr COLORREF kOutline = RGB(96, 96, 96);

void Fill(HDC dc, RECT rect, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// Both pictures in 16 design units, scaled by ScaleX; a frame of the outline colour with the
// fill inside it.
void DrawShape(HDC dc, int left, RECT shape, COLORREF fill) {
    const RECT outer{left + ScaleX(shape.left), ScaleY(shape.top), left + ScaleX(shape.right), ScaleY(shape.bottom)};
    Fill(dc, outer, kOutline);
    const int line = ScaleX(1);
    Fill(dc, RECT{outer.left + line, outer.top + line, outer.right - line, outer.bottom - line}, fill);
}

}  // namespace

HIMAGELIST MakeFileDialogIcons() {
    const int size = ScaleX(16);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP strip = CreateBitmap(2 * size, size, 1, 32, nullptr);
    if (dc == nullptr || strip == nullptr) {
        DeleteDC(dc);
        DeleteObject(strip);
        return nullptr;
    }
    const HGDIOBJ previous = SelectObject(dc, strip);
    Fill(dc, RECT{0, 0, 2 * size, size}, kKey);
    const COLORREF folder = RGB(240, 200, 80);
    DrawShape(dc, 0, RECT{1, 3, 8, 6}, folder);  // the tab
    DrawShape(dc, 0, RECT{1, 5, 15, 14}, folder);
    DrawShape(dc, size, RECT{3, 1, 13, 15}, RGB(255, 255, 255));
    for (const POINT line : {POINT{11, 5}, POINT{11, 8}, POINT{9, 11}}) {  // lines of text: right end, top
        Fill(dc, RECT{size + ScaleX(5), ScaleY(line.y), size + ScaleX(line.x), ScaleY(line.y + 1)}, kOutline);
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
    const HIMAGELIST list = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 2, 0);
    if (list != nullptr && ImageList_AddMasked(list, strip, kKey) != 0) {
        ImageList_Destroy(list);
        DeleteObject(strip);
        return nullptr;
    }
    DeleteObject(strip);
    return list;
}

}  // namespace ce
