// Press and release of the picture buttons as one gesture.
#include "skin/image_button_set.h"

using namespace ce;

// Turns pen-down and pen-up points into button changes, reporting what to redraw and which button
// is concerned. Pressing makes each button's pressed flag equal to its hit result; releasing later
// relies on those flags. Bit i stands for button i in a 32-bit mask, so a span may hold at most 32
// buttons.
ImageButtonChange PressImageButtonsAt(std::span<ImageButton> buttons, POINT point) {
    ImageButtonChange change;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ImageButton& button = buttons[i];
        const bool hit = HitImageButton(button, point);
        if (hit && change.index < 0) change.index = static_cast<int>(i);
        if (button.pressed == hit) continue;
        if (hit)
            PressImageButton(button);
        else
            ReleaseImageButton(button, false);
        change.changed |= 1u << i;
    }
    return change;
}

ImageButtonChange ReleaseImageButtonsAt(std::span<ImageButton> buttons, POINT point, std::uint32_t advancing) {
    ImageButtonChange change;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ImageButton& button = buttons[i];
        if (!button.pressed) continue;
        // Where pressed buttons overlap, only the first under the pen runs and may advance; the
        // others are just lifted.
        const bool runs = change.index < 0 && HitImageButton(button, point);
        if (runs) change.index = static_cast<int>(i);
        ReleaseImageButton(button, runs && (advancing & (1u << i)) != 0);
        change.changed |= 1u << i;
    }
    return change;
}
