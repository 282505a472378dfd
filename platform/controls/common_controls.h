// Makes every control class available. The player asks for the cool and bar classes only, yet
// its dialogs use all of them, so any call registers the whole set; later calls change nothing.
#pragma once

#include <cstdint>

namespace ce {

inline constexpr std::uint32_t ICC_LISTVIEW_CLASSES = 0x0001;
inline constexpr std::uint32_t ICC_TREEVIEW_CLASSES = 0x0002;
inline constexpr std::uint32_t ICC_BAR_CLASSES = 0x0004;
inline constexpr std::uint32_t ICC_TAB_CLASSES = 0x0008;
inline constexpr std::uint32_t ICC_UPDOWN_CLASS = 0x0010;
inline constexpr std::uint32_t ICC_COOL_CLASSES = 0x0400;

struct INITCOMMONCONTROLSEX {
    std::uint32_t dwSize;
    std::uint32_t dwICC;
};

// False when a class could not be registered.
bool InitCommonControlsEx(const INITCOMMONCONTROLSEX* classes);
bool InitCommonControls();

}  // namespace ce
