// The lyrics service's settings: the provider, the bootstrap page or the service's host, the
// account (the password in a password field) and the LRCLIB-style API's address. Done keeps
// the values; a changed bootstrap address forgets the search address it gave.
#pragma once

#include "app/settings/main_settings.h"
#include "platform/ui/dialogs/dialog.h"

// Runs the dialog modally over owner.
void EditLyricsService(ce::HWND owner, MainSettings& settings);
// The same dialog, shown without the modal loop (tests); Done or close hides it.
ce::HWND CreateLyricsServiceDialog(ce::HWND owner, MainSettings& settings);
