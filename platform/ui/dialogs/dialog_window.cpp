// The dialog window class: building a dialog and its controls from a template, dialog units, the
// class procedure that hands messages to the dialog procedure, and DefDlgProc.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/base/dpi.h"
#include "platform/gfx/gdi.h"
#include "platform/res/resources.h"
#include "platform/ui/activation.h"
#include "platform/ui/dialogs/dialog_state.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"

namespace ce {
namespace {

// Builds dialogs from templates and answers their messages. CreateDialogWindow measures the font
// first, because every size depends on it, then creates the window and its controls, sends
// WM_INITDIALOG and settles the focus. The class procedure offers messages to the dialog procedure
// and passes the unanswered ones to DefDlgProc. Each dialog's DialogState lives in a map keyed by
// its window, from WM_NCCREATE to WM_NCDESTROY, and StateOf is the way to it. Handlers may destroy
// the dialog at several points, so the creation code checks the window again before going on.
constexpr char16_t kDialogClass[] = u"Dialog";
constexpr int kDialogWords = 3;  // DWLP_MSGRESULT, DWLP_DLGPROC, DWLP_USER

// Touched on the user-interface thread only.
std::unordered_map<HWND, std::unique_ptr<DialogState>>& States() {
    // The map is allocated once and never freed, so it remains usable while other static objects
    // are destroyed at exit.
    static auto* states = new std::unordered_map<HWND, std::unique_ptr<DialogState>>;
    return *states;
}

// What CreateWindowEx carries to WM_NCCREATE, where the window takes the state over.
struct Attachment {
    DialogState* state;
    // Tells CreateDialogWindow who owns the state: while this is false, the creator must still
    // free it.
    bool attached = false;
};

// Messages whose answer is the dialog procedure's return value itself, not DWLP_MSGRESULT.
bool AnswersDirectly(UINT message) {
    // The range test relies on the colour messages having consecutive numbers. Their answer is a
    // brush, which has to reach the sender unchanged.
    return message == WM_INITDIALOG || (message >= WM_CTLCOLOREDIT && message <= WM_CTLCOLORSTATIC);
}

// A small modal dialog floats over the window that opened it, often white on white: there is no
// non-client area, so its outline goes along the inside of its client area.
void DrawModalFrame(HWND dialog, HDC dc) {
    constexpr LONG_PTR kFramed = WS_POPUP | DS_MODALFRAME;
    // Both styles are required, so the masked value is compared with the whole mask and not just
    // with zero.
    if ((GetWindowLongPtr(dialog, GWL_STYLE) & kFramed) != kFramed) {
        return;
    }
    RECT client{};
    GetClientRect(dialog, &client);
    const int width = std::max(1, ScaleX(1));
    const HBRUSH brush = GetSysColorBrush(COLOR_WINDOWFRAME);
    // FrameRect draws a border one pixel wide, so a thicker outline is built from nested
    // rectangles, each a pixel further in.
    for (int line = 0; line < width; ++line) {
        FrameRect(dc, &client, brush);
        InflateRect(&client, -1, -1);
    }
}

LRESULT DialogWindowProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* attachment = static_cast<Attachment*>(reinterpret_cast<const CREATESTRUCT*>(lParam)->createParams);
        // From here the map owns the state, and destroying the window frees it.
        States()[dialog].reset(attachment->state);
        attachment->attached = true;
    }
    const auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtr(dialog, DWLP_DLGPROC));
    if (procedure != nullptr) {
        const INT_PTR answer = procedure(dialog, message, wParam, lParam);
        if (AnswersDirectly(message)) {
            // A zero colour answer falls through so that DefDlgProc can supply the brush. Zero
            // from WM_INITDIALOG is a real answer, meaning that the focus should not be set to the
            // first control, and is returned as it is.
            if (answer != 0 || message == WM_INITDIALOG) {
                return answer;
            }
        } else if (answer != 0) {
            // A nonzero answer only says that the message was handled. The value for the sender is
            // what the dialog procedure stored in DWLP_MSGRESULT beforehand.
            return GetWindowLongPtr(dialog, DWLP_MSGRESULT);
        }
    }
    const LRESULT result = DefDlgProc(dialog, message, wParam, lParam);
    // The state goes last, after both the dialog procedure and DefDlgProc have seen the message.
    // Any pointer obtained from StateOf is dead after this.
    if (message == WM_NCDESTROY) {
        const auto found = States().find(dialog);
        if (found != States().end()) {
            if (found->second->ownsFont) {
                DeleteObject(found->second->font);
            }
            States().erase(found);
        }
    }
    return result;
}

bool RegisterDialogClass() {
    // Registration is tried once, on first use, and its outcome is kept: after a failure later
    // calls return false without trying again.
    static const bool registered = [] {
        WNDCLASS dialogClass;
        dialogClass.procedure = DialogWindowProcedure;
        // Reserves one pointer-sized slot in each window for each of the DWLP values.
        dialogClass.windowExtra = kDialogWords * static_cast<int>(sizeof(LONG_PTR));
        // The full-screen dialogs are white under their title line.
        dialogClass.background = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        dialogClass.className = kDialogClass;
        return RegisterClass(&dialogClass) != 0;
    }();
    return registered;
}

HFONT TemplateFont(const DialogTemplate& dialogTemplate, bool* owned) {
    *owned = (dialogTemplate.style & DS_SETFONT) != 0;
    // A stock font is shared, so it is marked as not owned and is not deleted with the dialog.
    if (!*owned) {
        return reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    LOGFONTW description{};
    // A negative height asks for the character height without internal leading. For example, 9
    // points at 96 dots per inch give 9 * 96 / 72 = 12, stored as -12.
    description.height = -static_cast<std::int32_t>(
        std::lround(dialogTemplate.font.pointSize * static_cast<double>(ScreenDpiY()) / 72.0));
    description.weight = FW_NORMAL;
    description.charSet = DEFAULT_CHARSET;
    // Longer names are cut to leave room for the terminating zero, which the cleared structure
    // already holds.
    const std::u16string_view face = dialogTemplate.font.face.substr(0, LF_FACESIZE - 1);
    face.copy(description.faceName, face.size());
    return CreateFontIndirect(&description);
}

// The average width of the Latin letters (rounded) and the character cell height.
SIZE BaseUnitsOf(HFONT font) {
    static constexpr char16_t kLetters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{0, 0};
    GetTextExtentPoint32(dc, kLetters, 52, &extent);
    TEXTMETRICW metrics{};
    GetTextMetrics(dc, &metrics);
    // The font must be out of the device context before that is deleted, since the dialog goes on
    // using it.
    SelectObject(dc, previous);
    DeleteDC(dc);
    // Dividing by 26 gives twice the average, which is then halved with rounding: a width of 338
    // gives 13, then (13 + 1) / 2 = 7. The minimum of 1 keeps units usable when measuring yields
    // nothing.
    return SIZE{std::max(1, (extent.cx / 26 + 1) / 2), std::max(1, static_cast<int>(metrics.height))};
}

int DialogUnitsToPixels(int units, int base, int divisor) {
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height; halves round away from zero.
    return static_cast<int>(std::lround(static_cast<double>(units) * base / divisor));
}

// Each edge is converted on its own, so MapDialogRect of a control's template rectangle gives
// exactly the rectangle it was created with.
RECT PixelRect(const SIZE& baseUnits, const RECT& units) {
    // With a base width of 6, a control at 3 with width 5 spans pixels 5 to 12 and is 7 wide,
    // whereas converting the width alone would give 8.
    return RECT{DialogUnitsToPixels(units.left, baseUnits.cx, 4), DialogUnitsToPixels(units.top, baseUnits.cy, 8),
                DialogUnitsToPixels(units.right, baseUnits.cx, 4), DialogUnitsToPixels(units.bottom, baseUnits.cy, 8)};
}

RECT UnitRect(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

HWND TopLevelOf(HWND window) {
    // A page can be nested in other windows, and only the outermost one can be compared with the
    // active window.
    while ((GetWindowLongPtr(window, GWL_STYLE) & WS_CHILD) != 0 && GetParent(window) != nullptr) {
        window = GetParent(window);
    }
    return window;
}

// A top-level dialog sits relative to its owner, or centred on it (or on the screen) with
// DS_CENTER; a child dialog sits in its parent's client area.
POINT DialogPosition(const DialogTemplate& dialogTemplate, HWND owner, const RECT& rect) {
    if ((dialogTemplate.style & WS_CHILD) != 0) {
        return POINT{rect.left, rect.top};
    }
    RECT area{0, 0, Screen::Get().Size().cx, Screen::Get().Size().cy};
    if (owner != nullptr) {
        GetWindowRect(owner, &area);
    }
    if ((dialogTemplate.style & DS_CENTER) != 0) {
        // Centring ignores the template's own position. A dialog 200 wide in an area from 0 to 240
        // starts at 20, and one 260 wide starts at -10, hanging over both sides equally.
        return POINT{area.left + (area.right - area.left - (rect.right - rect.left)) / 2,
                     area.top + (area.bottom - area.top - (rect.bottom - rect.top)) / 2};
    }
    return POINT{area.left + rect.left, area.top + rect.top};
}

bool CreateControls(HWND dialog, const DialogTemplate& dialogTemplate, HINSTANCE instance, DialogState* state) {
    for (const DialogItem& item : dialogTemplate.items) {
        const RECT rect = PixelRect(state->baseUnits, UnitRect(item.x, item.y, item.width, item.height));
        const std::u16string className(item.className);
        const std::u16string text(item.text);
        const HWND control =
            CreateWindowEx(item.extendedStyle, className.c_str(), text.c_str(), item.style | WS_CHILD, rect.left,
                           rect.top, rect.right - rect.left, rect.bottom - rect.top, dialog,
                           reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(item.id)), instance, nullptr);
        if (control == nullptr) {
            return false;
        }
        SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(state->font), 0);
        if (state->programDefault == 0 && (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0) {
            state->programDefault = item.id;
        }
    }
    state->shownDefault = state->programDefault;
    return true;
}

bool HasFocusInside(HWND dialog) {
    const HWND focus = GetFocus();
    return focus != nullptr && (focus == dialog || IsChild(dialog, focus));
}

bool IsUsableFocusTarget(HWND dialog, HWND control) {
    // The target may be a stored handle whose control is gone by now, so its existence is checked
    // before its place and style.
    return control != nullptr && IsWindow(control) && IsChild(dialog, control) && IsShownAndEnabled(control);
}

}  // namespace

DialogState* StateOf(HWND dialog) {
    const auto found = States().find(dialog);
    // A window that no longer exists gives null even if its entry is still in the map.
    return found != States().end() && IsWindow(dialog) ? found->second.get() : nullptr;
}

HWND CreateDialogParam(HINSTANCE instance, std::uint16_t templateId, HWND owner, DLGPROC procedure, LPARAM param) {
    return CreateDialogIndirectParam(instance, FindDialog(templateId), owner, procedure, param);
}

HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC procedure,
                               LPARAM param) {
    return CreateDialogWindow(instance, dialogTemplate, owner, procedure, param, nullptr);
}

HWND CreateDialogWindow(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC procedure,
                        LPARAM param, ModalRun* modal) {
    const bool child = dialogTemplate != nullptr && (dialogTemplate->style & WS_CHILD) != 0;
    if (dialogTemplate == nullptr || !RegisterDialogClass() || (child && !IsWindow(owner))) {
        return nullptr;
    }
    auto* state = new DialogState;
    state->font = TemplateFont(*dialogTemplate, &state->ownsFont);
    state->baseUnits = BaseUnitsOf(state->font);
    const RECT rect = PixelRect(state->baseUnits, UnitRect(dialogTemplate->x, dialogTemplate->y, dialogTemplate->width,
                                                           dialogTemplate->height));
    const POINT position = DialogPosition(*dialogTemplate, owner, rect);
    const std::u16string title(dialogTemplate->title);
    Attachment attachment{state};
    const HWND dialog = CreateWindowEx(
        dialogTemplate->extendedStyle, kDialogClass, title.c_str(), dialogTemplate->style & ~WS_VISIBLE, position.x,
        position.y, rect.right - rect.left, rect.bottom - rect.top, owner, nullptr, instance, &attachment);
    if (!attachment.attached) {
        if (state->ownsFont) {
            DeleteObject(state->font);
        }
        delete state;
    }
    if (dialog == nullptr) {
        return nullptr;
    }
    state->modal = modal;
    SetWindowLongPtr(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
    if (!CreateControls(dialog, *dialogTemplate, instance, state)) {
        DestroyWindow(dialog);
        return nullptr;
    }
    const HWND firstTab = GetNextDlgTabItem(dialog, nullptr, false);
    const LRESULT focusFirst = SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTab), param);
    if (!IsWindow(dialog)) {
        return nullptr;
    }
    // The focus moves in when the dialog is activated (or, for a page, when it is shown in an
    // active window), so a hidden dialog does not take the keys from its owner.
    if (focusFirst != 0 && firstTab != nullptr) {
        state->focusTarget = firstTab;
    }
    if (modal == nullptr && (dialogTemplate->style & WS_VISIBLE) != 0) {
        ShowWindow(dialog, SW_SHOW);
    }
    if (IsWindow(dialog) && IsWindowVisible(dialog) && !HasFocusInside(dialog) &&
        GetActiveWindow() == TopLevelOf(dialog) && IsUsableFocusTarget(dialog, state->focusTarget)) {
        SetDialogFocus(dialog, state->focusTarget);
    }
    return IsWindow(dialog) ? dialog : nullptr;
}

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState* state = StateOf(dialog);
    if (state == nullptr) {
        return DefWindowProc(dialog, message, wParam, lParam);
    }
    switch (message) {
        case WM_CLOSE:
            PressDialogButton(dialog, IDCANCEL);
            return 0;
        case WM_ERASEBKGND: {
            const LRESULT erased = DefWindowProc(dialog, message, wParam, lParam);
            DrawModalFrame(dialog, reinterpret_cast<HDC>(wParam));
            return erased;
        }
        case DM_GETDEFID:
            return state->shownDefault != 0 ? MAKELPARAM(state->shownDefault, DC_HASDEFID) : 0;
        case DM_SETDEFID:
            state->programDefault = static_cast<int>(wParam);
            ShowDefaultButton(dialog, state->programDefault);
            return 1;
        case WM_NEXTDLGCTL: {
            const HWND target = LOWORD(static_cast<std::uintptr_t>(lParam)) != 0
                                    ? reinterpret_cast<HWND>(wParam)
                                    : GetNextDlgTabItem(dialog, ControlOf(dialog, GetFocus()), wParam != 0);
            if (IsUsableFocusTarget(dialog, target)) {
                SetDialogFocus(dialog, target);
            }
            return 0;
        }
        case WM_SETFOCUS: {
            const HWND target = IsUsableFocusTarget(dialog, state->focusTarget)
                                    ? state->focusTarget
                                    : GetNextDlgTabItem(dialog, nullptr, false);
            if (target != nullptr) {
                SetDialogFocus(dialog, target);
            }
            return 0;
        }
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(state->font);
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
        default:
            return DefWindowProc(dialog, message, wParam, lParam);
    }
}

bool MapDialogRect(HWND dialog, RECT* rect) {
    const DialogState* state = StateOf(dialog);
    // The conversion uses the units measured when this dialog was created. With a base of 6 by 13,
    // the rectangle 0, 0, 4, 8 becomes 0, 0, 6, 13.
    if (state == nullptr || rect == nullptr) {
        return false;
    }
    *rect = PixelRect(state->baseUnits, *rect);
    return true;
}

long GetDialogBaseUnits() {
    // These units are for the stock font, width in the low word and height in the high one. A
    // dialog whose template names a font can have others, which MapDialogRect takes into account.
    const SIZE units = BaseUnitsOf(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    return static_cast<long>(MAKELPARAM(units.cx, units.cy));
}

}  // namespace ce
