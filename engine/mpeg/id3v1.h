// Reading the ID3v1 (and ID3v1.1) trailer of a file into MapTagInfo.
#pragma once

#include <cstdint>

#include "engine/map_api.h"
#include "platform/base/file.h"

// Zeroes the first 128 bytes of tags, then reads the last 128 bytes of the file; 0 when the file
// cannot be read or carries no "TAG". On success every text field is terminated, texts are
// converted from the ANSI code page with trailing spaces removed, and the genre is its name
// (empty for an index above 147).
BOOL ReadId3v1(const char16_t* path, MapTagInfo* tags);
// The same from a file already open (its position is moved).
BOOL ReadId3v1(ce::File& file, MapTagInfo* tags);

// The same for the 128 bytes of a trailer already read; leaves tags untouched without "TAG".
BOOL ParseId3v1(const std::uint8_t* tag, MapTagInfo* tags);
