// The lyrics search dialog: the edits, the result list, the worker that runs each request and
// the messages of every outcome.
#include "prefs/lyrics_search/lyrics_search_dialog.h"

#include <algorithm>

#include "lyrics/lyrics_document.h"
#include "platform/base/dpi.h"
#include "platform/base/wide_string.h"
#include "platform/controls/common_controls.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/list_view.h"
#include "platform/controls/list_view_fill.h"
#include "platform/dialogs/message_box.h"
#include "platform/res/resources.h"
#include "platform/shell/dialog_setup.h"
#include "platform/ui/activation.h"
#include "prefs/lyrics_search/lyrics_service_dialog.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/string_ids.h"

namespace {

// Runs one search or download at a time for a playlist entry. Open fills the edits; Search and
// Download put what the job needs into a Pending and hand it to Start, which runs it on a worker
// thread. The worker works on that Pending and then posts kMessageSearchJobDone, on which
// OnJobDone waits for the thread and shows the outcome in the window's own thread. Cancelling only
// sets a flag: the job still ends through OnJobDone, which drops its result.
constexpr int kTextLength = 512;  // the edits' text, terminator included

}  // namespace

// What a request needs and gives, shared with its thread; the window reads it once the thread
// posted kMessageSearchJobDone.
struct LyricsSearchDialog::Pending {
    // The one member both threads use while the job runs, hence atomic. The others need no lock:
    // they are filled before the thread starts or read after it has ended.
    std::atomic<bool> cancel{false};
    SearchJob search;
    std::u16string path;
    // A copy of the chosen row, because Open may clear results_ while the download runs.
    SearchResult result;
    SearchAnswer answer;
    // Set by a download job only; OnJobDone tells the two kinds of job apart by it.
    std::optional<DownloadStatus> download;
};

LyricsSearchDialog::LyricsSearchDialog(Owner owner) : owner_(std::move(owner)) {}

LyricsSearchDialog::~LyricsSearchDialog() {
    // The flag comes first so that the wait for the worker is short. The window goes last, while
    // the object still exists, because its WM_DESTROY is handled through this object.
    if (pending_ != nullptr) pending_->cancel = true;
    worker_.reset();
    if (dialog_ != nullptr) ce::DestroyWindow(dialog_);
}

bool LyricsSearchDialog::Create() {
    if (!ce::InitCommonControls()) return false;
    // WM_INITDIALOG arrives inside this call, so Initialize has already set dialog_ when it
    // returns.
    dialog_ = ce::CreateDialogParam(nullptr, kDialogLyricsSearch, owner_.window, &Procedure,
                                    reinterpret_cast<ce::LPARAM>(this));
    return dialog_ != nullptr;
}

ce::INT_PTR LyricsSearchDialog::Procedure(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    if (message == ce::WM_INITDIALOG) {
        // Stored before Initialize runs, so that messages its calls cause already find the object.
        ce::SetWindowLongPtr(dialog, ce::DWLP_USER, lParam);
        reinterpret_cast<LyricsSearchDialog*>(lParam)->Initialize(dialog);
        return true;
    }
    auto* self = reinterpret_cast<LyricsSearchDialog*>(ce::GetWindowLongPtr(dialog, ce::DWLP_USER));
    // Messages before WM_INITDIALOG and after WM_DESTROY find no object and are left to the
    // default handling.
    return self != nullptr && self->Handle(message, wParam);
}

bool LyricsSearchDialog::Handle(ce::UINT message, ce::WPARAM wParam) {
    switch (message) {
        case ce::WM_COMMAND:
            OnCommand(ce::LOWORD(wParam));
            return true;
        case ce::WM_SIZE:
            Layout();
            return true;
        case kMessageSearchJobDone:
            OnJobDone();
            return true;
        case ce::WM_DESTROY:
            // Destroyed with the main window: nothing may reach the window from here on.
            if (pending_ != nullptr) pending_->cancel = true;
            ce::SetWindowLongPtr(dialog_, ce::DWLP_USER, 0);
            dialog_ = nullptr;
            return false;
        default:
            return false;
    }
}

void LyricsSearchDialog::Initialize(ce::HWND dialog) {
    dialog_ = dialog;
    const ce::HWND list = ce::GetDlgItem(dialog, kControlSearchResults);
    ce::SendMessage(list, ce::LVM_SETEXTENDEDLISTVIEWSTYLE, ce::LVS_EX_FULLROWSELECT, ce::LVS_EX_FULLROWSELECT);
    const struct {
        std::uint16_t text;
        int width;
    } columns[] = {{kStringArtistColumn, 58}, {kStringTitleColumn, 40}};
    for (int index = 0; index < 2; ++index) {
        // The column structure takes a writable pointer, so the text is copied; the copy has to
        // last only for the SendMessage below, which returns when the list is done.
        std::u16string text(ce::ResourceText(columns[index].text));
        ce::LVCOLUMN column{
            ce::LVCF_WIDTH | ce::LVCF_TEXT, ce::LVCFMT_LEFT, ce::ScaleX(columns[index].width), text.data(), 0, index};
        ce::SendMessage(list, ce::LVM_INSERTCOLUMN, index, reinterpret_cast<ce::LPARAM>(&column));
    }
    for (const int edit : {kControlSearchArtist, kControlSearchTitle}) {
        // One less than the buffer in ItemText, so 511 characters and the terminator fit exactly.
        ce::SendDlgItemMessage(dialog, edit, ce::EM_LIMITTEXT, kTextLength - 1, 0);
    }
    ce::SHINITDLGINFO setup{ce::SHIDIM_FLAGS, dialog, ce::SHIDIF_DONEBUTTON | ce::SHIDIF_SIZEDLGFULLSCREEN};
    ce::SHInitDialog(&setup);
}

// The list fills the dialog below its top with the left margin all round; the buttons stay at
// the right edge and the edits end just before them.
void LyricsSearchDialog::Layout() {
    if (ce::GetDlgItem(dialog_, kControlSearchResults) == nullptr) return;
    ce::RECT client;
    ce::GetClientRect(dialog_, &client);
    // GetWindowRect answers in screen coordinates while MoveWindow wants the dialog's. The
    // rectangle's corners lie in memory as two points, left-top and right-bottom, and are
    // converted one after the other.
    const auto place = [this](int id) {
        ce::RECT rect;
        const ce::HWND item = ce::GetDlgItem(dialog_, id);
        ce::GetWindowRect(item, &rect);
        ce::ScreenToClient(dialog_, reinterpret_cast<ce::POINT*>(&rect.left));
        ce::ScreenToClient(dialog_, reinterpret_cast<ce::POINT*>(&rect.right));
        return std::pair{item, rect};
    };
    int buttonsLeft = client.right;
    // Has to run before the edits are placed, as it finds the leftmost button edge. With a client
    // width of 240 and ScaleX returning its argument, buttons 60 and 70 wide start at 178 and 168,
    // so buttonsLeft is 168; an edit at 50 then becomes 168 - 4 - 50 = 114 wide.
    for (const int id : {kControlSearchFind, kControlSearchDownload, kControlSearchService}) {
        const auto [button, rect] = place(id);
        const int width = rect.right - rect.left;
        const int left = std::max(0, static_cast<int>(client.right) - ce::ScaleX(2) - width);
        ce::MoveWindow(button, left, rect.top, width, rect.bottom - rect.top, true);
        buttonsLeft = std::min(buttonsLeft, left);
    }
    for (const int id : {kControlSearchArtist, kControlSearchTitle}) {
        const auto [edit, rect] = place(id);
        const int width = std::max(1, buttonsLeft - ce::ScaleX(4) - static_cast<int>(rect.left));
        ce::MoveWindow(edit, rect.left, rect.top, width, rect.bottom - rect.top, true);
    }
    const auto [list, rect] = place(kControlSearchResults);
    // The left margin is taken off on both sides: a list at 3 in a client 240 wide becomes 234
    // wide. The lower bound of 1 keeps sizes positive in a tiny window.
    const int width = std::max(1, static_cast<int>(client.right - 2 * rect.left));
    const int height = std::max(1, static_cast<int>(client.bottom - rect.top - rect.left));
    ce::MoveWindow(list, rect.left, rect.top, width, height, true);
    // Only the title column follows the window's width; the artist column keeps the width
    // Initialize gave it.
    ce::SendMessage(list, ce::LVM_SETCOLUMNWIDTH, 1, std::max(1, static_cast<int>(client.right) - ce::ScaleX(67)));
}

// Shows the dialog for an entry. Opening it again for the same path keeps the rows found before
// and refills the edits; another path clears the rows and cancels a running job.
void LyricsSearchDialog::Open(const PlaylistEntry& entry, int index) {
    if (dialog_ == nullptr) return;
    const std::u16string& path = entry.path;
    if (path != entryPath_) {
        if (pending_ != nullptr) pending_->cancel = true;  // its rows or file are another entry's
        ClearResults();
    }
    entryPath_ = path;
    entryIndex_ = index;
    // Worked out from the settings as they are now; a later change to them counts from the next
    // Open.
    lyricsPath_ = LyricsPathFor(
        {static_cast<unsigned>(owner_.settings.LyricsEncode), owner_.settings.UseFolder, owner_.settings.LyricsFolder},
        path);
    // Close reloads the lyrics only for a download made since this Open.
    downloaded_ = false;
    const std::u16string& title = !entry.tags.title.empty() ? entry.tags.title : entry.playlistTitle;
    ce::SetDlgItemText(dialog_, kControlSearchTitle, title.c_str());
    ce::SetDlgItemText(dialog_, kControlSearchArtist, entry.tags.artist.c_str());
    UpdateButtons();
    ce::ShowWindow(dialog_, ce::SW_SHOW);
    ce::SetForegroundWindow(dialog_);
}

void LyricsSearchDialog::OnCommand(int id) {
    switch (id) {
        case kControlSearchFind:
            // Start replaces pending_ and worker_, so a second job must not begin while one runs.
            if (!Busy()) Search();
            break;
        case kControlSearchDownload:
            if (!Busy()) Download();
            break;
        case kControlSearchService:
            EditLyricsService(dialog_, owner_.settings);
            break;
        case ce::IDOK:
        case ce::IDCANCEL:
            Close();
            break;
        default:
            break;
    }
}

std::u16string LyricsSearchDialog::ItemText(int id) const {
    // Zeroed, so a failing read gives an empty text.
    char16_t text[kTextLength] = {};
    ce::GetDlgItemText(dialog_, id, text, kTextLength);
    return text;
}

void LyricsSearchDialog::Search() {
    auto pending = std::make_shared<Pending>();
    pending->search = SearchJobFrom(owner_.settings);
    pending->search.query.title = ItemText(kControlSearchTitle);
    // The title is required, the artist may stay empty. Leaving before ClearResults keeps the old
    // rows on screen.
    if (pending->search.query.title.empty()) {
        Message(kStringEnterTitle);
        return;
    }
    ClearResults();
    pending->search.query.artist = ItemText(kControlSearchArtist);
    Start(std::move(pending), [](Pending& job) { job.answer = RunSearch(job.search, job.cancel); });
}

void LyricsSearchDialog::Download() {
    const int row = static_cast<int>(
        ce::SendDlgItemMessage(dialog_, kControlSearchResults, ce::LVM_GETNEXTITEM, -1, ce::LVNI_SELECTED));
    // The list answers -1 when no row is selected.
    if (row < 0 || row >= static_cast<int>(results_.size())) return;
    auto pending = std::make_shared<Pending>();
    pending->result = results_[row];
    pending->path = ResultPath(lyricsPath_, pending->result);
    // A download does not fill job.search, so the limits are those a new SearchJob starts with.
    Start(std::move(pending),
          [](Pending& job) { job.download = RunDownload(job.path, job.result, job.search.limits, job.cancel); });
}

void LyricsSearchDialog::Start(std::shared_ptr<Pending> pending, std::function<void(Pending&)> work) {
    pending_ = std::move(pending);
    // The thread gets its own copy of the handle, because WM_DESTROY sets dialog_ to null in the
    // window's thread.
    const ce::HWND window = dialog_;
    // The captured shared_ptr keeps the job alive for the thread whatever happens to pending_.
    // Even a job that ends at once finds worker_ assigned, as the posted message is handled only
    // after Start has returned to the message loop.
    worker_ = ce::Thread::Create([job = pending_, work = std::move(work), window]() -> std::uint32_t {
        work(*job);
        ce::PostMessage(window, kMessageSearchJobDone, 0, 0);
        return 0;
    });
    if (worker_ == nullptr) {
        // Without a thread no message will come to end the job, so it is dropped here and the
        // buttons come back on below.
        pending_.reset();
        Message(kStringNoConnection);
    }
    UpdateButtons();
}

void LyricsSearchDialog::OnJobDone() {
    if (worker_ == nullptr) return;
    worker_.reset();  // it posted as its last step: the wait is short
    // Taken out of pending_ before the buttons are updated, so that they see no job; done keeps
    // the data alive while the outcome is shown.
    const std::shared_ptr<Pending> done = std::move(pending_);
    UpdateButtons();
    // A cancelled job is dropped silently even if it finished, since its rows or messages could
    // belong to another entry.
    if (done->cancel) return;
    if (done->download) {
        switch (*done->download) {
            case DownloadStatus::kSaved:
                // Only noted here; the reload waits for Close.
                downloaded_ = true;
                Message(kStringLyricsDownloaded);
                break;
            case DownloadStatus::kCannotCreate:
                Message(kStringLyricsNotSaved);
                break;
            case DownloadStatus::kNoConnection:
                Message(kStringNoConnection);
                break;
            case DownloadStatus::kCancelled:
                break;
        }
        return;
    }
    ShowSearchAnswer(done->answer);
}

void LyricsSearchDialog::ShowSearchAnswer(const SearchAnswer& answer) {
    // Stored before the outcome is looked at, so an address the search brought back is kept even
    // when nothing was found. The array is zeroed and at most kSearchUrlLength - 1 characters are
    // copied, which leaves a terminator.
    if (answer.searchUrl) {
        std::fill(std::begin(owner_.settings.SearchURL), std::end(owner_.settings.SearchURL), u'\0');
        std::copy_n(answer.searchUrl->begin(), std::min<std::size_t>(answer.searchUrl->size(), kSearchUrlLength - 1),
                    owner_.settings.SearchURL);
    }
    switch (answer.outcome) {
        case SearchOutcome::kNoConnection:
            Message(kStringNoConnection);
            return;
        case SearchOutcome::kNoResults:
            Message(kStringLyricsNotFound);
            return;
        case SearchOutcome::kCancelled:
            return;
        case SearchOutcome::kResults:
            break;
    }
    const ce::HWND list = ce::GetDlgItem(dialog_, kControlSearchResults);
    // List rows and results_ must keep the same order, because Download uses the selected row as
    // the index.
    results_ = answer.results;
    for (int row = 0; row < static_cast<int>(results_.size()); ++row) {
        ce::InsertListRow(list, row, {results_[row].artist, results_[row].title});
    }
    // With the first row selected, Download works without a tap on the list.
    ce::SelectListRow(list, 0);
    UpdateButtons();
}

// Empties the vector and the list together, so that no row is left without its result.
void LyricsSearchDialog::ClearResults() {
    results_.clear();
    ce::SendDlgItemMessage(dialog_, kControlSearchResults, ce::LVM_DELETEALLITEMS, 0, 0);
    UpdateButtons();
}

void LyricsSearchDialog::UpdateButtons() {
    ce::EnableWindow(ce::GetDlgItem(dialog_, kControlSearchFind), !Busy());
    ce::EnableWindow(ce::GetDlgItem(dialog_, kControlSearchDownload), !Busy() && !results_.empty());
}

// Hides the window and keeps it for the next Open. A running job is told to stop, and downloaded
// lyrics are loaded only if the dialog's entry is still the current one.
void LyricsSearchDialog::Close() {
    if (pending_ != nullptr) pending_->cancel = true;
    if (downloaded_ && entryIndex_ == owner_.currentIndex()) owner_.reloadLyrics();
    downloaded_ = false;
    ce::ShowWindow(dialog_, ce::SW_HIDE);
}

void LyricsSearchDialog::Message(std::uint16_t text) {
    // With a sink set, the string's id goes there and no modal box opens.
    if (messageSink_) {
        messageSink_(text);
        return;
    }
    const std::u16string body(ce::ResourceText(text));
    const std::u16string caption(ce::ResourceText(kStringProgramName));
    ce::MessageBox(dialog_, body.c_str(), caption.c_str(), ce::MB_OK);
}
