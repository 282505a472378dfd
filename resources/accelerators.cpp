// The player's accelerators: Ctrl + a letter for each command.
#include "resources/command_ids.h"
#include "resources/tables.h"

namespace resources {

namespace {

// Supplies one fixed table that turns a letter pressed with Ctrl into a command id. Callers get a
// view of it, not a copy, and the view stays valid for the whole run because the table has static
// storage.
constexpr std::uint8_t kControlKey = ce::kAcceleratorVirtualKey | ce::kAcceleratorControl;

// Each letter appears once, so a key press has one meaning. D, G, I, J, K, M, P and W are still
// free.
constexpr ce::AcceleratorEntry kAccelerators[] = {
    {kControlKey, 'Z', kCommandPlayPause},
    {kControlKey, 'X', kCommandStop},
    {kControlKey, 'C', kCommandPrevious},
    {kControlKey, 'V', kCommandRewind},
    {kControlKey, 'B', kCommandForward},
    {kControlKey, 'N', kCommandNext},
    {kControlKey, 'Q', kCommandExit},
    {kControlKey, 'S', kCommandSavePlaylist},
    {kControlKey, 'Y', kCommandVolumeUp},
    {kControlKey, 'R', kCommandRepeatCycle},
    {kControlKey, 'H', kCommandShuffle},
    {kControlKey, 'O', kCommandOpenFiles},
    {kControlKey, 'U', kCommandOpenUrl},
    {kControlKey, 'A', kCommandAddFiles},
    {kControlKey, 'F', kCommandNextDisplayMode},
    {kControlKey, 'L', kCommandPlaylistEditor},
    {kControlKey, 'E', kCommandEffects},
    {kControlKey, 'T', kCommandVolumeDown},
};

}  // namespace

std::span<const ce::AcceleratorEntry> AcceleratorTable() { return kAccelerators; }

}  // namespace resources
