// The message box: its buttons from the type, the template built in memory, the layout measured
// from the text, the drawing of title, icon and text, and the answers to the buttons and keys.
#include "platform/dialogs/message_box.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/base/dpi.h"
#include "platform/controls/button_control.h"
#include "platform/controls/control_look.h"
#include "platform/res/host_strings.h"
#include "platform/res/resources.h"
#include "platform/ui/dialogs/dialog.h"

namespace ce {

namespace {

// Shows a modal message and returns the identifier that answers it, or 0 when the box could not be
// shown. MessageBox turns the type's bits into buttons, a default and an answer for Escape, and
// keeps them in a Box on its stack. BoxProcedure stores that address at WM_INITDIALOG and has
// Arrange measure the texts, size the window and fill in the rectangles. Painting reads those
// rectangles, so Arrange must come first. Title, icon and message are drawn here, while the
// buttons are child controls.
struct ButtonKind {
    int identifier;
    std::uint16_t textId;
};

constexpr ButtonKind kOk{IDOK, kStringOk};
constexpr ButtonKind kCancel{IDCANCEL, kStringCancel};
constexpr ButtonKind kYes{IDYES, kStringYes};
constexpr ButtonKind kNo{IDNO, kStringNo};

// The order is both the order from left to right and the one the default button is counted in. A
// type outside these four gives an empty list, which MessageBox answers with 0.
std::vector<ButtonKind> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OK:
            return {kOk};
        case MB_OKCANCEL:
            return {kOk, kCancel};
        case MB_YESNOCANCEL:
            return {kYes, kNo, kCancel};
        case MB_YESNO:
            return {kYes, kNo};
        default:
            return {};
    }
}

// What the box shows and where, shared by its layout, painting and commands.
struct Box {
    std::u16string text;
    std::u16string caption;
    // The icon bits of the type; 0 leaves out the badge and its room.
    UINT icon;
    std::vector<ButtonKind> buttons;
    int defaultId;
    int escapeId;  // what Escape and closing answer; 0 when they do nothing
    // This and the two rectangles are filled in by Arrange and read by the painting.
    int titleHeight = 0;
    RECT iconRect{0, 0, 0, 0};
    RECT textRect{0, 0, 0, 0};
};

// Shared by measuring and drawing, so that the text wraps the same way in both.
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX;

// The sizes of the box's texts in its font.
struct Extents {
    int lineHeight;
    int widestButton;  // text width
    RECT text;  // the wrapped text, measured within the width it was given
    int caption;
};

Extents Measure(HWND dialog, const Box& box, int textWidth) {
    const HFONT font = reinterpret_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
    const HDC dc = GetDC(dialog);
    Extents extents{0, 0, RECT{0, 0, textWidth, 0}, 0};
    {
        // Without a font of the dialog's own, the stock font is measured.
        SelectedFont selected(dc, font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
        TEXTMETRICW metrics{};
        GetTextMetrics(dc, &metrics);
        extents.lineHeight = metrics.height;
        for (const ButtonKind& button : box.buttons) {
            SIZE size{0, 0};
            const std::u16string_view text = ResourceText(button.textId);
            GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size);
            extents.widestButton = std::max(extents.widestButton, static_cast<int>(size.cx));
        }
        // DT_CALCRECT draws nothing: it takes the rectangle's width as the limit for wrapping and
        // sets its right and bottom to what the text needs.
        DrawText(dc, box.text.c_str(), static_cast<int>(box.text.size()), &extents.text, kTextFormat | DT_CALCRECT);
        SIZE caption{0, 0};
        GetTextExtentPoint32(dc, box.caption.c_str(), static_cast<int>(box.caption.size()), &caption);
        extents.caption = caption.cx;
    }
    ReleaseDC(dialog, dc);
    return extents;
}

void Arrange(HWND dialog, Box* box) {
    const SIZE screen = Screen::Get().Size();
    const int margin = ScaleX(8);
    const int gap = ScaleY(8);
    const int spacing = ScaleX(8);
    const int iconSize = box->icon != 0 ? ScaleX(24) : 0;
    const int iconRoom = box->icon != 0 ? iconSize + margin : 0;
    // As wide as a handheld's portrait screen at most, so that lines stay short enough to read.
    const int widest = std::min(screen.cx - 2 * ScaleX(8), ScaleX(224));
    // With ScaleX leaving numbers as they are and a screen 240 wide, widest is 224, and an icon
    // leaves 224 - 16 - 32 = 176 for the text. The floor of 1 keeps a width to wrap in on a tiny
    // screen.
    const Extents extents = Measure(dialog, *box, std::max(1, widest - 2 * margin - iconRoom));
    const RECT& text = extents.text;
    box->titleHeight = extents.lineHeight + ScaleY(8);

    const int buttonWidth = std::max(ScaleX(56), extents.widestButton + 2 * spacing);
    const int buttonHeight = extents.lineHeight + ScaleY(10);
    const int count = static_cast<int>(box->buttons.size());
    // One space fewer than buttons: three of 56 with spaces of 8 take 184. MessageBox lets no
    // empty list get here, so count is at least 1.
    const int buttonsWidth = count * buttonWidth + (count - 1) * spacing;

    const int content = std::max({static_cast<int>(text.right) + iconRoom, buttonsWidth, extents.caption, ScaleX(120)});
    // The cap wins over the content, so a long caption is shortened when drawn rather than
    // widening the box.
    const int width = std::min(widest, content + 2 * margin);
    const int body = std::max(static_cast<int>(text.bottom), iconSize);
    // The three gaps lie under the title, between body and buttons, and below the buttons.
    const int height = std::min(screen.cy - 2 * ScaleY(8), box->titleHeight + body + buttonHeight + 3 * gap);

    const int bodyTop = box->titleHeight + gap;
    box->iconRect = RECT{margin, bodyTop, margin + iconSize, bodyTop + iconSize};
    const int textLeft = margin + iconRoom;
    // Counted from the bottom edge, so the buttons stay inside the box when its height was capped;
    // the text rectangle is cut short above them instead.
    const int buttonTop = height - gap - buttonHeight;
    box->textRect = RECT{textLeft, bodyTop, std::min(width - margin, textLeft + static_cast<int>(text.right)),
                         std::min(buttonTop - gap, bodyTop + static_cast<int>(text.bottom))};
    MoveWindow(dialog, (screen.cx - width) / 2, (screen.cy - height) / 2, width, height, false);
    int x = (width - buttonsWidth) / 2;
    for (const ButtonKind& button : box->buttons) {
        MoveWindow(GetDlgItem(dialog, button.identifier), x, buttonTop, buttonWidth, buttonHeight, false);
        x += buttonWidth + spacing;
    }
}

// A flat badge with a sign in it for each icon kind.
void PaintIcon(HDC dc, const Box& box) {
    // These starting values are the information badge; the question keeps the colour and changes
    // the sign alone.
    COLORREF colour = GetSysColor(COLOR_HIGHLIGHT);
    const char16_t* sign = u"i";
    switch (box.icon) {
        case MB_ICONERROR:
            colour = RGB(192, 0, 0);
            sign = u"!";
            break;
        case MB_ICONWARNING:
            colour = RGB(224, 160, 0);
            sign = u"!";
            break;
        case MB_ICONQUESTION:
            sign = u"?";
            break;
        default:
            break;
    }
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &box.iconRect, brush);
    DeleteObject(brush);
    // DrawText takes a rectangle it may change, and the box is constant here, so it gets a copy.
    RECT rect = box.iconRect;
    SetTextColor(dc, RGB(255, 255, 255));
    DrawText(dc, sign, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void PaintContents(HWND dialog, HDC dc, const Box& box) {
    RECT client;
    GetClientRect(dialog, &client);
    SelectedFont font(dc, reinterpret_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0)));
    // Keeps the fills of the title and the badge visible behind their letters.
    SetBkMode(dc, TRANSPARENT);

    RECT title{0, 0, client.right, box.titleHeight};
    FillRect(dc, &title, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    // Insets the caption from the edges after the band was filled to its full width.
    InflateRect(&title, -ScaleX(8), 0);
    DrawText(dc, box.caption.c_str(), static_cast<int>(box.caption.size()), &title,
             DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // Drawn after the title band, which reaches the edges and would cover it.
    DrawControlFrame(dc, client, false);

    if (box.icon != 0) {
        PaintIcon(dc, box);
    }
    RECT text = box.textRect;
    // Needed again, because the title and the badge leave their own text colours in the device
    // context.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawText(dc, box.text.c_str(), static_cast<int>(box.text.size()), &text, kTextFormat);
}

void Paint(HWND dialog, const Box& box) {
    PAINTSTRUCT paint;
    // BeginPaint also marks the area as drawn; without it WM_PAINT would keep coming.
    const HDC dc = BeginPaint(dialog, &paint);
    PaintContents(dialog, dc, box);
    EndPaint(dialog, &paint);
}

INT_PTR BoxProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* box = reinterpret_cast<Box*>(lParam);
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        // Runs while the box is being set up, when its buttons already exist and can be moved.
        Arrange(dialog, box);
        SendMessage(dialog, DM_SETDEFID, static_cast<WPARAM>(box->defaultId), 0);
        // Once the box is active, the focus (and with it Enter) goes to the default button.
        PostMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, box->defaultId)), 1);
        // Zero tells the dialog manager to leave the focus alone, as the posted message sets it.
        return 0;
    }
    const auto* box = reinterpret_cast<const Box*>(GetWindowLongPtr(dialog, DWLP_USER));
    if (box == nullptr) {
        return 0;
    }
    switch (message) {
        case WM_PAINT:
            Paint(dialog, *box);
            return 1;
        case WM_COMMAND: {
            const int identifier = LOWORD(wParam);
            const bool isButton =
                std::any_of(box->buttons.begin(), box->buttons.end(),
                            [identifier](const ButtonKind& button) { return button.identifier == identifier; });
            if (isButton) {
                EndDialog(dialog, identifier);
            } else if (identifier == IDCANCEL && box->escapeId != 0) {
                // Escape sends IDCANCEL even when there is no such button. A box with OK alone
                // then answers IDOK, while a Yes/No box has escapeId 0 and stays open.
                EndDialog(dialog, box->escapeId);
            }
            return 1;
        }
        default:
            return 0;
    }
}

}  // namespace

int MessageBox(HWND owner, const char16_t* text, const char16_t* caption, UINT type) {
    std::vector<ButtonKind> buttons = ButtonsOf(type);
    if (buttons.empty() || !RegisterButtonClass()) {
        return 0;
    }
    std::u16string title;
    if (caption != nullptr) {
        title = caption;
    } else {
        std::array<char16_t, kResTextCapacity> buffer{};
        // The returned length limits the title to the characters loaded, leaving out the rest of
        // the buffer.
        title.assign(buffer.data(), LoadResText(kStringMessageBoxCaption, buffer));
    }
    // The default button is kept in steps of MB_DEFBUTTON2: MB_DEFBUTTON3 gives 0x200 / 0x100 = 2,
    // the third button. With Yes and No alone that is past the end, and the next line falls back
    // to the first.
    const std::size_t defaultIndex = (type & MB_DEFMASK) / MB_DEFBUTTON2;
    const int defaultId = buttons[defaultIndex < buttons.size() ? defaultIndex : 0].identifier;
    const bool cancels = std::any_of(buttons.begin(), buttons.end(),
                                     [](const ButtonKind& button) { return button.identifier == IDCANCEL; });
    const int escapeId = cancels ? IDCANCEL : (buttons.size() == 1 ? buttons.front().identifier : 0);
    Box box{text != nullptr ? text : u"", title, type & MB_ICONMASK, buttons, defaultId, escapeId};

    constexpr std::uint32_t kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    std::vector<DialogItem> items;
    for (const ButtonKind& button : buttons) {
        const std::uint32_t kind = button.identifier == defaultId ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        items.push_back(DialogItem{kButtonClass, ResourceText(button.textId),
                                   static_cast<std::uint16_t>(button.identifier), 0, 0, 0, 0, kButton | kind});
    }
    const std::uint32_t topmost = (type & MB_TOPMOST) != 0 ? WS_EX_TOPMOST : 0u;
    // Sizes are zero here and in the items, since Arrange works them out from the measured text.
    const DialogTemplate boxTemplate{
        0, title, WS_POPUP | WS_CAPTION | DS_SETFONT | DS_MODALFRAME, topmost, 0, 0, 0, 0, {8, u"Sans"}, items};
    const INT_PTR result =
        DialogBoxIndirectParam(nullptr, &boxTemplate, owner, BoxProcedure, reinterpret_cast<LPARAM>(&box));
    // A failed dialog gives zero or a negative result, and both come back as 0.
    return result > 0 ? static_cast<int>(result) : 0;
}

}  // namespace ce
