// English texts of the dialogs (resources/dialogs/tool_dialogs.cpp, lyrics_dialogs.cpp,
// playlist_dialogs.cpp and the save-preset dialog); labels without an id are named by their text.
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/english/english.h"

namespace resources::english {

namespace {

using ce::DialogItemText;
using ce::kNoControlId;

constexpr DialogItemText kAboutItems[] = {
    {kControlAboutBufferInformation, u"Buffer information"},
};

constexpr DialogItemText kOpenUrlItems[] = {
    {kControlTitle, u"Open URL"},
    {kNoControlId, u"Please enter a URL", u"Пожалуйста, введите URL"},
    {kCommandCancel, u"Cancel"},
};

constexpr DialogItemText kSleepTimerItems[] = {
    {kControlSleepTimerOn, u"Sleep timer"},
    {kNoControlId, u"Sleep after min", u"Засыпать через мин"},
    {kControlSleepTimerPowerOff, u"Power off"},
    {kCommandOk, u"OK"},
    {kCommandCancel, u"Cancel"},
};

constexpr DialogItemText kChooserItems[] = {
    {kControlTitle, u"Choose a folder to search"},
    {kControlChooserSubfolders, u"Include subfolders"},
    {kCommandSelectAll, u"Select all"},
    {kCommandCancel, u"Cancel"},
};

constexpr DialogItemText kBookmarkItems[] = {
    {kControlTitle, u"Manage bookmarks"},
};

constexpr DialogItemText kPlaylistEditorItems[] = {
    {kControlTitle, u"Playlist"},
    {kCommandCancel, u"Cancel"},
};

constexpr DialogItemText kSearchItems[] = {
    {kNoControlId, u"Artist:", u"Исполнитель:"}, {kNoControlId, u"Title:", u"Название:"}, {kControlSearchFind, u"Find"},
    {kControlSearchDownload, u"Download"},       {kControlSearchService, u"Service..."},
};

constexpr DialogItemText kServiceItems[] = {
    {kNoControlId, u"Source:", u"Источник:"},
    {kNoControlId, u"Search page address:", u"Адрес страницы поиска:"},
    {kNoControlId, u"Server (if no address):", u"Сервер (если адрес пуст):"},
    {kNoControlId, u"User:", u"Пользователь:"},
    {kNoControlId, u"Password:", u"Пароль:"},
    {kNoControlId, u"LRCLIB address:", u"Адрес LRCLIB:"},
};

constexpr DialogItemText kFontItems[] = {
    {kNoControlId, u"Font:", u"Шрифт:"},
    {kNoControlId, u"Size:", u"Размер:"},
    {kControlFontBold, u"Bold"},
    {kControlFontItalic, u"Italic"},
    {kControlFontUnderline, u"Underline"},
    {kControlFontSmoothing, u"Smoothing"},
    {kControlFontPreviewLabel, u"Preview"},
    {kControlFontOk, u"&OK"},
    {kControlFontCancel, u"&Cancel"},
};

constexpr DialogItemText kSavePresetItems[] = {
    {kNoControlId, u"New name:", u"Новое имя:"},
    {kControlSavePresetEqualizer, u"Equalizer"},
    {kControlSavePresetSurround, u"Surround"},
    {kControlSavePresetThreeD, u"3D effect"},
    {kControlSavePresetReverb, u"Reverb"},
    {kControlSavePresetEcho, u"Echo"},
    {kCommandOk, u"OK"},
    {kCommandCancel, u"Cancel"},
};

constexpr ce::DialogTexts kDialogs[] = {
    {kDialogAbout, u"About...", kAboutItems},
    {kDialogOpenUrl, u"Open URL...", kOpenUrlItems},
    {kDialogSleepTimer, u"Sleep timer", kSleepTimerItems},
    {kDialogChooser, u"Search...", kChooserItems},
    {kDialogBookmarkManager, u"Bookmarks", kBookmarkItems},
    {kDialogPlaylistEditor, u"Playlist", kPlaylistEditorItems},
    {kDialogLyricsSearch, u"Lyrics search", kSearchItems},
    {kDialogLyricsService, u"Lyrics service", kServiceItems},
    {kDialogLyricsEditor, u"Lyrics editor"},
    {kDialogFontSettings, u"Font settings", kFontItems},
    {kDialogSavePreset, u"Save preset", kSavePresetItems},
};

}  // namespace

std::span<const ce::DialogTexts> DialogTable() { return kDialogs; }

}  // namespace resources::english
