#include "prefs/associations/associations_page.h"

#include "platform/base/dpi.h"
#include "platform/controls/list_view.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/window.h"
#include "prefs/associations/desktop_associations.h"
#include "prefs/associations/desktop_entry.h"
#include "prefs/associations/file_type_rows.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"

namespace {

constexpr ce::UINT kUnticked = ce::INDEXTOSTATEIMAGEMASK(1);
constexpr ce::UINT kTicked = ce::INDEXTOSTATEIMAGEMASK(2);

struct PageState {
    std::vector<FileTypeRow> rows;
};

ce::HWND List(ce::HWND page) { return ce::GetDlgItem(page, kControlAssociationList); }

void SetTicked(ce::HWND list, int index, bool ticked) {
    ce::LVITEM item{};
    item.stateMask = ce::LVIS_STATEIMAGEMASK;
    item.state = ticked ? kTicked : kUnticked;
    ce::SendMessage(list, ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(index), reinterpret_cast<ce::LPARAM>(&item));
}

bool IsTicked(ce::HWND list, int index) {
    const auto state =
        ce::SendMessage(list, ce::LVM_GETITEMSTATE, static_cast<ce::WPARAM>(index), ce::LVIS_STATEIMAGEMASK);
    return (static_cast<ce::UINT>(state) & ce::LVIS_STATEIMAGEMASK) == kTicked;
}

void SetColumnWidth(ce::HWND list, int width) {
    ce::SendMessage(list, ce::LVM_SETCOLUMNWIDTH, 0, width > 0 ? width : 1);
}

int ListWidth(ce::HWND list) {
    ce::RECT client{};
    ce::GetClientRect(list, &client);
    return client.right;
}

void Fill(ce::HWND page, PageState& state) {
    const ce::HWND list = List(page);
    ce::SendMessage(list, ce::LVM_SETEXTENDEDLISTVIEWSTYLE, 0, ce::LVS_EX_CHECKBOXES | ce::LVS_EX_FULLROWSELECT);
    ce::LVCOLUMN column{};
    column.mask = ce::LVCF_WIDTH;
    column.cx = ListWidth(list) - ce::GetSystemMetrics(ce::SM_CXVSCROLL) - 1;
    ce::SendMessage(list, ce::LVM_INSERTCOLUMN, 0, reinterpret_cast<ce::LPARAM>(&column));
    for (int index = 0; index < static_cast<int>(state.rows.size()); ++index) {
        std::u16string label = RowLabel(state.rows[index]);
        ce::LVITEM item{};
        item.mask = ce::LVIF_TEXT;
        item.iItem = index;
        item.pszText = label.data();
        ce::SendMessage(list, ce::LVM_INSERTITEM, 0, reinterpret_cast<ce::LPARAM>(&item));
        SetTicked(list, index, IsAssociated(state.rows[index]));
    }
}

void Layout(ce::HWND page, int width, int height) {
    const ce::HWND list = List(page);
    ce::RECT listRect{};
    ce::GetWindowRect(list, &listRect);
    ce::MapWindowPoints(nullptr, page, reinterpret_cast<ce::POINT*>(&listRect), 2);
    const int listHeight = height - ce::ScaleX(2) * 2 - ce::ScaleY(20) - listRect.top;
    ce::MoveWindow(list, listRect.left, listRect.top, std::max(1, width - 2 * listRect.left), std::max(1, listHeight),
                   true);
    for (const int button : {kControlAssociationSelectAll, kControlAssociationClearAll}) {
        const ce::HWND window = ce::GetDlgItem(page, button);
        ce::RECT rect{};
        ce::GetWindowRect(window, &rect);
        ce::MapWindowPoints(nullptr, page, reinterpret_cast<ce::POINT*>(&rect), 2);
        ce::MoveWindow(window, rect.left, height - ce::ScaleX(2) - ce::ScaleY(20), rect.right - rect.left,
                       ce::ScaleY(20), true);
    }
    SetColumnWidth(
        list, ListWidth(list) - ce::GetSystemMetrics(ce::SM_CXVSCROLL) - 2 * ce::GetSystemMetrics(ce::SM_CXBORDER));
}

void TickAll(ce::HWND page, bool ticked) {
    const ce::HWND list = List(page);
    const int count = static_cast<int>(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) SetTicked(list, index, ticked);
}

void Apply(ce::HWND page, const PageState& state) {
    const ce::HWND list = List(page);
    bool entryInstalled = false;
    for (int index = 0; index < static_cast<int>(state.rows.size()); ++index) {
        const FileTypeRow& row = state.rows[index];
        const bool ticked = IsTicked(list, index);
        if (ticked == IsAssociated(row)) continue;
        if (!ticked) {
            Unassociate(row);
            continue;
        }
        // Our desktop file must exist before a default names it; without it nothing is ticked.
        if (!entryInstalled && !(entryInstalled = InstallDesktopEntry(state.rows))) return;
        Associate(row);
    }
}

ce::INT_PTR PageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    auto* state = reinterpret_cast<PageState*>(ce::GetWindowLongPtr(page, ce::DWLP_USER));
    switch (message) {
        case ce::WM_INITDIALOG: {
            const auto* sheetPage = reinterpret_cast<const ce::PROPSHEETPAGE*>(lParam);
            const auto* extensions = reinterpret_cast<const std::vector<std::u16string>*>(sheetPage->lParam);
            state = new PageState{FileTypeRows(*extensions, MimeGlobs::LoadInstalled())};
            ce::SetWindowLongPtr(page, ce::DWLP_USER, reinterpret_cast<ce::LONG_PTR>(state));
            Fill(page, *state);
            return 1;
        }
        case ce::WM_SIZE:
            Layout(page, ce::LOWORD(lParam), ce::HIWORD(lParam));
            return 1;
        case ce::WM_COMMAND:
            if (ce::LOWORD(wParam) == kControlAssociationSelectAll ||
                ce::LOWORD(wParam) == kControlAssociationClearAll) {
                TickAll(page, ce::LOWORD(wParam) == kControlAssociationSelectAll);
                return 1;
            }
            return 0;
        case ce::WM_NOTIFY:
            if (state != nullptr && reinterpret_cast<const ce::NMHDR*>(lParam)->code == ce::PSN_APPLY) {
                Apply(page, *state);
                ce::SetWindowLongPtr(page, ce::DWLP_MSGRESULT, ce::PSNRET_NOERROR);
                return 1;
            }
            return 0;
        case ce::WM_DESTROY:
            delete state;
            ce::SetWindowLongPtr(page, ce::DWLP_USER, 0);
            return 0;
        default:
            return 0;
    }
}

}  // namespace

ce::PROPSHEETPAGE AssociationsPage(const std::vector<std::u16string>& pluginExtensions) {
    ce::PROPSHEETPAGE page;
    page.pszTemplate = kPageAssociations;
    page.pfnDlgProc = PageProcedure;
    page.lParam = reinterpret_cast<ce::LPARAM>(&pluginExtensions);
    return page;
}
