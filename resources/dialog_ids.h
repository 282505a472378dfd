// The dialog template ids: the player's dialogs, and the pages of its two property sheets.
#pragma once

#include <cstdint>

// Dialogs.
inline constexpr std::uint16_t kDialogAbout = 110;
inline constexpr std::uint16_t kDialogPlaylistEditor = 117;
inline constexpr std::uint16_t kDialogOpenUrl = 119;
inline constexpr std::uint16_t kDialogSavePreset = 142;
inline constexpr std::uint16_t kDialogSleepTimer = 155;
inline constexpr std::uint16_t kDialogChooser = 164;
inline constexpr std::uint16_t kDialogLyricsSearch = 168;
inline constexpr std::uint16_t kDialogBookmarkManager = 184;
inline constexpr std::uint16_t kDialogFontSettings = 188;
inline constexpr std::uint16_t kDialogLyricsEditor = 191;
inline constexpr std::uint16_t kDialogBubble = 202;
// Our own: the lyrics service's settings, opened from the search dialog.
inline constexpr std::uint16_t kDialogLyricsService = 250;

// Pages of the effects sheet, in tab order.
inline constexpr std::uint16_t kPageEqualizer = 158;
inline constexpr std::uint16_t kPageSurround = 165;
inline constexpr std::uint16_t kPageReverb = 153;
inline constexpr std::uint16_t kPageBassBoost = 167;
inline constexpr std::uint16_t kPagePresets = 140;

// Pages of the options sheet, in tab order.
inline constexpr std::uint16_t kPageGeneral = 115;
inline constexpr std::uint16_t kPageDecoder = 176;
inline constexpr std::uint16_t kPageStreaming = 175;
inline constexpr std::uint16_t kPageSkins = 178;
inline constexpr std::uint16_t kPageAssociations = 177;
inline constexpr std::uint16_t kPagePlugins = 171;
inline constexpr std::uint16_t kPageKeys = 179;
inline constexpr std::uint16_t kPageDisplay = 180;
inline constexpr std::uint16_t kPageLyricsText = 181;
