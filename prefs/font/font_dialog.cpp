// The lyrics font dialog: a working copy of the record, changed by each control and shown in the
// preview, copied to the caller's record only on OK.
#include "prefs/font/font_dialog.h"

#include <array>
#include <string>

#include "platform/base/dpi.h"
#include "platform/base/wide_string.h"
#include "platform/controls/button_control.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/common_controls.h"
#include "platform/gfx/font.h"
#include "platform/gfx/objects.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/paint.h"
#include "prefs/font/font_sample.h"
#include "prefs/font/font_size.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"

namespace {

// Edits a font record through a modal dialog. ChooseLyricsFont puts the state on its stack and
// passes its address to the dialog, where StateOf finds it again for each command. Init fills the
// controls from the working copy; from then on a command goes through TakeChange, which alters the
// copy, and RemakePreview, which builds a new font from it. The preview control asks for the
// current font when it paints, so swapping the handle and invalidating the control is enough. The
// caller's record is written in one place, the OK branch.
constexpr std::array kListedSizes = {8, 9, 10, 11, 12, 14, 16, 20, 24, 28, 36};

// Lives on the stack of ChooseLyricsFont for as long as the modal dialog runs. font is the working
// copy, target refers to the caller's record, and preview is a GDI font owned here. dpiY is
// replaced by the screen's value in Init.
struct FontDialog {
    FontRecord font;
    FontRecord& target;
    ce::HFONT preview = nullptr;
    int dpiY = 96;

    // Runs after DialogBoxParam has returned, when the preview control that drew with this font is
    // gone.
    ~FontDialog() {
        if (preview != nullptr) ce::DeleteObject(preview);
    }
};

// Valid only once WM_INITDIALOG has stored the pointer; the dialog procedure stores it before its
// first call here.
FontDialog& StateOf(ce::HWND dialog) {
    return *reinterpret_cast<FontDialog*>(ce::GetWindowLongPtr(dialog, ce::DWLP_USER));
}

// A font that cannot be made leaves the previous preview.
void RemakePreview(ce::HWND dialog, FontDialog& state) {
    // The new font is made before the old one is deleted, so preview holds a usable handle at each
    // step once a first font exists.
    const ce::HFONT made = ce::CreateFontIndirect(&state.font);
    if (made == nullptr) return;
    if (state.preview != nullptr) ce::DeleteObject(state.preview);
    state.preview = made;
    ce::InvalidateRect(ce::GetDlgItem(dialog, kControlFontPreview), nullptr, true);
}

// Gives the text a combo is changing to. On CBN_SELCHANGE the edit part still shows the old text,
// so the new one is read from the list; for other codes the edit part is current. Empty when
// nothing is selected or the entry does not fit the buffer.
std::u16string ComboText(ce::HWND dialog, int id, int code) {
    char16_t text[ce::LF_FACESIZE] = {};
    if (code == ce::CBN_SELCHANGE) {
        const ce::LRESULT index = ce::SendDlgItemMessage(dialog, id, ce::CB_GETCURSEL, 0, 0);
        if (index == ce::CB_ERR) return {};
        const ce::LRESULT length = ce::SendDlgItemMessage(dialog, id, ce::CB_GETLBTEXTLEN, index, 0);
        // CB_GETLBTEXT is not told the buffer's size, so the length is checked first. An entry
        // must be shorter than LF_FACESIZE to leave room for the terminator; a negative length is
        // an error.
        if (length < 0 || length >= static_cast<ce::LRESULT>(ce::LF_FACESIZE)) return {};
        ce::SendDlgItemMessage(dialog, id, ce::CB_GETLBTEXT, index, reinterpret_cast<ce::LPARAM>(text));
    } else {
        ce::GetDlgItemText(dialog, id, text, static_cast<int>(ce::LF_FACESIZE));
    }
    return std::u16string(ce::WideView(text));
}

// Selects text in the combo's list, or shows it as the combo's own text when it is not listed.
void ShowInCombo(ce::HWND dialog, int id, const std::u16string& text) {
    // A start index of -1 searches the list from its first entry.
    const ce::LRESULT index = ce::SendDlgItemMessage(dialog, id, ce::CB_FINDSTRINGEXACT, static_cast<ce::WPARAM>(-1),
                                                     reinterpret_cast<ce::LPARAM>(text.c_str()));
    if (index != ce::CB_ERR) {
        ce::SendDlgItemMessage(dialog, id, ce::CB_SETCURSEL, static_cast<ce::WPARAM>(index), 0);
    } else {
        ce::SetDlgItemText(dialog, id, text.c_str());
    }
}

// The dpi is read first because the size shown below is computed from it, as are the heights
// TakeChange stores later.
void Init(ce::HWND dialog, FontDialog& state) {
    state.dpiY = ce::ScreenDpiY();
    for (const std::u16string& face : FittingFaceNames(ce::FontFamilies())) {
        ce::SendDlgItemMessage(dialog, kControlFontFace, ce::CB_ADDSTRING, 0,
                               reinterpret_cast<ce::LPARAM>(face.c_str()));
    }
    // One less than the face field's size keeps a place for the terminator.
    ce::SendDlgItemMessage(dialog, kControlFontFace, ce::CB_LIMITTEXT, ce::LF_FACESIZE - 1, 0);
    ShowInCombo(dialog, kControlFontFace, std::u16string(ce::WideView(state.font.faceName)));
    for (const int size : kListedSizes) {
        const std::u16string text = ce::FromUtf8(std::to_string(size));
        ce::SendDlgItemMessage(dialog, kControlFontSize, ce::CB_ADDSTRING, 0,
                               reinterpret_cast<ce::LPARAM>(text.c_str()));
    }
    // Three digits are enough for kLargestFontPoints, and ParsePoints refuses longer text.
    ce::SendDlgItemMessage(dialog, kControlFontSize, ce::CB_LIMITTEXT, 3, 0);
    ShowInCombo(dialog, kControlFontSize,
                ce::FromUtf8(std::to_string(PointsFromHeight(state.font.height, state.dpiY))));
    // A box is ticked only for the exact value. A weight of 600, say, shows as not bold, yet stays
    // in the record unless the user toggles the box; the smoothing box treats other qualities the
    // same way.
    ce::CheckDlgButton(dialog, kControlFontBold, state.font.weight == ce::FW_BOLD ? 1 : 0);
    ce::CheckDlgButton(dialog, kControlFontItalic, state.font.italic != 0 ? 1 : 0);
    ce::CheckDlgButton(dialog, kControlFontUnderline, state.font.underline != 0 ? 1 : 0);
    ce::CheckDlgButton(dialog, kControlFontSmoothing, state.font.quality == ce::CLEARTYPE_QUALITY ? 1 : 0);
    // The lambda refers to state rather than copying the handle, so later paints see the font
    // RemakePreview put there last.
    ShowAsFontSample(ce::GetDlgItem(dialog, kControlFontPreview), [&state] { return state.preview; });
    RemakePreview(dialog, state);
}

// One control changed the working copy; false when the change is not one the font takes.
bool TakeChange(ce::HWND dialog, FontDialog& state, int id, int code) {
    const bool ticked = ce::IsDlgButtonChecked(dialog, id) != 0;
    switch (id) {
        case kControlFontFace: {
            if (code != ce::CBN_SELCHANGE && code != ce::CBN_EDITCHANGE) return false;
            const std::u16string face = ComboText(dialog, id, code);
            // A selection that gave no text keeps the old face. An edit field the user has emptied
            // is taken as it is.
            if (code == ce::CBN_SELCHANGE && face.empty()) return false;
            ce::CopyWide(state.font.faceName, face);
            return true;
        }
        case kControlFontSize: {
            if (code != ce::CBN_SELCHANGE && code != ce::CBN_EDITCHANGE) return false;
            // Text that is no valid size, such as an empty field or "0" halfway through typing,
            // leaves the last good height in place. A valid one is converted at once: 12 points at
            // 96 dpi is stored as -16.
            const std::optional<int> points = ParsePoints(ComboText(dialog, id, code));
            if (!points) return false;
            state.font.height = HeightFromPoints(*points, state.dpiY);
            return true;
        }
        case kControlFontBold:
            state.font.weight = ticked ? ce::FW_BOLD : ce::FW_NORMAL;
            return true;
        case kControlFontItalic:
            state.font.italic = ticked ? 1 : 0;
            return true;
        case kControlFontUnderline:
            state.font.underline = ticked ? 1 : 0;
            return true;
        case kControlFontSmoothing:
            state.font.quality = ticked ? ce::CLEARTYPE_QUALITY : ce::DEFAULT_QUALITY;
            return true;
        default:
            return false;
    }
}

ce::INT_PTR FontDialogProcedure(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    if (message == ce::WM_INITDIALOG) {
        ce::SetWindowLongPtr(dialog, ce::DWLP_USER, lParam);
        Init(dialog, StateOf(dialog));
        return 1;
    }
    // Other messages leave before StateOf, so one that comes ahead of WM_INITDIALOG does not touch
    // a pointer not yet stored.
    if (message != ce::WM_COMMAND) return 0;
    FontDialog& state = StateOf(dialog);
    const int id = ce::LOWORD(wParam);
    switch (id) {
        case kControlFontOk:
        case ce::IDOK:
            state.target = state.font;
            ce::EndDialog(dialog, ce::IDOK);
            return 1;
        case kControlFontCancel:
        case ce::IDCANCEL:
            ce::EndDialog(dialog, ce::IDCANCEL);
            return 1;
        default:
            // The high word is the notification code. TakeChange refuses those that change no
            // text, such as a list dropping down, and the preview is then not rebuilt.
            if (TakeChange(dialog, state, id, ce::HIWORD(wParam))) RemakePreview(dialog, state);
            return 1;
    }
}

}  // namespace

bool ChooseLyricsFont(ce::HWND owner, FontRecord& font) {
    if (!ce::InitCommonControls()) return false;
    // The first font is copied into the working record; the second binds the reference that OK
    // writes through.
    FontDialog state{font, font};
    return ce::DialogBoxParam(nullptr, kDialogFontSettings, owner, FontDialogProcedure,
                              reinterpret_cast<ce::LPARAM>(&state)) == ce::IDOK;
}
