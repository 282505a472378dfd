// The menu ids, and the positions of the popups that menu kMenuPopups holds.
#pragma once

#include <cstdint>

// Popup menus, taken by position.
inline constexpr std::uint16_t kMenuPopups = 107;
// The keys page's popup.
inline constexpr std::uint16_t kMenuKeys = 111;
// The placeholder bar dialogs build their tool bars on.
inline constexpr std::uint16_t kMenuPlaceholderBar = 128;
// The main window's menu bar; its tool bar is bitmap kBitmapMainMenuBar.
inline constexpr std::uint16_t kMenuMainBar = 133;
// The bookmark manager's popup.
inline constexpr std::uint16_t kMenuBookmarkManager = 185;

// Positions in kMenuPopups.
inline constexpr int kPopupPlayer = 0;
inline constexpr int kPopupTray = 1;
inline constexpr int kPopupOneSelected = 2;
inline constexpr int kPopupSeveralSelected = 3;
inline constexpr int kPopupDisplayModes = 4;
inline constexpr int kPopupFullScreen = 5;
