// The key table of the port: navigation pad, action key, application buttons, remote keys and
// the keys that accelerators and dialogs read.
#include "platform/host/key_map.h"

#include <utility>

namespace ce {

namespace {

// The media keys take the remote codes in the order of the keys page (Remote1 to Remote7).
constexpr std::pair<SDL_Keycode, int> kKeys[] = {
    {SDLK_RETURN, 13},     {SDLK_KP_ENTER, 13},  {SDLK_LEFT, 37},        {SDLK_UP, 38},         {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},       {SDLK_F1, 193},       {SDLK_F2, 194},         {SDLK_F3, 195},        {SDLK_F4, 196},
    {SDLK_F5, 197},        {SDLK_F6, 198},       {SDLK_AUDIOPLAY, 142},  {SDLK_AUDIOSTOP, 141}, {SDLK_AUDIONEXT, 139},
    {SDLK_AUDIOPREV, 138}, {SDLK_VOLUMEUP, 140}, {SDLK_VOLUMEDOWN, 137}, {SDLK_AUDIOMUTE, 136}, {SDLK_LSHIFT, 0x10},
    {SDLK_RSHIFT, 0x10},   {SDLK_LCTRL, 0x11},   {SDLK_RCTRL, 0x11},     {SDLK_LALT, 0x12},     {SDLK_RALT, 0x12},
    {SDLK_BACKSPACE, 8},   {SDLK_TAB, 9},        {SDLK_ESCAPE, 27},      {SDLK_SPACE, 32},      {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},   {SDLK_END, 35},       {SDLK_HOME, 36},        {SDLK_INSERT, 45},     {SDLK_DELETE, 46},
    {SDLK_LGUI, 0x5B},     {SDLK_RGUI, 0x5B},
};

constexpr std::pair<SDL_Keycode, char16_t> kControlCharacters[] = {
    {SDLK_RETURN, u'\r'}, {SDLK_KP_ENTER, u'\r'}, {SDLK_BACKSPACE, u'\b'}, {SDLK_TAB, u'\t'}, {SDLK_ESCAPE, u'\x1B'},
};

}  // namespace

int VirtualKeyFromSdl(SDL_Keycode key) {
    // Letters and digits are their upper-case ASCII codes, as accelerators expect.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<int>(key - SDLK_a) + 'A';
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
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
