// One entry of the key map: a hardware button with its modifiers and the command it posts.
#pragma once

#include <cstdint>

inline constexpr std::uint8_t kKeyVirtual = 1;  // always set
inline constexpr std::uint8_t kKeyShift = 4;
inline constexpr std::uint8_t kKeyControl = 8;
inline constexpr std::uint8_t kKeyAlt = 16;
inline constexpr std::uint8_t kKeyWindows = 32;

struct KeyBinding {
    std::uint8_t flags;
    std::uint16_t key;
    std::uint16_t command;

    bool operator==(const KeyBinding&) const = default;
};
