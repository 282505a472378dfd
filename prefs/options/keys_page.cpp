// The keys page: one row per bindable command with its key. Enter (or a double tap) on a row waits
// for the next key pressed, which the page captures by claiming the capturable keys only for that
// wait; a held tap offers to clear the row's key. Every change, the reset included, waits for OK.
#include <vector>

#include "app/settings/key_binding.h"
#include "platform/controls/list_view.h"
#include "platform/res/resources.h"
#include "platform/ui/gesture.h"
#include "platform/ui/menus/menu.h"
#include "platform/ui/menus/popup_menu.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/virtual_keys.h"
#include "prefs/options/key_tables.h"
#include "prefs/options/option_pages.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/menu_ids.h"
#include "resources/string_ids.h"

namespace {

// The map "Сброс" gives: the action key plays or pauses, left rewinds, right fast-forwards.
const std::vector<KeyBinding> kResetMap = {
    {kKeyVirtual, ce::VK_RETURN, kCommandPlayPause},
    {kKeyVirtual, ce::VK_LEFT, kCommandRewind},
    {kKeyVirtual, ce::VK_RIGHT, kCommandForward},
};

// Edits a working copy of the key map. Init builds the rows and Place fills them from the
// settings; SetKey then changes a row and its cell together, and only Apply writes back. While a
// wait runs, a capturable key reaches the page as WM_HOTKEY through Other, and any other key
// reaches the list as WM_KEYDOWN through ListProcedure.
class KeysPage : public OptionPage {
public:
    using OptionPage::OptionPage;

    // Calls GiveBackKeys rather than EndCapture, because the page object is deleted at
    // WM_NCDESTROY, when the hint control is already gone.
    ~KeysPage() override {
        if (capturing_) GiveBackKeys();
    }

    // The order matters: the rows must exist before Place can fill them, and the columns before
    // the second cell of a row can be written.
    void Init() override {
        const ce::HWND list = Item(kControlKeyList);
        ce::SendMessage(list, ce::LVM_SETEXTENDEDLISTVIEWSTYLE, ce::LVS_EX_FULLROWSELECT, ce::LVS_EX_FULLROWSELECT);
        InsertColumn(0, kStringOptionsCaption);
        InsertColumn(1, kStringKeyColumn);
        FitColumns();
        for (const std::uint16_t command : BindableCommands()) {
            // The row is added before its list item, so the item's index is the size less one: the
            // first command makes the size 1 and gets index 0.
            rows_.push_back(KeyBinding{kKeyVirtual, 0, command});
            std::u16string text(ce::ResourceText(command));
            ce::LVITEM row{};
            row.mask = ce::LVIF_TEXT;
            row.iItem = static_cast<int>(rows_.size()) - 1;
            row.pszText = text.data();
            ce::SendMessage(list, ce::LVM_INSERTITEM, 0, reinterpret_cast<ce::LPARAM>(&row));
        }
        Place(Settings().keyMap);
        ce::LVITEM state{};
        // Selecting the first row lets Enter start a wait at once, without a tap on the list.
        state.state = state.stateMask = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
        ce::SendMessage(list, ce::LVM_SETITEMSTATE, 0, reinterpret_cast<ce::LPARAM>(&state));
        // The box says the keys are kept while the player is in the background.
        SetChecked(kControlKeyCaptureInBackground, Settings().ReleaseKeyMap == 0);
        ShowHint(kStringKeyHint);
        // Stored before the procedure is exchanged, so ListProcedure finds the page from its first
        // message on.
        ce::SetWindowLongPtr(list, ce::GWLP_USERDATA, reinterpret_cast<ce::LONG_PTR>(this));
        listViewProcedure = reinterpret_cast<ce::WNDPROC>(
            ce::SetWindowLongPtr(list, ce::GWLP_WNDPROC, reinterpret_cast<ce::LONG_PTR>(&ListProcedure)));
    }

    // The map is rebuilt from the rows alone, so a stored binding whose command has no row does
    // not survive an OK.
    void Apply() override {
        EndCapture();
        Settings().ClearKeyMap();
        for (const KeyBinding& row : rows_) {
            if (row.key != 0) Settings().AddKeyBinding(row);
        }
        // The setting is the reverse of the box, as in Init: checked stores 0, unchecked stores 1.
        Settings().ReleaseKeyMap = Checked(kControlKeyCaptureInBackground) != 0 ? 0 : 1;
    }

    // Nothing has to be undone on cancel, since the edits live only in rows_; only claimed keys
    // must be given back.
    void Reset() override { EndCapture(); }

    // Without this the keys would stay claimed while another page of the sheet is shown.
    void Activate(bool active) override {
        if (!active) EndCapture();
    }

    void Command(int id, int) override {
        if (id == kControlKeyReset) {
            for (KeyBinding& row : rows_) row.key = 0;
            Place(kResetMap);
        } else if (id == kCommandClearKey) {
            // The command carries no row, so the selection is read when it arrives; -1 means there
            // is nothing to clear.
            const int row = SelectedRow();
            if (row != -1) SetKey(row, 0, kKeyVirtual);
        }
    }

    std::optional<ce::LRESULT> Notify(const ce::NMHDR& header) override {
        // Notifications of other controls are left unanswered, which makes RunOptionPage return 0
        // for them.
        if (header.idFrom != kControlKeyList) return std::nullopt;
        if (header.code == ce::NM_DBLCLK) {
            BeginCapture();
        } else if (header.code == ce::GN_CONTEXTMENU) {
            ShowClearMenu(reinterpret_cast<const ce::NMRGINFO&>(header).ptAction);
        }
        return 0;
    }

    std::optional<ce::INT_PTR> Other(ce::UINT message, ce::WPARAM, ce::LPARAM lParam) override {
        // The controls are gone once the page object is deleted: the list forgets it now.
        if (message == ce::WM_DESTROY) ce::SetWindowLongPtr(Item(kControlKeyList), ce::GWLP_USERDATA, 0);
        // WM_HOTKEY is posted, so one may still arrive after the wait has ended; it is then
        // ignored. Its lParam holds the key code in the high word and the modifiers in the low
        // word.
        if (message == ce::WM_HOTKEY && capturing_) {
            Capture(ce::HIWORD(lParam), ce::LOWORD(lParam));
            return 1;
        }
        if (message == ce::WM_SIZE) FitColumns();
        return std::nullopt;
    }

private:
    // The list's own procedure stays reachable after the page object is gone, which may be
    // before the list's last messages.
    static ce::LRESULT ListProcedure(ce::HWND list, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
        auto* page = reinterpret_cast<KeysPage*>(ce::GetWindowLongPtr(list, ce::GWLP_USERDATA));
        const ce::WNDPROC previous = listViewProcedure;
        // Without this answer the dialog would take Enter for its default button and the list
        // would not see it.
        if (message == ce::WM_GETDLGCODE) return ce::DLGC_WANTALLKEYS;
        // The page is null once WM_DESTROY has cleared the list's user data; the keys then go
        // straight to the list view.
        if (page != nullptr && message == ce::WM_KEYDOWN) {
            if (page->capturing_) {
                page->EndCapture();  // a key that cannot be bound ends the wait
                return 0;
            }
            if (wParam == static_cast<ce::WPARAM>(ce::VK_RETURN)) {
                page->BeginCapture();
                return 0;
            }
        }
        return ce::CallWindowProc(previous, list, message, wParam, lParam);
    }

    void InsertColumn(int index, std::uint16_t text) {
        std::u16string title(ce::ResourceText(text));
        ce::LVCOLUMN column{};
        // The width is given as 0 here; FitColumns must run afterwards for the column to be seen.
        column.mask = ce::LVCF_TEXT | ce::LVCF_WIDTH | ce::LVCF_SUBITEM;
        column.pszText = title.data();
        column.iSubItem = index;
        ce::SendMessage(Item(kControlKeyList), ce::LVM_INSERTCOLUMN, static_cast<ce::WPARAM>(index),
                        reinterpret_cast<ce::LPARAM>(&column));
    }

    void FitColumns() {
        const ce::HWND list = Item(kControlKeyList);
        ce::RECT area{};
        ce::GetClientRect(list, &area);
        // Room for the vertical scroll bar is left free, so that the columns still fit when it
        // appears.
        const int width = area.right - ce::GetSystemMetrics(ce::SM_CXVSCROLL);
        ce::SendMessage(list, ce::LVM_SETCOLUMNWIDTH, 0, width * 2 / 3);
        // The second column takes the remainder, so rounding loses no pixel: a width of 227 gives
        // 151 and 76.
        ce::SendMessage(list, ce::LVM_SETCOLUMNWIDTH, 1, width - width * 2 / 3);
    }

    // Each binding goes into the first row of its command.
    void Place(const std::vector<KeyBinding>& bindings) {
        // Clearing every row first leaves commands missing from the bindings without a key.
        for (std::size_t index = 0; index < rows_.size(); ++index) SetKey(static_cast<int>(index), 0, kKeyVirtual);
        for (const KeyBinding& binding : bindings) {
            for (std::size_t index = 0; index < rows_.size(); ++index) {
                if (rows_[index].command != binding.command) continue;
                SetKey(static_cast<int>(index), binding.key, binding.flags);
                // When two bindings name the same command, both land in this same row and the
                // later one stays.
                break;
            }
        }
    }

    // Keeps rows_ and the key column in step; key 0 shows the name for no key. The row must be a
    // valid index, so callers test SelectedRow for -1 first.
    void SetKey(int row, std::uint16_t key, std::uint8_t flags) {
        rows_[static_cast<std::size_t>(row)].key = key;
        rows_[static_cast<std::size_t>(row)].flags = flags;
        std::u16string name = KeyName(key);
        ce::LVITEM item{};
        item.iSubItem = 1;
        item.pszText = name.data();
        ce::SendMessage(Item(kControlKeyList), ce::LVM_SETITEMTEXT, static_cast<ce::WPARAM>(row),
                        reinterpret_cast<ce::LPARAM>(&item));
    }

    // Searching from -1 starts before the first row; the result is -1 when no row is selected.
    int SelectedRow() const {
        return static_cast<int>(ce::SendMessage(Item(kControlKeyList), ce::LVM_GETNEXTITEM, static_cast<ce::WPARAM>(-1),
                                                ce::LVNI_SELECTED));
    }

    void ShowHint(std::uint16_t text) {
        ce::SetDlgItemText(page_, kControlKeyHint, std::u16string(ce::ResourceText(text)).c_str());
    }

    // The capturable keys are claimed only while the page waits for one: claimed longer they
    // would take the list's own Enter and arrows.
    void BeginCapture() {
        if (capturing_ || SelectedRow() == -1) return;
        capturing_ = true;
        // The key code doubles as the hot key's identifier, which is how GiveBackKeys finds it
        // again; codes in the table must therefore differ.
        for (const CapturableKey& key : CapturableKeys()) ce::RegisterHotKey(page_, key.key, key.modifiers, key.key);
        ShowHint(kStringPressAnyKey);
    }

    // Does nothing outside a wait, so callers need not check first.
    void EndCapture() {
        if (!capturing_) return;
        GiveBackKeys();
        ShowHint(kStringKeyHint);
    }

    void GiveBackKeys() {
        capturing_ = false;
        for (const CapturableKey& key : CapturableKeys()) ce::UnregisterHotKey(page_, key.key);
    }

    // Keeps a key with its flags on one command. If row 0 holds Enter and Enter is captured for
    // row 4, row 0 is cleared and row 4 takes it; the same key with other modifiers is left alone.
    void Capture(int key, ce::UINT modifiers) {
        const int selected = SelectedRow();
        EndCapture();
        if (selected == -1) return;
        const std::uint8_t flags = FlagsFromModifiers(modifiers);
        for (std::size_t index = 0; index < rows_.size(); ++index) {
            const KeyBinding& row = rows_[index];
            if (static_cast<int>(index) != selected && row.key == key && row.flags == flags) {
                SetKey(static_cast<int>(index), 0, kKeyVirtual);
            }
        }
        SetKey(selected, static_cast<std::uint16_t>(key), flags);
    }

    void ShowClearMenu(ce::POINT point) {
        if (SelectedRow() == -1) return;
        const ce::HMENU menu = ce::LoadMenu(nullptr, kMenuKeys);
        if (menu == nullptr) return;
        // A popup cannot be loaded by itself, so the first submenu of the loaded bar is shown.
        // Destroying the bar frees the submenu too.
        ce::TrackPopupMenuEx(ce::GetSubMenu(menu, 0), ce::TPM_LEFTALIGN | ce::TPM_TOPALIGN, point.x, point.y, page_,
                             nullptr);
        ce::DestroyMenu(menu);
    }

    static inline ce::WNDPROC listViewProcedure = nullptr;  // the same for every list view
    // The index is the list's row and the position in BindableCommands; key 0 marks a command
    // without a key.
    std::vector<KeyBinding> rows_;
    // True exactly while the capturable keys are claimed for this page.
    bool capturing_ = false;
};

}  // namespace

ce::INT_PTR KeysPageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return OptionPageProcedure<KeysPage>(page, message, wParam, lParam);
}
