// The player window's skin: a background, fourteen image lists and six display colours, each
// with a built-in default. The skin owns every picture and list it holds; callers borrow them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/gfx/gdi_types.h"
#include "platform/gfx/image_list.h"

// Image-list indices.
enum SkinImageList : int {
    kImageListNumber,  // time digits 0-9, then the colon
    kImageListButton,  // button-bar icons of skins of version 1 and lower
    kImageListButtonNormal,
    kImageListButtonPush,
    kImageListStatus,  // one cell per engine state
    kImageListPlayOption,  // repeat all, shuffle, repeat one
    kImageListVolumeSlider,  // the volume track
    kImageListVolumeTrack,  // the volume knob
    kImageListRepeatMarks,  // the A and B marks; always built in
    kImageListSongNumber,  // digits 0-9, then "/"
    kImageListSeekPoint,
    kImageListPeek,  // level meters
    kImageListPeekLarge,  // the level-meter picture as one cell
    kImageListSeekBar,
    kImageListCount
};

// Colour indices.
enum SkinColor : int { kColorDisp, kColorInfo, kColorTitle, kColorSeek, kColorPeekLeft, kColorPeekRight, kColorCount };

class Skin {
public:
    Skin();
    virtual ~Skin();
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    // Loading is MainSkin::LoadSkin's; this slot does nothing.
    virtual void Load(std::u16string_view path);
    // Destroys every picture and image list, then ResetColors.
    virtual void Clear();
    virtual ce::HBITMAP GetBackground() const;
    // Null outside 0..13 and for a list that was not built.
    virtual ce::HIMAGELIST GetImageList(int index) const;
    // Black outside 0..5.
    virtual ce::COLORREF GetColor(int index) const;
    // True: the window paints its display panel (colour 0, sunken edge) over the background.
    virtual bool GetDispFlag() const;
    // The six colours and the display flag back to their defaults.
    virtual void ResetColors();
    // A new list of cells cut from the bitmap file, or from built-in picture resourceId when the
    // file gives none; magenta is transparent when masked. The list may hold no cells; null only
    // when it cannot be created.
    virtual ce::HIMAGELIST LoadImageList(int cellWidth, int cellHeight, std::u16string_view file,
                                         std::uint16_t resourceId, bool masked);
    // A new bitmap of a Windows bitmap file; null for an empty name, a folder, a missing or an
    // unreadable file.
    virtual ce::HBITMAP LoadBitmapFile(std::u16string_view file);

protected:
    ce::HBITMAP background_ = nullptr;
    std::array<ce::HIMAGELIST, kImageListCount> imageLists_{};
    std::array<ce::COLORREF, kColorCount> colors_{};
    bool dispFlag_ = false;
};
