// The GIF picture ids, named after the skin keys that replace them, and the tool-bar bitmap ids.
// A picture with a high-resolution twin is the one for screens where ScaleX(16) is 16.
#pragma once

#include <cstdint>

// Image lists of the player panel. Button (160) and ButtonNormal (223) are named by skins but
// not built in: those lists stay empty unless a skin file gives them.
inline constexpr std::uint16_t kPictureButton = 160;
inline constexpr std::uint16_t kPictureButtonNormal = 223;
inline constexpr std::uint16_t kPictureNumber = 206;
inline constexpr std::uint16_t kPictureNumberHighResolution = 262;
inline constexpr std::uint16_t kPictureButtonPush = 204;
inline constexpr std::uint16_t kPictureStatus = 208;
inline constexpr std::uint16_t kPicturePlayOption = 161;
inline constexpr std::uint16_t kPictureVolumeSlider = 213;
inline constexpr std::uint16_t kPictureVolumeSliderHighResolution = 259;
inline constexpr std::uint16_t kPictureVolumeTrack = 210;
inline constexpr std::uint16_t kPictureVolumeTrackHighResolution = 260;
inline constexpr std::uint16_t kPictureMarks = 211;
inline constexpr std::uint16_t kPictureMarksHighResolution = 266;
inline constexpr std::uint16_t kPictureSongNumber = 238;
inline constexpr std::uint16_t kPictureSongNumberHighResolution = 261;
inline constexpr std::uint16_t kPictureSeekPoint = 241;
inline constexpr std::uint16_t kPictureSeekPointHighResolution = 264;
inline constexpr std::uint16_t kPicturePeek = 242;
inline constexpr std::uint16_t kPicturePeekHighResolution = 263;
inline constexpr std::uint16_t kPicturePeekPanel = 244;
inline constexpr std::uint16_t kPictureSeekBar = 270;
inline constexpr std::uint16_t kPictureSeekBarHighResolution = 265;

// Single pictures.
inline constexpr std::uint16_t kPictureBackground = 258;
inline constexpr std::uint16_t kPictureFullscreenBackground = 268;
inline constexpr std::uint16_t kPictureBubbleBackground = 201;
inline constexpr std::uint16_t kPictureSliderThumb = 212;

// Picture buttons of the player panel: strips of frames.
inline constexpr std::uint16_t kPicturePlayButton = 218;
inline constexpr std::uint16_t kPicturePlayButtonHighResolution = 246;
inline constexpr std::uint16_t kPicturePlayButtonHeld = 236;
inline constexpr std::uint16_t kPicturePlayButtonHeldHighResolution = 248;
inline constexpr std::uint16_t kPictureDisplayModeButton = 227;
inline constexpr std::uint16_t kPictureDisplayModeButtonHighResolution = 250;
inline constexpr std::uint16_t kPictureMarksButton = 228;
inline constexpr std::uint16_t kPictureMarksButtonHighResolution = 251;
inline constexpr std::uint16_t kPictureRewindButton = 229;
inline constexpr std::uint16_t kPictureRewindButtonHighResolution = 255;
inline constexpr std::uint16_t kPictureForwardButton = 230;
inline constexpr std::uint16_t kPictureForwardButtonHighResolution = 253;
inline constexpr std::uint16_t kPictureStopButton = 232;
inline constexpr std::uint16_t kPictureStopButtonHighResolution = 252;
inline constexpr std::uint16_t kPicturePreviousButton = 233;
inline constexpr std::uint16_t kPicturePreviousButtonHighResolution = 257;
inline constexpr std::uint16_t kPictureNextButton = 234;
inline constexpr std::uint16_t kPictureNextButtonHighResolution = 256;

// Tool-bar bitmaps, one per tool bar.
inline constexpr std::uint16_t kBitmapPlaylistEditor = 127;
inline constexpr std::uint16_t kBitmapMainMenuBar = 133;
inline constexpr std::uint16_t kBitmapBookmarkManager = 185;
inline constexpr std::uint16_t kBitmapLyricsEditor = 192;
