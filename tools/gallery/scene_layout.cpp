// The scene's layout: fixed rows of scaled heights from the top and the bottom, the two views in
// what is left between them, columns in proportions of the width.
#include "tools/gallery/scene_layout.h"

#include <algorithm>

#include "platform/base/dpi.h"

namespace gallery {

namespace {

ce::RECT Box(int left, int top, int right, int bottom) { return ce::RECT{left, top, right, bottom}; }

}  // namespace

SceneLayout ComputeSceneLayout(int width, int height, int lineHeight) {
    SceneLayout layout{};
    const int margin = ce::ScaleX(4);
    const int gap = ce::ScaleY(4);
    const int field = lineHeight + ce::ScaleY(10);  // buttons, edits and the combo's field
    const int inner = width - 2 * margin;
    const int split = margin + inner * 11 / 20;  // the left column's right edge

    int top = gap;
    layout.scripts = Box(margin, top, split, top + kScriptLines * lineHeight);
    const int right = split + margin;
    layout.label = Box(right, top, width - margin, top + lineHeight);
    layout.check = Box(right, layout.label.bottom + gap, width - margin, layout.label.bottom + gap + field);
    const int radioTop = layout.check.bottom + gap;
    const int radioSplit = right + (width - margin - right) / 2;
    layout.radioOne = Box(right, radioTop, radioSplit, radioTop + field);
    layout.radioTwo = Box(radioSplit + margin, radioTop, width - margin, radioTop + field);
    top = std::max(layout.scripts.bottom, layout.radioOne.bottom) + gap;

    layout.edit = Box(margin, top, split, top + field);
    layout.combo = Box(right, top, width - margin, top + field);
    top += field + gap;

    // From the bottom: two rows of three buttons, above them the trackbar beside the up-down.
    const int columns = 3;
    const int buttonWidth = (inner - (columns - 1) * margin) / columns;
    for (int index = 0; index < kButtonCount; ++index) {
        const int row = index / columns;
        const int column = index % columns;
        const int left = margin + column * (buttonWidth + margin);
        const int buttonTop = height - gap - (2 - row) * field - (1 - row) * gap;
        layout.buttons[index] = Box(left, buttonTop, left + buttonWidth, buttonTop + field);
    }
    const int trackHeight = std::max(field, ce::ScaleY(26));
    const int trackTop = layout.buttons[0].top - gap - trackHeight;
    layout.trackbar = Box(margin, trackTop, split, trackTop + trackHeight);
    const int buddyTop = trackTop + (trackHeight - field) / 2;
    layout.buddy = Box(right, buddyTop, right + (width - margin - right) / 2, buddyTop + field);

    const int viewsBottom = std::max(top + field, trackTop - gap);
    layout.list = Box(margin, top, split, viewsBottom);
    layout.tree = Box(right, top, width - margin, viewsBottom);
    return layout;
}

}  // namespace gallery
