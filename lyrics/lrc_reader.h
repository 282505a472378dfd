// Internal to the lyrics model: the text units a lyrics file yields and the readers that turn
// them into tags and lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lyrics/lyrics_document.h"
#include "platform/base/file.h"

// Lines of at most 2047 characters (UTF-16 files) or 2047 bytes before conversion (8-bit files),
// each ending after its first line feed. A file that is empty or ends with a line feed yields a
// last empty unit, as a line reader's final read returns nothing. A read error ends the text.
// UTF-16 (LE or BE) or UTF-8 with a byte order mark, otherwise codePage, detected when it is
// kLyricsCodePageAutomatic.
std::vector<std::u16string> ReadTextUnits(ce::File& file, unsigned codePage);
// The same units of a text already decoded.
std::vector<std::u16string> SplitTextUnits(std::u16string_view text);

// The lyrics the track's tags carry, into content whose only tag is the end marker: timed lines
// as they are, a text read as LRC when it has time tags, else as plain text. False when there
// are none.
bool ReadEmbedded(std::u16string_view trackPath, LyricsContent& content);

// Both append to content whose only tag is the end marker. ReadLrc leaves the tags in time order,
// equal times in the file's order, the end marker last.
void ReadLrc(const std::vector<std::u16string>& units, LyricsContent& content);
// One line per unit, three seconds apart from 0.
void ReadPlainText(const std::vector<std::u16string>& units, LyricsContent& content);

// A place in a line's text with the seconds of the word tag found there, as the file gives them.
struct TimedPlace {
    std::uint32_t start = 0;
    double seconds = 0;
};
// The text without its word tags, whose places and times are appended to places; a tag that is no
// time ("<b>", "<1>", an unclosed "<") stays as text.
std::u16string StripWordTags(std::u16string_view text, std::vector<TimedPlace>& places);
// The line's text with its word tags written back, their times counted from lineTime.
std::u16string WithWordTags(const LyricLine& line, double lineTime);

// Appends just before the end marker.
void AppendTag(std::vector<LyricTag>& tags, const LyricTag& tag);
