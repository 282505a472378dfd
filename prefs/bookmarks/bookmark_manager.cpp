// The bookmark manager's dialog: its list of slots, tool bar and popup menu.
#include "prefs/bookmarks/bookmark_manager.h"

#include <algorithm>

#include "platform/base/dpi.h"
#include "platform/base/wide_format.h"
#include "platform/controls/list_view.h"
#include "platform/res/resources.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/gesture.h"
#include "platform/ui/input.h"
#include "platform/ui/menus/popup_menu.h"
#include "prefs/bookmarks/bookmark_slots.h"
#include "prefs/dialog_common/dialog_object.h"
#include "prefs/dialog_common/dialog_tool_bar.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/menu_ids.h"
#include "resources/picture_ids.h"
#include "resources/string_ids.h"

namespace {

// Unscaled width; InsertColumns and Layout both pass it through ScaleX, and the two must agree for
// the title column to fit beside it.
constexpr int kNumberColumnWidth = 40;
constexpr int kToolBarImages = 4;

// Edits the caller's settings directly: each operation finds the selected row, changes the slot of
// the same index, then rewrites the titles concerned. Row and slot numbers are equal throughout,
// so the list must keep its rows in insertion order.
class BookmarkManager {
public:
    BookmarkManager(AppSettings& settings, const BookmarkFileChooser& chooseFile)
        : settings_(settings), chooseFile_(chooseFile) {}

    void Initialize(ce::HWND dialog);
    void Layout() const;
    void RunCommand(int command);
    ce::INT_PTR Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);

private:
    ce::LRESULT SendList(ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) const {
        return ce::SendMessage(list_, message, wParam, lParam);
    }
    void InsertColumns() const;
    void ShowTitle(int slot) const;
    void Select(int slot) const;
    int SelectedSlot() const;
    void ChooseFile();
    void Move(int step);
    void Clear();
    void ShowPopup(ce::POINT screenPoint) const;

    // Both references are borrowed, so the caller's objects must outlive the dialog.
    AppSettings& settings_;
    const BookmarkFileChooser& chooseFile_;
    ce::HWND dialog_ = nullptr;
    ce::HWND list_ = nullptr;
};

// Stores the window handles first, because the helpers below send to list_ and Layout does nothing
// while it is null. Columns come before rows, as ShowTitle writes into the second column, and
// Layout comes last to give that column its width.
void BookmarkManager::Initialize(ce::HWND dialog) {
    dialog_ = dialog;
    list_ = ce::GetDlgItem(dialog, kControlBookmarkList);
    prefs::SetUpFullScreen(dialog);
    // The first value of each button is its picture's index in the bitmap, so the order here
    // follows the pictures.
    const ce::TBBUTTON buttons[kToolBarImages] = {
        {0, kCommandBookmarkChooseFile, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1},
        {1, kCommandBookmarkUp, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1},
        {2, kCommandBookmarkDown, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1},
        {3, kCommandBookmarkClear, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1},
    };
    prefs::CreateDialogToolBar(dialog, kBitmapBookmarkManager, kToolBarImages, buttons);
    SendList(ce::LVM_SETEXTENDEDLISTVIEWSTYLE, ce::LVS_EX_FULLROWSELECT, ce::LVS_EX_FULLROWSELECT);
    InsertColumns();
    for (int slot = 0; slot < kBookmarkCount; ++slot) {
        // Slots count from 0 but are shown from 1: slot 0 appears as "1".
        std::u16string number = ce::WideFormat(u"%d", slot + 1);
        ce::LVITEM item{ce::LVIF_TEXT, slot, 0, 0, 0, number.data(), 0, 0, 0};
        SendList(ce::LVM_INSERTITEM, 0, reinterpret_cast<ce::LPARAM>(&item));
        ShowTitle(slot);
    }
    Select(0);
    Layout();
}

void BookmarkManager::InsertColumns() const {
    std::u16string number(ce::ResourceText(kStringBookmarkNumberColumn));
    std::u16string title(ce::ResourceText(kStringBookmarkTitleColumn));
    ce::LVCOLUMN first{
        ce::LVCF_TEXT | ce::LVCF_WIDTH, ce::LVCFMT_LEFT, ce::ScaleX(kNumberColumnWidth), number.data(), 0, 0};
    SendList(ce::LVM_INSERTCOLUMN, 0, reinterpret_cast<ce::LPARAM>(&first));
    // The width starts at 0; Layout sets it once the list has its size.
    ce::LVCOLUMN second{ce::LVCF_TEXT | ce::LVCF_WIDTH | ce::LVCF_SUBITEM, ce::LVCFMT_LEFT, 0, title.data(), 0, 1};
    SendList(ce::LVM_INSERTCOLUMN, 1, reinterpret_cast<ce::LPARAM>(&second));
}

// Rewrites the title cell from the settings. An empty slot gives an empty string, which also wipes
// the title a cleared or moved bookmark leaves behind.
void BookmarkManager::ShowTitle(int slot) const {
    const auto& path = settings_.bookmarks[slot];
    std::u16string title = path ? BookmarkTitle(*path) : std::u16string();
    ce::LVITEM item{ce::LVIF_TEXT, slot, 1, 0, 0, title.data(), 0, 0, 0};
    SendList(ce::LVM_SETITEMTEXT, slot, reinterpret_cast<ce::LPARAM>(&item));
}

// Sets the selected and focused states together, so that keyboard movement continues from this
// row, and scrolls the row into view.
void BookmarkManager::Select(int slot) const {
    const ce::UINT marks = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
    ce::LVITEM item{ce::LVIF_STATE, slot, 0, marks, marks, nullptr, 0, 0, 0};
    SendList(ce::LVM_SETITEMSTATE, slot, reinterpret_cast<ce::LPARAM>(&item));
    SendList(ce::LVM_ENSUREVISIBLE, slot, 0);
}

// The search starts from -1, which means before the first row. The result is a valid slot index or
// -1, and callers test for -1 before they touch the settings.
int BookmarkManager::SelectedSlot() const {
    const auto row = static_cast<int>(SendList(ce::LVM_GETNEXTITEM, static_cast<ce::WPARAM>(-1), ce::LVNI_SELECTED));
    return row >= 0 && row < kBookmarkCount ? row : -1;
}

// The selection is read after the chooser has returned, so the file goes to the slot selected at
// that moment. A cancelled choice or a missing selection leaves the settings as they were.
void BookmarkManager::ChooseFile() {
    if (!chooseFile_) return;
    const std::optional<std::u16string> path = chooseFile_(dialog_);
    const int slot = SelectedSlot();
    if (!path || slot == -1) return;
    SetBookmark(settings_, slot, *path);
    ShowTitle(slot);
}

// Exchanges the selected slot with its neighbour, step being -1 for up and 1 for down. There is no
// wrapping: slot 0 moved up gives target -1 and stops.
void BookmarkManager::Move(int step) {
    ce::SetFocus(list_);
    const int slot = SelectedSlot();
    const int target = slot + step;
    // The slot needs its own test: with no selection, -1 plus a step of 1 gives 0, which would
    // pass as a target.
    if (slot == -1 || target < 0 || target >= kBookmarkCount) return;
    SwapBookmarks(settings_, slot, target);
    ShowTitle(slot);
    ShowTitle(target);
    Select(target);
}

void BookmarkManager::Clear() {
    const int slot = SelectedSlot();
    if (slot == -1) return;
    ClearBookmark(settings_, slot);
    ShowTitle(slot);
}

// Needs a selected slot, since the commands act on one. A popup has to be a submenu, hence the
// first submenu of the loaded menu is shown. The dialog is its owner and receives the chosen
// command; destroying the loaded menu frees the submenu too.
void BookmarkManager::ShowPopup(ce::POINT screenPoint) const {
    if (SelectedSlot() == -1) return;
    const ce::HMENU menu = ce::LoadMenu(nullptr, kMenuBookmarkManager);
    if (menu == nullptr) return;
    ce::TrackPopupMenuEx(ce::GetSubMenu(menu, 0), ce::TPM_LEFTALIGN | ce::TPM_TOPALIGN, screenPoint.x, screenPoint.y,
                         dialog_, nullptr);
    ce::DestroyMenu(menu);
}

// The list fills the dialog below the title; the title column takes what the number leaves.
void BookmarkManager::Layout() const {
    // A call before Initialize has found the list has nothing to lay out.
    if (list_ == nullptr) return;
    const int width = prefs::StretchControl(dialog_, list_, false);
    // The lower limit of 0 matters because a list view takes the widths -1 and -2 as requests for
    // automatic sizing.
    SendList(ce::LVM_SETCOLUMNWIDTH, 1, std::max(prefs::ListRowWidth(width) - ce::ScaleX(kNumberColumnWidth), 0));
}

void BookmarkManager::RunCommand(int command) {
    switch (command) {
        // OK and cancel close alike, as each change is already in the settings.
        case ce::IDOK:
        case ce::IDCANCEL:
            ce::EndDialog(dialog_, command);
            break;
        case kCommandBookmarkChooseFile:
            ChooseFile();
            break;
        case kCommandBookmarkUp:
            Move(-1);
            break;
        case kCommandBookmarkDown:
            Move(1);
            break;
        case kCommandBookmarkClear:
            Clear();
            break;
        default:
            break;
    }
}

// Acts on the list's context menu gesture alone and returns 0 for each message. WM_COMMAND has no
// case here; the commands are carried out by RunCommand.
ce::INT_PTR BookmarkManager::Handle(ce::UINT message, ce::WPARAM, ce::LPARAM lParam) {
    switch (message) {
        case ce::WM_NOTIFY: {
            const auto* header = reinterpret_cast<const ce::NMHDR*>(lParam);
            if (header->hwndFrom == list_ && header->code == ce::GN_CONTEXTMENU) {
                ShowPopup(reinterpret_cast<const ce::NMRGINFO*>(header)->ptAction);
            }
            return 0;
        }
        default:
            return 0;
    }
}

}  // namespace

void ManageBookmarks(ce::HWND owner, AppSettings& settings, const BookmarkFileChooser& chooseFile) {
    BookmarkManager manager(settings, chooseFile);
    prefs::RunDialog(kDialogBookmarkManager, owner, manager);
}
