// Filling a report-view list view from texts, as dialogs do: a row with its column texts, one
// column's text, and the one selected and focused row.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/ui/window.h"

namespace ce {

// Inserts a row at index row with texts for columns 0, 1, ... in order.
void InsertListRow(HWND list, int row, std::initializer_list<std::u16string_view> texts);
void SetListRowText(HWND list, int row, int column, std::u16string_view text);
// Selects and focuses row.
void SelectListRow(HWND list, int row);

}  // namespace ce
