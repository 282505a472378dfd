// The key table of the port: navigation pad, action key, application buttons, remote keys and
// the keys that accelerators and dialogs read.
#include "platform/host/key_map.h"

#include <utility>

#include "platform/ui/virtual_keys.h"

namespace ce {

namespace {

// Two separate lookups over constant tables: a key can have a virtual key, a character, both or
// neither, and 0 stands for none. SdlHost::HandleKey asks for both on a press but only for the
// virtual key on a release. Several SDL keys may share one virtual key, as left and right Shift
// do, so the mapping cannot be run backwards.
constexpr std::pair<SDL_Keycode, int> kKeys[] = {
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_F1, VK_APP1},
    {SDLK_F2, VK_APP2},
    {SDLK_F3, VK_APP3},
    {SDLK_F4, VK_APP4},
    {SDLK_F5, VK_APP5},
    {SDLK_F6, VK_APP6},
    {SDLK_AUDIOPLAY, VK_REMOTE_PLAY},
    {SDLK_AUDIOSTOP, VK_REMOTE_STOP},
    {SDLK_AUDIONEXT, VK_REMOTE_NEXT},
    {SDLK_AUDIOPREV, VK_REMOTE_PREVIOUS},
    {SDLK_VOLUMEUP, VK_REMOTE_VOLUME_UP},
    {SDLK_VOLUMEDOWN, VK_REMOTE_VOLUME_DOWN},
    {SDLK_AUDIOMUTE, VK_REMOTE_MUTE},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_LGUI, VK_LWIN},
    {SDLK_RGUI, VK_LWIN},
};

// These keys are in kKeys as well, so one press of Enter gives both VK_RETURN and the character
// '\r'.
constexpr std::pair<SDL_Keycode, char16_t> kControlCharacters[] = {
    {SDLK_RETURN, u'\r'}, {SDLK_KP_ENTER, u'\r'}, {SDLK_BACKSPACE, u'\b'}, {SDLK_TAB, u'\t'}, {SDLK_ESCAPE, u'\x1B'},
};

}  // namespace

int VirtualKeyFromSdl(SDL_Keycode key) {
    // Letters and digits are their upper-case ASCII codes, as accelerators expect.
    if (key >= SDLK_a && key <= SDLK_z) {
        // SDLK_c lies 2 above SDLK_a, and 2 + 'A' (65) gives 67, which is 'C'.
        return static_cast<int>(key - SDLK_a) + 'A';
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        // SDL's digit codes are already ASCII: SDLK_7 is 55, the code of '7'.
        return static_cast<int>(key);
    }
    for (const auto& [sdlKey, virtualKey] : kKeys) {
        if (sdlKey == key) {
            return virtualKey;
        }
    }
    return 0;
}

char16_t ControlCharacterFromSdl(SDL_Keycode key) {
    for (const auto& [sdlKey, character] : kControlCharacters) {
        if (sdlKey == key) {
            return character;
        }
    }
    return 0;
}

}  // namespace ce
