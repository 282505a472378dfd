// Virtual-key codes, with the handheld's numbers: the keys the layer and its controls read, and
// the device's own buttons, which the host gives the keys of the keyboard (platform/host/key_map).
#pragma once

namespace ce {

inline constexpr int VK_LBUTTON = 0x01;
inline constexpr int VK_RBUTTON = 0x02;
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;
inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_TAB = 0x09;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_PRIOR = 0x21;
inline constexpr int VK_NEXT = 0x22;
inline constexpr int VK_END = 0x23;
inline constexpr int VK_HOME = 0x24;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;
inline constexpr int VK_INSERT = 0x2D;
inline constexpr int VK_DELETE = 0x2E;
inline constexpr int VK_LWIN = 0x5B;  // the Windows modifier of hot keys

// Application buttons 1 to 6 (the keyboard's F1 to F6).
inline constexpr int VK_APP1 = 0xC1;
inline constexpr int VK_APP2 = 0xC2;
inline constexpr int VK_APP3 = 0xC3;
inline constexpr int VK_APP4 = 0xC4;
inline constexpr int VK_APP5 = 0xC5;
inline constexpr int VK_APP6 = 0xC6;

// Remote keys; the keyboard's media keys arrive as these.
inline constexpr int VK_REMOTE_MUTE = 0x88;
inline constexpr int VK_REMOTE_VOLUME_DOWN = 0x89;
inline constexpr int VK_REMOTE_PREVIOUS = 0x8A;
inline constexpr int VK_REMOTE_NEXT = 0x8B;
inline constexpr int VK_REMOTE_VOLUME_UP = 0x8C;
inline constexpr int VK_REMOTE_STOP = 0x8D;
inline constexpr int VK_REMOTE_PLAY = 0x8E;

// The remote's four further keys, claimed with the Windows modifier.
inline constexpr int VK_REMOTE_KEY1 = 0xCA;
inline constexpr int VK_REMOTE_KEY2 = 0xCB;
inline constexpr int VK_REMOTE_KEY3 = 0xCC;
inline constexpr int VK_REMOTE_KEY4 = 0xCD;

}  // namespace ce
