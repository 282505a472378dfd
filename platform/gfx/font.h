// Fonts described by the handheld's 92-byte LOGFONTW record, their metrics, and the list of
// font families the system has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/gdi_types.h"

namespace ce {

inline constexpr std::size_t LF_FACESIZE = 32;

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE NONANTIALIASED_QUALITY = 3;
inline constexpr BYTE ANTIALIASED_QUALITY = 4;
inline constexpr BYTE CLEARTYPE_QUALITY = 5;
inline constexpr BYTE FF_SWISS = 0x20;

struct LOGFONTW {
    std::int32_t height;  // < 0: character height in pixels; > 0: cell height; 0: default
    std::int32_t width;  // unused: glyphs keep their proportions
    std::int32_t escapement;  // unused: text is horizontal
    std::int32_t orientation;
    std::int32_t weight;  // 0: normal
    BYTE italic;
    BYTE underline;
    BYTE strikeOut;
    BYTE charSet;
    BYTE outPrecision;
    BYTE clipPrecision;
    BYTE quality;  // NONANTIALIASED_QUALITY draws without smoothing; others smooth
    BYTE pitchAndFamily;
    char16_t faceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONTW) == 92);
static_assert(offsetof(LOGFONTW, italic) == 20);
static_assert(offsetof(LOGFONTW, faceName) == 28);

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

using FONTENUMPROC = int (*)(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD fontType,
                             LPARAM parameter);

// Calls procedure once per font family, sorted by name (family null), or once for the named
// family when the system has it; stops when procedure returns 0. Returns the last result, or
// 1 when nothing was called. The records carry height 0 and weight 400.
int EnumFontFamilies(HDC dc, const char16_t* family, FONTENUMPROC procedure, LPARAM parameter);

// The families the system has, sorted by name.
const std::vector<std::u16string>& FontFamilies();

}  // namespace ce
