// The property sheet: a modal, full-screen dialog with a tab control whose tabs switch between
// pages, each a child dialog made from its template the first time it is shown. The shell's
// title-bar OK (and Enter) closes it with OK, Escape with Cancel.
//
// Pages hear of it through WM_NOTIFY with a PSHNOTIFY record (answers in DWLP_MSGRESULT):
// PSN_SETACTIVE when shown; PSN_KILLACTIVE when left for another page or for OK (TRUE keeps the
// page); on OK, PSN_APPLY to every page made so far, in page order (a PSNRET_INVALID* answer keeps
// the sheet open on that page, or with PSNRET_INVALID_NOCHANGEPAGE on the current one); on Cancel,
// PSN_RESET to every page made so far. Pages get WM_SIZE whenever the sheet's size changes.
#pragma once

#include <cstdint>

#include "platform/res/resource_types.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/notify.h"

namespace ce {

struct PROPSHEETPAGE;

// PROPSHEETPAGE flags.
inline constexpr std::uint32_t PSP_DEFAULT = 0x0000;
inline constexpr std::uint32_t PSP_DLGINDIRECT = 0x0001;  // pResource instead of pszTemplate
inline constexpr std::uint32_t PSP_USETITLE = 0x0008;  // pszTitle instead of the template's title
inline constexpr std::uint32_t PSP_USEREFPARENT = 0x0040;
inline constexpr std::uint32_t PSP_USECALLBACK = 0x0080;

// A page's callback: PSPCB_CREATE before its dialog is made (0 refuses the page),
// PSPCB_RELEASE once the sheet has closed, for each page that was made.
inline constexpr UINT PSPCB_RELEASE = 1;
inline constexpr UINT PSPCB_CREATE = 2;
using LPFNPSPCALLBACK = UINT (*)(HWND window, UINT message, PROPSHEETPAGE* page);

struct PROPSHEETPAGE {
    std::uint32_t dwSize = sizeof(PROPSHEETPAGE);
    std::uint32_t dwFlags = PSP_DEFAULT;
    HINSTANCE hInstance = nullptr;
    std::uint16_t pszTemplate = 0;  // the page's dialog template id (its style has WS_CHILD)
    const DialogTemplate* pResource = nullptr;  // with PSP_DLGINDIRECT
    const char16_t* pszIcon = nullptr;  // the tabs show no icons
    const char16_t* pszTitle = nullptr;
    DLGPROC pfnDlgProc = nullptr;
    // The caller's parameter. WM_INITDIALOG of the page carries a pointer to the sheet's copy
    // of this record, valid while the sheet runs.
    LPARAM lParam = 0;
    LPFNPSPCALLBACK pfnCallback = nullptr;
    // With PSP_USEREFPARENT: counts up while the page's dialog exists.
    UINT* pcRefParent = nullptr;
};

// PROPSHEETHEADER flags. PSH_PROPSHEETPAGE is required: ppsp holds the pages. The sheet is full
// screen and has no Apply button whatever PSH_MAXIMIZE and PSH_NOAPPLYNOW say.
inline constexpr std::uint32_t PSH_DEFAULT = 0x0000;
inline constexpr std::uint32_t PSH_PROPSHEETPAGE = 0x0008;
inline constexpr std::uint32_t PSH_NOAPPLYNOW = 0x0080;
inline constexpr std::uint32_t PSH_USECALLBACK = 0x0100;
inline constexpr std::uint32_t PSH_MAXIMIZE = 0x2000;

// The sheet's callback, with PSH_USECALLBACK: PSCB_GETVERSION first (window null; an answer of
// COMCTL32_VERSION puts the tabs at the bottom, as the handheld's sheets have them), then
// PSCB_PRECREATE (window null, lParam the sheet's DialogTemplate, which it may change), then
// PSCB_INITIALIZED with the sheet once its first page is shown.
inline constexpr UINT PSCB_INITIALIZED = 1;
inline constexpr UINT PSCB_PRECREATE = 2;
inline constexpr UINT PSCB_GETVERSION = 3;
inline constexpr int COMCTL32_VERSION = 524;
using PFNPROPSHEETCALLBACK = int (*)(HWND window, UINT message, LPARAM lParam);

struct PROPSHEETHEADER {
    std::uint32_t dwSize = sizeof(PROPSHEETHEADER);
    std::uint32_t dwFlags = PSH_DEFAULT;
    HWND hwndParent = nullptr;  // the owner, disabled while the sheet runs
    HINSTANCE hInstance = nullptr;
    const char16_t* pszCaption = nullptr;  // null or empty: the first page's title
    UINT nPages = 0;
    UINT nStartPage = 0;  // outside the pages: the first
    const PROPSHEETPAGE* ppsp = nullptr;
    PFNPROPSHEETCALLBACK pfnCallback = nullptr;
};

// Page notifications and the record they come with (hdr.hwndFrom is the sheet).
inline constexpr UINT PSN_FIRST = 0u - 200;
inline constexpr UINT PSN_SETACTIVE = PSN_FIRST - 0;
inline constexpr UINT PSN_KILLACTIVE = PSN_FIRST - 1;
inline constexpr UINT PSN_APPLY = PSN_FIRST - 2;  // lParam TRUE: the sheet closes after it
inline constexpr UINT PSN_RESET = PSN_FIRST - 3;

struct PSHNOTIFY {
    NMHDR hdr;
    LPARAM lParam;
};

inline constexpr LRESULT PSNRET_NOERROR = 0;
inline constexpr LRESULT PSNRET_INVALID = 1;
inline constexpr LRESULT PSNRET_INVALID_NOCHANGEPAGE = 2;

// Messages to the sheet. PSM_SETCURSEL: wParam the page index; the current page may refuse to be
// left; TRUE when the page is shown. PSM_GETTABCONTROL and PSM_GETCURRENTPAGEHWND return handles.
inline constexpr UINT PSM_SETCURSEL = WM_USER + 101;
inline constexpr UINT PSM_GETTABCONTROL = WM_USER + 116;
inline constexpr UINT PSM_GETCURRENTPAGEHWND = WM_USER + 118;

// Runs the sheet; 1 after OK (every made page has applied), 0 after Cancel, -1 when the sheet or
// its first page could not be made.
INT_PTR PropertySheet(const PROPSHEETHEADER* header);

}  // namespace ce
