// Vorbis comments ("KEY=value" fields in UTF-8) read into the seven texts the player shows, and
// those texts into MapTagInfo. Internal to engine/.
#pragma once

#include <string_view>

#include "engine/map_api.h"

// Each text holds at most kMapTagTextLength - 1 characters and is always terminated, so it fits
// MapTagInfo whole.
struct VorbisTags {
    char16_t date[kMapTagTextLength];
    char16_t trackNumber[kMapTagTextLength];
    char16_t title[kMapTagTextLength];
    char16_t artist[kMapTagTextLength];
    char16_t album[kMapTagTextLength];
    char16_t genre[kMapTagTextLength];
    char16_t comment[kMapTagTextLength];
};

// Takes one user comment into tags, which the caller zeroes before the first. Keys compare with
// ASCII letters in either case; a comment without "=" or with another key is ignored; a later
// comment with the same key replaces the text. The comment itself is never changed, so reading a
// record again gives the same texts (the stream decoder keeps its own flag to report each
// logical stream's title once).
void TakeVorbisComment(std::string_view comment, VorbisTags& tags);

// UTF-8 into a terminated UTF-16 text of at most capacity - 1 characters. Characters above
// U+FFFF become surrogate pairs, and a pair that does not fit whole is left out; a byte that
// starts no valid sequence becomes U+FFFD; a zero byte ends the text.
void DecodeUtf8Text(std::string_view text, char16_t* destination, std::size_t capacity);

// Title, artist, album, comment and genre copied; year and track are the leading decimal numbers
// of DATE and TRACKNUMBER (0 when there is none).
void VorbisTagsToTagInfo(const VorbisTags& tags, MapTagInfo* info);
