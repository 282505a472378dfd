// The bookmark manager: the eight slots in a list, filled with a chosen file, cleared and moved
// up and down in place in the settings (there is no cancel; the next save writes them).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/settings/app_settings.h"
#include "platform/ui/window.h"

// Asks the user for one file with the dialog as owner; nullopt when none was chosen.
using BookmarkFileChooser = std::function<std::optional<std::u16string>(ce::HWND owner)>;

// Runs the manager modally over owner until OK or close. User-interface thread only.
void ManageBookmarks(ce::HWND owner, AppSettings& settings, const BookmarkFileChooser& chooseFile);
