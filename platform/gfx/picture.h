// Pictures from outside: BMP and GIF decoding into 32-bit bitmaps, and BMP and PNG writing.
// Every size in a file is checked against the file and against a limit of 2^26 pixels; a
// damaged, truncated or unsupported file gives null, never a partial picture.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/gfx/gdi_types.h"

namespace ce {

// Windows bitmaps: 1, 4 and 8 bits with a palette, 16 bits (5-5-5 or bit fields), 24 bits and
// 32 bits (alpha ignored), bottom-up or top-down, with the 12-byte core header or the 40-byte
// and later info headers. Run-length compressed files are refused.
HBITMAP LoadBmp(std::span<const std::uint8_t> bytes);
// Null for an empty path, a folder, a missing or unreadable file or a file LoadBmp refuses.
HBITMAP LoadBmpFile(std::u16string_view path);

// The first frame of a GIF; pixels the GIF marks transparent become magenta (255, 0, 255), the
// key colour of the player's pictures.
HBITMAP LoadGif(std::span<const std::uint8_t> bytes);

// A BMP or a GIF, told apart by the signature.
HBITMAP LoadPicture(std::span<const std::uint8_t> bytes);

// Writes the bitmap as a 24-bit Windows bitmap file, which LoadBmpFile reads back exactly.
bool SaveBmp(HBITMAP bitmap, std::u16string_view path);

// Writes the bitmap as an opaque 8-bit RGB PNG file.
bool SavePng(HBITMAP bitmap, std::u16string_view path);
// The same with the pixels of the key colour transparent, for an icon file of the desktop.
bool SavePngKeyed(HBITMAP bitmap, COLORREF key, std::u16string_view path);

}  // namespace ce
