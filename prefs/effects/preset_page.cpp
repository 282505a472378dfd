// The preset page: the list of presets with load, save and delete. Loading sets the engine, and
// the other pages show the preset's values when they are shown next.
#include <memory>
#include <vector>

#include "platform/base/dpi.h"
#include "platform/base/file.h"
#include "platform/controls/list_view.h"
#include "platform/res/resources.h"
#include "platform/ui/input.h"
#include "platform/ui/system_metrics.h"
#include "prefs/dialog_common/dialog_look.h"
#include "prefs/effects/effects_context.h"
#include "prefs/effects/effects_pages.h"
#include "prefs/effects/preset_file.h"
#include "prefs/effects/preset_list.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/string_ids.h"

namespace {

using namespace ce;

// Belongs to one page: allocated at WM_INITDIALOG and deleted at WM_DESTROY. An index into items
// is also the row in the list control, so each insertion or removal has to be made in both.
struct PresetPageState {
    // Not owned; it points to the context in ShowEffects, which outlives the page.
    EffectsContext* context;
    std::u16string userFolder;
    std::u16string shippedFolder;
    std::vector<PresetItem> items;  // in the list's order
};

// Null before WM_INITDIALOG and after WM_DESTROY. The context that KeepPageContext stores sits in
// another slot, DWLP_USER.
PresetPageState* State(HWND page) { return reinterpret_cast<PresetPageState*>(GetWindowLongPtr(page, GWLP_USERDATA)); }

HWND List(HWND page) { return GetDlgItem(page, kControlPresetList); }

// A client rectangle starts at 0, so its right edge is the width.
int ListWidth(HWND list) {
    RECT client;
    GetClientRect(list, &client);
    return client.right;
}

// Leaves room for a vertical scroll bar, so that the column still fits when a long list shows one.
void SetColumnWidth(HWND list) {
    SendMessage(list, LVM_SETCOLUMNWIDTH, 0, ListWidth(list) - GetSystemMetrics(SM_CXVSCROLL) - 2);
}

void AppendItem(HWND list, const std::u16string& text) {
    // pszText is a pointer to non-const text, hence the copy. The list control keeps its own text,
    // so the copy may go when the function returns.
    std::u16string copy = text;
    LVITEM item{};
    item.mask = LVIF_TEXT;
    // The current count is the index just past the last row, which matches a push_back on the
    // page's items.
    item.iItem = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = copy.data();
    SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
}

// Prepares the single column, then fills items and the rows from the same vector, so both start in
// the same order.
void SetUp(HWND page, PresetPageState& state) {
    const HWND list = List(page);
    // The first argument is a mask: only this style bit changes, and the list's other extended
    // styles stay.
    SendMessage(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    char16_t heading[kResTextCapacity];
    LoadResText(kStringPresetNameColumn, heading);
    LVCOLUMN column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    column.fmt = LVCFMT_LEFT;
    column.cx = ListWidth(list) - GetSystemMetrics(SM_CXVSCROLL) - 2;
    column.pszText = heading;
    SendMessage(list, LVM_INSERTCOLUMN, 0, reinterpret_cast<LPARAM>(&column));
    SendMessage(list, WM_SETFONT, SendMessage(page, WM_GETFONT, 0, 0), 0);
    if (!state.userFolder.empty()) CreateFolders(state.userFolder);
    state.items = ListPresets(state.userFolder, state.shippedFolder);
    for (const PresetItem& item : state.items) AppendItem(list, item.name);
    // No row is selected yet; UpdateDelete enables the button once a user preset is.
    EnableWindow(GetDlgItem(page, kControlPresetDelete), false);
}

// Stretches the list and moves the buttons to the bottom edge. The list's top left corner and each
// button's left edge and width stay as the template placed them.
void Layout(HWND page, int width, int height) {
    const HWND list = List(page);
    RECT place;
    GetWindowRect(list, &place);
    POINT corner{place.left, place.top};
    ScreenToClient(page, &corner);
    const int buttonHeight = ScaleY(20);
    // Leaves the left margin free on the right too, and a gap above and below the buttons. With a
    // height of 200, a gap of 2, buttons of 20 and the list at 30, the list is 146 high and ends
    // at 176; the buttons run from 178 to 198.
    MoveWindow(list, corner.x, corner.y, width - 2 * corner.x, height - ScaleX(2) * 2 - buttonHeight - corner.y, true);
    for (int button : {kControlPresetLoad, kCommandSave, kControlPresetDelete}) {
        const HWND window = GetDlgItem(page, button);
        GetWindowRect(window, &place);
        POINT left{place.left, 0};
        ScreenToClient(page, &left);
        MoveWindow(window, left.x, height - ScaleX(2) - buttonHeight, place.right - place.left, buttonHeight, true);
    }
    // Has to follow the list's move, because the column width is taken from the new client width.
    SetColumnWidth(list);
}

// Starting from -1 searches from the first row; the answer is -1 when nothing is selected.
int Selected(HWND page) {
    return static_cast<int>(SendMessage(List(page), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Null without a selection or when the row has no item. The pointer leads into state.items, so it
// must not be used after an insertion or removal there.
const PresetItem* SelectedItem(HWND page, const PresetPageState& state) {
    const int selected = Selected(page);
    return selected >= 0 && selected < static_cast<int>(state.items.size()) ? &state.items[selected] : nullptr;
}

void UpdateDelete(HWND page, const PresetPageState& state) {
    const PresetItem* item = SelectedItem(page, state);
    EnableWindow(GetDlgItem(page, kControlPresetDelete), item != nullptr && !item->shipped);
}

// Sets the engine only. The equalizer page reads the new values when it is next activated.
void Load(HWND page, const PresetPageState& state) {
    if (const PresetItem* item = SelectedItem(page, state)) LoadPreset(state.context->engine, item->path);
}

void Delete(HWND page, PresetPageState& state) {
    const int selected = Selected(page);
    const PresetItem* item = SelectedItem(page, state);
    // The file goes first: if it cannot be deleted, the item and its row stay. Shipped presets are
    // refused here because the Delete key reaches this function without the button.
    if (item == nullptr || item->shipped || !DeleteFile(item->path)) return;
    // From here on item no longer points to the deleted preset; selected still names its row for
    // the list control.
    state.items.erase(state.items.begin() + selected);
    SendMessage(List(page), LVM_DELETEITEM, static_cast<WPARAM>(selected), 0);
    UpdateDelete(page, state);
}

// Setting the state in code makes the row current as a click would, then scrolls it into view and
// gives the list the keyboard.
void SelectAndFocus(HWND list, int index) {
    LVITEM item{};
    // stateMask names the bits to change and state gives their new values, so setting both alike
    // turns the two bits on.
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = item.stateMask;
    SendMessage(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    SendMessage(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), 0);
    SetFocus(list);
}

void Save(HWND page, PresetPageState& state) {
    EffectsContext& context = *state.context;
    // The dialog starts with every group chosen and the selected preset's name, and on OK puts the
    // user's choice into the same two fields.
    context.saveFlags.fill(true);
    const PresetItem* chosen = SelectedItem(page, state);
    context.presetName = chosen != nullptr ? chosen->name : std::u16string();
    // Without a user folder there is nowhere to save, so the dialog is not even opened.
    if (state.userFolder.empty() ||
        DialogBoxParam(nullptr, kDialogSavePreset, page, SavePresetDialog, reinterpret_cast<LPARAM>(&context)) != IDOK)
        return;
    // Uses the name as the dialog returned it, which may differ from the selected row's.
    const std::u16string path = PresetSavePath(state.items, state.userFolder, context.presetName);
    // The folder may have been removed since SetUp created it.
    CreateFolders(state.userFolder);
    SavePreset(context.engine, path, context.saveFlags);
    if (!PathExists(path) || IsFolder(path)) return;
    const HWND list = List(page);
    // Also finds shipped items and ignores case, so a name already listed gets no second row.
    std::optional<std::size_t> index = FindPreset(state.items, context.presetName);
    if (index) {
        // The saved file now stands for the name, a shipped one of the same name included.
        state.items[*index].path = path;
        state.items[*index].shipped = false;
    } else {
        // Taken before the push_back, so it is the new item's index: with 4 items it is 4, the row
        // AppendItem fills.
        index = state.items.size();
        state.items.push_back(PresetItem{context.presetName, path, false});
        AppendItem(list, context.presetName);
    }
    SelectAndFocus(list, static_cast<int>(*index));
    // Needed even when the row was selected before: its selection does not change then, but a
    // shipped item may just have become the user's own and can now be deleted.
    UpdateDelete(page, state);
}

void Notice(HWND page, PresetPageState& state, const NMHDR& header) {
    // The sheet sends its own notices through WM_NOTIFY as well; only those of the list matter
    // here.
    if (header.idFrom != kControlPresetList) return;
    switch (header.code) {
        // Arrives for the row losing the selection and for the one gaining it; UpdateDelete asks
        // for the current selection each time, so the order does not matter.
        case LVN_ITEMCHANGED:
            UpdateDelete(page, state);
            break;
        case NM_DBLCLK:
        case NM_RETURN:
            Load(page, state);
            break;
        case LVN_KEYDOWN:
            if (reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_DELETE) Delete(page, state);
            break;
        default:
            break;
    }
}

void Command(HWND page, PresetPageState& state, int identifier) {
    switch (identifier) {
        case kControlPresetLoad:
            Load(page, state);
            break;
        case kCommandSave:
            Save(page, state);
            break;
        case kControlPresetDelete:
            Delete(page, state);
            break;
        default:
            break;
    }
}

}  // namespace

INT_PTR PresetPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* state = new PresetPageState{KeepPageContext(page, lParam), UserPresetFolder(), ShippedPresetFolder(), {}};
        // Stored before SetUp, because filling the list can send notices back to this procedure,
        // and they need the state.
        SetWindowLongPtr(page, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
        SetUp(page, *state);
        return 1;
    }
    PresetPageState* state = State(page);
    // Covers messages from before WM_INITDIALOG as well as late ones after WM_DESTROY.
    if (state == nullptr) return 0;
    if (const auto answer = prefs::DialogLookMessage(page, message, wParam, lParam)) return *answer;
    switch (message) {
        case WM_SIZE:
            Layout(page, LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_NOTIFY:
            Notice(page, *state, *reinterpret_cast<const NMHDR*>(lParam));
            return 0;
        case WM_COMMAND:
            Command(page, *state, LOWORD(wParam));
            return 1;
        case WM_DESTROY:
            // Cleared before the delete, so that a later message finds null and not a dangling
            // pointer.
            SetWindowLongPtr(page, GWLP_USERDATA, 0);
            delete state;
            return 0;
        default:
            return 0;
    }
}
