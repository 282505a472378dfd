// The half-second shifts that outlast a load: the shift of each lyrics file, kept in the settings
// store as one value per lyrics path (whole milliseconds), so the next load applies it again.
#pragma once

#include <string_view>

// Seconds; 0 when the file has none.
double StoredLyricsShift(std::u16string_view lyricsPath);
// A shift of 0 removes the file's value.
void StoreLyricsShift(std::u16string_view lyricsPath, double seconds);
