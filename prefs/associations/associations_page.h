// The associations page of the options sheet: one check box per file-type row; OK makes the
// ticked rows ours and gives the unticked ones back.
#pragma once

#include "platform/ui/dialogs/dialog.h"

// The page's dialog procedure, for the options sheet's page table (an OptionsContext as the page
// record's parameter); the rows come from the settings' plug-in extensions.
ce::INT_PTR AssociationsPageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
