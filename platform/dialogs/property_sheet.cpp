// The property sheet's run: the sheet dialog with its tab control, pages made on first display,
// the page notifications, OK and Cancel, and the layout that follows the sheet's size.
#include "platform/dialogs/property_sheet.h"

#include <string>
#include <vector>

#include "platform/controls/tab_control.h"
#include "platform/res/resources.h"
#include "platform/shell/dialog_setup.h"
#include "platform/ui/activation.h"
#include "platform/ui/input.h"

namespace ce {

namespace {

// Runs a modal dialog from an in-memory template and keeps one child dialog per page under a tab
// control. PropertySheet puts a Sheet on its stack and passes the address through WM_INITDIALOG;
// Procedure stores it in DWLP_USER and from then on hands messages to Handle. A page change asks
// Leave, then goes through SwitchTo to ShowPage, which calls MakePage when the page's slot in
// windows_ is null. The same null test decides which pages are laid out, notified of OK or Cancel,
// and released.
constexpr int kTabControlId = 0x3020;

// Keeps a reference to the caller's header, which must outlive the run. pages_ and windows_ are
// parallel and are not resized after construction, so page addresses given to dialogs and
// callbacks stay valid.
class Sheet {
public:
    Sheet(const PROPSHEETHEADER& header, bool tabsAtBottom)
        : header_(header),
          pages_(header.ppsp, header.ppsp + header.nPages),
          windows_(header.nPages, nullptr),
          tabsAtBottom_(tabsAtBottom) {}

    std::u16string Caption() const;
    // PSPCB_RELEASE and the reference counts of the pages that were made.
    void ReleasePages();

    static INT_PTR Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

private:
    std::u16string PageTitle(std::size_t index) const;
    // Makes the tab control, sizes the sheet and shows the start page.
    bool Initialize(HWND sheet);
    RECT DisplayArea() const;
    void Layout() const;
    LRESULT NotifyPage(HWND page, UINT code, LPARAM lParam) const;
    HWND MakePage(std::size_t index);
    // Shows a page, making it first when needed; false when it could not be made.
    bool ShowPage(int index);
    // Shows a page, or when it cannot be made the current one again.
    bool SwitchTo(int index);
    // Asks the current page to let go; false when it keeps the sheet there.
    bool Leave() const;
    void Ok();
    void Cancel();
    INT_PTR Answer(LRESULT result) const;
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);

    const PROPSHEETHEADER& header_;
    std::vector<PROPSHEETPAGE> pages_;  // the sheet's copies, which WM_INITDIALOG points to
    // Null until MakePage succeeds. Entries are not cleared when the dialog ends, because
    // ReleasePages reads them afterwards to tell which pages were made.
    std::vector<HWND> windows_;
    HWND sheet_ = nullptr;
    HWND tabs_ = nullptr;
    int current_ = -1;
    bool tabsAtBottom_;
};

std::u16string Sheet::PageTitle(std::size_t index) const {
    const PROPSHEETPAGE& page = pages_[index];
    if ((page.dwFlags & PSP_USETITLE) != 0 && page.pszTitle != nullptr) {
        return page.pszTitle;
    }
    const DialogTemplate* dialogTemplate =
        (page.dwFlags & PSP_DLGINDIRECT) != 0 ? page.pResource : FindDialog(page.pszTemplate);
    return dialogTemplate != nullptr ? std::u16string(dialogTemplate->title) : std::u16string();
}

std::u16string Sheet::Caption() const {
    if (header_.pszCaption != nullptr && header_.pszCaption[0] != u'\0') {
        return header_.pszCaption;
    }
    return PageTitle(0);
}

// Called after the dialog has ended: the window handles serve just as marks, and the callback gets
// a null window. The count goes down before the callback runs, the reverse of the order in
// MakePage.
void Sheet::ReleasePages() {
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        PROPSHEETPAGE& page = pages_[index];
        if (windows_[index] == nullptr) {
            continue;
        }
        if ((page.dwFlags & PSP_USEREFPARENT) != 0 && page.pcRefParent != nullptr) {
            --*page.pcRefParent;
        }
        if ((page.dwFlags & PSP_USECALLBACK) != 0 && page.pfnCallback != nullptr) {
            page.pfnCallback(nullptr, PSPCB_RELEASE, &page);
        }
    }
}

// Starts from the whole client area, because Layout stretches the tab control over it from 0,0.
// TCM_ADJUSTRECT with wParam 0 then takes off the tabs, leaving a rectangle in the sheet's client
// coordinates.
RECT Sheet::DisplayArea() const {
    RECT area;
    GetClientRect(sheet_, &area);
    if (tabs_ != nullptr) {
        SendMessage(tabs_, TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&area));
    }
    return area;
}

void Sheet::Layout() const {
    RECT client;
    GetClientRect(sheet_, &client);
    if (tabs_ != nullptr) {
        MoveWindow(tabs_, 0, 0, client.right, client.bottom, true);
    }
    const RECT area = DisplayArea();
    for (HWND page : windows_) {
        if (page != nullptr) {
            MoveWindow(page, area.left, area.top, area.right - area.left, area.bottom - area.top, true);
        }
    }
}

LRESULT Sheet::NotifyPage(HWND page, UINT code, LPARAM lParam) const {
    PSHNOTIFY notice{{sheet_, 0, code}, lParam};
    // Without this reset, a page that handles the notice but sets no answer would return its
    // answer to an earlier one, and an old refusal could hold the sheet. 0 means consent to
    // PSN_KILLACTIVE and PSNRET_NOERROR to PSN_APPLY.
    SetWindowLongPtr(page, DWLP_MSGRESULT, 0);
    return SendMessage(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
}

HWND Sheet::MakePage(std::size_t index) {
    PROPSHEETPAGE& page = pages_[index];
    if ((page.dwFlags & PSP_USECALLBACK) != 0 && page.pfnCallback != nullptr &&
        page.pfnCallback(nullptr, PSPCB_CREATE, &page) == 0) {
        return nullptr;
    }
    const auto param = reinterpret_cast<LPARAM>(&page);
    const HWND window = (page.dwFlags & PSP_DLGINDIRECT) != 0
                            ? CreateDialogIndirectParam(page.hInstance, page.pResource, sheet_, page.pfnDlgProc, param)
                            : CreateDialogParam(page.hInstance, page.pszTemplate, sheet_, page.pfnDlgProc, param);
    if (window == nullptr) {
        return nullptr;
    }
    // Filled once creation has succeeded, so a page that was refused or failed stays null and is
    // tried again when next asked for.
    windows_[index] = window;
    if ((page.dwFlags & PSP_USEREFPARENT) != 0 && page.pcRefParent != nullptr) {
        ++*page.pcRefParent;
    }
    // Above the tab control, over its display area; the page lays itself out in WM_SIZE.
    const RECT area = DisplayArea();
    SetWindowPos(window, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top, SWP_NOACTIVATE);
    return window;
}

bool Sheet::ShowPage(int index) {
    const auto slot = static_cast<std::size_t>(index);
    const HWND page = windows_[slot] != nullptr ? windows_[slot] : MakePage(slot);
    if (page == nullptr) {
        return false;
    }
    const int previous = current_;
    // Set before PSN_SETACTIVE, so a page that sends PSM_GETCURRENTPAGEHWND while handling it gets
    // its own window.
    current_ = index;
    NotifyPage(page, PSN_SETACTIVE, 0);
    ShowWindow(page, SW_SHOW);
    if (previous >= 0 && previous != index) {
        ShowWindow(windows_[static_cast<std::size_t>(previous)], SW_HIDE);
    }
    // Needed where the change did not start at the tabs: the start page, PSM_SETCURSEL, a page
    // that refused PSN_APPLY, or a return to the old page.
    SendMessage(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    if (GetActiveWindow() == sheet_) {
        SetFocus(page);
    }
    return true;
}

// The fallback matters because the old page may already have accepted PSN_KILLACTIVE and the tab
// control may already mark the new tab. Showing the old page again sends it PSN_SETACTIVE and puts
// the selection back.
bool Sheet::SwitchTo(int index) {
    if (ShowPage(index)) {
        return true;
    }
    if (current_ >= 0) {
        ShowPage(current_);
    }
    return false;
}

bool Sheet::Leave() const {
    return current_ < 0 || NotifyPage(windows_[static_cast<std::size_t>(current_)], PSN_KILLACTIVE, 0) == 0;
}

// With page 2 current and page 0 answering PSNRET_INVALID, the loop stops, page 0 is shown and
// later pages get no PSN_APPLY. Pages that applied before a refusal are told again at the next OK,
// so applying must bear repetition.
void Sheet::Ok() {
    if (!Leave()) {
        return;
    }
    for (std::size_t index = 0; index < windows_.size(); ++index) {
        if (windows_[index] == nullptr) {
            continue;
        }
        const LRESULT answer = NotifyPage(windows_[index], PSN_APPLY, 1);
        if (answer == PSNRET_INVALID || answer == PSNRET_INVALID_NOCHANGEPAGE) {
            // For PSNRET_INVALID_NOCHANGEPAGE this reshows the current page, whose PSN_SETACTIVE
            // makes up for the PSN_KILLACTIVE it accepted in Leave.
            SwitchTo(answer == PSNRET_INVALID ? static_cast<int>(index) : current_);
            return;
        }
    }
    EndDialog(sheet_, 1);
}

// Leave is not called and the answers are ignored, so a page cannot hold the sheet open here.
void Sheet::Cancel() {
    for (HWND page : windows_) {
        if (page != nullptr) {
            NotifyPage(page, PSN_RESET, 0);
        }
    }
    EndDialog(sheet_, 0);
}

// The order matters: the tab control exists before SHInitDialog sizes the sheet, so the WM_SIZE
// that follows can stretch it from 0 x 0, and the start page is then placed in the final display
// area.
bool Sheet::Initialize(HWND sheet) {
    sheet_ = sheet;
    const std::uint32_t style = WS_CHILD | WS_VISIBLE | (tabsAtBottom_ ? TCS_BOTTOM : 0);
    tabs_ =
        CreateWindowEx(0, kTabControlClass.data(), u"", style, 0, 0, 0, 0, sheet,
                       reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kTabControlId)), header_.hInstance, nullptr);
    if (tabs_ == nullptr) {
        return false;
    }
    SendMessage(tabs_, WM_SETFONT, static_cast<WPARAM>(SendMessage(sheet, WM_GETFONT, 0, 0)), 0);
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        // Tabs go in at the page's own index, which lets Handle use TCM_GETCURSEL as a page index.
        // The item borrows title's buffer, so title has to live until SendMessage returns.
        std::u16string title = PageTitle(index);
        TCITEM item{TCIF_TEXT, 0, 0, title.data(), 0, -1, 0};
        SendMessage(tabs_, TCM_INSERTITEM, index, reinterpret_cast<LPARAM>(&item));
    }
    SHINITDLGINFO setup{SHIDIM_FLAGS, sheet, SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN};
    SHInitDialog(&setup);
    SetWindowText(sheet, Caption().c_str());
    const UINT start = header_.nStartPage < pages_.size() ? header_.nStartPage : 0;
    if (!ShowPage(static_cast<int>(start))) {
        return false;
    }
    if ((header_.dwFlags & PSH_USECALLBACK) != 0 && header_.pfnCallback != nullptr) {
        header_.pfnCallback(sheet, PSCB_INITIALIZED, 0);
    }
    return true;
}

INT_PTR Sheet::Answer(LRESULT result) const {
    SetWindowLongPtr(sheet_, DWLP_MSGRESULT, result);
    return 1;
}

INT_PTR Sheet::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            Layout();
            return Answer(0);
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->hwndFrom != tabs_) {
                return 0;
            }
            if (header->code == TCN_SELCHANGING) {
                // A nonzero answer stops the tab change, hence the inversion.
                return Answer(Leave() ? 0 : 1);
            }
            if (header->code == TCN_SELCHANGE) {
                // Leave is not asked again, since TCN_SELCHANGING came first and got its consent.
                SwitchTo(static_cast<int>(SendMessage(tabs_, TCM_GETCURSEL, 0, 0)));
                return Answer(0);
            }
            return 0;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                Ok();
                return 1;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                Cancel();
                return 1;
            }
            return 0;
        case PSM_SETCURSEL: {
            const int index = static_cast<int>(wParam);
            if (index < 0 || index >= static_cast<int>(pages_.size())) {
                return Answer(0);
            }
            // The current page is answered with 1 and not disturbed. When Leave consents but the
            // new page cannot be made, the answer is 0 and the old page is shown again.
            return Answer(index == current_ || (Leave() && SwitchTo(index)) ? 1 : 0);
        }
        case PSM_GETTABCONTROL:
            return Answer(reinterpret_cast<LRESULT>(tabs_));
        case PSM_GETCURRENTPAGEHWND:
            return Answer(current_ >= 0 ? reinterpret_cast<LRESULT>(windows_[static_cast<std::size_t>(current_)]) : 0);
        default:
            return 0;
    }
}

INT_PTR Sheet::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Stored before Initialize, because that call already causes messages to the sheet, such
        // as WM_SIZE; while the pointer is null they go unhandled.
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        if (!reinterpret_cast<Sheet*>(lParam)->Initialize(dialog)) {
            EndDialog(dialog, -1);
        }
        // The focus goes into the page when the sheet is activated.
        return 0;
    }
    auto* sheet = reinterpret_cast<Sheet*>(GetWindowLongPtr(dialog, DWLP_USER));
    return sheet != nullptr ? sheet->Handle(message, wParam, lParam) : 0;
}

}  // namespace

INT_PTR PropertySheet(const PROPSHEETHEADER* header) {
    if (header == nullptr || (header->dwFlags & PSH_PROPSHEETPAGE) == 0 || header->nPages == 0 ||
        header->ppsp == nullptr || !RegisterTabControlClass()) {
        return -1;
    }
    const PFNPROPSHEETCALLBACK callback = (header->dwFlags & PSH_USECALLBACK) != 0 ? header->pfnCallback : nullptr;
    Sheet sheet(*header, callback != nullptr && callback(nullptr, PSCB_GETVERSION, 0) == COMCTL32_VERSION);
    const std::u16string caption = sheet.Caption();
    // Sized by the full-screen set-up once it exists.
    constexpr std::uint32_t kSheetStyle = WS_POPUP | WS_CAPTION | DS_SETFONT;
    DialogTemplate sheetTemplate{0, caption, kSheetStyle, 0, 0, 0, 0, 0, {8, u"Sans"}, {}};
    if (callback != nullptr) {
        callback(nullptr, PSCB_PRECREATE, reinterpret_cast<LPARAM>(&sheetTemplate));
    }
    const INT_PTR result = DialogBoxIndirectParam(header->hInstance, &sheetTemplate, header->hwndParent,
                                                  &Sheet::Procedure, reinterpret_cast<LPARAM>(&sheet));
    sheet.ReleasePages();
    return result;
}

}  // namespace ce
