// The lyrics service's settings dialog: its fields to and from the settings.
#include "prefs/lyrics_search/lyrics_service_dialog.h"

#include <algorithm>
#include <span>

#include "platform/controls/combo_box.h"
#include "platform/controls/common_controls.h"
#include "platform/controls/edit_control.h"
#include "platform/res/resources.h"
#include "platform/shell/dialog_setup.h"
#include "prefs/lyrics_search/search_job.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/string_ids.h"

namespace {

// Shows the lyrics service's settings in a dialog and writes them back on Done. The address of the
// caller's settings arrives as the creation parameter; Procedure stores it in DWLP_USER, where the
// later WM_COMMAND finds it, so the settings must outlive the window. Initialize and Keep walk the
// same table of text fields, one filling the controls and the other reading them. Cancel ends the
// dialog without touching the settings.
constexpr int kProviderCount = kLyricsProviderNameCount;

struct TextField {
    int control;
    // The span covers the settings' own array, so text written through it lands in the settings
    // directly, and its size is the array's capacity with the terminator.
    std::span<char16_t> (*value)(MainSettings& settings);
};

const TextField kTextFields[] = {
    {kControlServiceBootstrap, [](MainSettings& s) { return std::span<char16_t>(s.LyricsBootstrapURL); }},
    {kControlServiceHost, [](MainSettings& s) { return std::span<char16_t>(s.LyricsServiceHost); }},
    {kControlServiceUser, [](MainSettings& s) { return std::span<char16_t>(s.LyricsServiceUser); }},
    {kControlServicePassword, [](MainSettings& s) { return std::span<char16_t>(s.LyricsServicePassword); }},
    {kControlServiceLrclib, [](MainSettings& s) { return std::span<char16_t>(s.LrclibURL); }},
};

void Initialize(ce::HWND dialog, MainSettings& settings) {
    const ce::HWND providers = ce::GetDlgItem(dialog, kControlServiceProvider);
    for (int provider = 0; provider < kProviderCount; ++provider) {
        const std::u16string name(ce::ResourceText(kStringLyricsProviderFirst + provider));
        ce::SendMessage(providers, ce::CB_ADDSTRING, 0, reinterpret_cast<ce::LPARAM>(name.c_str()));
    }
    // CB_SETCURSEL with -1 would clear the selection, so an out-of-range stored provider shows as
    // the nearest row: -1 selects row 0.
    ce::SendMessage(providers, ce::CB_SETCURSEL, std::clamp(settings.LyricsProvider, 0, kProviderCount - 1), 0);
    for (const TextField& field : kTextFields) {
        const std::span<char16_t> value = field.value(settings);
        ce::SetDlgItemText(dialog, field.control, value.data());
        // The limit counts characters without the terminator: an array of 64 accepts 63 typed
        // characters.
        ce::SendDlgItemMessage(dialog, field.control, ce::EM_LIMITTEXT, value.size() - 1, 0);
    }
    ce::SHINITDLGINFO setup{ce::SHIDIM_FLAGS, dialog, ce::SHIDIF_DONEBUTTON | ce::SHIDIF_SIZEDLGFULLSCREEN};
    ce::SHInitDialog(&setup);
}

void Keep(ce::HWND dialog, MainSettings& settings) {
    // Taken before the loop below overwrites the fields; the comparison at the end needs the old
    // address.
    const std::u16string bootstrap = BootstrapAddress(settings);
    const auto provider = ce::SendDlgItemMessage(dialog, kControlServiceProvider, ce::CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives -1 when no row is selected, and the stored provider then stays.
    if (provider >= 0 && provider < kProviderCount) settings.LyricsProvider = static_cast<std::int32_t>(provider);
    for (const TextField& field : kTextFields) {
        const std::span<char16_t> value = field.value(settings);
        ce::GetDlgItemText(dialog, field.control, value.data(), static_cast<int>(value.size()));
    }
    // Compares the address in effect, not the single fields: a new host counts only while
    // LyricsBootstrapURL is empty. With SearchURL emptied, the next service search fetches its
    // address again.
    if (BootstrapAddress(settings) != bootstrap) settings.SearchURL[0] = u'\0';
}

ce::INT_PTR Procedure(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    if (message == ce::WM_INITDIALOG) {
        ce::SetWindowLongPtr(dialog, ce::DWLP_USER, lParam);
        Initialize(dialog, *reinterpret_cast<MainSettings*>(lParam));
        return true;
    }
    if (message != ce::WM_COMMAND) return false;
    auto* settings = reinterpret_cast<MainSettings*>(ce::GetWindowLongPtr(dialog, ce::DWLP_USER));
    const int id = ce::LOWORD(wParam);
    // The pointer is still null if a control sends WM_COMMAND before WM_INITDIALOG has stored it.
    if (id == ce::IDOK && settings != nullptr) Keep(dialog, *settings);
    if (id == ce::IDOK || id == ce::IDCANCEL) ce::EndDialog(dialog, id);
    return id == ce::IDOK || id == ce::IDCANCEL;
}

}  // namespace

void EditLyricsService(ce::HWND owner, MainSettings& settings) {
    if (!ce::InitCommonControls()) return;
    ce::DialogBoxParam(nullptr, kDialogLyricsService, owner, &Procedure, reinterpret_cast<ce::LPARAM>(&settings));
}

ce::HWND CreateLyricsServiceDialog(ce::HWND owner, MainSettings& settings) {
    if (!ce::InitCommonControls()) return nullptr;
    const ce::HWND dialog = ce::CreateDialogParam(nullptr, kDialogLyricsService, owner, &Procedure,
                                                  reinterpret_cast<ce::LPARAM>(&settings));
    if (dialog != nullptr) ce::ShowWindow(dialog, ce::SW_SHOW);
    return dialog;
}
