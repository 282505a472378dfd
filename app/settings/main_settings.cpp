// Load and save of the values MainSettings adds to the base settings.
#include "app/settings/main_settings.h"

#include "app/settings/settings_table.h"

namespace {

// Adds the player's own values to the base load and save by running a second table through the
// shared ReadValues and WriteValues loops. The table's accessors receive a SettingsImage that
// holds a base reference, and the downcast here is valid only when that object is a MainSettings.
// Load and Save below ensure this by building the image from *this. Base values go first, then the
// key map, then this table.
MainSettings& Of(SettingsImage& image) { return static_cast<MainSettings&>(image.settings); }

constexpr WhenMissing kDefault = WhenMissing::Default;
constexpr WhenMissing kKeep = WhenMissing::Keep;

// The order here is the save order. The last number matters only for numeric entries marked
// kDefault; strings marked so become empty. With kKeep a failed read leaves the field as it is, so
// LrclibURL does not lose its built-in address.
const SettingEntry kMainSettingValues[] = {
    {u"DispAutoOff", [](SettingsImage& i) { return DwordField(Of(i).DispAutoOff); }, kDefault, 0},
    {u"DispAutoOn", [](SettingsImage& i) { return DwordField(Of(i).DispAutoOn); }, kDefault, 0},
    {u"DispEnableBattery", [](SettingsImage& i) { return DwordField(Of(i).DispEnableBattery); }, kDefault, 0},
    {u"ShowMode", [](SettingsImage& i) { return DwordField(Of(i).ShowMode); }, kDefault, 0},
    {u"AlwaysTurnOnBackLight", [](SettingsImage& i) { return DwordField(Of(i).AlwaysTurnOnBackLight); }, kDefault, 0},
    {u"SentenceMode", [](SettingsImage& i) { return DwordField(Of(i).SentenceMode); }, kDefault, 2},
    {u"SearchURL", [](SettingsImage& i) { return StringField(Of(i).SearchURL); }, kDefault, 0},
    // The lyrics service's values keep their initial values when missing.
    {u"LyricsBootstrapURL", [](SettingsImage& i) { return StringField(Of(i).LyricsBootstrapURL); }, kKeep, 0},
    {u"LyricsServiceHost", [](SettingsImage& i) { return StringField(Of(i).LyricsServiceHost); }, kKeep, 0},
    {u"LyricsServiceUser", [](SettingsImage& i) { return StringField(Of(i).LyricsServiceUser); }, kKeep, 0},
    {u"LyricsServicePassword", [](SettingsImage& i) { return StringField(Of(i).LyricsServicePassword); }, kKeep, 0},
    {u"LyricsProvider", [](SettingsImage& i) { return DwordField(Of(i).LyricsProvider); }, kKeep, 0},
    {u"LrclibURL", [](SettingsImage& i) { return StringField(Of(i).LrclibURL); }, kKeep, 0},
};

}  // namespace

std::span<const SettingEntry> MainSettingValues() { return kMainSettingValues; }

void MainSettings::Load(PlayerEngine* engine) {
    AppSettings::Load(engine);
    LoadKeyMap();
    const RegistryKey key = RegistryKey::Open(kSettingsKey);
    // The audio part stays zeroed because no entry of this table refers to it.
    SettingsImage image{*this, {}};
    // A missing key reads as all values missing: every field takes its default.
    ReadValues(key.Handle(), MainSettingValues(), image);
}

void MainSettings::Save(PlayerEngine* engine) {
    AppSettings::Save(engine);
    SaveKeyMap();
    const RegistryKey key = RegistryKey::Create(kSettingsKey);
    // By this point the base save and the key map save have already run, so a failure here skips
    // only this table's values.
    if (!key.IsOpen()) return;
    SettingsImage image{*this, {}};
    WriteValues(key.Handle(), MainSettingValues(), image);
}
