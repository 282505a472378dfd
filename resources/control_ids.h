// The control ids of the dialog templates. Ids are local to their dialog, so one number names
// different controls in different dialogs; each dialog's controls are listed under it. Buttons that
// post a command (OK, Cancel, select all, save) carry the command's id (command_ids.h).
#pragma once

#include <cstdint>

// The title line of a full-screen dialog or a page.
inline constexpr std::uint16_t kControlTitle = 1029;

// About box.
inline constexpr std::uint16_t kControlAboutBufferInformation = 1079;

// General page: one check box per setting.
inline constexpr std::uint16_t kControlGeneralDrawPeek = 1069;
inline constexpr std::uint16_t kControlGeneralSaveDefPlayList = 1070;
inline constexpr std::uint16_t kControlGeneralAddExisting = 1071;
inline constexpr std::uint16_t kControlGeneralResume = 1036;
inline constexpr std::uint16_t kControlGeneralPlayOnStart = 1037;
inline constexpr std::uint16_t kControlGeneralScrollTitle = 1005;
inline constexpr std::uint16_t kControlGeneralTrayIcon = 1038;
inline constexpr std::uint16_t kControlGeneralShowBubble = 1075;
inline constexpr std::uint16_t kControlGeneralLanguage = 1106;

// Playlist editor.
inline constexpr std::uint16_t kControlPlaylistEditorList = 1002;

// Open URL.
inline constexpr std::uint16_t kControlOpenUrlAddress = 1012;

// Presets page.
inline constexpr std::uint16_t kControlPresetList = 1004;
inline constexpr std::uint16_t kControlPresetLoad = 1007;
inline constexpr std::uint16_t kControlPresetDelete = 1021;

// Save-preset dialog: the name and which effects the preset keeps.
inline constexpr std::uint16_t kControlSavePresetName = 1022;
inline constexpr std::uint16_t kControlSavePresetEqualizer = 1043;
inline constexpr std::uint16_t kControlSavePresetSurround = 1031;
inline constexpr std::uint16_t kControlSavePresetThreeD = 1005;
inline constexpr std::uint16_t kControlSavePresetReverb = 1032;
inline constexpr std::uint16_t kControlSavePresetEcho = 1040;
inline constexpr std::uint16_t kControlSavePresetBassBoost = 1033;

// Reverb page.
inline constexpr std::uint16_t kControlReverbOn = 1032;
inline constexpr std::uint16_t kControlReverbLevel = 1039;
inline constexpr std::uint16_t kControlEchoOn = 1040;
inline constexpr std::uint16_t kControlEchoLevel = 1041;

// Sleep-timer dialog.
inline constexpr std::uint16_t kControlSleepTimerOn = 1047;
inline constexpr std::uint16_t kControlSleepTimerMinutes = 1076;
inline constexpr std::uint16_t kControlSleepTimerMinutesUpDown = 1078;
inline constexpr std::uint16_t kControlSleepTimerPowerOff = 1027;

// Equalizer page: the bands left to right.
inline constexpr std::uint16_t kControlEqualizerOn = 1043;
inline constexpr std::uint16_t kControlEqualizerReset = 1041;
inline constexpr std::uint16_t kControlEqualizerBands[] = {1037, 1038, 1039, 1042, 1040, 1076, 1077, 1078, 1079, 1080};
inline constexpr std::uint16_t kControlEqualizerPreamp = 1044;

// Chooser of files and folders.
inline constexpr std::uint16_t kControlChooserTree = 1005;
inline constexpr std::uint16_t kControlChooserList = 1004;
inline constexpr std::uint16_t kControlChooserSubfolders = 1018;

// Surround page.
inline constexpr std::uint16_t kControlSurroundOn = 1031;
inline constexpr std::uint16_t kControlSurroundLevel = 1045;
inline constexpr std::uint16_t kControlThreeDOn = 1005;
inline constexpr std::uint16_t kControlThreeDLevel = 1046;

// Bass-boost page.
inline constexpr std::uint16_t kControlBassBoostLevel = 1072;

// Lyrics search.
inline constexpr std::uint16_t kControlSearchArtist = 1060;
inline constexpr std::uint16_t kControlSearchTitle = 1061;
inline constexpr std::uint16_t kControlSearchFind = 1046;
inline constexpr std::uint16_t kControlSearchDownload = 1062;
inline constexpr std::uint16_t kControlSearchResults = 1004;
inline constexpr std::uint16_t kControlSearchService = 1063;  // our own: opens the service's settings

// Lyrics service settings (our own dialog).
inline constexpr std::uint16_t kControlServiceProvider = 1100;
inline constexpr std::uint16_t kControlServiceBootstrap = 1101;
inline constexpr std::uint16_t kControlServiceHost = 1102;
inline constexpr std::uint16_t kControlServiceUser = 1103;
inline constexpr std::uint16_t kControlServicePassword = 1104;
inline constexpr std::uint16_t kControlServiceLrclib = 1105;

// Plug-ins page.
inline constexpr std::uint16_t kControlPluginList = 1084;
inline constexpr std::uint16_t kControlPluginSettings = 1083;

// Streaming page.
inline constexpr std::uint16_t kControlStreamBuffer = 1000;
inline constexpr std::uint16_t kControlStreamBufferUpDown = 1002;
inline constexpr std::uint16_t kControlStreamPrebuffer = 1001;
inline constexpr std::uint16_t kControlStreamPrebufferUpDown = 1003;
inline constexpr std::uint16_t kControlStreamUseProxy = 1005;
inline constexpr std::uint16_t kControlStreamProxy = 1016;

// Decoder page.
inline constexpr std::uint16_t kControlDecoderBufferLength = 1049;
inline constexpr std::uint16_t kControlDecoderBufferLengthUpDown = 1001;
inline constexpr std::uint16_t kControlDecoderPrebuffer = 1050;
inline constexpr std::uint16_t kControlDecoderPrebufferUpDown = 1002;
inline constexpr std::uint16_t kControlDecoderFade = 1030;
inline constexpr std::uint16_t kControlDecoderScanCompletely = 1005;
inline constexpr std::uint16_t kControlDecoderSuppressZeroSamples = 1069;
inline constexpr std::uint16_t kControlDecoderAlwaysOpenDevice = 1042;

// Associations page.
inline constexpr std::uint16_t kControlAssociationList = 1080;
inline constexpr std::uint16_t kControlAssociationSelectAll = 1081;
inline constexpr std::uint16_t kControlAssociationClearAll = 1082;

// Skins page.
inline constexpr std::uint16_t kControlSkinFile = 1040;
inline constexpr std::uint16_t kControlSkinBrowse = 1041;

// Keys page.
inline constexpr std::uint16_t kControlKeyList = 1004;
inline constexpr std::uint16_t kControlKeyHint = 1030;
inline constexpr std::uint16_t kControlKeyCaptureInBackground = 1005;
inline constexpr std::uint16_t kControlKeyReset = 1046;

// Display page.
inline constexpr std::uint16_t kControlDisplayAutoOff = 1010;
inline constexpr std::uint16_t kControlDisplayAutoOn = 1005;
inline constexpr std::uint16_t kControlDisplayEnableBattery = 1017;
inline constexpr std::uint16_t kControlDisplayAutoBacklight = 1090;

// Lyrics text page.
inline constexpr std::uint16_t kControlLyricsFolderOn = 1005;
inline constexpr std::uint16_t kControlLyricsFolder = 1040;
inline constexpr std::uint16_t kControlLyricsFolderBrowse = 1041;
inline constexpr std::uint16_t kControlLyricsAlignment = 1065;
inline constexpr std::uint16_t kControlLyricsCodePage = 1064;
inline constexpr std::uint16_t kControlLyricsFont = 1066;

// Bookmark manager.
inline constexpr std::uint16_t kControlBookmarkList = 1004;

// Font dialog.
inline constexpr std::uint16_t kControlFontFace = 1000;
inline constexpr std::uint16_t kControlFontSize = 1001;
inline constexpr std::uint16_t kControlFontBold = 1003;
inline constexpr std::uint16_t kControlFontItalic = 1004;
inline constexpr std::uint16_t kControlFontUnderline = 1005;
inline constexpr std::uint16_t kControlFontSmoothing = 1008;
inline constexpr std::uint16_t kControlFontPreviewLabel = 1006;
inline constexpr std::uint16_t kControlFontPreview = 1007;
inline constexpr std::uint16_t kControlFontOk = 1046;
inline constexpr std::uint16_t kControlFontCancel = 1047;

// Lyrics editor.
inline constexpr std::uint16_t kControlLyricsEditorList = 1074;

// Main window's children made in code.
inline constexpr std::uint16_t kControlMainPlaylist = 2008;
