// The equalizer page: ten band sliders, the preamp and the enable box write the engine's
// equalizer at once; the reset button makes it flat; the response curve shows the result.
#include <algorithm>

#include "platform/base/dpi.h"
#include "platform/controls/button_control.h"
#include "platform/controls/trackbar.h"
#include "prefs/dialog_common/dialog_look.h"
#include "prefs/effects/effect_steps.h"
#include "prefs/effects/effects_context.h"
#include "prefs/effects/effects_pages.h"
#include "prefs/effects/response_curve.h"
#include "resources/control_ids.h"

namespace {

using namespace ce;

// Slider positions for a flat response. The preamp slider runs backwards from kSliderTop, which is
// one above the engine's top of 63, so position 33 stands for engine value 64 - 33 = 31, the same
// value as a flat band.
constexpr int kFlatBand = 31;
constexpr int kFlatPreampPosition = 33;

// Sets ranges and tick marks only; the positions come from ShowEngine when the sheet activates the
// page.
void SetUpControls(HWND page) {
    for (std::uint16_t band : kControlEqualizerBands) {
        SendItem(page, band, TBM_SETRANGE, 0, MAKELPARAM(0, kSliderTop));
        SendItem(page, band, TBM_SETTIC, 0, kFlatBand);
    }
    SendItem(page, kControlEqualizerPreamp, TBM_SETRANGE, 0, MAKELPARAM(0, kSliderTop));
    SendItem(page, kControlEqualizerPreamp, TBM_SETTIC, 0, kFlatPreampPosition);
}

// Where the curve goes: below the preamp slider, down to the page's bottom.
RECT CurveArea(HWND page) {
    // GetWindowRect answers in screen coordinates, so the slider's bottom is converted before it
    // is combined with the client rectangle.
    RECT preamp;
    GetWindowRect(GetDlgItem(page, kControlEqualizerPreamp), &preamp);
    POINT below{0, preamp.bottom};
    ScreenToClient(page, &below);
    RECT client;
    GetClientRect(page, &client);
    const int margin = ScaleX(4);
    RECT area{client.left + margin, below.y + ScaleY(2), client.right - margin, client.bottom - ScaleY(2)};
    // With too little room left the area becomes empty, and DrawResponseCurve draws nothing for a
    // height below 2.
    if (area.bottom - area.top < ScaleY(12)) area.bottom = area.top;
    return area;
}

// Handed to DialogLookMessage as the page's extra drawing. It asks the engine each time, so the
// curve follows what the engine holds and not the slider positions.
void DrawCurve(HWND page, HDC dc) {
    MapEqualizer equalizer;
    mapGetEqualizer(PageContext(page)->engine, &equalizer);
    DrawResponseCurve(dc, CurveArea(page), equalizer);
}

void RedrawCurve(HWND page) {
    const RECT area = CurveArea(page);
    InvalidateRect(page, &area, true);
}

// Copies the engine's state into the controls. It runs each time the page is activated, which is
// how a preset loaded on the preset page reaches these sliders.
void ShowEngine(HWND page) {
    MapEqualizer equalizer;
    mapGetEqualizer(PageContext(page)->engine, &equalizer);
    CheckDlgButton(page, kControlEqualizerOn, equalizer.enabled != 0 ? 1 : 0);
    // Mirrored: engine value 31 goes to position 33, and 63 goes to position 1.
    SendItem(page, kControlEqualizerPreamp, TBM_SETPOS, 1, kSliderTop - equalizer.preamp);
    for (int band = 0; band < 10; ++band)
        SendItem(page, kControlEqualizerBands[band], TBM_SETPOS, 1, equalizer.band[band]);
    RedrawCurve(page);
}

// The sliders reach past the engine's top value by one; the engine gets its own range.
std::int32_t EngineValue(LRESULT value) {
    // A band slider at 64 gives 63.
    return static_cast<std::int32_t>(std::clamp<LRESULT>(value, 0, kEqualizerTop));
}

// Writes the preamp and all ten bands whichever slider moved. The engine's struct is read first so
// that the enable state goes back unchanged.
void WriteSliders(HWND page) {
    PlayerEngine* engine = PageContext(page)->engine;
    MapEqualizer equalizer;
    mapGetEqualizer(engine, &equalizer);
    // Undoes the mirroring of ShowEngine. Position 0 gives 64, which EngineValue limits to 63.
    equalizer.preamp = EngineValue(kSliderTop - SendItem(page, kControlEqualizerPreamp, TBM_GETPOS));
    for (int band = 0; band < 10; ++band)
        equalizer.band[band] = EngineValue(SendItem(page, kControlEqualizerBands[band], TBM_GETPOS));
    mapSetEqualizer(engine, &equalizer);
    RedrawCurve(page);
}

// The counterpart of WriteSliders: only the enable state changes, and the preamp and bands go back
// as the engine had them.
void WriteEnabled(HWND page) {
    PlayerEngine* engine = PageContext(page)->engine;
    MapEqualizer equalizer;
    mapGetEqualizer(engine, &equalizer);
    equalizer.enabled = IsDlgButtonChecked(page, kControlEqualizerOn) != 0 ? 1 : 0;
    mapSetEqualizer(engine, &equalizer);
    RedrawCurve(page);
}

// Flat sliders; the scroll posted after them writes the flat values, keeping the enable state.
void Reset(HWND page) {
    SendItem(page, kControlEqualizerPreamp, TBM_SETPOS, 1, kFlatPreampPosition);
    for (std::uint16_t band : kControlEqualizerBands) SendItem(page, band, TBM_SETPOS, 1, kFlatBand);
    // TBM_SETPOS does not notify the parent, so without this message the engine would keep its old
    // values. WriteSliders reads every slider itself and does not need to know which one scrolled.
    PostMessage(page, WM_HSCROLL, 0, reinterpret_cast<LPARAM>(GetDlgItem(page, kControlEqualizerBands[0])));
}

void Command(HWND page, int identifier) {
    if (identifier == kControlEqualizerOn) WriteEnabled(page);
    if (identifier == kControlEqualizerReset) Reset(page);
}

}  // namespace

INT_PTR EqualizerPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        KeepPageContext(page, lParam);
        SetUpControls(page);
        return 1;
    }
    // Messages that arrive before WM_INITDIALOG find no context yet, and the functions below would
    // dereference it.
    if (PageContext(page) == nullptr) return 0;
    // The shared look goes first, and an answer from it ends the handling; DrawCurve goes along
    // for the painting.
    if (const auto answer = prefs::DialogLookMessage(page, message, wParam, lParam, DrawCurve)) return *answer;
    switch (message) {
        case WM_NOTIFY:
            if (IsPageShown(message, lParam)) ShowEngine(page);
            return 0;
        case WM_HSCROLL:
        // Horizontal and vertical trackbars report through different messages; both lead to the
        // same full write.
        case WM_VSCROLL:
            WriteSliders(page);
            return 1;
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) Command(page, LOWORD(wParam));
            return 1;
        case WM_SIZE:
            // CurveArea depends on the client size, so the old curve has to be erased along with
            // the new area.
            InvalidateRect(page, nullptr, true);
            return 0;
        default:
            return 0;
    }
}
