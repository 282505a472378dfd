// The plug-ins page: one row per loaded decoder plug-in; "Настройки ..." or a double tap opens the
// selected plug-in's own settings.
#include "engine/decoder_plugin.h"
#include "platform/base/dpi.h"
#include "platform/controls/list_view.h"
#include "platform/ui/system_metrics.h"
#include "prefs/options/option_pages.h"
#include "resources/control_ids.h"

namespace {

// Shows the engine's decoder plug-ins in a one-column list and opens the selected one's own
// settings. Init stores each plug-in's engine index in its row's lParam, and ConfigureSelected
// reads it back, so row numbers and engine indices may differ. The button and a double tap both
// end in ConfigureSelected, while selection changes only enable or disable the button. WM_SIZE
// runs Layout, which places both controls and then fits the column to the list's new width.
class PluginsPage : public OptionPage {
public:
    using OptionPage::OptionPage;

    void Init() override {
        const ce::HWND list = Item(kControlPluginList);
        ce::SendMessage(list, ce::LVM_SETEXTENDEDLISTVIEWSTYLE, ce::LVS_EX_FULLROWSELECT, ce::LVS_EX_FULLROWSELECT);
        ce::LVCOLUMN column{};
        column.mask = ce::LVCF_WIDTH;
        ce::SendMessage(list, ce::LVM_INSERTCOLUMN, 0, reinterpret_cast<ce::LPARAM>(&column));
        FitColumn();
        // Without an engine the list stays empty; no row can then be selected, so
        // ConfigureSelected returns before it asks the engine for anything.
        const std::int32_t count = Engine() != nullptr ? mapGetPluginCount(Engine()) : 0;
        for (std::int32_t index = 0; index < count; ++index) {
            char16_t name[kMapPathLength] = {};
            if (mapGetPlugin(Engine(), index) == nullptr || !mapGetPluginName(Engine(), index, name)) continue;
            ce::LVITEM row{};
            row.mask = ce::LVIF_TEXT | ce::LVIF_PARAM;
            // Appending at the current row count leaves no gaps when a plug-in is skipped: if
            // index 1 of 0 to 2 has no name, index 2 becomes row 1 with lParam 2.
            row.iItem = static_cast<int>(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0));
            row.pszText = name;
            row.lParam = index;
            ce::SendMessage(list, ce::LVM_INSERTITEM, 0, reinterpret_cast<ce::LPARAM>(&row));
        }
        ce::EnableWindow(Item(kControlPluginSettings), false);
    }

    void Command(int id, int) override {
        if (id == kControlPluginSettings) ConfigureSelected();
    }

    std::optional<ce::LRESULT> Notify(const ce::NMHDR& header) override {
        if (header.idFrom != kControlPluginList) return std::nullopt;
        if (header.code == ce::LVN_ITEMCHANGED) {
            // Moving the selection sends separate notices for the row left and the row entered, so
            // the list is asked for its present state instead of reading one notice.
            ce::EnableWindow(Item(kControlPluginSettings), SelectedRow() != -1);
        } else if (header.code == ce::NM_DBLCLK) {
            ConfigureSelected();
        }
        return 0;
    }

    std::optional<ce::INT_PTR> Other(ce::UINT message, ce::WPARAM, ce::LPARAM) override {
        // The size change is used but not claimed as handled.
        if (message == ce::WM_SIZE) Layout();
        return std::nullopt;
    }

private:
    int SelectedRow() const {
        return static_cast<int>(ce::SendMessage(Item(kControlPluginList), ce::LVM_GETNEXTITEM,
                                                static_cast<ce::WPARAM>(-1), ce::LVNI_SELECTED));
    }

    void ConfigureSelected() {
        const int row = SelectedRow();
        // A double tap on the empty part of the list arrives here with no row selected.
        if (row == -1) return;
        ce::LVITEM item{};
        item.mask = ce::LVIF_PARAM;
        item.iItem = row;
        ce::SendMessage(Item(kControlPluginList), ce::LVM_GETITEM, 0, reinterpret_cast<ce::LPARAM>(&item));
        DecoderPlugin* plugin = mapGetPlugin(Engine(), static_cast<std::int32_t>(item.lParam));
        // A plug-in without a configure function is still listed and selectable; opening it does
        // nothing.
        if (plugin != nullptr && plugin->configure != nullptr) plugin->configure(page_);
    }

    // The list fills the page above the button, which stands at the bottom right.
    void Layout() {
        ce::RECT area{};
        ce::GetClientRect(page_, &area);
        const ce::HWND button = Item(kControlPluginSettings);
        ce::RECT place{};
        ce::GetWindowRect(button, &place);
        const int buttonWidth = place.right - place.left;
        const int buttonHeight = place.bottom - place.top;
        const int margin = ce::ScaleX(2);
        ce::MoveWindow(button, area.right - margin - buttonWidth, area.bottom - margin - buttonHeight, buttonWidth,
                       buttonHeight, true);
        const ce::HWND list = Item(kControlPluginList);
        ce::GetWindowRect(list, &place);
        ce::POINT origin{place.left, place.top};
        ce::ScreenToClient(page_, &origin);
        // The top left corner stays, and the right margin equals the left one. At a scale of 1,
        // with a client height of 200 and the list at y 5, the height is 200 - 5 - 24 = 171, which
        // leaves 24 pixels below for the button and its margins.
        ce::MoveWindow(list, origin.x, origin.y, area.right - 2 * origin.x,
                       area.bottom - origin.y - (2 * margin + ce::ScaleY(20)), true);
        FitColumn();
    }

    void FitColumn() {
        const ce::HWND list = Item(kControlPluginList);
        ce::RECT area{};
        ce::GetClientRect(list, &area);
        // Room for the vertical scroll bar is kept even while none shows, so rows added later do
        // not bring up horizontal scrolling.
        const int width = area.right - ce::GetSystemMetrics(ce::SM_CXVSCROLL) - 1;
        ce::SendMessage(list, ce::LVM_SETCOLUMNWIDTH, 0, width);
    }
};

}  // namespace

ce::INT_PTR PluginsPageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return OptionPageProcedure<PluginsPage>(page, message, wParam, lParam);
}
