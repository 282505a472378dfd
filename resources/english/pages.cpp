// English texts of the options sheet's and the effects sheet's pages
// (resources/dialogs/option_pages.cpp, effects_dialogs.cpp); a page's caption is its tab.
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/english/english.h"

namespace resources::english {

namespace {

using ce::DialogItemText;
using ce::kNoControlId;

// Gives the English captions and labels for the pages of the options and effects sheets, one array
// per page, gathered by page id in kPages. A control with an id of its own is named by that id. A
// label without one is entered as kNoControlId, and its Russian text follows as a third value to
// tell it from the page's other labels. If such a label is reworded in the Russian template, the
// copy here has to change with it.
constexpr DialogItemText kGeneralItems[] = {
    {kControlGeneralDrawPeek, u"Show sound levels"},
    {kControlGeneralSaveDefPlayList, u"Load the last playlist"},
    {kControlGeneralAddExisting, u"Add to the current playlist"},
    {kControlGeneralResume, u"Resume (keep track and position)"},
    {kControlGeneralPlayOnStart, u"Play at start"},
    {kControlGeneralScrollTitle, u"Scroll the title"},
    {kControlGeneralTrayIcon, u"Show an icon in the tray"},
    {kControlGeneralShowBubble, u"Floating window when minimised"},
    {kNoControlId, u"Language:", u"Язык:"},
};

// All three controls have ids, so no Russian text is needed to find them.
constexpr DialogItemText kDecoderItems[] = {
    {kControlDecoderScanCompletely, u"Scan whole file"},
    {kControlDecoderSuppressZeroSamples, u"Skip silent samples"},
    {kControlDecoderAlwaysOpenDevice, u"Always keep the output device open (silent)"},
};

// Three of the four rows share kNoControlId, so the Russian text is all that tells "Buffer size:"
// from "Prebuffer:" and "Address:".
constexpr DialogItemText kStreamingItems[] = {
    {kNoControlId, u"Buffer size:", u"Размер буфера:"},
    {kNoControlId, u"Prebuffer:", u"Предбуфер:"},
    {kControlStreamUseProxy, u"Use a proxy"},
    {kNoControlId, u"Address:", u"Адрес:"},
};

constexpr DialogItemText kSkinItems[] = {
    {kNoControlId, u"File", u"Файл"},
    {kControlSkinBrowse, u"Browse..."},
};

constexpr DialogItemText kAssociationItems[] = {
    {kControlAssociationSelectAll, u"Select all"},
    {kControlAssociationClearAll, u"Clear all"},
};

constexpr DialogItemText kPluginItems[] = {
    {kControlPluginSettings, u"Settings..."},
};

// The "&" makes R the button's access key, following the Windows convention for control texts, and
// is not shown as a character.
constexpr DialogItemText kKeyItems[] = {
    {kControlKeyHint, u"Action=Select"},
    {kControlKeyCaptureInBackground, u"Catch keys in the background"},
    {kControlKeyReset, u"&Reset"},
};

constexpr DialogItemText kDisplayItems[] = {
    {kControlDisplayAutoOn, u"Turn on by itself"},
    {kControlDisplayEnableBattery, u"Also on battery power"},
    {kControlDisplayAutoBacklight, u"Turn backlight on by itself"},
};

// The Russian labels stand crossed beside the lists; the English ones name the list beside them.
constexpr DialogItemText kLyricsTextItems[] = {
    {kControlLyricsFolderOn, u"Lyrics in a folder"},        {kControlLyricsFolderBrowse, u"Browse..."},
    {kNoControlId, u"Alignment:", u"Кодировка:"},           {kNoControlId, u"Encoding:", u"Центровка:"},
    {kControlLyricsFont, u"Tap to choose the lyrics font"},
};

// Mixes both kinds of key: the title, switch and reset button go by id, the band and preamp labels
// by their Russian text.
constexpr DialogItemText kEqualizerItems[] = {
    {kControlTitle, u"Equalizer"},  {kControlEqualizerOn, u"On"},    {kControlEqualizerReset, u"Reset"},
    {kNoControlId, u"Low", u"Низ"}, {kNoControlId, u"High", u"Выс"}, {kNoControlId, u"Preamp", u"Предусиление"},
};

constexpr DialogItemText kSurroundItems[] = {
    {kControlSurroundOn, u"Surround"},
    {kControlThreeDOn, u"3D effect"},
};

// The heading inside the page names both effects, while the tab in kPages says just "Reverb".
constexpr DialogItemText kReverbItems[] = {
    {kControlTitle, u"Reverb/Echo"},
    {kControlReverbOn, u"Reverb"},
    {kControlEchoOn, u"Echo"},
};

// The save button uses a command id as its control id, which is why command_ids.h is included
// here.
constexpr DialogItemText kPresetItems[] = {
    {kControlPresetLoad, u"Load"},
    {kCommandSave, u"Save..."},
    {kControlPresetDelete, u"Delete"},
};

// Each row joins a page id, the text of its tab and the array of its control texts. A page added
// to either sheet needs a row here to get an English tab, even if it has no texts inside.
constexpr ce::DialogTexts kPages[] = {
    {kPageGeneral, u"General", kGeneralItems},
    {kPagePlugins, u"Plug-ins", kPluginItems},
    {kPageStreaming, u"Streaming", kStreamingItems},
    {kPageDecoder, u"Decoder", kDecoderItems},
    {kPageAssociations, u"File types", kAssociationItems},
    {kPageSkins, u"Skins", kSkinItems},
    {kPageKeys, u"Keys", kKeyItems},
    {kPageDisplay, u"Display", kDisplayItems},
    {kPageLyricsText, u"Lyrics", kLyricsTextItems},
    {kPagePresets, u"Presets", kPresetItems},
    {kPageReverb, u"Reverb", kReverbItems},
    {kPageEqualizer, u"Equalizer", kEqualizerItems},
    {kPageSurround, u"Surround", kSurroundItems},
};

}  // namespace

// The span points at a constant array with static storage, so it stays valid for the whole run.
std::span<const ce::DialogTexts> PageTable() { return kPages; }

}  // namespace resources::english
