// The one flat look every control draws with: colours, frames, the check box square, arrow
// glyphs, the focus frame, and the font and colours a control takes from its parent. Sizes
// scale with the screen's dpi, so the same code reads well at 96 and at 192 dpi.
#pragma once

#include <string>
#include <string_view>

#include "platform/gfx/gdi.h"
#include "platform/ui/ui.h"

namespace ce {

// Frame line width: one pixel at 96 dpi, two at 192.
int ControlLineWidth();

// A flat frame just inside rect: the frame colour, the highlight colour while focused.
void DrawControlFrame(HDC dc, const RECT& rect, bool focused);
// A push button's face: raised face colour, pressed darker, the default button with a thicker
// frame; disabled draws the frame in the grey text colour.
void DrawButtonFace(HDC dc, const RECT& rect, bool pressed, bool isDefault, bool enabled);
// The square of a check box (and of list-view check boxes) with its tick.
void DrawCheckSquare(HDC dc, const RECT& box, bool checked, bool enabled);
// The round mark of a radio button.
void DrawRadioMark(HDC dc, const RECT& box, bool checked, bool enabled);

enum class ArrowDirection { kUp, kDown, kLeft, kRight };
// A filled triangle centred in rect (scroll bars, combo boxes, up-down controls).
void DrawArrowGlyph(HDC dc, const RECT& rect, ArrowDirection direction, bool enabled);

// The focus frame just inside rect.
void DrawControlFocus(HDC dc, const RECT& rect);

// The side of the check square and radio mark: the font's height, at least ScaleY(13).
int CheckSquareSize(HDC dc);

// The brush to erase a control's background with: the parent's answer to colourMessage
// (WM_CTLCOLORSTATIC, WM_CTLCOLORBTN, WM_CTLCOLOREDIT, ...), which may also set the DC's text
// colour and background mode; fallback when the parent answers nothing. Sets the DC's default
// text colour and a transparent background mode first.
HBRUSH ControlBackground(HWND control, HDC dc, UINT colourMessage, HBRUSH fallback);

// A control's label drawn with DrawText format into rect: in the DC's text colour (the colour
// message's answer), in the grey text colour while disabled.
void DrawControlText(HDC dc, std::u16string_view text, RECT rect, UINT format, bool enabled);

// The window's text as the default procedure keeps it.
std::u16string ControlText(HWND control);

// Selects a font into a DC for a scope and puts the previous one back.
class SelectedFont {
public:
    SelectedFont(HDC dc, HFONT font) : dc_(dc), previous_(SelectObject(dc, font)) {}
    ~SelectedFont() { SelectObject(dc_, previous_); }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A memory DC with a font selected, for measuring text outside painting.
class MeasuringDC {
public:
    explicit MeasuringDC(HFONT font) : dc_(CreateCompatibleDC(nullptr)), previous_(SelectObject(dc_, font)) {}
    ~MeasuringDC() {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    MeasuringDC(const MeasuringDC&) = delete;
    MeasuringDC& operator=(const MeasuringDC&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// The height of the font's lines.
int FontHeight(HFONT font);

}  // namespace ce
