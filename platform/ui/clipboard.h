// The text clipboard that cut, copy and paste go through. It lives inside the process until a
// host installs a backend that reaches the system's clipboard (the SDL host does). Called on the
// user-interface thread.
#pragma once

#include <string>
#include <string_view>

namespace ce {

class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    virtual bool SetText(std::u16string_view text) = 0;
    // False when the clipboard holds no text.
    virtual bool GetText(std::u16string* text) = 0;
};

// The backend must stay alive while installed; null goes back to the in-process clipboard, which
// still holds the last text set before the backend came.
void SetClipboardBackend(ClipboardBackend* backend);

bool SetClipboardText(std::u16string_view text);
// False, and text emptied, when the clipboard holds no text.
bool GetClipboardText(std::u16string* text);

}  // namespace ce
