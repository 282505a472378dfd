// The in-process clipboard and the switch to an installed backend.
#include "platform/ui/clipboard.h"

#include <optional>

namespace ce {

namespace {

struct ClipboardState {
    ClipboardBackend* backend = nullptr;
    std::optional<std::u16string> text;  // empty optional: nothing was ever set
};

ClipboardState& State() {
    static ClipboardState* state = new ClipboardState;
    return *state;
}

}  // namespace

void SetClipboardBackend(ClipboardBackend* backend) { State().backend = backend; }

bool SetClipboardText(std::u16string_view text) {
    ClipboardState& state = State();
    if (state.backend != nullptr) {
        return state.backend->SetText(text);
    }
    state.text = std::u16string(text);
    return true;
}

bool GetClipboardText(std::u16string* text) {
    ClipboardState& state = State();
    text->clear();
    if (state.backend != nullptr) {
        return state.backend->GetText(text);
    }
    if (!state.text) {
        return false;
    }
    *text = *state.text;
    return true;
}

}  // namespace ce
