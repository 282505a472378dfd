// The lyrics editor's dialog: its list, tool bar, stamping and save.
#include "prefs/lyrics_editor/lyrics_editor.h"

#include <algorithm>

#include "platform/controls/common_controls.h"
#include "platform/controls/list_view.h"
#include "platform/controls/list_view_fill.h"
#include "platform/res/resources.h"
#include "platform/ui/paint.h"
#include "platform/ui/system_metrics.h"
#include "prefs/dialog_common/dialog_object.h"
#include "prefs/dialog_common/dialog_tool_bar.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/picture_ids.h"
#include "resources/string_ids.h"

namespace {

// Shows timed lyric lines in a list and gives the selected one the current playing position. Run
// opens the dialog modally and Create without blocking; both pass the object's address to
// Procedure, which hands messages to Handle until WM_DESTROY breaks the link. List row n shows
// rows_[n], and Fill, Stamp and Save keep the two in step. Stamps change rows_ alone; the file and
// the document change on Save. The path to save to is fixed in the constructor, so a track change
// while the dialog is open does not redirect it.
constexpr int kToolBarImages = 8;
constexpr std::int32_t kSkipMs = 5000;
// The list view's own procedure, to which the subclass passes every other message.
ce::WNDPROC listProcedure = nullptr;

}  // namespace

LyricsEditor::LyricsEditor(ce::HWND owner, LyricsDocument& document, EditorPlayback playback, std::u16string track)
    : owner_(owner),
      document_(document),
      playback_(std::move(playback)),
      track_(std::move(track)),
      sourcePath_(document.Path()) {
    // Worked out from the track given at opening, and not again at save time.
    save_.path = LyricsPathFor(document_.Settings(), track_);
    // Decided now, while the document is still the one being edited; the test compares the save
    // path with the document's own path.
    save_.keepOriginal = NeedsOriginalKept(document_, save_.path);
}

// WM_DESTROY clears dialog_, so this acts only on a window still open. DestroyWindow sends that
// message to Handle while the members still exist.
LyricsEditor::~LyricsEditor() {
    if (dialog_ != nullptr) ce::DestroyWindow(dialog_);
}

void LyricsEditor::Run() {
    if (!ce::InitCommonControls()) return;
    ce::DialogBoxParam(nullptr, kDialogLyricsEditor, owner_, &Procedure, reinterpret_cast<ce::LPARAM>(this));
}

bool LyricsEditor::Create() {
    if (!ce::InitCommonControls()) return false;
    ce::CreateDialogParam(nullptr, kDialogLyricsEditor, owner_, &Procedure, reinterpret_cast<ce::LPARAM>(this));
    // Initialize sets dialog_ during the creation call, so a non-null value here means that the
    // window exists and has been set up.
    if (dialog_ != nullptr) ce::ShowWindow(dialog_, ce::SW_SHOW);
    return dialog_ != nullptr;
}

ce::INT_PTR LyricsEditor::Procedure(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    if (message == ce::WM_INITDIALOG) {
        ce::SetWindowLongPtr(dialog, ce::DWLP_USER, lParam);
        reinterpret_cast<LyricsEditor*>(lParam)->Initialize(dialog);
        return false;  // the list has the focus
    }
    auto* self = reinterpret_cast<LyricsEditor*>(ce::GetWindowLongPtr(dialog, ce::DWLP_USER));
    // The pointer is null before WM_INITDIALOG and again after WM_DESTROY; messages at those times
    // count as not handled.
    return self != nullptr && self->Handle(message, wParam, lParam);
}

// Enter reaches the list rather than the dialog's default button.
ce::LRESULT LyricsEditor::ListProcedure(ce::HWND list, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    // With all keys claimed, Enter reaches the list, which reports it as NM_RETURN, and
    // OnListNotify stamps the row.
    if (message == ce::WM_GETDLGCODE) return ce::DLGC_WANTALLKEYS;
    return ce::CallWindowProc(listProcedure, list, message, wParam, lParam);
}

bool LyricsEditor::Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    switch (message) {
        case ce::WM_COMMAND:
            OnCommand(ce::LOWORD(wParam));
            return true;
        case ce::WM_NOTIFY:
            OnListNotify(*reinterpret_cast<const ce::NMHDR*>(lParam));
            return true;
        case ce::WM_SIZE:
            Layout();
            return true;
        case ce::WM_DESTROY:
            if (toolBar_ != nullptr) ce::DestroyWindow(toolBar_);
            toolBar_ = nullptr;
            // Cuts the link from window to object so that later messages find null. It needs
            // dialog_, which is therefore cleared after it.
            ce::SetWindowLongPtr(dialog_, ce::DWLP_USER, 0);
            dialog_ = nullptr;
            return false;
        default:
            return false;
    }
}

ce::HWND LyricsEditor::List() const { return ce::GetDlgItem(dialog_, kControlLyricsEditorList); }

void LyricsEditor::Initialize(ce::HWND dialog) {
    // Set before anything else, because List and CreateToolBar work through it.
    dialog_ = dialog;
    prefs::SetUpFullScreen(dialog);
    const ce::HWND list = List();
    const auto previous = reinterpret_cast<ce::WNDPROC>(
        ce::SetWindowLongPtr(list, ce::GWLP_WNDPROC, reinterpret_cast<ce::LONG_PTR>(&ListProcedure)));
    // Saving ListProcedure as its own predecessor would make it call itself without end, so the
    // value is taken only when it is another procedure.
    if (previous != &ListProcedure) listProcedure = previous;
    ce::SendMessage(list, ce::LVM_SETEXTENDEDLISTVIEWSTYLE, ce::LVS_EX_FULLROWSELECT, ce::LVS_EX_FULLROWSELECT);
    ce::RECT client;
    ce::GetClientRect(list, &client);
    // A first width of half the list less the scroll bar: 240 wide with a bar of 13 gives (240 -
    // 13 - 1) / 2 = 113. Layout replaces it below.
    const int width = std::max(1, static_cast<int>(client.right - ce::GetSystemMetrics(ce::SM_CXVSCROLL) - 1) / 2);
    const std::uint16_t titles[] = {kStringTimeColumn, kStringTextColumn};
    for (int index = 0; index < 2; ++index) {
        // A copy of its own, since the column structure takes a pointer to writable text.
        std::u16string text(ce::ResourceText(titles[index]));
        ce::LVCOLUMN column{ce::LVCF_WIDTH | ce::LVCF_TEXT, ce::LVCFMT_LEFT, width, text.data(), 0, index};
        ce::SendMessage(list, ce::LVM_INSERTCOLUMN, index, reinterpret_cast<ce::LPARAM>(&column));
    }
    CreateToolBar();
    // The rows must be read before Fill, which shows what rows_ holds.
    rows_ = EditorRowsOf(document_);
    Fill();
    Layout();
}

void LyricsEditor::CreateToolBar() {
    constexpr std::uint16_t kCommands[] = {
        kCommandLyricsEditorSave, kCommandLyricsEditorPlay,    kCommandLyricsEditorPause, kCommandLyricsEditorStop,
        kCommandLyricsEditorBack, kCommandLyricsEditorForward, kCommandLyricsEditorStamp};
    ce::TBBUTTON buttons[std::size(kCommands)];
    for (int image = 0; image < static_cast<int>(std::size(kCommands)); ++image) {
        // The position in kCommands is also the picture's index, so reordering the commands means
        // reordering the bitmap.
        buttons[image] = {image, kCommands[image], ce::TBSTATE_ENABLED, ce::TBSTYLE_BUTTON, 0, -1};
    }
    toolBar_ = prefs::CreateDialogToolBar(dialog_, kBitmapLyricsEditor, kToolBarImages, buttons);
}

// The list fills the dialog with its left margin all round; a third for the times.
void LyricsEditor::Layout() {
    const ce::HWND list = List();
    // A size message can come when there is no list to lay out.
    if (list == nullptr) return;
    // At least 3, so that neither column comes out at zero. The text column takes the remainder,
    // so the two add up exactly: 200 splits into 66 and 134.
    const int columns = std::max(3, prefs::ListRowWidth(prefs::StretchControl(dialog_, list, true)));
    ce::SendMessage(list, ce::LVM_SETCOLUMNWIDTH, 0, columns / 3);
    ce::SendMessage(list, ce::LVM_SETCOLUMNWIDTH, 1, columns - columns / 3);
}

void LyricsEditor::Fill() {
    const ce::HWND list = List();
    // Drawing is off while the rows are replaced, which avoids a repaint per row; it must be
    // switched on again before the invalidation at the end.
    ce::SendMessage(list, ce::WM_SETREDRAW, false, 0);
    ce::SendMessage(list, ce::LVM_DELETEALLITEMS, 0, 0);
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        // Inserted in the order of rows_, on which Stamp relies when it uses the list's row number
        // as an index.
        ce::InsertListRow(list, row, {FormatTimeTag(rows_[row].time), rows_[row].text});
    }
    if (!rows_.empty()) ce::SelectListRow(list, 0);
    ce::SendMessage(list, ce::WM_SETREDRAW, true, 0);
    ce::InvalidateRect(list, nullptr, true);
}

void LyricsEditor::OnCommand(int id) {
    switch (id) {
        case kCommandLyricsEditorSave:
            Save();
            break;
        case kCommandLyricsEditorPlay:
            playback_.play();
            break;
        case kCommandLyricsEditorPause:
            playback_.pause();
            break;
        case kCommandLyricsEditorStop:
            playback_.stop();
            break;
        case kCommandLyricsEditorBack:
            // Positions are in milliseconds. Less than five seconds in, the difference is negative
            // and playback goes to the start: 3000 - 5000 becomes 0.
            playback_.seek(std::max(0, playback_.position() - kSkipMs));
            break;
        case kCommandLyricsEditorForward:
            playback_.seek(playback_.position() + kSkipMs);
            break;
        case kCommandLyricsEditorStamp:
            Stamp();
            break;
        case ce::IDOK:
        case ce::IDCANCEL:
            // Both commands close without saving; stamps are written only by the save command.
            Close();
            break;
        default:
            break;
    }
}

void LyricsEditor::OnListNotify(const ce::NMHDR& header) {
    if (header.idFrom != kControlLyricsEditorList) return;
    // A tap, a double tap and Enter all stamp, so choosing a line with the stylus while the music
    // plays also times it.
    if (header.code == ce::NM_CLICK || header.code == ce::NM_DBLCLK || header.code == ce::NM_RETURN) Stamp();
}

// Changes the selected row in place. The rows are not sorted here, so a line keeps its place in
// the list until the next save.
void LyricsEditor::Stamp() {
    const ce::HWND list = List();
    const int row = static_cast<int>(ce::SendMessage(list, ce::LVM_GETNEXTITEM, -1, ce::LVNI_SELECTED));
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    // Rows hold seconds while the player counts milliseconds: 12340 becomes 12.34.
    rows_[row].time = playback_.position() * 0.001;
    ce::SetListRowText(list, row, 0, FormatTimeTag(rows_[row].time));
}

void LyricsEditor::Save() {
    // Asked at each save, since the player may have moved to another track after the editor
    // opened.
    save_.sameTrack = playback_.currentTrack() == track_;
    bool updated = false;
    // A failed save leaves the rows, the list and keepOriginal as they were, so the user can try
    // again.
    if (!SaveEditorRows(rows_, save_, document_, updated)) return;
    save_.keepOriginal = false;  // the file is ours now
    playback_.saved({sourcePath_, save_.path, updated});
    if (updated) {
        // The document has just sorted its tags, so the rows are read again to get tag indexes
        // that fit the new order.
        rows_ = EditorRowsOf(document_);
    } else {
        // The document was not changed, so the rows are sorted alone. Each takes its tagIndex
        // along, which a later save can still match, and lines with equal times keep their order.
        std::stable_sort(rows_.begin(), rows_.end(),
                         [](const EditorRow& a, const EditorRow& b) { return a.time < b.time; });
    }
    Fill();
}

// Empties the list and rows_ together, so no list row is left without its entry. Stamps not yet
// saved are dropped.
void LyricsEditor::Close() {
    ce::SendMessage(List(), ce::LVM_DELETEALLITEMS, 0, 0);
    rows_.clear();
    ce::EndDialog(dialog_, ce::IDOK);
}
