// Drawing and measuring UTF-16 text with the selected font, text colour and background mode.
#pragma once

#include <vector>

#include "platform/gfx/gdi_types.h"

namespace ce {

// DrawText format flags.
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_EXPANDTABS = 0x0040;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;
inline constexpr UINT DT_END_ELLIPSIS = 0x8000;
// Ours: each paragraph reads in the direction of its first strong character (Hebrew and Arabic
// from the right), and DT_LEFT and DT_RIGHT mean its start and end.
inline constexpr UINT DT_OWNDIRECTION = 0x01000000;

// ExtTextOut options.
inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;

// Draws text (count characters, or up to the terminator when count is negative) in rect and
// returns its height. Lines break at "\n" (and "\r\n") unless DT_SINGLELINE; tabs always expand
// to eight spaces. DT_WORDBREAK wraps at word boundaries, and inside a word too long for the
// width. DT_VCENTER and DT_BOTTOM apply to single lines. "&" marks nothing and is dropped
// ("&&" gives "&") unless DT_NOPREFIX. DT_END_ELLIPSIS ends text that does not fit the width
// (with DT_WORDBREAK: the height) with "...". Drawing is clipped to rect unless DT_NOCLIP;
// in the opaque background mode the text's extent is filled with the background colour first.
// DT_CALCRECT draws nothing and sets rect's right and bottom to the text's extent (width of
// the widest line, height of all lines).
int DrawText(HDC dc, const char16_t* text, int count, RECT* rect, UINT format);

// The boxes that characters [first, last) of text take where DrawText(dc, text, count, rect,
// format) draws them: one per line and run of one direction, so a right-to-left run's box lies
// where it is read. A box may reach the layout's edge beside a line's end. For painting part of a
// text over itself in another colour through a clip. Empty for an empty range.
std::vector<RECT> GetDrawTextRangeBoxes(HDC dc, const char16_t* text, int count, const RECT& rect, UINT format,
                                        int first, int last);

// Draws one line of text with its top-left corner at (x, y). ETO_OPAQUE fills rect with the
// background colour first; ETO_CLIPPED clips to rect. Line breaks are shown as spaces.
// advances is accepted for shape and unused: the font's own spacing applies.
bool ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char16_t* text, UINT count,
                const int* advances);
// As ExtTextOut without options; a negative count reads up to the terminator.
bool TextOut(HDC dc, int x, int y, const char16_t* text, int count);

// Width and height of one line of text.
bool GetTextExtentPoint32(HDC dc, const char16_t* text, int count, SIZE* size);

}  // namespace ce
