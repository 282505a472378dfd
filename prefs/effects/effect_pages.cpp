// The surround, reverb and bass-boost pages: each slider and box writes its effect to the engine
// at once; showing a page reads the engine's values.
#include <span>

#include "platform/controls/button_control.h"
#include "platform/controls/trackbar.h"
#include "prefs/dialog_common/dialog_look.h"
#include "prefs/effects/effect_steps.h"
#include "prefs/effects/effects_context.h"
#include "prefs/effects/effects_pages.h"
#include "resources/control_ids.h"

namespace {

using namespace ce;

// One effect's box and slider on a page.
struct EffectControls {
    // The engine's number for the effect, passed to mapGetEffect and mapSetEffect; box and slider
    // are control ids on the page.
    std::int32_t kind;
    std::uint16_t box;
    std::uint16_t slider;
};

constexpr EffectControls kSurroundControls[] = {
    {MAP_SURROUND, kControlSurroundOn, kControlSurroundLevel},
    {MAP_CHORUS3D, kControlThreeDOn, kControlThreeDLevel},
};
constexpr EffectControls kReverbControls[] = {
    {MAP_REVERB, kControlReverbOn, kControlReverbLevel},
    {MAP_ECHO, kControlEchoOn, kControlEchoLevel},
};

// How a page's slider stands for its effect's values.
struct SliderMapping {
    // The slider runs from 0 to top. position turns the engine's values into a slider place, and
    // apply writes a place back into the fields it governs, leaving the others alone.
    int top;
    int tickStep;
    int (*position)(const MapEffect& effect);
    void (*apply)(int position, MapEffect* effect);
};

// The slider place is the rate itself, 0 to 100 with a tick every 20; the delay is left as the
// engine has it.
constexpr SliderMapping kRateMapping = {kRateTop, 20, [](const MapEffect& effect) { return int{effect.rate}; },
                                        [](int position, MapEffect* effect) { effect->rate = position; }};
// Just the delay decides the place shown, but a move sets both fields. A delay of 130 shows at
// step 3, since 80 / 25 rounds down, and moving the slider to step 3 writes 125 ms and a rate of
// 26.
constexpr SliderMapping kDelayMapping = {kDelaySteps - 1, 1,
                                         [](const MapEffect& effect) { return StepOfDelay(effect.delay); },
                                         [](int position, MapEffect* effect) {
                                             effect->delay = DelayOfStep(position);
                                             effect->rate = RateOfStep(position);
                                         }};

// The range 0 .. top with a tick every tickStep.
void SetUpSlider(HWND page, int slider, int top, int tickStep) {
    SendItem(page, slider, TBM_SETRANGE, 0, MAKELPARAM(0, top));
    SendItem(page, slider, TBM_SETTICFREQ, static_cast<WPARAM>(tickStep));
}

// Reads the effect, lets change alter it and writes it back only when it changed: a delay unit
// rebuilds its line on every write, losing its tail.
template <typename Change>
void ChangeEffect(PlayerEngine* engine, std::int32_t kind, Change change) {
    // Starting from the engine's current values keeps the fields that change does not touch. The
    // comparison covers enabled, delay and rate, so a change to another field alone would not be
    // written.
    MapEffect before;
    mapGetEffect(engine, kind, &before);
    MapEffect after = before;
    change(after);
    if (before.enabled != after.enabled || before.delay != after.delay || before.rate != after.rate)
        mapSetEffect(engine, kind, &after);
}

void ShowEffects(HWND page, PlayerEngine* engine, std::span<const EffectControls> controls,
                 const SliderMapping& mapping) {
    for (const EffectControls& effect : controls) {
        MapEffect values;
        mapGetEffect(engine, effect.kind, &values);
        CheckDlgButton(page, effect.box, values.enabled != 0 ? 1 : 0);
        // Setting a slider or box by message sends the page no scroll or click notification, so
        // showing values does not write them back to the engine.
        SendItem(page, effect.slider, TBM_SETPOS, 1, mapping.position(values));
    }
}

// Only the moved slider's effect is written: the other keeps a delay that lies between steps.
void SliderMoved(HWND page, HWND slider, PlayerEngine* engine, std::span<const EffectControls> controls,
                 const SliderMapping& mapping) {
    for (const EffectControls& effect : controls) {
        if (GetDlgItem(page, effect.slider) != slider) continue;
        // The position is asked of the slider because the scroll message carries it just for the
        // thumb-drag codes, not for arrow keys or clicks on the channel.
        const int position = static_cast<int>(SendMessage(slider, TBM_GETPOS, 0, 0));
        ChangeEffect(engine, effect.kind, [&](MapEffect& values) { mapping.apply(position, &values); });
    }
}

void BoxClicked(HWND page, int box, PlayerEngine* engine, std::span<const EffectControls> controls) {
    for (const EffectControls& effect : controls) {
        if (effect.box != box) continue;
        const std::int32_t enabled = IsDlgButtonChecked(page, box) != 0 ? 1 : 0;
        // Just the on/off flag changes, so switching an effect off and on again keeps its delay
        // and rate.
        ChangeEffect(engine, effect.kind, [enabled](MapEffect& values) { values.enabled = enabled; });
    }
}

// The shared procedure behind the surround and reverb pages; the control table and the mapping are
// what sets them apart. The context stored at WM_INITDIALOG supplies the engine for later
// messages.
INT_PTR EffectPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam, std::span<const EffectControls> controls,
                   const SliderMapping& mapping) {
    if (message == WM_INITDIALOG) {
        KeepPageContext(page, lParam);
        // Ranges are set before the page is first shown, as a slider clamps a position to its
        // current range.
        for (const EffectControls& effect : controls) SetUpSlider(page, effect.slider, mapping.top, mapping.tickStep);
        return 1;
    }
    const EffectsContext* context = PageContext(page);
    // Windows sends a dialog some messages, such as WM_SETFONT, before WM_INITDIALOG, when no
    // context is stored yet; 0 leaves them to default handling.
    if (context == nullptr) return 0;
    if (const auto answer = prefs::DialogLookMessage(page, message, wParam, lParam)) return *answer;
    switch (message) {
        case WM_NOTIFY:
            if (IsPageShown(message, lParam)) ShowEffects(page, context->engine, controls, mapping);
            // Zero is also the answer that lets a property sheet go on activating the page.
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
            // For a slider's scroll message lParam is its window handle, which SliderMoved matches
            // against the table to find the effect.
            SliderMoved(page, reinterpret_cast<HWND>(lParam), context->engine, controls, mapping);
            return 1;
        case WM_COMMAND:
            // The high word is the notification code, so a box's focus changes and the like do not
            // write to the engine.
            if (HIWORD(wParam) == BN_CLICKED) BoxClicked(page, LOWORD(wParam), context->engine, controls);
            return 1;
        default:
            return 0;
    }
}

}  // namespace

INT_PTR SurroundPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    return EffectPage(page, message, wParam, lParam, kSurroundControls, kRateMapping);
}

INT_PTR ReverbPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    return EffectPage(page, message, wParam, lParam, kReverbControls, kDelayMapping);
}

// Works like EffectPage, but bass boost is a single number with no box, so there is no table, and
// the slider place from 0 to 20 is the engine's value without conversion.
INT_PTR BassBoostPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        KeepPageContext(page, lParam);
        SetUpSlider(page, kControlBassBoostLevel, kBassBoostTop, 2);
        return 1;
    }
    const EffectsContext* context = PageContext(page);
    if (context == nullptr) return 0;
    if (const auto answer = prefs::DialogLookMessage(page, message, wParam, lParam)) return *answer;
    switch (message) {
        case WM_NOTIFY:
            if (IsPageShown(message, lParam))
                SendItem(page, kControlBassBoostLevel, TBM_SETPOS, 1, mapGetBassBoost(context->engine));
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
            // Each scroll message writes the current level directly, without the comparison
            // ChangeEffect makes, so a drag is heard while it is under way.
            mapSetBassBoost(context->engine,
                            static_cast<std::int32_t>(SendItem(page, kControlBassBoostLevel, TBM_GETPOS)));
            return 1;
        default:
            return 0;
    }
}
