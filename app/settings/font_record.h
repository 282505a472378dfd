// The font description the settings store as one 92-byte binary value. Its layout is the
// LOGFONTW record of the handheld's system, so files written by other tools read the same.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kFaceNameLength = 32;

struct FontRecord {
    std::int32_t height;
    std::int32_t width;
    std::int32_t escapement;
    std::int32_t orientation;
    std::int32_t weight;
    std::uint8_t italic;
    std::uint8_t underline;
    std::uint8_t strikeOut;
    std::uint8_t charSet;
    std::uint8_t outPrecision;
    std::uint8_t clipPrecision;
    std::uint8_t quality;
    std::uint8_t pitchAndFamily;
    char16_t faceName[kFaceNameLength];
};
static_assert(sizeof(FontRecord) == 92);
static_assert(offsetof(FontRecord, italic) == 20);
static_assert(offsetof(FontRecord, faceName) == 28);

// Height -12, weight 400, default character set, swiss family, face "System".
FontRecord DefaultLyricsFont();
