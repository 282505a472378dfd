// The associations page of the options sheet: one check box per file-type row; OK makes the
// ticked rows ours and gives the unticked ones back.
#pragma once

#include <string>
#include <vector>

#include "platform/dialogs/property_sheet.h"

// pluginExtensions (the decoder plug-ins' extensions) must outlive the sheet.
ce::PROPSHEETPAGE AssociationsPage(const std::vector<std::u16string>& pluginExtensions);
