// The eight bookmark slots of the settings as the menu and the manager change them: a slot's
// path and position always move together.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/settings/app_settings.h"

// Bookmarks path at position (ms): the slot that already holds path takes the new position, else
// the first empty slot. The slot, or -1 when all eight hold other paths.
int AddBookmark(AppSettings& settings, std::u16string_view path, std::int32_t position);
// The slot holds path from its start.
void SetBookmark(AppSettings& settings, int slot, std::u16string_view path);
void ClearBookmark(AppSettings& settings, int slot);
void SwapBookmarks(AppSettings& settings, int first, int second);

// What the menu and the manager show for a bookmarked path: a web address whole, a file by its
// name up to the first full stop, and the whole path when no name can be cut from it.
std::u16string BookmarkTitle(std::u16string_view path);
