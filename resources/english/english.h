// The English set: its strings, and its texts for the base set's menus and dialog templates.
// Internal to resources/.
#pragma once

#include <span>

#include "platform/res/resource_types.h"

namespace resources::english {

std::span<const ce::StringResource> StringTable();
std::span<const ce::MenuTexts> MenuTable();
// Menu texts by command, for every menu.
std::span<const ce::MenuItemText> CommandTable();
// Texts of the dialogs and of the sheets' pages, one function per file.
std::span<const ce::DialogTexts> DialogTable();
std::span<const ce::DialogTexts> PageTable();

}  // namespace resources::english
