// The eight bookmark slots under the "Bookmark" subkey: values "BookMark0" to "BookMark7", one
// per filled slot, and "BookMarkTime0" to "BookMarkTime7" (milliseconds) for a slot set past its
// track's start. The subkey is deleted and rewritten whole on every save.
#pragma once

#include <string>

class AppSettings;

// Empties every slot, then fills those whose value exists with data (a lone terminator gives an
// empty string; a value that does not fit 260 characters leaves its slot empty).
void LoadBookmarks(AppSettings& settings);
void SaveBookmarks(const AppSettings& settings);

// "BookMark" followed by the slot number.
std::u16string BookmarkValueName(int slot);
// "BookMarkTime" followed by the slot number.
std::u16string BookmarkPositionValueName(int slot);
