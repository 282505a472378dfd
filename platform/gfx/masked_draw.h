// Drawing a colour image with a monochrome mask (image lists and icons share it). Internal to
// platform/gfx. The colour is black wherever the mask is white, so the destination becomes
// (destination AND mask) XOR colour: unchanged under the mask, the image elsewhere.
#pragma once

#include <cstdint>

#include "platform/gfx/device_context_data.h"

namespace ce {

struct MaskedImage {
    const std::uint32_t* colour;
    const std::uint32_t* mask;  // 0 opaque, 0x00FFFFFF transparent; null: all opaque
    int stride;  // pixels per row of both
};

enum class MaskedMode { kNormal, kImageOnly, kMaskOnly };

struct MaskedStyle {
    MaskedMode mode = MaskedMode::kNormal;
    bool fillBackground = false;  // transparent pixels take background instead
    COLORREF background = 0;
    int blendPercent = 0;  // share of blendColour mixed into opaque pixels
    COLORREF blendColour = 0;
};

// Draws source (a rectangle of image) into destination (logical), scaled by nearest pixels.
void DrawMasked(DeviceContext& dc, const RECT& destination, const MaskedImage& image, const RECT& source,
                const MaskedStyle& style);

}  // namespace ce
