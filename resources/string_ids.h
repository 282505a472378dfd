// The string ids. A bindable command's key-map text has the command's own number, so those
// entries are keyed by command_ids.h; every other string is named here.
#pragma once

#include <cstdint>

// The save-playlist dialog: its title and its filter ("|" between the parts).
inline constexpr std::uint16_t kStringSavePlaylistTitle = 6;
inline constexpr std::uint16_t kStringPlaylistFilter = 7;

// Captions of the effects and options sheets.
inline constexpr std::uint16_t kStringEffectsCaption = 9;
inline constexpr std::uint16_t kStringOptionsCaption = 40013;

// The player panel's information and status lines.
inline constexpr std::uint16_t kStringBitRate = 14;
inline constexpr std::uint16_t kStringVolume = 15;
inline constexpr std::uint16_t kStringConnecting = 18;
inline constexpr std::uint16_t kStringBuffering = 19;
inline constexpr std::uint16_t kStringDuration = 40157;
inline constexpr std::uint16_t kStringHoldOn = 40093;
inline constexpr std::uint16_t kStringHoldOff = 40095;

// The about box's buffer information.
inline constexpr std::uint16_t kStringBufferInformation = 20;

// Labels of the playlist editor's up and down tool buttons (they move the selected rows).
inline constexpr std::uint16_t kStringPlaylistEditorUp = 1004;
inline constexpr std::uint16_t kStringPlaylistEditorDown = 1006;

// Keys page: its hint, the name of no key, and the capture prompt.
inline constexpr std::uint16_t kStringKeyHint = 1030;
inline constexpr std::uint16_t kStringNoKey = 40155;
inline constexpr std::uint16_t kStringPressAnyKey = 40156;

// Display page: the auto-off choices "none" and "n seconds".
inline constexpr std::uint16_t kStringAutoOffNone = 40084;
inline constexpr std::uint16_t kStringAutoOffSeconds = 40086;

// The chooser: its tree root and list columns.
inline constexpr std::uint16_t kStringDeviceRoot = 40088;
inline constexpr std::uint16_t kStringFileNameColumn = 40107;
inline constexpr std::uint16_t kStringSizeColumn = 40109;

// The program's name: window title, notification tip and message-box caption.
inline constexpr std::uint16_t kStringProgramName = 40090;

// The lyrics pane without lyrics, playing and not playing.
inline constexpr std::uint16_t kStringNoLyrics = 40100;
inline constexpr std::uint16_t kStringWelcome = 40110;

// The lyrics search: its messages, query language and list columns.
inline constexpr std::uint16_t kStringNoConnection = 40114;
inline constexpr std::uint16_t kStringSearchLanguage = 40115;
inline constexpr std::uint16_t kStringArtistColumn = 40116;
inline constexpr std::uint16_t kStringTitleColumn = 40117;
inline constexpr std::uint16_t kStringLyricsDownloaded = 40118;
inline constexpr std::uint16_t kStringLyricsNotSaved = 40119;
inline constexpr std::uint16_t kStringLyricsNotFound = 40120;
inline constexpr std::uint16_t kStringEnterTitle = 40121;

// Columns of the bookmark manager and the lyrics editor.
inline constexpr std::uint16_t kStringBookmarkNumberColumn = 40139;
inline constexpr std::uint16_t kStringBookmarkTitleColumn = 40140;
inline constexpr std::uint16_t kStringTimeColumn = 40153;
inline constexpr std::uint16_t kStringTextColumn = 40154;

// Ids of our own choosing from here on: texts whose ids the design leaves open.

// Names of the lyrics code pages, in list order: 0, 936, 950, 1256, 932, 949, 874.
inline constexpr std::uint16_t kStringCodePageNameFirst = 300;
inline constexpr std::uint16_t kCodePageNameCount = 7;

// Names of the lyrics alignments 0 (left), 1 (centre), 2 (right).
inline constexpr std::uint16_t kStringAlignmentNameFirst = 310;
inline constexpr std::uint16_t kAlignmentNameCount = 3;

// The interface languages offered by the general page: the locale's, Russian, English.
inline constexpr std::uint16_t kStringLanguageNameFirst = 330;
inline constexpr std::uint16_t kLanguageNameCount = 3;
// Said when the language changed: it takes effect at the next start.
inline constexpr std::uint16_t kStringLanguageAtNextStart = 381;

// Said in the status line by a command whose dialog the program does not have yet.
inline constexpr std::uint16_t kStringNotAvailableYet = 320;

// The options: the keys page's key column and key names, the notice that decoder and streaming
// options wait for playback to stop, and the sleep timer's end without a suspend.
inline constexpr std::uint16_t kStringKeyColumn = 370;
inline constexpr std::uint16_t kStringKeyNameAction = 371;
inline constexpr std::uint16_t kStringKeyNameLeft = 372;
inline constexpr std::uint16_t kStringKeyNameUp = 373;
inline constexpr std::uint16_t kStringKeyNameRight = 374;
inline constexpr std::uint16_t kStringKeyNameDown = 375;
inline constexpr std::uint16_t kStringKeyNameButton = 376;  // "%d": 1 to 6
inline constexpr std::uint16_t kStringKeyNameRemote = 377;  // "%d": 1 to 7
inline constexpr std::uint16_t kStringKeyNameOther = 378;  // "%d": the key code
inline constexpr std::uint16_t kStringOptionsAfterStop = 379;
inline constexpr std::uint16_t kStringSleepStoppedNoSuspend = 380;
// The heading of the effects sheet's preset list.
inline constexpr std::uint16_t kStringPresetNameColumn = 340;

// The lyrics providers' names, in LyricsProvider order.
inline constexpr std::uint16_t kStringLyricsProviderFirst = 390;
inline constexpr std::uint16_t kLyricsProviderNameCount = 2;

// Said in the status line by the bookmark commands.
inline constexpr std::uint16_t kStringBookmarkAdded = 360;
inline constexpr std::uint16_t kStringBookmarksFull = 361;
inline constexpr std::uint16_t kStringBookmarkMissing = 362;
inline constexpr std::uint16_t kStringNothingToBookmark = 363;
