// The 16-bit command identifiers shared by menus, accelerators, picture buttons, tool bars and the
// key map. Dialog-local ids that also act as tool-bar commands are included.
#pragma once

#include <cstdint>

// Dialog buttons.
inline constexpr std::uint16_t kCommandOk = 1;
// OK and Cancel have the numbers 1 and 2 that Windows dialogs use for them.
inline constexpr std::uint16_t kCommandCancel = 2;
inline constexpr std::uint16_t kCommandSelectAll = 3;

// Main window and player window.
inline constexpr std::uint16_t kCommandDisplayToggle = 100;
inline constexpr std::uint16_t kCommandShowMenu = 104;
inline constexpr std::uint16_t kCommandVolumeUp = 122;
inline constexpr std::uint16_t kCommandVolumeDown = 124;
inline constexpr std::uint16_t kCommandSavePlaylist = 40001;
inline constexpr std::uint16_t kCommandAddFiles = 40002;
inline constexpr std::uint16_t kCommandAbout = 40003;
inline constexpr std::uint16_t kCommandExit = 40004;
inline constexpr std::uint16_t kCommandEffects = 40009;
inline constexpr std::uint16_t kCommandOptions = 40010;
inline constexpr std::uint16_t kCommandOpenUrl = 40011;
inline constexpr std::uint16_t kCommandPlaylistEditor = 40015;
inline constexpr std::uint16_t kCommandRepeatCycle = 40016;
inline constexpr std::uint16_t kCommandShuffle = 40017;
inline constexpr std::uint16_t kCommandOpenFiles = 40018;
inline constexpr std::uint16_t kCommandNextDisplayMode = 40019;
inline constexpr std::uint16_t kCommandTopMost = 40020;
inline constexpr std::uint16_t kCommandPlayPause = 40027;
inline constexpr std::uint16_t kCommandShowHide = 40034;
inline constexpr std::uint16_t kCommandStop = 40036;
inline constexpr std::uint16_t kCommandPrevious = 40037;
inline constexpr std::uint16_t kCommandNext = 40038;
inline constexpr std::uint16_t kCommandDeleteSelection = 40051;
inline constexpr std::uint16_t kCommandMoveDown = 40052;
inline constexpr std::uint16_t kCommandMoveUp = 40053;
inline constexpr std::uint16_t kCommandRepeatNone = 40054;
inline constexpr std::uint16_t kCommandRepeatAll = 40055;
inline constexpr std::uint16_t kCommandRepeatOne = 40056;
inline constexpr std::uint16_t kCommandDeleteAll = 40063;
inline constexpr std::uint16_t kCommandPlayPauseSelected = 40069;
inline constexpr std::uint16_t kCommandSortByName = 40072;
inline constexpr std::uint16_t kCommandSleepTimer = 40073;
inline constexpr std::uint16_t kCommandRewind = 40074;
inline constexpr std::uint16_t kCommandForward = 40075;
inline constexpr std::uint16_t kCommandDisplayModeMenu = 40079;
inline constexpr std::uint16_t kCommandHold = 40092;
inline constexpr std::uint16_t kCommandHoldDisplay = 40096;
inline constexpr std::uint16_t kCommandPlayStopSelected = 40098;
inline constexpr std::uint16_t kCommandDownloadLyrics = 40109;
inline constexpr std::uint16_t kCommandSortByPath = 40111;
inline constexpr std::uint16_t kCommandMarks = 40112;
inline constexpr std::uint16_t kCommandLyricsEarlier = 40126;
inline constexpr std::uint16_t kCommandLyricsLater = 40127;
// Our own: the shift of the lyrics file written into its times, and taken back.
inline constexpr std::uint16_t kCommandLyricsKeepShift = 40600;
inline constexpr std::uint16_t kCommandLyricsResetShift = 40601;
inline constexpr std::uint16_t kCommandRepeatLine = 40138;
inline constexpr std::uint16_t kCommandSortByArtist = 40139;
inline constexpr std::uint16_t kCommandReverseOrder = 40140;
inline constexpr std::uint16_t kCommandBookmarkManager = 40141;
// Of our own numbering: bookmarks the current entry at the current position.
inline constexpr std::uint16_t kCommandBookmarkAdd = 40147;
// This number is also kCommandBookmarkChooseFile, so the receiving window decides the meaning. One
// switch with both names as cases would not compile.
inline constexpr std::uint16_t kCommandBacklight = 40152;
inline constexpr std::uint16_t kCommandLyricsEditor = 40157;
inline constexpr std::uint16_t kCommandFullScreen = 40171;
// The effects are not an unbroken run: 40176 has no name here, so reverb is 2 above the equalizer
// and echo 3.
inline constexpr std::uint16_t kCommandEqualizer = 40175;
inline constexpr std::uint16_t kCommandReverb = 40177;
inline constexpr std::uint16_t kCommandEcho = 40178;
inline constexpr std::uint16_t kCommandSurround = 40179;
inline constexpr std::uint16_t kCommandChorus = 40180;

// Display modes (ShowMode 0 to 4) and sentence modes (SentenceMode 0 to 2).
inline constexpr std::uint16_t kCommandShowPlaylist = 40077;
// The constants follow the mode order but their numbers do not: lyrics alone, the third, is 40078,
// below the second at 40101. Match a mode by name instead of computing it from the id.
inline constexpr std::uint16_t kCommandShowPlaylistAndLyrics = 40101;
inline constexpr std::uint16_t kCommandShowLyrics = 40078;
inline constexpr std::uint16_t kCommandShowLyricsAndComparison = 40097;
inline constexpr std::uint16_t kCommandShowAll = 40104;
// These go up in steps of two, so (id - 40106) / 2 gives 0, 1 or 2. The 40109 between them is
// kCommandDownloadLyrics.
inline constexpr std::uint16_t kCommandSentenceSingleLine = 40106;
inline constexpr std::uint16_t kCommandSentenceScroll = 40108;
inline constexpr std::uint16_t kCommandSentenceMultipleLines = 40110;

// Buttons of menu bar 133 and the placeholder item of menu bar 128.
inline constexpr std::uint16_t kCommandMenuFile = 40045;
inline constexpr std::uint16_t kCommandMenuPlaylist = 40076;
inline constexpr std::uint16_t kCommandMenuListen = 40049;
inline constexpr std::uint16_t kCommandMenuTools = 40050;
inline constexpr std::uint16_t kCommandDummy = 40042;

// Bookmark submenu: open bookmark n with kCommandBookmarkFirst + n.
inline constexpr std::uint16_t kCommandBookmarkFirst = 20000;
// With 8 bookmarks the ids run from 20000 to 20007, so 20008 is already outside the submenu.
inline constexpr std::uint16_t kBookmarkCount = 8;

// Playlist editor tool bar; 40044 also saves a preset on the preset page.
inline constexpr std::uint16_t kCommandPlaylistEditorMoveUp = 1004;
inline constexpr std::uint16_t kCommandPlaylistEditorAddFiles = 1005;
inline constexpr std::uint16_t kCommandPlaylistEditorMoveDown = 1006;
inline constexpr std::uint16_t kCommandPlaylistEditorDelete = 1007;
// Unlike its neighbours at 1004 to 1007, this id is past the signed 16-bit range.
inline constexpr std::uint16_t kCommandPlaylistEditorMultiSelect = 32807;
inline constexpr std::uint16_t kCommandSave = 40044;

// Lyrics editor tool bar.
inline constexpr std::uint16_t kCommandLyricsEditorPlay = 40162;
inline constexpr std::uint16_t kCommandLyricsEditorPause = 40163;
inline constexpr std::uint16_t kCommandLyricsEditorStop = 40164;
inline constexpr std::uint16_t kCommandLyricsEditorBack = 40165;
inline constexpr std::uint16_t kCommandLyricsEditorForward = 40166;
inline constexpr std::uint16_t kCommandLyricsEditorStamp = 40167;
// 40168 is skipped, so save is 7 above play, not 6.
inline constexpr std::uint16_t kCommandLyricsEditorSave = 40169;

// Keys page popup (menu 111).
inline constexpr std::uint16_t kCommandClearKey = 40025;

// Bookmark manager (menu 185 and its tool bar). The file button has an id of its own: the design
// gave it 40152, the main window's backlight toggle.
inline constexpr std::uint16_t kCommandBookmarkChooseFile = 40148;
// Up, down and clear are consecutive, 40144 to 40146, but choosing a file, at 40152, lies outside
// that run.
inline constexpr std::uint16_t kCommandBookmarkUp = 40144;
inline constexpr std::uint16_t kCommandBookmarkDown = 40145;
inline constexpr std::uint16_t kCommandBookmarkClear = 40146;
