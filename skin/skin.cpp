// The skin's pictures, lists and colours, and the loading of one image list or bitmap file.
#include "skin/skin.h"

#include "platform/gfx/objects.h"
#include "platform/gfx/picture.h"
#include "skin/built_in_picture.h"

using namespace ce;

namespace {

// The order must follow SkinColor, since GetColor uses those values as indices.
constexpr std::array<COLORREF, kColorCount> kDefaultColors = {
    RGB(223, 223, 223),  // display
    RGB(0, 0, 0),  // information text
    RGB(0, 0, 0),  // title text
    RGB(139, 174, 14),  // seek bar
    RGB(139, 174, 14),  // left level meter
    RGB(139, 174, 14),  // right level meter
};

}  // namespace

// A virtual call made during construction or destruction does not reach a derived class; the
// qualified names make that plain here and in the destructor.
Skin::Skin() { Skin::ResetColors(); }

Skin::~Skin() { Skin::Clear(); }

void Skin::Load(std::u16string_view) {}

// Each handle is set to null once freed, so Clear can run again, as it does when the destructor
// follows an earlier call.
void Skin::Clear() {
    if (background_) DeleteObject(background_);
    background_ = nullptr;
    for (HIMAGELIST& list : imageLists_) {
        if (list) ImageList_Destroy(list);
        list = nullptr;
    }
    ResetColors();
}

HBITMAP Skin::GetBackground() const { return background_; }

HIMAGELIST Skin::GetImageList(int index) const {
    return index >= 0 && index < kImageListCount ? imageLists_[index] : nullptr;
}

COLORREF Skin::GetColor(int index) const { return index >= 0 && index < kColorCount ? colors_[index] : RGB(0, 0, 0); }

bool Skin::GetDispFlag() const { return dispFlag_; }

void Skin::ResetColors() {
    colors_ = kDefaultColors;
    dispFlag_ = false;
}

// The file comes first and the built-in picture second. With neither, the caller still gets a
// list, without cells, which it can tell apart from the null of a failed creation.
HIMAGELIST Skin::LoadImageList(int cellWidth, int cellHeight, std::u16string_view file, std::uint16_t resourceId,
                               bool masked) {
    HIMAGELIST list = ImageList_Create(cellWidth, cellHeight, ILC_COLOR | (masked ? ILC_MASK : 0), 0, 0);
    if (!list) return nullptr;
    HBITMAP picture = LoadBitmapFile(file);
    if (!picture) picture = LoadBuiltInPicture(resourceId);
    if (!picture) return list;
    if (masked)
        ImageList_AddMasked(list, picture, kMagenta);
    else
        ImageList_Add(list, picture, nullptr);
    // The list keeps its own copy of the pixels, so the picture is freed here on both paths.
    DeleteObject(picture);
    return list;
}

HBITMAP Skin::LoadBitmapFile(std::u16string_view file) { return file.empty() ? nullptr : LoadBmpFile(file); }
