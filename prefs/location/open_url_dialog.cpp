// The URL dialog's window: the history in the combo box, the layout that follows the dialog's
// size, and OK through ChooseUrl.
#include "prefs/location/open_url_dialog.h"

#include <algorithm>
#include <string>

#include "app/settings/location_history.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/common_controls.h"
#include "platform/shell/dialog_setup.h"
#include "platform/ui/dialogs/dialog_object.h"
#include "prefs/location/url_choice.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"

namespace {

using namespace ce;

// Runs the URL dialog on state that lives in OpenUrlDialog's stack frame and holds a reference to
// the caller's buffer. Initialize must come first, because it stores the window through which Item
// finds the controls; it also fills the combo from the history and lays the controls out. Handle
// then repeats the layout when the size changes and passes OK to Accept. Accept gathers the typed
// text and the selected list entry, lets ChooseUrl decide, and closes the dialog only when an
// address has been copied to the caller.
struct UrlDialog {
    char16_t (&result)[kMaxPath];
    HWND dialog = nullptr;

    HWND Item(int identifier) const { return GetDlgItem(dialog, identifier); }

    INT_PTR Initialize(HWND window) {
        dialog = window;
        // SHIDIF_DONEBUTTON gives the dialog the system's OK button, whose tap arrives in Handle
        // as IDOK.
        SHINITDLGINFO setup{SHIDIM_FLAGS, dialog, SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN};
        SHInitDialog(&setup);
        const HWND combo = Item(kControlOpenUrlAddress);
        SendMessage(combo, CB_LIMITTEXT, kMaxTypedUrl, 0);
        for (const std::u16string& url : ReadLocationHistory()) {
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(url.c_str()));
        }
        Layout();
        return 1;
    }

    // A control's rectangle in the dialog's client coordinates, which MoveWindow expects, while
    // GetWindowRect answers in screen coordinates. Only the corner is converted, as the size is
    // the same in both: with the client area starting at screen (0, 26), {4, 30, 104, 50} becomes
    // {4, 4, 104, 24}.
    RECT PlaceOf(int identifier) const {
        RECT rect;
        GetWindowRect(Item(identifier), &rect);
        POINT topLeft{rect.left, rect.top};
        ScreenToClient(dialog, &topLeft);
        return RECT{topLeft.x, topLeft.y, topLeft.x + rect.right - rect.left, topLeft.y + rect.bottom - rect.top};
    }

    // Changes horizontal places and widths only, working from where the controls now stand, so
    // running it again at the same size moves nothing. In a client area 240 wide, a Cancel button
    // 50 wide goes to x = 188.
    void Layout() const {
        RECT client;
        GetClientRect(dialog, &client);
        const RECT cancel = PlaceOf(kCommandCancel);
        const int cancelWidth = cancel.right - cancel.left;
        MoveWindow(Item(kCommandCancel), client.right - 2 - cancelWidth, cancel.top, cancelWidth,
                   cancel.bottom - cancel.top, true);
        const RECT combo = PlaceOf(kControlOpenUrlAddress);
        // The right margin is made equal to the left one: with left at 8 and a client width of 240
        // the combo becomes 224 wide. A dialog narrower than both margins gives 0 rather than a
        // negative width.
        MoveWindow(Item(kControlOpenUrlAddress), combo.left, combo.top,
                   std::max(0, static_cast<int>(client.right) - 2 * static_cast<int>(combo.left)),
                   combo.bottom - combo.top, true);
    }

    std::u16string ListText(LRESULT index) const {
        const HWND combo = Item(kControlOpenUrlAddress);
        const LRESULT length = SendMessage(combo, CB_GETLBTEXTLEN, index, 0);
        if (length < 0) return {};
        // CB_GETLBTEXT writes a terminator too, so the buffer has one extra place, which is
        // dropped again below.
        std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
        SendMessage(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        return text;
    }

    void Accept() {
        const HWND combo = Item(kControlOpenUrlAddress);
        // Read whole, so that a text too long is refused rather than cut.
        std::u16string text(static_cast<std::size_t>(GetWindowTextLength(combo)) + 1, u'\0');
        // Cut to the count actually copied, which leaves the terminator out.
        text.resize(static_cast<std::size_t>(GetWindowText(combo, text.data(), static_cast<int>(text.size()))));
        const LRESULT chosen = SendMessage(combo, CB_GETCURSEL, 0, 0);
        // Kept in a variable of its own because ChooseUrl is given a view into it. A negative
        // index means that no list entry is selected.
        const std::u16string entry = chosen >= 0 ? ListText(chosen) : std::u16string();
        const std::optional<UrlChoice> choice =
            ChooseUrl(text, chosen >= 0 ? std::optional<std::u16string_view>(entry) : std::nullopt);
        // Returning here leaves the dialog open for another try. The copy comes before
        // AddLocation, so an address that could not be handed back is not put in the history.
        if (!choice || !CopyWideExact(result, kMaxPath, choice->url)) return;
        if (choice->remember) AddLocation(choice->url);
        EndDialog(dialog, IDOK);
    }

    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
            case WM_SIZE:
                Layout();
                return 1;
            case WM_COMMAND:
                if (LOWORD(wParam) == IDOK) {
                    Accept();
                    return 1;
                }
                if (LOWORD(wParam) == IDCANCEL) {
                    EndDialog(dialog, IDCANCEL);
                    return 1;
                }
                return 0;
            default:
                return 0;
        }
    }
};

}  // namespace

bool OpenUrlDialog(HWND owner, char16_t (&result)[kMaxPath]) {
    if (!InitCommonControls()) return false;
    // Binds the caller's array itself, so Accept writes straight into it.
    UrlDialog state{result};
    return DialogBoxParam(nullptr, kDialogOpenUrl, owner, &DialogObjectProcedure<UrlDialog>,
                          reinterpret_cast<LPARAM>(&state)) == IDOK;
}
