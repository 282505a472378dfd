// The surround, reverb and bass-boost pages: each slider and box writes its effect to the engine
// at once; showing a page reads the engine's values.
#include "platform/controls/button_control.h"
#include "platform/controls/trackbar.h"
#include "prefs/effects/effect_steps.h"
#include "prefs/effects/effects_context.h"
#include "prefs/effects/effects_pages.h"
#include "prefs/effects/page_look.h"
#include "resources/control_ids.h"

namespace {

using namespace ce;

// One effect's box and slider on a page.
struct EffectControls {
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
    int top;
    int tickStep;
    int (*position)(const MapEffect& effect);
    void (*apply)(int position, MapEffect* effect);
};

constexpr SliderMapping kRateMapping = {kRateTop, 20, [](const MapEffect& effect) { return int{effect.rate}; },
                                        [](int position, MapEffect* effect) { effect->rate = position; }};
constexpr SliderMapping kDelayMapping = {kDelaySteps - 1, 1,
                                         [](const MapEffect& effect) { return StepOfDelay(effect.delay); },
                                         [](int position, MapEffect* effect) {
                                             effect->delay = DelayOfStep(position);
                                             effect->rate = RateOfStep(position);
                                         }};

LRESULT SendItem(HWND page, int item, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessage(page, item, message, wParam, lParam);
}

// The range 0 .. top with a tick every tickStep.
void SetUpSlider(HWND page, int slider, int top, int tickStep) {
    SendItem(page, slider, TBM_SETRANGE, 0, MAKELPARAM(0, top));
    SendItem(page, slider, TBM_SETTICFREQ, static_cast<WPARAM>(tickStep));
}

// A delay unit rebuilds its line on every change, losing its tail: only real changes go out.
void WriteEffect(PlayerEngine* engine, std::int32_t kind, const MapEffect& before, const MapEffect& after) {
    if (before.enabled != after.enabled || before.delay != after.delay || before.rate != after.rate)
        mapSetEffect(engine, kind, &after);
}

template <std::size_t N>
INT_PTR EffectPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam, const EffectControls (&controls)[N],
                   const SliderMapping& mapping) {
    INT_PTR answer = 0;
    if (message == WM_INITDIALOG) {
        KeepPageContext(page, lParam);
        for (const EffectControls& effect : controls) SetUpSlider(page, effect.slider, mapping.top, mapping.tickStep);
        return 1;
    }
    const EffectsContext* context = PageContext(page);
    if (context == nullptr) return 0;
    if (AnswerPageLook(page, message, wParam, lParam, &answer)) return answer;
    for (const EffectControls& effect : controls) {
        MapEffect values;
        switch (message) {
            case WM_NOTIFY:
                if (!IsPageShown(message, lParam)) break;
                mapGetEffect(context->engine, effect.kind, &values);
                CheckDlgButton(page, effect.box, values.enabled != 0 ? 1 : 0);
                SendItem(page, effect.slider, TBM_SETPOS, 1, mapping.position(values));
                break;
            case WM_HSCROLL:
            case WM_VSCROLL: {
                // Only the slider moved: the other effect keeps a delay that lies between steps.
                if (reinterpret_cast<HWND>(lParam) != GetDlgItem(page, effect.slider)) break;
                mapGetEffect(context->engine, effect.kind, &values);
                MapEffect changed = values;
                mapping.apply(static_cast<int>(SendItem(page, effect.slider, TBM_GETPOS)), &changed);
                WriteEffect(context->engine, effect.kind, values, changed);
                break;
            }
            case WM_COMMAND:
                if (LOWORD(wParam) != effect.box || HIWORD(wParam) != BN_CLICKED) break;
                {
                    mapGetEffect(context->engine, effect.kind, &values);
                    MapEffect changed = values;
                    changed.enabled = IsDlgButtonChecked(page, effect.box) != 0 ? 1 : 0;
                    WriteEffect(context->engine, effect.kind, values, changed);
                    break;
                }
            default:
                return 0;
        }
    }
    return message == WM_NOTIFY ? 0 : 1;
}

}  // namespace

INT_PTR SurroundPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    return EffectPage(page, message, wParam, lParam, kSurroundControls, kRateMapping);
}

INT_PTR ReverbPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    return EffectPage(page, message, wParam, lParam, kReverbControls, kDelayMapping);
}

INT_PTR BassBoostPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR answer = 0;
    if (message == WM_INITDIALOG) {
        KeepPageContext(page, lParam);
        SetUpSlider(page, kControlBassBoostLevel, kBassBoostTop, 2);
        return 1;
    }
    const EffectsContext* context = PageContext(page);
    if (context == nullptr) return 0;
    if (AnswerPageLook(page, message, wParam, lParam, &answer)) return answer;
    switch (message) {
        case WM_NOTIFY:
            if (IsPageShown(message, lParam))
                SendItem(page, kControlBassBoostLevel, TBM_SETPOS, 1, mapGetBassBoost(context->engine));
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
            mapSetBassBoost(context->engine,
                            static_cast<std::int32_t>(SendItem(page, kControlBassBoostLevel, TBM_GETPOS)));
            return 1;
        default:
            return 0;
    }
}
