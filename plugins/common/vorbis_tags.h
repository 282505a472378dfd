// Vorbis comments ("KEY=value", UTF-8), the tags of both FLAC and Opus files, into the player's
// tag record.
#pragma once

#include <string_view>

#include "engine/decoder_plugin.h"

// Takes one comment into tags (zeroed by the caller before the first). Keys match in any ASCII
// case: TITLE, ARTIST, ALBUM, COMMENT (else DESCRIPTION), GENRE, and the leading numbers of DATE
// and TRACKNUMBER ("2024-05-01", "3/12"). A later comment of the same key replaces the earlier.
// Texts are cut to DECODER_TAG_LENGTH - 1 units, never inside a surrogate pair; bytes that are
// not UTF-8 become U+FFFD.
void TakeVorbisComment(std::string_view comment, DecoderTagInfo& tags);
