// The keyboard as the device's hardware buttons: SDL key codes to the window system's virtual keys.
#pragma once

#include <SDL_keycode.h>

namespace ce {

// 0 for a key the device has no counterpart of.
int VirtualKeyFromSdl(SDL_Keycode key);

// The character the key types on its own (Enter, Backspace, Tab, Escape), which SDL's text input
// leaves out; 0 for the others.
char16_t ControlCharacterFromSdl(SDL_Keycode key);

}  // namespace ce
