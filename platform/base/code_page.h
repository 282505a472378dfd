// Conversion between 8-bit text in a Windows code page and UTF-16, through iconv.
// Code page 0 is the system ANSI code page: the locale's character set (UTF-8 on current Linux),
// or TAVORIN_ANSI_CODEPAGE when set (for example 1251). Known code pages: 0, 866, 874, 932, 936,
// 949, 950, 1250 to 1258, 10007 (Mac Cyrillic), 20866 (KOI8-R), 20932 (EUC-JP), 21866 (KOI8-U),
// 28595 (ISO 8859-5), 54936 (GB18030) and 65001 (UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace ce {

inline constexpr unsigned kCodePageAnsi = 0;
inline constexpr unsigned kCodePageUtf8 = 65001;

// The code page that 0 stands for, as a number (65001 for a UTF-8 locale).
unsigned SystemAnsiCodePage();

// True when the code page is one this layer converts.
bool IsKnownCodePage(unsigned codePage);

// 8-bit -> UTF-16. An unknown code page or input that is not valid in it gives an empty result.
std::u16string MultiByteToWide(unsigned codePage, std::string_view text);

// UTF-16 -> 8-bit. Characters the code page lacks become '?'; an unknown code page gives "".
std::string WideToMultiByte(unsigned codePage, std::u16string_view text);

}  // namespace ce
