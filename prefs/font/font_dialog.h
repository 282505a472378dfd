// The lyrics font dialog: face, size, bold, italic, underline and smoothing of a font record,
// with a live preview.
#pragma once

#include "app/settings/font_record.h"
#include "platform/ui/window.h"

// Runs the dialog modally over owner (disabled meanwhile, so it cannot close under the dialog).
// True with font replaced when the user pressed OK; false with font untouched otherwise.
bool ChooseLyricsFont(ce::HWND owner, FontRecord& font);
