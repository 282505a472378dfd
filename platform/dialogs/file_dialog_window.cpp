// The save dialog's window: its template, the layout that follows its size, the folder list that
// follows the folder and the type, and what OK does with the typed name.
#include "platform/dialogs/file_dialog_window.h"

#include <algorithm>
#include <array>

#include "platform/base/dpi.h"
#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_look.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/list_view.h"
#include "platform/controls/static_control.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/file_dialog_folder.h"
#include "platform/dialogs/file_dialog_icons.h"
#include "platform/dialogs/file_dialog_name.h"
#include "platform/dialogs/message_box.h"
#include "platform/res/host_strings.h"
#include "platform/res/resources.h"
#include "platform/shell/dialog_setup.h"

namespace ce {

namespace {

// Runs the modal save dialog and returns the answer, the path and the type. RunSaveDialog keeps a
// SaveDialog on its stack for the length of the call; Procedure stores its address in the window
// at WM_INITDIALOG and passes later messages to Handle. Folder changes go through OpenFolder,
// which refreshes the path label and the rows, while a new type refills the list alone. Accept
// turns the typed name into a folder to enter or a path to check, and ends the dialog once a path
// passes.
constexpr int kNameLabelId = 1090;
constexpr int kTypeLabelId = 1089;
constexpr int kFolderLabelId = 1091;

// Posted by a tap on a folder row, so that the list is refilled after its notification returns.
// wParam: the row; lParam: the listing it belongs to.
constexpr UINT kOpenRowMessage = WM_USER + 100;

constexpr std::uint32_t kControl = WS_CHILD | WS_VISIBLE;
// SS_NOPREFIX keeps an ampersand in a folder's name as a character instead of an underline for the
// next one.
constexpr std::uint32_t kLabel = kControl | SS_LEFTNOWORDWRAP | SS_NOPREFIX;

// The controls, with their texts from the resources of the chosen language.
std::array<DialogItem, 9> Items() {
    // Positions and sizes stay zero because Layout places the controls on WM_SIZE. The order is
    // the tab order: name, type, list, OK, Cancel.
    return {{
        {kStaticClass, ResourceText(kStringSaveName), kNameLabelId, 0, 0, 0, 0, kLabel},
        {kEditClass, {}, kFileDialogNameId, 0, 0, 0, 0, kControl | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
        {kStaticClass, ResourceText(kStringSaveType), kTypeLabelId, 0, 0, 0, 0, kLabel},
        {kComboBoxClass, {}, kFileDialogTypeId, 0, 0, 0, 0, kControl | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
        {kStaticClass, ResourceText(kStringSaveFolder), kFolderLabelId, 0, 0, 0, 0, kLabel},
        {kStaticClass, {}, kFileDialogFolderId, 0, 0, 0, 0, kLabel},
        {kListViewClass,
         {},
         kFileDialogListId,
         0,
         0,
         0,
         0,
         kControl | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER},
        {kButtonClass, ResourceText(kStringOk), static_cast<std::uint16_t>(IDOK), 0, 0, 0, 0,
         kControl | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {kButtonClass, ResourceText(kStringCancel), static_cast<std::uint16_t>(IDCANCEL), 0, 0, 0, 0,
         kControl | WS_TABSTOP | BS_PUSHBUTTON},
    }};
}

// The state behind one showing of the dialog. It refers to the request without copying it, so the
// request must outlive it.
class SaveDialog {
public:
    SaveDialog(const SaveDialogRequest& request, HIMAGELIST icons)
        : request_(request), folder_(request.folder), typeIndex_(request.typeIndex), icons_(icons) {}

    // The path is empty unless Accept took one; the type is the last one chosen, even after
    // Cancel.
    SaveDialogResult Result(INT_PTR answer) const { return SaveDialogResult{answer, chosen_, typeIndex_}; }

    static INT_PTR Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND Item(int identifier) const { return GetDlgItem(dialog_, identifier); }
    void Initialize(HWND dialog);
    void Layout() const;
    void ShowFolderPath() const;
    void OpenFolder(std::u16string folder);
    // Opens a folder the user chose, or says it cannot be read and stays; true when opened.
    bool EnterFolder(std::u16string folder);
    void FillList();
    int SelectedRow() const;
    void RowTapped(int row);
    void RowSelected(int row) const;
    void OpenRow(std::size_t row);
    // A message over the dialog; true when it was answered Yes.
    bool ShowMessage(std::uint16_t textId, UINT type) const;
    void Accept();
    INT_PTR Notify(const NMHDR& header);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);

    const SaveDialogRequest& request_;
    HWND dialog_ = nullptr;
    std::u16string folder_;
    std::size_t typeIndex_;
    HIMAGELIST icons_;
    // Row i of the list shows rows_[i], so a row number from a notification indexes it directly
    // once its range is checked.
    std::vector<FolderEntry> rows_;
    LPARAM listing_ = 0;  // counts the fillings of the list
    // Set while FillList changes the list, so that RowSelected leaves the typed name alone.
    bool filling_ = false;
    std::u16string chosen_;
};

SIZE TextSize(HDC dc, std::u16string_view text) {
    SIZE size{0, 0};
    GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

// The longest end of path that fits width after an ellipsis, or path itself when it fits.
std::u16string PathThatFits(HDC dc, const std::u16string& path, int width) {
    if (TextSize(dc, path).cx <= width) {
        return path;
    }
    const auto elided = [&path](std::size_t cut) {
        std::u16string text(1, u'…');
        text.append(path, cut, std::u16string::npos);
        return text;
    };
    // Dropping more of the front never makes it wider, so the shortest cut is found by halving.
    std::size_t low = 1;
    // high is a cut known to fit, or the whole length, which leaves the bare ellipsis when nothing
    // longer fits. With 10 units of which the end from 7 fits, the cuts tried are 5, 8, 7 and 6,
    // and low stops at 7.
    std::size_t high = path.size();
    while (low < high) {
        const std::size_t cut = (low + high) / 2;
        if (TextSize(dc, elided(cut)).cx <= width) {
            high = cut;
        } else {
            low = cut + 1;
        }
    }
    // Never start inside a character that takes two units.
    if (low < path.size() && path[low] >= 0xDC00 && path[low] <= 0xDFFF) {
        // The first half of the pair is already cut off, so its second half goes too.
        ++low;
    }
    return elided(low);
}

void SaveDialog::Initialize(HWND dialog) {
    // Set before anything else, since Item looks the controls up through it and Procedure passes
    // no message to Handle without it.
    dialog_ = dialog;
    const HWND types = Item(kFileDialogTypeId);
    for (const FileType& type : request_.types) {
        SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(type.description.c_str()));
    }
    SendMessage(types, CB_SETCURSEL, typeIndex_, 0);
    const HWND name = Item(kFileDialogNameId);
    // The capacity counts the terminator: 260 leaves 259 characters to type. The folder and
    // extension come on top, so CheckSavePath measures the full path again.
    SendMessage(name, EM_LIMITTEXT, request_.capacity - 1, 0);
    SetWindowText(name, request_.name.c_str());
    // The suggested name starts out selected, so that typing replaces it.
    SendMessage(name, EM_SETSEL, 0, -1);

    const HWND list = Item(kFileDialogListId);
    SendMessage(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    SendMessage(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(icons_));
    // The report view needs a column to show rows. Its width is left to Layout, which knows the
    // size of the list.
    LVCOLUMN column{LVCF_WIDTH, LVCFMT_LEFT, 0, nullptr, 0, 0};
    SendMessage(list, LVM_INSERTCOLUMN, 0, reinterpret_cast<LPARAM>(&column));

    SetWindowText(dialog, request_.title.c_str());
    // The template's size is zero, so the full-screen flag is what gives the dialog its size. The
    // WM_SIZE this causes runs Layout.
    SHINITDLGINFO setup{SHIDIM_FLAGS, dialog, SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN};
    SHInitDialog(&setup);
    // Comes after the sizing, so that the path is cut to the label's real width. It bypasses
    // EnterFolder: the starting folder is opened without the check for readability.
    OpenFolder(folder_);
}

// Measures the texts in the dialog's font, sets three rows from the top and the buttons at the
// bottom, and gives the list the height left between them.
void SaveDialog::Layout() const {
    RECT client;
    GetClientRect(dialog_, &client);
    const HDC dc = GetDC(dialog_);
    int labelWidth = 0;
    int lineHeight = 0;
    int buttonText = 0;
    {
        // The inner block ends this object's life before the device context it works on is
        // released.
        SelectedFont font(dc, reinterpret_cast<HFONT>(SendMessage(dialog_, WM_GETFONT, 0, 0)));
        for (const std::uint16_t label : {kStringSaveName, kStringSaveType, kStringSaveFolder}) {
            const SIZE size = TextSize(dc, ResourceText(label));
            labelWidth = std::max(labelWidth, static_cast<int>(size.cx));
            lineHeight = std::max(lineHeight, static_cast<int>(size.cy));
        }
        buttonText = std::max(TextSize(dc, ResourceText(kStringOk)).cx, TextSize(dc, ResourceText(kStringCancel)).cx);
    }
    ReleaseDC(dialog_, dc);

    const int margin = ScaleX(4);
    const int gap = ScaleY(4);
    // Minus one asks for the height of the closed field, not of an item in the open list.
    const int fieldHeight = static_cast<int>(SendMessage(Item(kFileDialogTypeId), CB_GETITEMHEIGHT, WPARAM(-1), 0));
    const int fieldLeft = margin + labelWidth + ScaleX(4);
    const int fieldWidth = std::max(0, static_cast<int>(client.right) - margin - fieldLeft);
    // Centres the label's line on its field: a line of 16 beside a field of 22 starts 3 lower.
    const int labelOffset = std::max(0, (fieldHeight - lineHeight) / 2);
    int top = gap;
    // The step to the next row is the field's height whatever height is passed, so the room for
    // the open type list overlaps the controls below instead of pushing them down.
    const auto row = [&](int labelId, int fieldId, int height, int fieldOffset) {
        MoveWindow(Item(labelId), margin, top + labelOffset, labelWidth, lineHeight, true);
        MoveWindow(Item(fieldId), fieldLeft, top + fieldOffset, fieldWidth, height, true);
        top += fieldHeight + gap;
    };
    row(kNameLabelId, kFileDialogNameId, fieldHeight, 0);
    // A height past the field's is the room of the open list.
    row(kTypeLabelId, kFileDialogTypeId, fieldHeight * 7, 0);
    row(kFolderLabelId, kFileDialogFolderId, lineHeight, labelOffset);

    const int buttonWidth = std::max(ScaleX(56), buttonText + 2 * ScaleX(8));
    const int buttonHeight = lineHeight + ScaleY(10);
    // On a short screen the buttons stop below the three rows instead of covering them, and the
    // list shrinks to no height.
    const int buttonTop = std::max(top, static_cast<int>(client.bottom) - gap - buttonHeight);
    const int cancelLeft = static_cast<int>(client.right) - margin - buttonWidth;
    MoveWindow(Item(IDCANCEL), cancelLeft, buttonTop, buttonWidth, buttonHeight, true);
    MoveWindow(Item(IDOK), cancelLeft - ScaleX(8) - buttonWidth, buttonTop, buttonWidth, buttonHeight, true);

    const HWND list = Item(kFileDialogListId);
    MoveWindow(list, margin, top, std::max(0, static_cast<int>(client.right) - 2 * margin),
               std::max(0, buttonTop - gap - top), true);
    // Stretches the only column over the list, so it has to follow the move that sets the list's
    // new width.
    SendMessage(list, LVM_SETCOLUMNWIDTH, 0, LVSCW_AUTOSIZE_USEHEADER);
    // The label's width may have changed, so the path is cut anew from the full folder_.
    ShowFolderPath();
}

void SaveDialog::ShowFolderPath() const {
    const HWND label = Item(kFileDialogFolderId);
    RECT area;
    GetClientRect(label, &area);
    const HDC dc = GetDC(label);
    std::u16string shown;
    {
        SelectedFont font(dc, reinterpret_cast<HFONT>(SendMessage(label, WM_GETFONT, 0, 0)));
        shown = PathThatFits(dc, folder_, area.right);
    }
    ReleaseDC(label, dc);
    SetWindowText(label, shown.c_str());
}

// Takes the folder unchecked; EnterFolder is the way in for a folder the user picks. folder_ is
// set first because both calls below read it.
void SaveDialog::OpenFolder(std::u16string folder) {
    folder_ = std::move(folder);
    ShowFolderPath();
    FillList();
}

bool SaveDialog::EnterFolder(std::u16string folder) {
    // Checked before anything changes, so a refused folder leaves the path, the rows and the typed
    // name as they were.
    if (!FolderReadable(folder)) {
        ShowMessage(kStringSaveUnreadableFolder, MB_OK | MB_ICONWARNING);
        return false;
    }
    OpenFolder(std::move(folder));
    return true;
}

void SaveDialog::FillList() {
    rows_ = ListFolder(folder_, request_.types[typeIndex_]);
    // A tap posted for the earlier rows carries the earlier number, which lets Handle tell that
    // its row is out of date.
    ++listing_;
    const HWND list = Item(kFileDialogListId);
    filling_ = true;
    SendMessage(list, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const FolderEntry& row = rows_[index];
        LVITEM item{LVIF_TEXT | LVIF_IMAGE,
                    static_cast<int>(index),
                    0,
                    0,
                    0,
                    const_cast<char16_t*>(row.name.c_str()),
                    0,
                    row.kind == FolderEntryKind::kFile ? kFileIcon : kFolderIcon,
                    0};
        SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    }
    filling_ = false;
}

// The first selected row, or -1 when there is none; callers must check before indexing rows_.
int SaveDialog::SelectedRow() const {
    return static_cast<int>(SendMessage(Item(kFileDialogListId), LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
}

// Posts the opening of a folder or parent row. Files are left to RowSelected, and a tap beside the
// rows, reported as -1, does nothing.
void SaveDialog::RowTapped(int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < rows_.size() &&
        rows_[static_cast<std::size_t>(row)].kind != FolderEntryKind::kFile) {
        PostMessage(dialog_, kOpenRowMessage, static_cast<WPARAM>(row), listing_);
    }
}

// Copies a selected file's name into the name field; selecting a folder row keeps what was typed.
void SaveDialog::RowSelected(int row) const {
    if (!filling_ && row >= 0 && static_cast<std::size_t>(row) < rows_.size()) {
        const FolderEntry& entry = rows_[static_cast<std::size_t>(row)];
        if (entry.kind == FolderEntryKind::kFile) {
            SetDlgItemText(dialog_, kFileDialogNameId, entry.name.c_str());
        }
    }
}

void SaveDialog::OpenRow(std::size_t row) {
    const FolderEntry& entry = rows_[row];
    // entry refers into rows_, which a successful EnterFolder replaces, so it must not be used
    // after this call.
    EnterFolder(entry.kind == FolderEntryKind::kParent ? ParentFolder(folder_) : JoinPath(folder_, entry.name));
}

bool SaveDialog::ShowMessage(std::uint16_t textId, UINT type) const {
    // A copy of its own gives MessageBox a terminated string.
    const std::u16string text(ResourceText(textId));
    const int answer = MessageBox(dialog_, text.c_str(), request_.title.c_str(), type);
    SetFocus(Item(kFileDialogNameId));
    return answer == IDYES;
}

// Goes through a selected folder row, a blank name, a folder name, the path's problems and the
// replace question, in that order. Where one of them stops it, the dialog stays open; a path that
// passes them all ends it with IDOK.
void SaveDialog::Accept() {
    // Enter on a folder row of the list opens it, as a tap does.
    const int selected = SelectedRow();
    // The focus decides, because a folder row can stay selected while the user types a name; then
    // the name counts.
    if (GetFocus() == Item(kFileDialogListId) && selected >= 0 && static_cast<std::size_t>(selected) < rows_.size() &&
        rows_[static_cast<std::size_t>(selected)].kind != FolderEntryKind::kFile) {
        OpenRow(static_cast<std::size_t>(selected));
        return;
    }
    const HWND nameEdit = Item(kFileDialogNameId);
    const std::u16string typed = ControlText(nameEdit);
    const TypedName target =
        ResolveTypedName(folder_, typed, ExtensionOfType(request_.types[typeIndex_]), request_.defaultExtension);
    if (target.path.empty()) {
        return;
    }
    if (target.isFolder) {
        // isFolder also covers a typed "music/" that does not exist, so the folder itself has to
        // be looked for before entering it.
        if (IsFolder(target.path)) {
            if (EnterFolder(target.path)) {
                // The name has been used up. Left in place, "music" would be looked for again
                // inside the music folder at the next OK.
                SetWindowText(nameEdit, u"");
            }
        } else {
            ShowMessage(kStringSaveMissingFolder, MB_OK | MB_ICONWARNING);
        }
        return;
    }
    // A name within the field's limit can still be too long here. With a capacity of 20,
    // "/home/user" and "recording" join to 20 characters, and the terminator makes 21.
    switch (CheckSavePath(target.path, (request_.flags & OFN_PATHMUSTEXIST) != 0, request_.capacity)) {
        case PathProblem::kTooLong:
            ShowMessage(kStringSaveNameTooLong, MB_OK | MB_ICONWARNING);
            return;
        case PathProblem::kMissingFolder:
            ShowMessage(kStringSaveMissingFolder, MB_OK | MB_ICONWARNING);
            return;
        case PathProblem::kNone:
            break;
    }
    // Asked last, so that the user is not questioned about a path that would be refused anyway.
    // Without the flag an existing file is taken silently.
    if ((request_.flags & OFN_OVERWRITEPROMPT) != 0 && PathExists(target.path) &&
        !ShowMessage(kStringSaveReplaceQuestion, MB_YESNO | MB_ICONQUESTION)) {
        return;
    }
    // Stored before the dialog ends, as Result reads it once the modal call has returned.
    chosen_ = target.path;
    EndDialog(dialog_, IDOK);
}

INT_PTR SaveDialog::Notify(const NMHDR& header) {
    if (header.idFrom != static_cast<UINT_PTR>(kFileDialogListId)) {
        return 0;
    }
    if (header.code == NM_CLICK) {
        RowTapped(reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
    } else if (header.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        // True just when the row gains the selection: the bit is in the new state and not in the
        // old one. Losing the selection or moving the focus alone does not count.
        if ((change.uNewState & ~change.uOldState & LVIS_SELECTED) != 0) {
            RowSelected(change.iItem);
        }
    }
    return 0;
}

INT_PTR SaveDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            Layout();
            return 1;
        case WM_NOTIFY:
            return Notify(*reinterpret_cast<const NMHDR*>(lParam));
        case kOpenRowMessage:
            // After two quick taps on a folder, the first message opens it and raises listing_.
            // The second then no longer matches and is dropped, instead of opening whatever row
            // took that place.
            if (lParam == listing_ && wParam < rows_.size()) {
                OpenRow(wParam);
            }
            return 1;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    Accept();
                    return 1;
                case IDCANCEL:
                    EndDialog(dialog_, IDCANCEL);
                    return 1;
                case kFileDialogTypeId:
                    if (HIWORD(wParam) == CBN_SELCHANGE) {
                        const LRESULT chosen = SendMessage(Item(kFileDialogTypeId), CB_GETCURSEL, 0, 0);
                        // CB_GETCURSEL gives a negative value when nothing is selected; the
                        // earlier type then stays.
                        if (chosen >= 0 && static_cast<std::size_t>(chosen) < request_.types.size()) {
                            typeIndex_ = static_cast<std::size_t>(chosen);
                            // The folder and the typed name do not depend on the type. The
                            // extension is taken from the type when OK is pressed.
                            FillList();
                        }
                    }
                    return 1;
                default:
                    return 0;
            }
        default:
            return 0;
    }
}

INT_PTR SaveDialog::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Stored before Initialize runs, because the messages it sets off, such as WM_SIZE, come
        // back through this procedure and need the pointer.
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        reinterpret_cast<SaveDialog*>(lParam)->Initialize(dialog);
        return 1;  // the focus to the name
    }
    auto* state = reinterpret_cast<SaveDialog*>(GetWindowLongPtr(dialog, DWLP_USER));
    // Messages that arrive before WM_INITDIALOG find no state and are left to the default
    // handling.
    return state != nullptr && state->dialog_ != nullptr ? state->Handle(message, wParam, lParam) : 0;
}

}  // namespace

SaveDialogResult RunSaveDialog(HWND owner, const SaveDialogRequest& request) {
    const HIMAGELIST icons = MakeFileDialogIcons();
    SaveDialog state(request, icons);
    const std::array<DialogItem, 9> items = Items();
    const DialogTemplate dialogTemplate{
        0, request.title, WS_POPUP | WS_CAPTION | DS_SETFONT, 0, 0, 0, 0, 0, {8, u"Sans"}, items};
    // Returns when the dialog has ended, so state, items and the template can live on this stack
    // frame.
    const INT_PTR answer = DialogBoxIndirectParam(nullptr, &dialogTemplate, owner, &SaveDialog::Procedure,
                                                  reinterpret_cast<LPARAM>(&state));
    if (icons != nullptr) {
        ImageList_Destroy(icons);
    }
    return state.Result(answer);
}

}  // namespace ce
