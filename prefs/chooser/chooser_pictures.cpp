// The tree's pictures: the device from the resources, a folder and a volume drawn as flat
// rectangles on a 16-unit grid, so they stay sharp at every scale.
#include "prefs/chooser/chooser_pictures.h"

#include <initializer_list>

#include "platform/base/dpi.h"
#include "platform/controls/resource_icon.h"
#include "platform/gfx/gdi.h"
#include "resources/icon_ids.h"

namespace chooser {

namespace {

constexpr ce::COLORREF kTransparent = ce::RGB(255, 0, 255);

struct Block {
    int left, top, right, bottom;  // in 16ths of the picture
    ce::COLORREF colour;
};

// Draws blocks, later ones over earlier ones, into the cell that starts at x.
void DrawBlocks(ce::HDC dc, int x, std::initializer_list<Block> blocks) {
    for (const Block& block : blocks) {
        const ce::RECT rect{x + ce::ScaleX(block.left), ce::ScaleY(block.top), x + ce::ScaleX(block.right),
                            ce::ScaleY(block.bottom)};
        const ce::HBRUSH brush = ce::CreateSolidBrush(block.colour);
        ce::FillRect(dc, &rect, brush);
        ce::DeleteObject(brush);
    }
}

constexpr ce::COLORREF kEdge = ce::RGB(110, 90, 40);
constexpr ce::COLORREF kFolderBody = ce::RGB(246, 206, 96);
constexpr ce::COLORREF kCase = ce::RGB(80, 80, 90);
constexpr ce::COLORREF kLabel = ce::RGB(200, 210, 225);

}  // namespace

ce::HIMAGELIST MakeTreePictures() {
    const int size = ce::ScaleX(16);
    const ce::HIMAGELIST list = ce::ImageList_Create(size, size, ce::ILC_COLOR32 | ce::ILC_MASK, 3, 0);
    if (list == nullptr) return nullptr;
    const ce::HICON device = ce::ResourceIcon(kIconDevice, size);
    const ce::HDC dc = ce::CreateCompatibleDC(nullptr);
    const ce::HBITMAP strip = ce::CreateBitmap(2 * size, size, 1, 32, nullptr);
    bool made = device != nullptr && dc != nullptr && strip != nullptr && ce::ImageList_AddIcon(list, device) == 0;
    if (made) {
        const ce::HGDIOBJ previous = ce::SelectObject(dc, strip);
        DrawBlocks(dc, 0, {{0, 0, 32, 16, kTransparent}});
        DrawBlocks(dc, 0, {{1, 3, 7, 6, kEdge}, {1, 5, 15, 14, kEdge}, {2, 6, 14, 13, kFolderBody}});
        DrawBlocks(dc, size, {{1, 4, 15, 12, kCase}, {3, 6, 13, 8, kLabel}, {11, 9, 13, 11, ce::RGB(90, 220, 90)}});
        ce::SelectObject(dc, previous);
        made = ce::ImageList_AddMasked(list, strip, kTransparent) == kFolderPicture;
    }
    ce::DeleteObject(strip);
    ce::DeleteDC(dc);
    if (!made) {
        ce::ImageList_Destroy(list);
        return nullptr;
    }
    return list;
}

}  // namespace chooser
