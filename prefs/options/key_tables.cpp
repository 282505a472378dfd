// The bindable commands, the capturable keys and their names.
#include "prefs/options/key_tables.h"

#include <array>

#include "app/settings/key_binding.h"
#include "platform/base/wide_format.h"
#include "platform/res/resources.h"
#include "platform/ui/virtual_keys.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace {

// Supplies the keys page with its fixed data and turns key codes and modifiers into what the page
// shows and stores. The page makes one list row per entry of kCommands, in this order, and takes
// the row's text from the string resource numbered like the command. Names and capturable keys
// come from the single table kKeys, so both views of a key agree. The spans handed out point at
// static arrays and stay valid as long as the program runs.
constexpr std::array<std::uint16_t, 32> kCommands = {
    kCommandPlayPause,     kCommandPlayStopSelected,
    kCommandStop,          kCommandPrevious,
    kCommandRewind,        kCommandForward,
    kCommandNext,          kCommandRepeatCycle,
    kCommandOpenFiles,     kCommandOpenUrl,
    kCommandAddFiles,      kCommandPlaylistEditor,
    kCommandSavePlaylist,  kCommandEffects,
    kCommandEqualizer,     kCommandReverb,
    kCommandEcho,          kCommandSurround,
    kCommandChorus,        kCommandVolumeUp,
    kCommandVolumeDown,    kCommandNextDisplayMode,
    kCommandMarks,         kCommandRepeatLine,
    kCommandLyricsEarlier, kCommandLyricsLater,
    kCommandBacklight,     kCommandShowHide,
    kCommandDisplayToggle, kCommandHold,
    kCommandHoldDisplay,   kCommandExit,
};

// A key's name: a string of its own, or a numbered format ("Button%d") with its number.
struct NamedKey {
    // The modifiers here serve only to claim the key; KeyName looks at the code alone.
    CapturableKey key;
    std::uint16_t name;
    int number;  // 0 for a name without one
};

// The sizes of this array and of kCommands must match their entries: a size too large leaves
// zeroed entries at the end, which the page would treat as real ones.
constexpr std::array<NamedKey, 22> kKeys = {{
    {{ce::VK_RETURN, 0}, kStringKeyNameAction, 0},
    {{ce::VK_LEFT, 0}, kStringKeyNameLeft, 0},
    {{ce::VK_UP, 0}, kStringKeyNameUp, 0},
    {{ce::VK_RIGHT, 0}, kStringKeyNameRight, 0},
    {{ce::VK_DOWN, 0}, kStringKeyNameDown, 0},
    {{ce::VK_APP1, ce::MOD_WIN}, kStringKeyNameButton, 1},
    {{ce::VK_APP2, ce::MOD_WIN}, kStringKeyNameButton, 2},
    {{ce::VK_APP3, ce::MOD_WIN}, kStringKeyNameButton, 3},
    {{ce::VK_APP4, ce::MOD_WIN}, kStringKeyNameButton, 4},
    {{ce::VK_APP5, ce::MOD_WIN}, kStringKeyNameButton, 5},
    {{ce::VK_APP6, ce::MOD_WIN}, kStringKeyNameButton, 6},
    {{ce::VK_REMOTE_KEY1, ce::MOD_WIN}, kStringKeyNameRemote, 1},
    {{ce::VK_REMOTE_KEY2, ce::MOD_WIN}, kStringKeyNameRemote, 2},
    {{ce::VK_REMOTE_KEY3, ce::MOD_WIN}, kStringKeyNameRemote, 3},
    {{ce::VK_REMOTE_KEY4, ce::MOD_WIN}, kStringKeyNameRemote, 4},
    {{ce::VK_REMOTE_PLAY, 0}, kStringKeyNameRemote, 1},
    {{ce::VK_REMOTE_STOP, 0}, kStringKeyNameRemote, 2},
    {{ce::VK_REMOTE_NEXT, 0}, kStringKeyNameRemote, 3},
    {{ce::VK_REMOTE_PREVIOUS, 0}, kStringKeyNameRemote, 4},
    {{ce::VK_REMOTE_VOLUME_UP, 0}, kStringKeyNameRemote, 5},
    {{ce::VK_REMOTE_VOLUME_DOWN, 0}, kStringKeyNameRemote, 6},
    {{ce::VK_REMOTE_MUTE, 0}, kStringKeyNameRemote, 7},
}};

// Copied out of kKeys because the page needs a contiguous span of bare keys, without names; a key
// added above is claimed here without further change.
const std::array<CapturableKey, kKeys.size()> kCapturable = [] {
    std::array<CapturableKey, kKeys.size()> keys{};
    for (std::size_t index = 0; index < kKeys.size(); ++index) keys[index] = kKeys[index].key;
    return keys;
}();

std::u16string Text(std::uint16_t id) { return std::u16string(ce::ResourceText(id)); }

}  // namespace

std::span<const std::uint16_t> BindableCommands() { return kCommands; }

std::span<const CapturableKey> CapturableKeys() { return kCapturable; }

// Walks the table until the code matches, so VK_APP2 finds the button format with number 2 and
// gives "Button2".
std::u16string KeyName(int key) {
    if (key == 0) return Text(kStringNoKey);
    for (const NamedKey& named : kKeys) {
        if (named.key.key != key) continue;
        return named.number == 0 ? Text(named.name) : ce::WideFormat(Text(named.name).c_str(), named.number);
    }
    // A stored binding may hold a code the table lacks; it is still shown, by its number.
    return ce::WideFormat(Text(kStringKeyNameOther).c_str(), key);
}

// MOD_WIN with MOD_SHIFT gives kKeyVirtual, kKeyShift and kKeyWindows together; bits other than
// the four tested are dropped. The page compares these flags to find a key already in use.
std::uint8_t FlagsFromModifiers(ce::UINT modifiers) {
    std::uint8_t flags = kKeyVirtual;
    if ((modifiers & ce::MOD_ALT) != 0) flags |= kKeyAlt;
    if ((modifiers & ce::MOD_CONTROL) != 0) flags |= kKeyControl;
    if ((modifiers & ce::MOD_SHIFT) != 0) flags |= kKeyShift;
    if ((modifiers & ce::MOD_WIN) != 0) flags |= kKeyWindows;
    return flags;
}
