// The associations page: its list of file-type rows, ticked from the desktop's defaults, and what
// OK writes.
#include "prefs/associations/associations_page.h"

#include <optional>
#include <vector>

#include "platform/base/dpi.h"
#include "platform/controls/list_view.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/window.h"
#include "prefs/associations/desktop_associations.h"
#include "prefs/associations/desktop_entry.h"
#include "prefs/associations/file_type_rows.h"
#include "prefs/dialog_common/dialog_look.h"
#include "prefs/options/option_page.h"
#include "resources/control_ids.h"

namespace {

// Shows the file-type rows as a check list and, on Apply, carries changed ticks over to the
// desktop's defaults. Init builds rows_ and Fill inserts one item per row in the same order, so a
// list index is also an index into rows_. The check boxes hold the user's choice until Apply;
// WriteTicks then compares each with the present default and calls Associate or Unassociate where
// they differ. WM_SIZE goes to Layout, which refits the list, its column and the two buttons.
constexpr ce::UINT kUnticked = ce::INDEXTOSTATEIMAGEMASK(1);
// With LVS_EX_CHECKBOXES a list view shows state image 1 as an empty box and 2 as a ticked one.
constexpr ce::UINT kTicked = ce::INDEXTOSTATEIMAGEMASK(2);

ce::HWND List(ce::HWND page) { return ce::GetDlgItem(page, kControlAssociationList); }

void SetTicked(ce::HWND list, int index, bool ticked) {
    ce::LVITEM item{};
    // The mask confines the change to the state image, so selection and focus stay as they are.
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
    // A list view takes -1 and -2 as requests to size the column itself, so a width of 0 or less
    // becomes 1.
    ce::SendMessage(list, ce::LVM_SETCOLUMNWIDTH, 0, width > 0 ? width : 1);
}

int ListWidth(ce::HWND list) {
    ce::RECT client{};
    ce::GetClientRect(list, &client);
    return client.right;
}

void Fill(ce::HWND page, const std::vector<FileTypeRow>& rows) {
    const ce::HWND list = List(page);
    ce::SendMessage(list, ce::LVM_SETEXTENDEDLISTVIEWSTYLE, 0, ce::LVS_EX_CHECKBOXES | ce::LVS_EX_FULLROWSELECT);
    ce::LVCOLUMN column{};
    column.mask = ce::LVCF_WIDTH;
    // Leaves room for a vertical scroll bar: a client width of 300 and a bar of 17 give 300 - 17 -
    // 1 = 282.
    column.cx = ListWidth(list) - ce::GetSystemMetrics(ce::SM_CXVSCROLL) - 1;
    ce::SendMessage(list, ce::LVM_INSERTCOLUMN, 0, reinterpret_cast<ce::LPARAM>(&column));
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        std::u16string label = RowLabel(rows[index]);
        ce::LVITEM item{};
        item.mask = ce::LVIF_TEXT;
        item.iItem = index;
        item.pszText = label.data();
        ce::SendMessage(list, ce::LVM_INSERTITEM, 0, reinterpret_cast<ce::LPARAM>(&item));
        // Set after the insertion, which carries just the text.
        SetTicked(list, index, IsAssociated(rows[index]));
    }
}

void Layout(ce::HWND page, int width, int height) {
    const ce::HWND list = List(page);
    ce::RECT listRect{};
    ce::GetWindowRect(list, &listRect);
    ce::MapWindowPoints(nullptr, page, reinterpret_cast<ce::POINT*>(&listRect), 2);
    // Keeps a strip free for the buttons. Unscaled, a page 200 high with the list at 10 gives 200
    // - 4 - 20 - 10 = 166: the list ends at 176 and the buttons begin at 200 - 2 - 20 = 178.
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
    // Comes last, since it measures the client width the list has after the move.
    SetColumnWidth(list, prefs::ListRowWidth(ListWidth(list)));
}

void TickAll(ce::HWND page, bool ticked) {
    const ce::HWND list = List(page);
    const int count = static_cast<int>(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) SetTicked(list, index, ticked);
}

void WriteTicks(ce::HWND page, const std::vector<FileTypeRow>& rows) {
    const ce::HWND list = List(page);
    bool entryInstalled = false;
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        const FileTypeRow& row = rows[index];
        const bool ticked = IsTicked(list, index);
        // IsAssociated reads the file afresh, so the tick is compared with the defaults as they
        // are now, not as they were at Init. A row with just some of its types ours counts as
        // unassociated, and leaving it unticked changes nothing.
        if (ticked == IsAssociated(row)) continue;
        if (!ticked) {
            Unassociate(row);
            continue;
        }
        // Our desktop file must exist before a default names it; without it nothing is ticked.
        if (!entryInstalled && !(entryInstalled = InstallDesktopEntry(rows))) return;
        Associate(row);
    }
}

class AssociationsPage : public OptionPage {
public:
    using OptionPage::OptionPage;

    void Init() override {
        rows_ = FileTypeRows(Settings().pluginExtensions, MimeGlobs::LoadInstalled());
        Fill(page_, rows_);
    }
    void Apply() override { WriteTicks(page_, rows_); }
    void Command(int id, int) override {
        if (id == kControlAssociationSelectAll || id == kControlAssociationClearAll)
            TickAll(page_, id == kControlAssociationSelectAll);
    }
    std::optional<ce::INT_PTR> Other(ce::UINT message, ce::WPARAM, ce::LPARAM lParam) override {
        if (message != ce::WM_SIZE) return std::nullopt;
        Layout(page_, ce::LOWORD(lParam), ce::HIWORD(lParam));
        return 1;
    }

private:
    std::vector<FileTypeRow> rows_;
};

}  // namespace

ce::INT_PTR AssociationsPageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return OptionPageProcedure<AssociationsPage>(page, message, wParam, lParam);
}
