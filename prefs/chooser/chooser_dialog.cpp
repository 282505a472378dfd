// The chooser dialog (template 164): the folder tree filled as items expand and emptied as they
// collapse, the file list that follows the selected folder and the box, the layout that follows
// the dialog's size, and what OK collects.
#include "prefs/chooser/chooser.h"

#include <cstdlib>

#include "platform/base/dpi.h"
#include "platform/base/path.h"
#include "platform/base/user_folders.h"
#include "platform/base/wide_string.h"
#include "platform/controls/button_control.h"
#include "platform/controls/common_controls.h"
#include "platform/controls/control_look.h"
#include "platform/controls/list_view.h"
#include "platform/controls/tree_view.h"
#include "platform/dialogs/message_box.h"
#include "platform/res/host_strings.h"
#include "platform/res/resources.h"
#include "platform/shell/dialog_setup.h"
#include "platform/ui/cursor.h"
#include "platform/ui/dialogs/dialog_object.h"
#include "platform/ui/system_metrics.h"
#include "prefs/chooser/chooser_folders.h"
#include "prefs/chooser/chooser_pictures.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/string_ids.h"

namespace {

using namespace ce;
using chooser::FoundFile;
using chooser::Subfolder;

// Shared by the choosers for as long as the program runs. FolderSelected writes it on each
// readable selection, not on OK, and Initialize reads it when the caller names no start folder.
std::u16string lastFolder;

// Tree items carry whether their folder can be read.
constexpr LPARAM kReadable = 1;

// Shows the wait cursor for the length of a scope. Scopes may nest, as when Initialize expands
// folders: the inner one finds the wait cursor as the previous one and puts that back, and the
// outer one restores the original. Copying is barred because a copy would restore a second time.
class WaitCursor {
public:
    WaitCursor() : previous_(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(previous_); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR previous_;
};

// The path separator alone means the root, which OpenFolder answers by selecting the device item.
std::u16string StartFolder() {
    const std::u16string home = ce::HomeFolder();
    return home.empty() ? std::u16string(1, kPathSeparator) : home;
}

// Control runs through the tree's notifications: expanding an item fills its children, collapsing
// drops them, and a new selection sets selected_ and refills the file list. Code that wants one of
// these effects sends the tree a message and lets Handle and TreeNotify do the work. List row n
// always stands for rows_[n], which TickAll and Accept rely on.
class ChooserDialog {
public:
    ChooserDialog(ChooserContext& context, bool folderMode) : context_(context), folderMode_(folderMode) {}
    // A tree view does not free the image list it is given, so this object does. It outlives the
    // dialog, so the tree no longer needs the pictures by then.
    ~ChooserDialog() {
        if (pictures_ != nullptr) ImageList_Destroy(pictures_);
    }
    ChooserDialog(const ChooserDialog&) = delete;
    ChooserDialog& operator=(const ChooserDialog&) = delete;

    INT_PTR Initialize(HWND dialog);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND Item(int identifier) const { return GetDlgItem(dialog_, identifier); }
    void Layout() const;
    RECT PlaceOf(int identifier) const;
    int TextWidth(HWND control) const;
    HTREEITEM Insert(HTREEITEM parent, const std::u16string& name, int picture, bool hasChildren, bool readable);
    // Fills item's children from its folder; false when it has none.
    bool FillChildren(HTREEITEM item);
    void DropChildren(HTREEITEM item);
    HTREEITEM Child(HTREEITEM parent, std::u16string_view name) const;
    std::u16string NameOf(HTREEITEM item) const;
    std::u16string PathOf(HTREEITEM item) const;
    void OpenFolder(std::u16string_view folder);
    void FolderSelected(HTREEITEM item);
    void FillList();
    void TickAll();
    void Accept();
    INT_PTR TreeNotify(const NMTREEVIEW& notice);

    ChooserContext& context_;
    bool folderMode_;
    HWND dialog_ = nullptr;
    HIMAGELIST pictures_ = nullptr;
    int treeTop_ = 0;
    // The files behind the list, in row order; FillList replaces the list's rows and this vector
    // together.
    std::vector<FoundFile> rows_;
    std::u16string selected_;  // the selected item's folder, empty when none can be read
};

// Builds the dialog in a fixed order: handle, controls, pictures, root item, start folder, layout.
// The handle comes first because Item looks controls up through dialog_, and the root must exist
// and be expanded before OpenFolder can walk down from it.
INT_PTR ChooserDialog::Initialize(HWND dialog) {
    dialog_ = dialog;
    const HWND tree = Item(kControlChooserTree);
    // Measured before the dialog is sized, since Layout uses it as the top edge of the tree and a
    // size change may already call Layout.
    treeTop_ = PlaceOf(kControlChooserTree).top;
    SHINITDLGINFO setup{SHIDIM_FLAGS, dialog, SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN};
    SHInitDialog(&setup);

    const HWND list = Item(kControlChooserList);
    if (folderMode_) {
        // The controls of file mode are hidden, not destroyed, so Layout can still measure and
        // move them.
        for (const int hidden : {kControlChooserList, kControlChooserSubfolders, kCommandSelectAll}) {
            ShowWindow(Item(hidden), SW_HIDE);
        }
    } else {
        const DWORD extended = LVS_EX_FULLROWSELECT | (context_.checkBoxes ? LVS_EX_CHECKBOXES : 0);
        SendMessage(list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
        // These widths are provisional; the Layout call at the end divides the real width between
        // the two columns.
        const struct {
            std::uint16_t text;
            int width;
        } columns[] = {{kStringFileNameColumn, ScaleX(120)}, {kStringSizeColumn, ScaleX(40)}};
        for (int index = 0; index < 2; ++index) {
            std::u16string text(ResourceText(columns[index].text));
            LVCOLUMN column{
                LVCF_TEXT | LVCF_WIDTH | LVCF_FMT, LVCFMT_LEFT, columns[index].width, text.data(), 0, index};
            SendMessage(list, LVM_INSERTCOLUMN, index, reinterpret_cast<LPARAM>(&column));
        }
        if (!context_.checkBoxes) ShowWindow(Item(kCommandSelectAll), SW_HIDE);
    }
    pictures_ = chooser::MakeTreePictures();
    SendMessage(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(pictures_));

    WaitCursor wait;
    const HTREEITEM root =
        Insert(TVI_ROOT, std::u16string(ResourceText(kStringDeviceRoot)), chooser::kDevicePicture, true, true);
    // Expanding the root sends TVN_ITEMEXPANDING back to Handle, where FillChildren reads the top
    // folders. Without it OpenFolder would find no child to descend into.
    SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    // A start folder that is set wins even when it is an empty string; OpenFolder then has no part
    // to follow and selects the device.
    const std::u16string start = context_.startFolder  ? *context_.startFolder
                                 : !lastFolder.empty() ? lastFolder
                                                       : StartFolder();
    CheckDlgButton(dialog_, kControlChooserSubfolders, context_.includeSubfolders ? BST_CHECKED : BST_UNCHECKED);
    // Selecting the reached folder triggers FolderSelected, which makes the first fill of the file
    // list. That is why the list's style and columns are set up earlier.
    OpenFolder(start);
    Layout();
    return 1;
}

// Works from the bottom edge upwards: button row, then the box, then what is left down from
// treeTop_ for the tree and the list. Button widths follow their texts, with one gap on each side.
// Heights and widths that could fall below zero on a small window are held at 0.
void ChooserDialog::Layout() const {
    RECT client;
    GetClientRect(dialog_, &client);
    const int edge = 2;
    const int gap = ScaleX(4);
    const int rowHeight = ScaleY(17);
    // The bottom row: "Отменить" at the right edge, "Выбрать все" before it; the box above them,
    // as wide as the page, so that each text fits on the smallest screen.
    const int rowTop = client.bottom - ScaleX(2) - rowHeight;
    const int cancelWidth = TextWidth(Item(kCommandCancel)) + 2 * gap;
    const int cancelLeft = client.right - edge - cancelWidth;
    MoveWindow(Item(kCommandCancel), cancelLeft, rowTop, cancelWidth, rowHeight, true);
    const int tickWidth = TextWidth(Item(kCommandSelectAll)) + 2 * gap;
    MoveWindow(Item(kCommandSelectAll), cancelLeft - gap - tickWidth, rowTop, tickWidth, rowHeight, true);
    const int boxTop = rowTop - ScaleX(2) - rowHeight;
    MoveWindow(Item(kControlChooserSubfolders), gap, boxTop, std::max(0, static_cast<int>(client.right) - 2 * gap),
               rowHeight, true);

    const int width = client.right;
    // In folder mode the box is hidden, so the tree reaches down to the button row instead.
    const int height = std::max(0, (folderMode_ ? rowTop : boxTop) - ScaleX(2) - treeTop_);
    if (folderMode_) {
        MoveWindow(Item(kControlChooserTree), 0, treeTop_, width, height, true);
        return;
    }
    MoveWindow(Item(kControlChooserTree), 0, treeTop_, width, height / 2, true);
    const HWND list = Item(kControlChooserList);
    // The list takes the remainder rather than a second half, so an odd pixel is not lost: a
    // height of 101 gives 50 to the tree and 51 to the list.
    MoveWindow(list, 0, treeTop_ + height / 2, width, height - height / 2, true);
    // Room for a vertical scroll bar is set aside beforehand. With a width of 240 and a bar of 13,
    // 225 remain: 150 for the name and, by subtraction, 75 for the size.
    const int columns = std::max(0, width - GetSystemMetrics(SM_CXVSCROLL) - 2);
    SendMessage(list, LVM_SETCOLUMNWIDTH, 0, columns * 2 / 3);
    SendMessage(list, LVM_SETCOLUMNWIDTH, 1, columns - columns * 2 / 3);
}

// Gives a control's rectangle in the dialog's client coordinates. GetWindowRect answers in screen
// coordinates, and the RECT is converted as its two corner points.
RECT ChooserDialog::PlaceOf(int identifier) const {
    RECT rect;
    GetWindowRect(Item(identifier), &rect);
    MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Measures the control's current text in the control's own font, because a fresh device context
// would measure with its default font.
int ChooserDialog::TextWidth(HWND control) const {
    char16_t text[kMaxPath] = {};
    const int length = GetWindowText(control, text, static_cast<int>(kMaxPath));
    const HDC dc = GetDC(control);
    SIZE size{0, 0};
    {
        // The inner braces end this object's life before ReleaseDC gives the context back.
        SelectedFont font(dc, reinterpret_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0)));
        GetTextExtentPoint32(dc, text, length, &size);
    }
    ReleaseDC(control, dc);
    return size.cx;
}

// Appends after the existing children, so the tree keeps the order in which the caller inserts.
// The expand button is drawn from hasChildren alone, before a child has been inserted, which lets
// folders be read only on expansion. The name is copied because the item structure wants a
// writable pointer.
HTREEITEM ChooserDialog::Insert(HTREEITEM parent, const std::u16string& name, int picture, bool hasChildren,
                                bool readable) {
    std::u16string text = name;
    TVINSERTSTRUCT insert{parent,
                          TVI_LAST,
                          {TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_PARAM, nullptr, 0, 0,
                           text.data(), 0, picture, picture, hasChildren ? 1 : 0, readable ? kReadable : 0}};
    return reinterpret_cast<HTREEITEM>(
        SendMessage(Item(kControlChooserTree), TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&insert)));
}

bool ChooserDialog::FillChildren(HTREEITEM item) {
    const HWND tree = Item(kControlChooserTree);
    // An item that already has children is taken as filled; reading again would insert each folder
    // twice.
    if (SendMessage(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)) != 0) return true;
    WaitCursor wait;
    const std::vector<Subfolder> subfolders = chooser::ListSubfolders(PathOf(item));
    for (const Subfolder& subfolder : subfolders) {
        Insert(item, subfolder.name, subfolder.isVolume ? chooser::kVolumePicture : chooser::kFolderPicture,
               subfolder.hasChildren, subfolder.readable);
    }
    if (subfolders.empty()) {
        // With TVIF_CHILDREN and a count of 0 the expand button disappears.
        TVITEM record{TVIF_HANDLE | TVIF_CHILDREN, item, 0, 0, nullptr, 0, 0, 0, 0, 0};
        SendMessage(tree, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&record));
    }
    return !subfolders.empty();
}

// Asks for the first child anew on each pass, since a deleted item's handle cannot be used to
// reach its sibling. Deleting a child also removes everything below it.
void ChooserDialog::DropChildren(HTREEITEM item) {
    const HWND tree = Item(kControlChooserTree);
    while (const LRESULT child = SendMessage(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item))) {
        SendMessage(tree, TVM_DELETEITEM, 0, child);
    }
}

std::u16string ChooserDialog::NameOf(HTREEITEM item) const {
    char16_t text[kMaxPath] = {};
    TVITEM record{TVIF_HANDLE | TVIF_TEXT, item, 0, 0, text, static_cast<int>(kMaxPath), 0, 0, 0, 0};
    SendMessage(Item(kControlChooserTree), TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&record));
    return text;
}

// Searches direct children only and compares names exactly, case included. It sees just what has
// been inserted, so the parent must have been expanded first; null means no such child.
HTREEITEM ChooserDialog::Child(HTREEITEM parent, std::u16string_view name) const {
    const HWND tree = Item(kControlChooserTree);
    auto child =
        reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
    while (child != nullptr && NameOf(child) != name) {
        child =
            reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child)));
    }
    return child;
}

// Collects names from the item up to the root, drops the device's name and joins the rest in
// reverse. For b inside a, the names are b, a, device and the path is "/a/b". The device itself
// leaves no names and gives the separator alone. item must not be null, as pop_back needs at least
// one name.
std::u16string ChooserDialog::PathOf(HTREEITEM item) const {
    const HWND tree = Item(kControlChooserTree);
    std::vector<std::u16string> names;
    for (auto up = item; up != nullptr; up = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_PARENT,
                                                                                     reinterpret_cast<LPARAM>(up)))) {
        names.push_back(NameOf(up));
    }
    names.pop_back();  // the device stands for '/'
    std::u16string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) path += kPathSeparator + *name;
    return path.empty() ? std::u16string(1, kPathSeparator) : path;
}

// Follows the path part by part, expanding each folder so that the next part has items to be found
// among. It stops at the first part that is not in the tree, so a folder that has since gone opens
// its nearest existing parent.
void ChooserDialog::OpenFolder(std::u16string_view folder) {
    const HWND tree = Item(kControlChooserTree);
    auto reached = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    std::size_t start = 0;
    while (start < folder.size()) {
        std::size_t end = folder.find(kPathSeparator, start);
        if (end == std::u16string_view::npos) end = folder.size();
        const std::u16string_view part = folder.substr(start, end - start);
        start = end + 1;
        // Skips the empty part before a leading separator, and those from doubled ones:
        // "/home/user" gives an empty part, then "home", then "user".
        if (part.empty()) continue;
        const HTREEITEM child = Child(reached, part);
        if (child == nullptr) break;
        SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(child));
        reached = child;
    }
    // Raises TVN_SELCHANGED, through which FolderSelected sets selected_ and fills the list.
    SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(reached));
    // The reached folder as high as its subfolders need, they below it.
    HTREEITEM last = nullptr;
    for (auto child = reinterpret_cast<HTREEITEM>(
             SendMessage(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(reached)));
         child != nullptr; child = reinterpret_cast<HTREEITEM>(
                               SendMessage(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child)))) {
        last = child;
    }
    // The last child is scrolled to first and the folder second, so when both do not fit the
    // folder itself stays in view.
    if (last != nullptr) SendMessage(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(last));
    SendMessage(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(reached));
}

// The readable flag comes from the item's own data, set by Insert. A null item or a failed query
// counts as unreadable. selected_ then becomes empty, which empties the list and makes Accept
// refuse in folder mode, while lastFolder keeps the previous readable folder.
void ChooserDialog::FolderSelected(HTREEITEM item) {
    TVITEM record{TVIF_HANDLE | TVIF_PARAM, item, 0, 0, nullptr, 0, 0, 0, 0, 0};
    const bool known = item != nullptr &&
                       SendMessage(Item(kControlChooserTree), TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&record)) != 0;
    // A folder that cannot be read is refused: it lists nothing and is never remembered.
    selected_ = known && (record.lParam & kReadable) != 0 ? PathOf(item) : std::u16string();
    if (!selected_.empty()) lastFolder = selected_;
    if (!folderMode_) FillList();
}

// Rebuilds rows_ and the visible rows from selected_ and the box's state. Ticks are lost with the
// old rows, so changing folder or toggling the box starts the choice afresh.
void ChooserDialog::FillList() {
    WaitCursor wait;
    const HWND list = Item(kControlChooserList);
    // Redrawing is off while rows are added, so the list does not repaint for each one; it must be
    // turned on again and the list invalidated at the end.
    SendMessage(list, WM_SETREDRAW, 0, 0);
    SendMessage(list, LVM_DELETEALLITEMS, 0, 0);
    rows_.clear();
    if (!selected_.empty()) {
        // Joined in a copy, which leaves the caller's two lists as they were.
        std::vector<std::u16string> extensions = context_.extensions;
        extensions.insert(extensions.end(), context_.moreExtensions.begin(), context_.moreExtensions.end());
        rows_ = chooser::ListFiles(selected_, extensions, context_.includeSubfolders);
    }
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const int row = static_cast<int>(index);
        // The row number is the index in rows_, which keeps the two in step.
        LVITEM item{LVIF_TEXT, row, 0, 0, 0, rows_[index].name.data(), 0, 0, 0};
        SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
        std::u16string size = chooser::SizeText(rows_[index].size);
        LVITEM sizeItem{LVIF_TEXT, row, 1, 0, 0, size.data(), 0, 0, 0};
        SendMessage(list, LVM_SETITEMTEXT, index, reinterpret_cast<LPARAM>(&sizeItem));
    }
    SendMessage(list, WM_SETREDRAW, 1, 0);
    InvalidateRect(list, nullptr, true);
}

void ChooserDialog::TickAll() {
    const HWND list = Item(kControlChooserList);
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        LVITEM item{};
        item.stateMask = LVIS_STATEIMAGEMASK;
        // A list view keeps its check boxes as state images: 1 is unticked, 2 is ticked. The macro
        // shifts the index into the state bits, so 2 becomes 0x2000; the mask leaves selection and
        // focus alone.
        item.state = INDEXTOSTATEIMAGEMASK(2);
        SendMessage(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }
}

// Ends the dialog with IDOK, except in folder mode without a readable folder, where a message is
// shown and the dialog stays. Folder mode writes no result, because the choice is already in
// lastFolder. File mode clears the caller's old result first and may return none.
void ChooserDialog::Accept() {
    if (folderMode_) {
        if (selected_.empty()) {
            const std::u16string text(ResourceText(kStringSaveUnreadableFolder));
            char16_t caption[kMaxPath] = {};
            GetWindowText(dialog_, caption, static_cast<int>(kMaxPath));
            MessageBox(dialog_, text.c_str(), caption, MB_OK | MB_ICONWARNING);
            return;
        }
        EndDialog(dialog_, IDOK);
        return;
    }
    const HWND list = Item(kControlChooserList);
    context_.result.clear();
    if (context_.checkBoxes) {
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            const LRESULT state = SendMessage(list, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK);
            if ((static_cast<UINT>(state) & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2)) {
                context_.result.push_back(rows_[row].path);
            }
        }
    } else {
        LRESULT row = SendMessage(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED);
        // Without a selected row the focused one is taken.
        if (row < 0) row = SendMessage(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED);
        if (row >= 0 && static_cast<std::size_t>(row) < rows_.size()) {
            context_.result.push_back(rows_[static_cast<std::size_t>(row)].path);
        }
    }
    EndDialog(dialog_, IDOK);
}

// The return value is the answer to the notification: 1 for TVN_ITEMEXPANDING forbids the
// expansion, and 0 lets the tree go on. FillChildren runs for expansions only, so a collapse does
// not read the folder.
INT_PTR ChooserDialog::TreeNotify(const NMTREEVIEW& notice) {
    const HTREEITEM item = notice.itemNew.hItem;
    switch (notice.hdr.code) {
        case TVN_ITEMEXPANDING:
            // An expansion that finds no subfolder is refused, and the item loses its button.
            return notice.action == TVE_EXPAND && !FillChildren(item) ? 1 : 0;
        case TVN_ITEMEXPANDED:
            // Forgotten when collapsed, so that the next expansion reads the folder again.
            if (notice.action == TVE_COLLAPSE) DropChildren(item);
            return 0;
        case TVN_SELCHANGED:
            FolderSelected(item);
            return 0;
        default:
            return 0;
    }
}

INT_PTR ChooserDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            Layout();
            return 1;
        case WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
            if (header.idFrom != kControlChooserTree) return 0;
            // A dialog procedure's own return value only says that the message was handled. The
            // tree reads its answer from DWLP_MSGRESULT, so without this line a refused expansion
            // would go ahead.
            SetWindowLongPtr(dialog_, DWLP_MSGRESULT, TreeNotify(reinterpret_cast<const NMTREEVIEW&>(header)));
            return 1;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    Accept();
                    return 1;
                case IDCANCEL:
                    EndDialog(dialog_, IDCANCEL);
                    return 1;
                case kCommandSelectAll:
                    TickAll();
                    return 1;
                case kControlChooserSubfolders:
                    if (HIWORD(wParam) == BN_CLICKED) {
                        // The state goes straight into the caller's context, where FillList reads
                        // it, so it has changed there even if the dialog is cancelled later.
                        context_.includeSubfolders = IsDlgButtonChecked(dialog_, kControlChooserSubfolders) != 0;
                        FillList();
                    }
                    return 1;
                default:
                    return 0;
            }
        default:
            return 0;
    }
}

// DialogBoxParam returns only after the dialog has ended, so a pointer to the local state stays
// valid throughout. Cancel and a dialog that could not be created both give false.
bool Run(ChooserContext& context, HWND owner, bool folderMode) {
    if (!InitCommonControls()) return false;
    ChooserDialog state(context, folderMode);
    return DialogBoxParam(nullptr, kDialogChooser, owner, &DialogObjectProcedure<ChooserDialog>,
                          reinterpret_cast<LPARAM>(&state)) == IDOK;
}

}  // namespace

bool ChooseFiles(ChooserContext& context, HWND owner) { return Run(context, owner, false); }

bool ChooseFolder(ChooserContext& context, HWND owner) { return Run(context, owner, true); }

// The reference follows later selections; a caller that needs the present value for longer must
// copy it.
const std::u16string& LastFolder() { return lastFolder; }

// The folder is not checked here; the next chooser without a start folder goes as far along it as
// the tree allows.
void SetLastFolder(std::u16string folder) { lastFolder = std::move(folder); }
