// The system clipboard through SDL, which the SDL host installs while its video is running.
#include <SDL.h>

#include "platform/base/wide_string.h"
#include "platform/ui/clipboard.h"

namespace ce {

namespace {

class SdlClipboard final : public ClipboardBackend {
public:
    bool SetText(std::u16string_view text) override { return SDL_SetClipboardText(ToUtf8(text).c_str()) == 0; }

    bool GetText(std::u16string* text) override {
        if (!SDL_HasClipboardText()) {
            return false;
        }
        // SDL gives an empty string, never null, when it fails; the copy is ours to free.
        char* utf8 = SDL_GetClipboardText();
        if (utf8 == nullptr) {
            return false;
        }
        *text = FromUtf8(utf8);
        SDL_free(utf8);
        return true;
    }
};

}  // namespace

ClipboardBackend& SdlClipboardBackend() {
    static SdlClipboard clipboard;
    return clipboard;
}

}  // namespace ce
