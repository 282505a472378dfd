// Telling the code page of an 8-bit lyrics file: valid UTF-8 first, then the guess of a
// character-set detector, else the system's ANSI code page.
#pragma once

#include <string_view>

// The lyrics code-page setting that asks for detection (no code page has this number).
inline constexpr unsigned kLyricsCodePageAutomatic = 1;

// The code page the bytes are in; 0 (the system ANSI code page) when the detector names none we
// convert.
unsigned DetectLyricsCodePage(std::string_view bytes);
