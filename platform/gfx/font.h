// Fonts made from the handheld's 92-byte LOGFONTW record (platform/base/log_font.h), their
// metrics, and the list of font families the system has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/log_font.h"
#include "platform/gfx/gdi_types.h"

namespace ce {

struct TEXTMETRICW {
    std::int32_t height;  // ascent + descent
    std::int32_t ascent;
    std::int32_t descent;
    std::int32_t internalLeading;  // height minus the character height
    std::int32_t externalLeading;
    std::int32_t averageCharWidth;
    std::int32_t maxCharWidth;
    std::int32_t weight;
    BYTE italic;
    BYTE underlined;
    BYTE struckOut;
    BYTE pitchAndFamily;
    BYTE charSet;
};

// Always gives a font for a record: a face the system lacks, and "System", "Tahoma" and the
// handheld's other interface faces, become the system's sans-serif face. Characters the face
// lacks come from other fonts (Cyrillic, CJK, Arabic, Thai).
HFONT CreateFontIndirect(const LOGFONTW* description);

// Metrics of the font selected into dc.
bool GetTextMetrics(HDC dc, TEXTMETRICW* metrics);

inline constexpr DWORD TRUETYPE_FONTTYPE = 4;

using FONTENUMPROC = int (*)(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD fontType, LPARAM parameter);

// Calls procedure once per font family, sorted by name (family null), or once for the named
// family when the system has it; stops when procedure returns 0. Returns the last result, or
// 1 when nothing was called. The records carry height 0 and weight 400.
int EnumFontFamilies(HDC dc, const char16_t* family, FONTENUMPROC procedure, LPARAM parameter);

// The families the system has, sorted by name.
const std::vector<std::u16string>& FontFamilies();

}  // namespace ce
