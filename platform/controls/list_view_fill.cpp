// Report-view rows from texts through the list view's messages.
#include "platform/controls/list_view_fill.h"

#include "platform/controls/list_view.h"

namespace ce {

void SetListRowText(HWND list, int row, int column, std::u16string_view text) {
    std::u16string copy(text);
    LVITEM item{LVIF_TEXT, row, column, 0, 0, copy.data(), 0, 0, 0};
    SendMessage(list, LVM_SETITEMTEXT, row, reinterpret_cast<LPARAM>(&item));
}

void InsertListRow(HWND list, int row, std::initializer_list<std::u16string_view> texts) {
    std::u16string first(texts.size() > 0 ? *texts.begin() : std::u16string_view());
    LVITEM item{LVIF_TEXT, row, 0, 0, 0, first.data(), 0, 0, 0};
    const int inserted = static_cast<int>(SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
    if (inserted < 0) return;
    int column = 0;
    for (const std::u16string_view text : texts) {
        if (column > 0) SetListRowText(list, inserted, column, text);
        ++column;
    }
}

void SelectListRow(HWND list, int row) {
    LVITEM state{LVIF_STATE, 0, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED, nullptr, 0, 0, 0};
    SendMessage(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
}

}  // namespace ce
