// The keys page's tables: the commands a key can be bound to, in list order, and the keys that
// can be captured, with the modifiers each is claimed with and the names they are shown by.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/ui/hot_keys.h"

std::span<const std::uint16_t> BindableCommands();

struct CapturableKey {
    int key;
    ce::UINT modifiers;  // as claimed while capturing
};
std::span<const CapturableKey> CapturableKeys();

// "(Нет)" for key 0, else the name of the first capturable key with that code, else "APP n".
std::u16string KeyName(int key);

// The binding flags of a captured key: the virtual-key bit and one bit per reported modifier.
std::uint8_t FlagsFromModifiers(ce::UINT modifiers);
