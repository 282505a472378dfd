// The "Открыть URL ..." dialog (template 119): an address typed or taken from the last five in
// the history, which OK extends. Modal, on the user-interface thread.
#pragma once

#include "platform/base/wide_string.h"
#include "platform/ui/ui.h"

// True for OK with the address in result; result is left alone on cancel.
bool OpenUrlDialog(ce::HWND owner, char16_t (&result)[ce::kMaxPath]);
