// The key map of MainSettings and its storage under the "Key" subkey: "KeyVirt"n, "KeyCode"n
// and "KeyCmd"n for binding n, and "ReleaseKeyMap".
#include <algorithm>

#include "app/settings/main_settings.h"
#include "app/settings/settings_value.h"
#include "platform/base/wide_format.h"
#include "platform/ui/virtual_keys.h"
#include "resources/command_ids.h"

namespace {

// Loads, edits and saves the key map as numbered triples of registry values. Loading and the
// default map both go through AddKeyBinding, which keeps showHideBinding in step with the list.
// The built-in map is used only when the subkey cannot be opened, so a saved empty map stays
// empty.
constexpr std::u16string_view kReleaseKeyMapName = u"ReleaseKeyMap";

std::u16string KeyValueName(const char16_t* prefix, int index) { return ce::WideFormat(u"%s%d", prefix, index); }

}  // namespace

std::vector<KeyBinding> DefaultKeyMap() { return {{kKeyVirtual, ce::VK_RETURN, kCommandPlayPause}}; }

void MainSettings::ClearKeyMap() {
    keyMap.clear();
    // The index points into the list just emptied, so it has to be reset with it.
    showHideBinding = -1;
}

void MainSettings::AddKeyBinding(const KeyBinding& binding) {
    keyMap.push_back(binding);
    // Taken after the push, so the index is that of the new last element. If several bindings
    // carry this command, the last one added wins.
    if (binding.command == kCommandShowHide) showHideBinding = static_cast<int>(keyMap.size()) - 1;
}

void MainSettings::LoadKeyMap() {
    ClearKeyMap();
    const RegistryKey key = RegistryKey::Open(kKeyMapKey);
    if (!key.IsOpen()) {
        for (const KeyBinding& binding : DefaultKeyMap()) AddKeyBinding(binding);
        return;
    }
    // Gaps close up in memory: if only numbers 0 and 2 are complete, they become keyMap[0] and
    // keyMap[1]. Stored numbers are therefore not list indexes.
    for (int index = 0; index < kMaxKeyBindings; ++index) {
        std::int32_t flags = 0;
        std::int32_t code = 0;
        std::int32_t command = 0;
        // A binding with any of its three values missing is skipped; later ones still load.
        if (!ReadSetting(key.Handle(), KeyValueName(u"KeyVirt", index), DwordField(flags)) ||
            !ReadSetting(key.Handle(), KeyValueName(u"KeyCode", index), DwordField(code)) ||
            !ReadSetting(key.Handle(), KeyValueName(u"KeyCmd", index), DwordField(command))) {
            continue;
        }
        // The casts keep the low bits only: a stored flags value of 260 becomes 4.
        AddKeyBinding(
            {static_cast<std::uint8_t>(flags), static_cast<std::uint16_t>(code), static_cast<std::uint16_t>(command)});
    }
    // Set first because a failed read leaves the field untouched.
    ReleaseKeyMap = 1;
    ReadSetting(key.Handle(), kReleaseKeyMapName, DwordField(ReleaseKeyMap));
}

void MainSettings::SaveKeyMap() const {
    // Clears leftovers of a longer map: after going from five bindings to three, numbers 3 and 4
    // would otherwise load again.
    ce::RegDeleteKey(ce::HKEY_CURRENT_USER, kKeyMapKey);
    const RegistryKey key = RegistryKey::Create(kKeyMapKey);
    if (!key.IsOpen()) return;
    // Only what the next load reads back is written.
    const int count = std::min(static_cast<int>(keyMap.size()), kMaxKeyBindings);
    for (int index = 0; index < count; ++index) {
        const KeyBinding& binding = keyMap[index];
        ce::RegSetDword(key.Handle(), KeyValueName(u"KeyVirt", index), binding.flags);
        ce::RegSetDword(key.Handle(), KeyValueName(u"KeyCode", index), binding.key);
        ce::RegSetDword(key.Handle(), KeyValueName(u"KeyCmd", index), binding.command);
    }
    ce::RegSetDword(key.Handle(), kReleaseKeyMapName, static_cast<std::uint32_t>(ReleaseKeyMap));
}
