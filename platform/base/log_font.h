// The handheld's 92-byte LOGFONTW record and the values of its fields. Plain data, so the
// settings can store it without linking the drawing layer that makes fonts from it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ce {

inline constexpr std::size_t LF_FACESIZE = 32;

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;
inline constexpr std::uint8_t DEFAULT_QUALITY = 0;
inline constexpr std::uint8_t NONANTIALIASED_QUALITY = 3;
inline constexpr std::uint8_t ANTIALIASED_QUALITY = 4;
inline constexpr std::uint8_t CLEARTYPE_QUALITY = 5;
inline constexpr std::uint8_t FF_SWISS = 0x20;

struct LOGFONTW {
    std::int32_t height;  // < 0: character height in pixels; > 0: cell height; 0: default
    std::int32_t width;  // unused: glyphs keep their proportions
    std::int32_t escapement;  // unused: text is horizontal
    std::int32_t orientation;
    std::int32_t weight;  // 0: normal
    std::uint8_t italic;
    std::uint8_t underline;
    std::uint8_t strikeOut;
    std::uint8_t charSet;
    std::uint8_t outPrecision;
    std::uint8_t clipPrecision;
    std::uint8_t quality;  // NONANTIALIASED_QUALITY draws without smoothing; others smooth
    std::uint8_t pitchAndFamily;
    char16_t faceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONTW) == 92);
static_assert(offsetof(LOGFONTW, italic) == 20);
static_assert(offsetof(LOGFONTW, faceName) == 28);

}  // namespace ce
