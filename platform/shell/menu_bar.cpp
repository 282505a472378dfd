// The soft-key menu bar: its buttons, the tool-bar messages that build them, painting, and taps
// that open popups or send commands.
#include "platform/shell/menu_bar.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/dpi.h"
#include "platform/gfx/gdi.h"
#include "platform/res/resources.h"
#include "platform/ui/input.h"
#include "platform/ui/menus/popup_menu.h"
#include "platform/ui/notify.h"
#include "platform/ui/paint.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_object.h"

namespace ce {
namespace {

constexpr const char16_t* kMenuBarClass = u"MenuBar";
// Unscaled height; BottomPlace passes it through ScaleY.
constexpr int kBarHeight = 26;
// Layout measures and Paint draws with this same format, so the measured widths match the drawn
// text. DT_NOPREFIX keeps an ampersand as a plain character in both.
constexpr UINT kLabelFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX;

// A non-null popup changes how the button reacts: it opens its menu on the press, while a button
// without one sends its command on the release. rect is written by Layout, in the bar's client
// coordinates, and is empty for a button that found no room.
struct Button {
    int image = -1;
    UINT command = 0;
    BYTE state = TBSTATE_ENABLED;
    BYTE style = TBSTYLE_BUTTON;
    std::u16string text;  // the label: a menu item's text or one of the bar's strings
    HMENU popup = nullptr;  // for the buttons of the resource's popups
    int menuPosition = 0;  // the popup's position in the bar's menu
    RECT rect{0, 0, 0, 0};
};

// The bar's window keeps it (platform/ui/window_object.h); createParams is the SHMENUBARINFO,
// whose resource SHCreateMenuBar has found.
struct MenuBar {
    MenuBar(HWND window, const CREATESTRUCT& create);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window;
    HWND owner = nullptr;
    HMENU menu = nullptr;
    HIMAGELIST images = nullptr;
    // Strings are appended and keep their index, which is what a TBBUTTON's iString refers to.
    // Buttons copy their text when they are inserted.
    std::vector<std::u16string> strings;
    std::vector<Button> buttons;
    int pressed = -1;  // the button under a tap in progress
    COLORREF background = 0;
};

HFONT BarFont() { return reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

// Pictures come as 16 x 16 images, and 32 x 32 ones for screens above 96 dpi.
bool HighResolution() { return ScaleX(16) != 16; }

int ImageSize() { return HighResolution() ? 32 : 16; }

RECT BottomPlace() {
    const SIZE screen = Screen::Get().Size();
    return RECT{0, screen.cy - ScaleY(kBarHeight), screen.cx, screen.cy};
}

// The widest labels give way first, down to one common width, when the buttons overflow the bar;
// their labels then end in an ellipsis.
int LabelWidthCap(const std::vector<int>& widths, const std::vector<bool>& labelled, int room) {
    // Widths of buttons without a label cannot shrink, so they come off the room before the labels
    // share the rest.
    int fixed = 0;
    std::vector<int> labels;
    for (std::size_t index = 0; index < widths.size(); ++index) {
        (labelled[index] ? labels.push_back(widths[index]) : void(fixed += widths[index]));
    }
    // Ascending order lets narrow labels keep their width and pass what they do not use to the
    // wider ones. With room 100 and labels 20, 50 and 60, the first share is 33, so 20 stays and
    // leaves 80; the next share is 40, which 50 exceeds, so the cap is 40 and the row takes 20 +
    // 40 + 40 = 100.
    std::sort(labels.begin(), labels.end());
    int left = room - fixed;
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const int share = left / static_cast<int>(labels.size() - index);
        if (labels[index] > share) {
            // The floor keeps a label at least as wide as the smallest button, even if the row
            // then runs past the room.
            return std::max(share, ScaleX(24));
        }
        left -= labels[index];
    }
    // No label exceeded its share, so the cap is set too high to affect any width.
    return std::numeric_limits<int>::max();
}

// Labels keep their whole text: picture-only buttons that would cut one are left out, the last
// first, their commands being in the menus too.
std::vector<bool> ButtonsThatFit(const std::vector<int>& widths, const std::vector<bool>& labelled, int room) {
    std::vector<bool> shown(widths.size(), true);
    int needed = 0;
    for (const int width : widths) needed += width;
    // Goes from the last button to the first and stops as soon as the rest fits. With room 100 and
    // widths 60 (labelled), 24 and 24, the sum is 108; dropping the last button gives 84, and the
    // middle one stays.
    for (std::size_t index = widths.size(); index-- > 0 && needed > room;) {
        if (labelled[index]) continue;
        shown[index] = false;
        needed -= widths[index];
    }
    return shown;
}

// When the shown buttons still overflow, the labels' padding gives way, evenly, down to a margin
// the pressed face still clears.
void TrimPadding(std::vector<int>& widths, const std::vector<int>& paddings, int room) {
    int needed = 0;
    int spare = 0;
    for (std::size_t index = 0; index < widths.size(); ++index) {
        needed += widths[index];
        // Padding beyond a scaled margin of 4 may be given up; a button without a label has
        // padding 0 and adds nothing.
        spare += std::max(0, paddings[index] - ScaleX(4));
    }
    // Also keeps the division by spare below from dividing by zero.
    if (needed <= room || spare == 0) return;
    const int cut = std::min(needed - room, spare);
    int taken = 0;
    int spareBefore = 0;
    for (std::size_t index = 0; index < widths.size(); ++index) {
        const int own = std::max(0, paddings[index] - ScaleX(4));
        spareBefore += own;
        // Rounded on the running sum, so the cuts add up to cut exactly.
        const int upTo = static_cast<int>(static_cast<long long>(cut) * spareBefore / spare);
        // Each button loses the difference between two running totals. With spare parts 8, 8 and 2
        // (spare 18) and cut 5, the totals are 2, 4 and 5, so the buttons lose 2, 2 and 1.
        // Rounding each cut separately could miss the sum of 5.
        widths[index] -= upTo - taken;
        taken = upTo;
    }
}

// Recomputes the place of all buttons from their content and the client width, in stages: natural
// widths, dropping picture buttons, trimming padding, then capping labels. It must run again
// whenever buttons are added or removed or the bar is resized, because painting and hit testing
// read the stored rectangles.
void Layout(HWND window, MenuBar& bar) {
    // A memory device context is enough for measuring text, so this works outside WM_PAINT.
    const HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, BarFont());
    RECT client{0, 0, 0, 0};
    GetClientRect(window, &client);
    std::vector<int> widths;
    std::vector<int> paddings;
    std::vector<bool> labelled;
    for (const Button& button : bar.buttons) {
        int width = button.image >= 0 ? ScaleX(24) : 0;
        int padding = 0;
        // A button with a picture shows its text only with TBSTYLE_AUTOSIZE; otherwise it counts
        // as picture-only and may be dropped for lack of room. Paint applies the same rule.
        const bool hasLabel = !button.text.empty() && (button.image < 0 || (button.style & TBSTYLE_AUTOSIZE) != 0);
        if (hasLabel) {
            RECT extent{0, 0, 0, 0};
            DrawText(dc, button.text.c_str(), static_cast<int>(button.text.size()), &extent,
                     kLabelFormat | DT_CALCRECT);
            padding = ScaleX(button.image >= 0 ? 6 : 12);
            width += extent.right + padding;
        }
        widths.push_back(std::max(width, ScaleX(24)));
        paddings.push_back(padding);
        labelled.push_back(hasLabel);
    }
    DeleteDC(dc);
    const int room = client.right - client.left;
    std::vector<bool> shown = ButtonsThatFit(widths, labelled, room);
    for (std::size_t index = 0; index < widths.size(); ++index) {
        // Dropped buttons get zero width and padding so the two stages below do not count them.
        if (!shown[index]) widths[index] = paddings[index] = 0;
    }
    TrimPadding(widths, paddings, room);
    // Worked out after the trimming, so a label is cut short only when giving up padding was not
    // enough.
    const int cap = LabelWidthCap(widths, labelled, room);
    int left = client.left;
    for (std::size_t index = 0; index < bar.buttons.size(); ++index) {
        const int width = labelled[index] ? std::min(widths[index], cap) : widths[index];
        // The empty rectangle hides a dropped button in both senses: Paint skips it and ButtonAt
        // cannot hit it.
        bar.buttons[index].rect = shown[index] ? RECT{left, client.top, left + width, client.bottom} : RECT{};
        left += width;
    }
    InvalidateRect(window, nullptr, false);
}

// Finds the first button with the command. The pointer goes into the vector, so it must not be
// kept across an insertion or removal.
Button* ButtonByCommand(MenuBar& bar, WPARAM command) {
    const auto found = std::find_if(bar.buttons.begin(), bar.buttons.end(),
                                    [&](const Button& button) { return button.command == command; });
    return found != bar.buttons.end() ? &*found : nullptr;
}

int ButtonAt(const MenuBar& bar, POINT point) {
    for (std::size_t index = 0; index < bar.buttons.size(); ++index) {
        if (PtInRect(&bar.buttons[index].rect, point)) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void InvalidateButton(HWND window, const MenuBar& bar, int index) {
    if (index >= 0 && index < static_cast<int>(bar.buttons.size())) {
        InvalidateRect(window, &bar.buttons[static_cast<std::size_t>(index)].rect, false);
    }
}

Button FromToolBar(const MenuBar& bar, const TBBUTTON& source) {
    Button button;
    button.image = source.iBitmap;
    button.command = static_cast<UINT>(source.idCommand);
    button.state = source.fsState;
    button.style = source.fsStyle;
    // An iString that is negative or past the added strings leaves the button without a label.
    if (source.iString >= 0 && source.iString < static_cast<std::intptr_t>(bar.strings.size())) {
        button.text = bar.strings[static_cast<std::size_t>(source.iString)];
    }
    return button;
}

// With a non-zero instance, strings is the number of a string resource; otherwise it is a pointer
// to a double-terminated list. Returns the index of the first string added, or -1 when there is
// nothing to add.
LRESULT AddStrings(MenuBar& bar, WPARAM instance, LPARAM strings) {
    // The extra element lies outside the span given to LoadResText and stays zero, so the list is
    // double-terminated even when the resource fills the buffer or does not end in "|".
    std::array<char16_t, kResTextCapacity + 1> buffer{};
    const char16_t* list = reinterpret_cast<const char16_t*>(strings);
    if (instance != 0) {
        if (LoadResText(static_cast<std::uint16_t>(strings), std::span(buffer.data(), kResTextCapacity)) == 0) {
            return -1;
        }
        list = buffer.data();
    }
    if (list == nullptr || *list == u'\0') {
        return -1;
    }
    const auto first = static_cast<LRESULT>(bar.strings.size());
    // Steps over the string just added and its terminator; an empty string ends the list. For "A",
    // "B" the pointer moves from 0 to 2 to 4, where the second terminator stops it.
    for (; *list != u'\0'; list += bar.strings.back().size() + 1) {
        bar.strings.emplace_back(list);
    }
    return first;
}

LRESULT AddBitmap(MenuBar& bar, const TBADDBITMAP* source) {
    const PictureResource* resource = source != nullptr ? FindBitmap(static_cast<std::uint16_t>(source->nID)) : nullptr;
    if (resource == nullptr) {
        return -1;
    }
    const bool high = HighResolution() && !resource->highResolution.empty();
    const HBITMAP strip = LoadGif(high ? resource->highResolution : resource->normal);
    if (strip == nullptr) {
        return -1;
    }
    const int size = high ? 32 : 16;
    // Created with the first strip that loads, so a bar without pictures has no image list.
    if (bar.images == nullptr) {
        bar.images = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 8, 8);
    }
    // Pixels in the mask colour become transparent. The list keeps its own copy of the pixels, so
    // the strip is deleted afterwards; the result is the index of the strip's first image, to
    // which iBitmap values are relative.
    const int first = ImageList_AddMasked(bar.images, strip, kMagenta);
    DeleteObject(strip);
    return first;
}

void Paint(HWND window, const MenuBar& bar, HDC dc) {
    RECT client{0, 0, 0, 0};
    GetClientRect(window, &client);
    const HBRUSH background = CreateSolidBrush(bar.background);
    FillRect(dc, &client, background);
    DeleteObject(background);
    const RECT line{client.left, client.top, client.right, client.top + std::max(1, ScaleY(1))};
    FillRect(dc, &line, GetSysColorBrush(COLOR_BTNSHADOW));
    SelectObject(dc, BarFont());
    SetBkMode(dc, TRANSPARENT);
    for (std::size_t index = 0; index < bar.buttons.size(); ++index) {
        const Button& button = bar.buttons[index];
        if (IsRectEmpty(&button.rect)) continue;
        RECT face = button.rect;
        InflateRect(&face, -ScaleX(1), -ScaleY(2));
        const bool enabled = (button.state & TBSTATE_ENABLED) != 0;
        const bool pressed = static_cast<int>(index) == bar.pressed;
        // A pressed face takes precedence over a checked one, so a checked button shows the
        // highlight while it is held.
        if (pressed) {
            FillRect(dc, &face, GetSysColorBrush(COLOR_HIGHLIGHT));
        } else if ((button.state & TBSTATE_CHECKED) != 0) {
            FillRect(dc, &face, GetSysColorBrush(COLOR_3DLIGHT));
            FrameRect(dc, &face, GetSysColorBrush(COLOR_BTNSHADOW));
        }
        RECT label = face;
        if (button.image >= 0 && bar.images != nullptr) {
            const int size = ImageSize();
            // Without a visible label the picture is centred in the face; with one it sits near
            // the left edge and the label is centred in what remains to its right.
            const int imageLeft = button.text.empty() || (button.style & TBSTYLE_AUTOSIZE) == 0
                                      ? (face.left + face.right - size) / 2
                                      : face.left + ScaleX(3);
            ImageList_Draw(bar.images, button.image, dc, imageLeft, (face.top + face.bottom - size) / 2,
                           enabled ? ILD_TRANSPARENT : ILD_TRANSPARENT | ILD_BLEND50);
            label.left = imageLeft + size;
            // Stops before the text when the picture has used up the face or the button is
            // picture-only by the rule in Layout.
            if (label.left >= label.right || (button.style & TBSTYLE_AUTOSIZE) == 0) {
                continue;
            }
        }
        SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : pressed ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
        DrawText(dc, button.text.c_str(), static_cast<int>(button.text.size()), &label, kLabelFormat | DT_END_ELLIPSIS);
    }
}

void OpenPopup(HWND window, MenuBar& bar, int index) {
    const Button& button = bar.buttons[static_cast<std::size_t>(index)];
    // The corner is the bar's top edge at the button's left side; with TPM_BOTTOMALIGN the menu
    // grows upwards from there.
    POINT corner{button.rect.left, 0};
    ClientToScreen(window, &corner);
    // Taken out before tracking starts: messages go on being handled while the menu is open, and a
    // change to the button list would leave the reference invalid.
    const HMENU popup = button.popup;
    const HWND owner = bar.owner;
    const UINT command = button.command;
    const int position = button.menuPosition;
    bar.pressed = index;
    InvalidateButton(window, bar, index);
    TrackMenuBarPopup(popup, TPM_LEFTALIGN | TPM_BOTTOMALIGN, corner.x, corner.y, owner, position, command);
    // The bar may have gone with its owner while the menu was open.
    if (IsWindow(window)) {
        // Looked up again through the window instead of using bar. The repaint comes before the
        // reset because it needs the old index, which may meanwhile have become -1 through a
        // deletion.
        MenuBar& still = *WindowObject<MenuBar>(window);
        InvalidateButton(window, still, still.pressed);
        still.pressed = -1;
    }
}

void Release(HWND window, MenuBar& bar, POINT point) {
    const int index = bar.pressed;
    // The release of a tap that opened a popup arrives while the popup is open.
    if (index >= 0 && bar.buttons[static_cast<std::size_t>(index)].popup != nullptr) {
        // Leaves pressed set, so the button stays highlighted until OpenPopup clears it when the
        // menu closes.
        return;
    }
    // Cleared before the capture is released, so the WM_CAPTURECHANGED this causes finds no press
    // to cancel.
    bar.pressed = -1;
    InvalidateButton(window, bar, index);
    if (GetCapture() == window) {
        ReleaseCapture();
    }
    // The tap counts only if it ends on the button where it began; sliding off and lifting sends
    // nothing.
    if (index < 0 || ButtonAt(bar, point) != index) {
        return;
    }
    Button& button = bar.buttons[static_cast<std::size_t>(index)];
    if ((button.style & TBSTYLE_CHECK) != 0) {
        // Toggled before the command goes out, so an owner that asks with TB_GETSTATE in its
        // handler gets the new state.
        button.state ^= TBSTATE_CHECKED;
    }
    // The last step on purpose: the owner's handler runs inside this call and may change the
    // buttons or destroy the bar, so neither bar nor button is used after it.
    SendMessage(bar.owner, WM_COMMAND, MAKEWPARAM(static_cast<int>(button.command), 0),
                reinterpret_cast<LPARAM>(window));
}

// Sets the state bits of mask to value on the button with the command; true when it exists.
LRESULT ChangeState(HWND window, MenuBar& bar, WPARAM command, BYTE mask, BYTE value) {
    Button* button = ButtonByCommand(bar, command);
    if (button == nullptr) {
        return false;
    }
    // Bits outside mask keep their value: checking a button leaves its enabled bit alone. A state
    // that comes out the same causes no repaint.
    const BYTE state = static_cast<BYTE>((button->state & ~mask) | (value & mask));
    if (state != button->state) {
        button->state = state;
        InvalidateRect(window, &button->rect, false);
    }
    return true;
}

LRESULT HandleMessage(HWND window, MenuBar& bar, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case TB_BUTTONCOUNT:
            return static_cast<LRESULT>(bar.buttons.size());
        case TB_ADDSTRING:
            return AddStrings(bar, wParam, lParam);
        case TB_ADDBITMAP:
            return AddBitmap(bar, reinterpret_cast<const TBADDBITMAP*>(lParam));
        case TB_INSERTBUTTON:
        case TB_ADDBUTTONS: {
            const auto* source = reinterpret_cast<const TBBUTTON*>(lParam);
            if (source == nullptr) {
                return false;
            }
            const bool insert = message == TB_INSERTBUTTON;
            // wParam is the position for TB_INSERTBUTTON, where a value past the end appends, but
            // the number of records at lParam for TB_ADDBUTTONS.
            const std::size_t count = insert ? 1 : wParam;
            auto at = bar.buttons.begin() +
                      static_cast<std::ptrdiff_t>(insert ? std::min<std::size_t>(wParam, bar.buttons.size())
                                                         : bar.buttons.size());
            for (std::size_t index = 0; index < count; ++index) {
                // Inserting may move the vector's storage, so the position is taken from the
                // returned iterator; the + 1 keeps several buttons in the order of their records.
                at = bar.buttons.insert(at, FromToolBar(bar, source[index])) + 1;
            }
            Layout(window, bar);
            return true;
        }
        case TB_DELETEBUTTON:
            // wParam is an index here and in TB_GETITEMRECT, while the check, enable and state
            // messages take a command.
            if (wParam >= bar.buttons.size()) {
                return false;
            }
            bar.buttons.erase(bar.buttons.begin() + static_cast<std::ptrdiff_t>(wParam));
            // The removal shifts later indices, so a press in progress is dropped instead of
            // moving to another button.
            bar.pressed = -1;
            Layout(window, bar);
            return true;
        case TB_CHECKBUTTON:
            return ChangeState(window, bar, wParam, TBSTATE_CHECKED, LOWORD(lParam) != 0 ? TBSTATE_CHECKED : 0);
        case TB_ENABLEBUTTON:
            return ChangeState(window, bar, wParam, TBSTATE_ENABLED, LOWORD(lParam) != 0 ? TBSTATE_ENABLED : 0);
        case TB_SETSTATE:
            // A mask of 0xFF replaces all state bits at once.
            return ChangeState(window, bar, wParam, 0xFF, static_cast<BYTE>(LOWORD(lParam)));
        case TB_GETSTATE: {
            const Button* button = ButtonByCommand(bar, wParam);
            // A result of -1 tells a missing button from one whose state bits are all clear.
            return button != nullptr ? button->state : -1;
        }
        case TB_GETITEMRECT: {
            // A button that Layout left out yields an empty rectangle and still returns 1.
            if (wParam >= bar.buttons.size() || lParam == 0) return 0;
            *reinterpret_cast<RECT*>(lParam) = bar.buttons[wParam].rect;
            return 1;
        }
        case SHCMBM_GETSUBMENU: {
            const Button* button = ButtonByCommand(bar, static_cast<WPARAM>(lParam));
            return reinterpret_cast<LRESULT>(button != nullptr ? button->popup : nullptr);
        }
        case SHCMBM_GETMENU:
            return reinterpret_cast<LRESULT>(bar.menu);
        case WM_ERASEBKGND:
            return 1;  // painting covers every pixel
        case WM_SETTINGCHANGE: {
            // The screen may have a new size: stay along its bottom edge.
            const RECT place = BottomPlace();
            // The move comes first because Layout takes its room from the client rectangle.
            MoveWindow(window, place.left, place.top, place.right - place.left, place.bottom - place.top, true);
            Layout(window, bar);
            return DefWindowProc(window, message, wParam, lParam);
        }
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window, &paint);
            Paint(window, bar, dc);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
        // The second of two quick taps arrives as a double click and has to work as an ordinary
        // press.
        case WM_LBUTTONDBLCLK: {
            const int index = ButtonAt(bar, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            if (index < 0 || (bar.buttons[static_cast<std::size_t>(index)].state & TBSTATE_ENABLED) == 0) {
                return 0;
            }
            if (bar.buttons[static_cast<std::size_t>(index)].popup != nullptr) {
                OpenPopup(window, bar, index);
                return 0;
            }
            bar.pressed = index;
            InvalidateButton(window, bar, index);
            // Capture brings the release here even when the pointer has left the bar, so the press
            // can end without a command.
            SetCapture(window);
            return 0;
        }
        case WM_LBUTTONUP:
            Release(window, bar, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_CAPTURECHANGED:
            // Losing the capture cancels a press without sending its command. Popup buttons are
            // exempt, as they hold no capture here and OpenPopup resets them.
            if (bar.pressed >= 0 && bar.buttons[static_cast<std::size_t>(bar.pressed)].popup == nullptr) {
                InvalidateButton(window, bar, bar.pressed);
                bar.pressed = -1;
            }
            return 0;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

// The resource's top items as buttons: popups open their menu, commands send themselves.
void AddMenuButtons(MenuBar& bar, const MenuTemplate& resource) {
    // A position in bar.menu is also used as the index into resource.items, so the menu must have
    // been loaded from this same resource.
    for (int position = 0; position < GetMenuItemCount(bar.menu); ++position) {
        Button button;
        const UINT state = GetMenuState(bar.menu, static_cast<UINT>(position), MF_BYPOSITION);
        button.state = (state & (MF_GRAYED | MF_DISABLED)) != 0 ? 0 : TBSTATE_ENABLED;
        button.style = TBSTYLE_AUTOSIZE;
        button.popup = GetSubMenu(bar.menu, position);
        button.menuPosition = position;
        // The first call, without a buffer, gets the length. The text then needs one more element
        // for the terminator, which the final resize removes again.
        const int length = GetMenuString(bar.menu, static_cast<UINT>(position), nullptr, 0, MF_BYPOSITION);
        button.text.resize(static_cast<std::size_t>(length) + 1);
        GetMenuString(bar.menu, static_cast<UINT>(position), button.text.data(), length + 1, MF_BYPOSITION);
        button.text.resize(static_cast<std::size_t>(length));
        // A popup item of the resource carries the command of its button.
        button.command = resource.items[static_cast<std::size_t>(position)].id;
        bar.buttons.push_back(std::move(button));
    }
}

MenuBar::MenuBar(HWND window, const CREATESTRUCT& create) : window(window) {
    // info belongs to the caller of SHCreateMenuBar, so what the bar needs later is copied out
    // during construction.
    const auto& info = *static_cast<const SHMENUBARINFO*>(create.createParams);
    owner = info.hwndParent;
    background = (info.dwFlags & SHCMBF_COLORBK) != 0 ? info.clrBk : GetSysColor(COLOR_BTNFACE);
    if ((info.dwFlags & SHCMBF_EMPTYBAR) == 0) {
        // Dereferenced without a check because SHCreateMenuBar refuses a missing resource before
        // it creates the window.
        const MenuTemplate& resource = *FindMenu(static_cast<std::uint16_t>(info.nToolBarId));
        menu = LoadMenu(info.hInstRes, resource.id);
        AddMenuButtons(*this, resource);
    }
}

// The popups held by the buttons are submenus of menu and are destroyed with it.
MenuBar::~MenuBar() {
    DestroyMenu(menu);
    ImageList_Destroy(images);
}

LRESULT MenuBar::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    return HandleMessage(window, *this, message, wParam, lParam);
}

}  // namespace

// On failure it returns false and leaves hwndMB unwritten. A picture strip that cannot be loaded
// is no failure: the bar is still created, without those pictures.
bool SHCreateMenuBar(SHMENUBARINFO* info) {
    if (info == nullptr || !IsWindow(info->hwndParent)) {
        return false;
    }
    if ((info->dwFlags & SHCMBF_EMPTYBAR) == 0 && FindMenu(static_cast<std::uint16_t>(info->nToolBarId)) == nullptr) {
        return false;
    }
    const RECT place = BottomPlace();
    const HWND window = RegisterWindowObjectClass<MenuBar>(kMenuBarClass)
                            ? CreateWindowEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, kMenuBarClass, u"", WS_POPUP, place.left,
                                             place.top, place.right - place.left, place.bottom - place.top,
                                             info->hwndParent, nullptr, info->hInstRes, info)
                            : nullptr;
    if (window == nullptr) {
        return false;
    }
    MenuBar& bar = *WindowObject<MenuBar>(window);
    if (info->nBmpId != 0 && info->cBmpImages > 0) {
        const TBADDBITMAP bitmap{info->hInstRes, static_cast<UINT_PTR>(info->nBmpId)};
        // Sent as a message, so the initial strip takes the same path as pictures the program adds
        // later.
        SendMessage(window, TB_ADDBITMAP, static_cast<WPARAM>(info->cBmpImages), reinterpret_cast<LPARAM>(&bitmap));
    }
    // The constructor adds buttons without placing them, so this must come before the window is
    // shown; until then their rectangles are empty and nothing would be drawn or hit.
    Layout(window, bar);
    if ((info->dwFlags & SHCMBF_HIDDEN) == 0) {
        ShowWindow(window, SW_SHOWNOACTIVATE);
    }
    info->hwndMB = window;
    return true;
}

}  // namespace ce
