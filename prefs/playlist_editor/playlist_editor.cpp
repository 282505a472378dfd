// The playlist editor's dialog: its set-up, tool bar, layout, commands and notifications.
#include "prefs/playlist_editor/playlist_editor.h"

#include <algorithm>
#include <string>

#include "platform/base/dpi.h"
#include "platform/controls/list_view.h"
#include "platform/controls/resource_icon.h"
#include "platform/res/resources.h"
#include "platform/shell/menu_bar.h"
#include "platform/ui/gesture.h"
#include "platform/ui/input.h"
#include "platform/ui/menus/popup_menu.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/virtual_keys.h"
#include "prefs/dialog_common/dialog_object.h"
#include "prefs/dialog_common/dialog_tool_bar.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/icon_ids.h"
#include "resources/menu_ids.h"
#include "resources/picture_ids.h"
#include "resources/string_ids.h"

namespace {

// Runs the playlist editor's dialog and turns its messages into calls on the playlist's rows and
// the host. Run blocks while the dialog is open; Initialize stores the handles, builds the tool
// bar and the list, and fills the rows. Tool bar and menu commands arrive in RunCommand, the
// list's notices in Notify, and the mouse messages of a drag in Handle. Cancel, Escape and
// WM_CLOSE meet in CloseEditor, which sets closing_; from then on commands and list notices are
// dropped until the next Run.
constexpr int kToolBarImages = 6;
// Below this screen width six buttons leave no room for the move buttons' labels, whose arrows
// then say it alone.
constexpr int kLabelledBarWidth = 320;
constexpr int kIconSize = 16;

// The order of adding fixes the image indices: 0 for an ordinary entry, 1 for the current one. The
// icons are loaded at the scaled size, so at double scale both the list and the icons use 32
// pixels. Null when the list cannot be created.
ce::HIMAGELIST MakeRowImages() {
    const int size = ce::ScaleX(kIconSize);
    const ce::HIMAGELIST images = ce::ImageList_Create(size, size, ce::ILC_COLOR32 | ce::ILC_MASK, 2, 0);
    if (images == nullptr) return nullptr;
    for (const std::uint16_t icon : {kIconEntry, kIconCurrentEntry}) {
        ce::ImageList_AddIcon(images, ce::ResourceIcon(icon, size));
    }
    return images;
}

}  // namespace

PlaylistEditor::PlaylistEditor(Playlist& playlist, PlaylistEditorHost& host)
    : playlist_(playlist), host_(host), images_(MakeRowImages()) {}

PlaylistEditor::~PlaylistEditor() {
    if (dialog_ != nullptr) ce::DestroyWindow(dialog_);
    ce::ImageList_Destroy(images_);
}

void PlaylistEditor::Run(ce::HWND owner) {
    // dialog_ is set by Initialize and cleared below once the dialog has ended, so a nested call
    // while the editor is open does nothing.
    if (dialog_ != nullptr) return;
    // The last close left this true; without the reset the new dialog would ignore its commands
    // and list notices.
    closing_ = false;
    prefs::RunDialog(kDialogPlaylistEditor, owner, *this);
    dialog_ = nullptr;
    list_ = nullptr;
    menuBar_ = nullptr;
}

void PlaylistEditor::CloseEditor() {
    if (dialog_ == nullptr || closing_) return;
    // Set before the steps below, so that notices they cause in the list are ignored and a second
    // close request returns at once. The drag and multi-select mode are ended while the list still
    // exists.
    closing_ = true;
    EndDrag();
    SetMultiSelect(false);
    if (menuBar_ != nullptr) ce::DestroyWindow(menuBar_);
    menuBar_ = nullptr;
    ce::EndDialog(dialog_, ce::IDOK);
}

// The handles come first because the calls below work through dialog_ and list_. The column must
// exist before Layout, which sets its width; until then it is 0 wide.
void PlaylistEditor::Initialize(ce::HWND dialog) {
    dialog_ = dialog;
    list_ = ce::GetDlgItem(dialog, kControlPlaylistEditorList);
    prefs::SetUpFullScreen(dialog);
    CreateToolBar();
    SendList(ce::LVM_SETEXTENDEDLISTVIEWSTYLE, ce::LVS_EX_FULLROWSELECT, ce::LVS_EX_FULLROWSELECT);
    ce::LVCOLUMN column{ce::LVCF_TEXT | ce::LVCF_WIDTH, ce::LVCFMT_LEFT, 0, const_cast<char16_t*>(u"Name"), 0, 0};
    SendList(ce::LVM_INSERTCOLUMN, 0, reinterpret_cast<ce::LPARAM>(&column));
    SendList(ce::LVM_SETIMAGELIST, ce::LVSIL_SMALL, reinterpret_cast<ce::LPARAM>(images_));
    Layout();
    Refresh();
}

void PlaylistEditor::CreateToolBar() {
    const bool labelled = ce::GetSystemMetrics(ce::SM_CXSCREEN) >= kLabelledBarWidth;
    // The fields are image, command, state, style, data and label, where label -1 means none. The
    // array's length is also the image count and the number of buttons sent, so a new button needs
    // its own picture in the bitmap.
    const ce::TBBUTTON buttons[kToolBarImages] = {
        {0, kCommandPlaylistEditorAddFiles, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1},
        {1, kCommandPlaylistEditorMoveUp, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON | ce::TBSTYLE_AUTOSIZE, 0,
         labelled ? 0 : -1},
        {2, kCommandPlaylistEditorMoveDown, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON | ce::TBSTYLE_AUTOSIZE, 0,
         labelled ? 1 : -1},
        {3, kCommandPlaylistEditorDelete, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1},
        {4, kCommandSave, ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1},
        {5, kCommandPlaylistEditorMultiSelect, ce::TBSTATE_ENABLED, ce::TBSTYLE_CHECK, 0, -1},
    };
    menuBar_ = prefs::CreateDialogToolBar(dialog_, kBitmapPlaylistEditor, kToolBarImages, {});
    // Without the bar the dialog stays usable through its menu and keys; CloseEditor allows for
    // the null handle.
    if (menuBar_ == nullptr) return;
    // The labels as one double-terminated list: strings 0 and 1 of the bar.
    std::u16string labels(ce::ResourceText(kStringPlaylistEditorUp));
    labels += u'\0';
    labels += ce::ResourceText(kStringPlaylistEditorDown);
    // This zero together with the one c_str() supplies makes the double end of the list.
    labels += u'\0';
    ce::SendMessage(menuBar_, ce::TB_ADDSTRING, 0, reinterpret_cast<ce::LPARAM>(labels.c_str()));
    ce::SendMessage(menuBar_, ce::TB_ADDBUTTONS, kToolBarImages, reinterpret_cast<ce::LPARAM>(buttons));
}

// The Cancel button keeps its size and top 2 pixels from the right; the list keeps its corner and
// fills the rest but for its left margin; the column fills the list beside its scroll bar.
void PlaylistEditor::Layout() const {
    if (const ce::HWND cancel = ce::GetDlgItem(dialog_, ce::IDCANCEL)) {
        ce::RECT client;
        ce::GetClientRect(dialog_, &client);
        ce::RECT place;
        ce::GetWindowRect(cancel, &place);
        // GetWindowRect answers in screen coordinates but MoveWindow places a child in its
        // parent's, so the corner is converted first. With a client width of 240 and a button 60
        // wide, the new left edge is 240 - 2 - 60 = 178.
        ce::POINT corner{place.left, place.top};
        ce::ScreenToClient(dialog_, &corner);
        const int width = place.right - place.left;
        ce::MoveWindow(cancel, client.right - 2 - width, corner.y, width, place.bottom - place.top, true);
    }
    if (list_ == nullptr) return;
    const int width = prefs::StretchControl(dialog_, list_, true);
    SendList(ce::LVM_SETCOLUMNWIDTH, 0, prefs::ListRowWidth(width));
}

// The tool bar's own identifiers and the general command identifiers share cases, so an action
// runs the same code whichever of them arrives. Unknown commands are ignored.
void PlaylistEditor::RunCommand(int command) {
    if (closing_) return;
    switch (command) {
        // IDOK plays the selection here; it is not a plain close as in other dialogs.
        case ce::IDOK:
        case kCommandPlayPauseSelected:
            PlaySelected();
            break;
        case ce::IDCANCEL:
            CloseEditor();
            break;
        case kCommandPlaylistEditorAddFiles:
        case kCommandAddFiles:
            host_.AddFiles(dialog_);
            break;
        case kCommandPlaylistEditorMoveUp:
        case kCommandMoveUp:
            MoveSelection(-1, true);
            break;
        case kCommandPlaylistEditorMoveDown:
        case kCommandMoveDown:
            MoveSelection(1, true);
            break;
        case kCommandPlaylistEditorDelete:
        case kCommandDeleteSelection:
            DeleteSelection();
            break;
        case kCommandSave:
            host_.SavePlaylistOver(dialog_);
            break;
        case kCommandPlaylistEditorMultiSelect:
            // The new mode comes from multiSelect_, not from the button's pressed look, so the
            // command also works when there is no bar.
            SetMultiSelect(!multiSelect_);
            break;
        case kCommandSortByName:
            Sort(PlaylistSortKey::Name);
            break;
        case kCommandSortByPath:
            Sort(PlaylistSortKey::Path);
            break;
        default:
            break;
    }
}

void PlaylistEditor::OnKey(int key) {
    const bool control = ce::GetKeyState(ce::VK_CONTROL) < 0;
    if (key == ce::VK_ESCAPE) {
        // Posted rather than called, so the list finishes handling this key before the dialog is
        // taken down.
        ce::PostMessage(dialog_, ce::WM_CLOSE, 0, 0);
    } else if (key == ce::VK_DELETE) {
        DeleteSelection();
    } else if (key == 'A' && control) {
        SelectAll();
    }
}

void PlaylistEditor::ShowContextMenu(ce::POINT screenPoint) {
    const auto selected = static_cast<int>(SendList(ce::LVM_GETSELECTEDCOUNT));
    const ce::HMENU menu = ce::LoadMenu(nullptr, kMenuPopups);
    if (menu == nullptr) return;
    // Exactly one selected row gets the first popup; none at all gets the same popup as several.
    // The choice is sent to the dialog as a command, not returned here, so the menu can be
    // destroyed right after.
    ce::TrackPopupMenuEx(ce::GetSubMenu(menu, selected == 1 ? kPopupOneSelected : kPopupSeveralSelected),
                         ce::TPM_LEFTALIGN | ce::TPM_TOPALIGN, screenPoint.x, screenPoint.y, dialog_, nullptr);
    ce::DestroyMenu(menu);
}

ce::INT_PTR PlaylistEditor::Notify(const ce::NMHDR& header) {
    // The casts below rely on the code: each of these notices starts with an NMHDR and goes on
    // with the structure belonging to its code.
    if (header.hwndFrom != list_ || closing_) return 0;
    switch (header.code) {
        case ce::GN_CONTEXTMENU:
            ShowContextMenu(reinterpret_cast<const ce::NMRGINFO&>(header).ptAction);
            break;
        case ce::LVN_KEYDOWN:
            OnKey(reinterpret_cast<const ce::NMLVKEYDOWN&>(header).wVKey);
            break;
        case ce::LVN_BEGINDRAG:
            BeginDrag(reinterpret_cast<const ce::NMLISTVIEW&>(header).iItem);
            break;
        case ce::NM_RETURN:
        case ce::NM_DBLCLK:
            PlaySelected();
            break;
        case ce::NM_CLICK:
            if (multiSelect_) ToggleCheck(reinterpret_cast<const ce::NMITEMACTIVATE&>(header).iItem);
            break;
        case ce::LVN_ITEMCHANGED:
            // A state change may be a new check mark or the list's own selection moving with a
            // tap; in both cases the selection is set back to the checked rows. Changes the editor
            // makes itself are left out, or they would start this again.
            if (multiSelect_ && !editing_ &&
                (reinterpret_cast<const ce::NMLISTVIEW&>(header).uChanged & ce::LVIF_STATE) != 0) {
                SelectCheckedRows();
            }
            break;
        default:
            break;
    }
    return 0;
}

ce::INT_PTR PlaylistEditor::Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    switch (message) {
        case ce::WM_NOTIFY:
            return Notify(*reinterpret_cast<const ce::NMHDR*>(lParam));
        case ce::WM_MOUSEMOVE:
            if (!dragging_) return 0;
            // The release can go unseen, for instance when another window received it; a move
            // without the left button then ends the drag.
            if ((wParam & ce::MK_LBUTTON) == 0) {
                EndDrag();
            } else {
                // During a drag the pointer may be left of or above the dialog; these macros keep
                // the sign, so such points stay negative.
                DragTo({ce::GET_X_LPARAM(lParam), ce::GET_Y_LPARAM(lParam)});
            }
            return 1;
        case ce::WM_LBUTTONUP:
        case ce::WM_RBUTTONUP: {
            // Read before EndDrag, which finishes the drag; the release counts as handled only if
            // it ended one.
            const bool dragged = dragging_;
            EndDrag();
            return dragged ? 1 : 0;
        }
        case ce::WM_CAPTURECHANGED:
            // lParam names the window that now has the capture. When it is another window the drag
            // is simply forgotten; when it is the dialog itself the drag goes on.
            if (reinterpret_cast<ce::HWND>(lParam) != dialog_) dragging_ = false;
            return 0;
        case ce::WM_CLOSE:
            CloseEditor();
            return 1;
        default:
            return 0;
    }
}
