// The base settings values by their registry names, and the loops that read and write a table.
#include "app/settings/settings_table.h"

#include <cstring>

#include "app/settings/language_setting.h"

namespace {

// Describes the base settings as a table and moves them between the registry, the AppSettings
// object and a staged copy of the engine's audio state. Each table entry has an accessor that
// finds its field in a SettingsImage, so one loop reads and one writes, whatever the field's type.
// Audio values touch only the staged copy: ReadEngineAudio fills it from the engine, and
// ApplyEngineAudio must run after a read for loaded values to reach the engine.
SettingField FontField(FontRecord& font) { return {SettingType::Font, &font, sizeof font}; }

AppSettings& Of(SettingsImage& image) { return image.settings; }

// Returns a reference into the staged array, so a field built from it stays usable only while the
// image exists. The kind is the array index and must lie between 0 and 3.
MapEffect& Effect(SettingsImage& image, MapEffectKind kind) { return image.audio.effects[kind]; }

// Used for fields whose present value is a sensible fallback. The number beside it in the table is
// then ignored, so the 0 after "Repeat" is not a default.
constexpr WhenMissing kKeep = WhenMissing::Keep;
// Used for fields that must end in a known state whatever they held before. A missing "EqBank1"
// gives 31 even if the staged copy held another value.
constexpr WhenMissing kDefault = WhenMissing::Default;

// Effect, equalizer and bass-boost values go to a staged record; surround and 3D chorus have
// no delay value.
const SettingEntry kAppSettingValues[] = {
    {u"SurroundEnable", [](SettingsImage& i) { return DwordField(Effect(i, MAP_SURROUND).enabled); }, kDefault, 0},
    {u"SurroundRate", [](SettingsImage& i) { return DwordField(Effect(i, MAP_SURROUND).rate); }, kDefault, 25},
    {u"3DChorusEnable", [](SettingsImage& i) { return DwordField(Effect(i, MAP_CHORUS3D).enabled); }, kDefault, 0},
    {u"3DChorusRate", [](SettingsImage& i) { return DwordField(Effect(i, MAP_CHORUS3D).rate); }, kDefault, 2},
    {u"ReverbEnable", [](SettingsImage& i) { return DwordField(Effect(i, MAP_REVERB).enabled); }, kDefault, 0},
    {u"ReverbDelay", [](SettingsImage& i) { return DwordField(Effect(i, MAP_REVERB).delay); }, kDefault, 100},
    {u"ReverbRate", [](SettingsImage& i) { return DwordField(Effect(i, MAP_REVERB).rate); }, kDefault, 20},
    {u"EchoEnable", [](SettingsImage& i) { return DwordField(Effect(i, MAP_ECHO).enabled); }, kDefault, 0},
    {u"EchoDelay", [](SettingsImage& i) { return DwordField(Effect(i, MAP_ECHO).delay); }, kDefault, 100},
    {u"EchoRate", [](SettingsImage& i) { return DwordField(Effect(i, MAP_ECHO).rate); }, kDefault, 20},
    {u"EqEnable", [](SettingsImage& i) { return DwordField(i.audio.equalizer.enabled); }, kDefault, 0},
    {u"Preamp", [](SettingsImage& i) { return DwordField(i.audio.equalizer.preamp); }, kDefault, 31},
    {u"EqBank1", [](SettingsImage& i) { return DwordField(i.audio.equalizer.band[0]); }, kDefault, 31},
    {u"EqBank2", [](SettingsImage& i) { return DwordField(i.audio.equalizer.band[1]); }, kDefault, 31},
    {u"EqBank3", [](SettingsImage& i) { return DwordField(i.audio.equalizer.band[2]); }, kDefault, 31},
    {u"EqBank4", [](SettingsImage& i) { return DwordField(i.audio.equalizer.band[3]); }, kDefault, 31},
    {u"EqBank5", [](SettingsImage& i) { return DwordField(i.audio.equalizer.band[4]); }, kDefault, 31},
    {u"EqBank6", [](SettingsImage& i) { return DwordField(i.audio.equalizer.band[5]); }, kDefault, 31},
    {u"EqBank7", [](SettingsImage& i) { return DwordField(i.audio.equalizer.band[6]); }, kDefault, 31},
    {u"EqBank8", [](SettingsImage& i) { return DwordField(i.audio.equalizer.band[7]); }, kDefault, 31},
    {u"EqBank9", [](SettingsImage& i) { return DwordField(i.audio.equalizer.band[8]); }, kDefault, 31},
    {u"EqBank10", [](SettingsImage& i) { return DwordField(i.audio.equalizer.band[9]); }, kDefault, 31},
    {u"BassBoost", [](SettingsImage& i) { return DwordField(i.audio.bassBoost); }, kDefault, 0},
    {u"Window Top Most", [](SettingsImage& i) { return DwordField(Of(i).WindowTopMost); }, kKeep, 0},
    {u"Window Left", [](SettingsImage& i) { return DwordField(Of(i).WindowLeft); }, kKeep, 0},
    {u"Window Top", [](SettingsImage& i) { return DwordField(Of(i).WindowTop); }, kKeep, 0},
    {u"Repeat", [](SettingsImage& i) { return DwordField(Of(i).Repeat); }, kKeep, 0},
    {u"Shuffle", [](SettingsImage& i) { return DwordField(Of(i).Shuffle); }, kKeep, 0},
    {u"DrawPeek", [](SettingsImage& i) { return DwordField(Of(i).DrawPeek); }, kKeep, 0},
    {u"TimeReverse", [](SettingsImage& i) { return DwordField(Of(i).TimeReverse); }, kKeep, 0},
    {u"SaveDefPlayList", [](SettingsImage& i) { return DwordField(Of(i).SaveDefPlayList); }, kKeep, 0},
    {u"AddExisting", [](SettingsImage& i) { return DwordField(Of(i).AddExisting); }, kKeep, 0},
    {u"Resume", [](SettingsImage& i) { return DwordField(Of(i).Resume); }, kKeep, 0},
    {u"ResumeTrack", [](SettingsImage& i) { return DwordField(Of(i).ResumeTrack); }, kKeep, 0},
    {u"ResumeTime", [](SettingsImage& i) { return DwordField(Of(i).ResumeTime); }, kKeep, 0},
    {u"PlayOnStart", [](SettingsImage& i) { return DwordField(Of(i).PlayOnStart); }, kKeep, 0},
    {u"TrayIcon", [](SettingsImage& i) { return DwordField(Of(i).TrayIcon); }, kKeep, 0},
    {u"ShowBubble", [](SettingsImage& i) { return DwordField(Of(i).ShowBubble); }, kKeep, 0},
    {u"SearchSubFolders", [](SettingsImage& i) { return DwordField(Of(i).SearchSubFolders); }, kKeep, 0},
    {u"ScrollTitle", [](SettingsImage& i) { return DwordField(Of(i).ScrollTitle); }, kKeep, 0},
    {u"LastDir", [](SettingsImage& i) { return StringField(Of(i).LastDir); }, kDefault, 0},
    {u"SkinFile", [](SettingsImage& i) { return StringField(Of(i).SkinFile); }, kDefault, 0},
    {u"SleepMinutes", [](SettingsImage& i) { return DwordField(Of(i).SleepMinutes); }, kKeep, 0},
    {u"SleepPowerOff", [](SettingsImage& i) { return DwordField(Of(i).SleepPowerOff); }, kKeep, 0},
    {u"OutputBufferLen", [](SettingsImage& i) { return DwordField(Of(i).output.bufferLenMs); }, kKeep, 0},
    {u"OutputPrebuffer", [](SettingsImage& i) { return DwordField(Of(i).output.prebufferPercent); }, kKeep, 0},
    {u"OutputFade", [](SettingsImage& i) { return DwordField(Of(i).output.fade); }, kKeep, 0},
    {u"ScanCompletely", [](SettingsImage& i) { return DwordField(Of(i).output.scanCompletely); }, kKeep, 0},
    {u"SuppressZeroSamples", [](SettingsImage& i) { return DwordField(Of(i).output.suppressZeroSamples); }, kKeep, 0},
    {u"AlwaysOpenDev", [](SettingsImage& i) { return DwordField(Of(i).output.alwaysOpenDevice); }, kKeep, 0},
    {u"StreamingBuffer", [](SettingsImage& i) { return DwordField(Of(i).streaming.bufferBlocks); }, kKeep, 0},
    {u"StreamingPreBuffer", [](SettingsImage& i) { return DwordField(Of(i).streaming.prebufferBlocks); }, kKeep, 0},
    {u"StreamingUseProxy", [](SettingsImage& i) { return DwordField(Of(i).streaming.useProxy); }, kKeep, 0},
    {u"StreamingProxy", [](SettingsImage& i) { return StringField(Of(i).streaming.proxy); }, kDefault, 0},
    {u"UseFolder", [](SettingsImage& i) { return DwordField(Of(i).UseFolder); }, kDefault, 0},
    {u"LyricsFolder", [](SettingsImage& i) { return StringField(Of(i).LyricsFolder); }, kDefault, 0},
    {u"LyricsEncode", [](SettingsImage& i) { return DwordField(Of(i).LyricsEncode); }, kDefault,
     kLyricsCodePageAutomatic},
    {u"LyricsAlign", [](SettingsImage& i) { return DwordField(Of(i).LyricsAlign); }, kDefault, 1},
    {u"LyricsFont", [](SettingsImage& i) { return FontField(Of(i).lyricsFont); }, kDefault, 0},
    {kLanguageValue, [](SettingsImage& i) { return StringField(Of(i).Language); }, kDefault, 0},
};

// The field's type, not the entry, decides what the default is, because only numbers can be
// expressed by defaultNumber. A new SettingType needs its own case here, or its fields would keep
// their old contents.
void ApplyDefault(const SettingEntry& entry, const SettingField& field) {
    switch (field.type) {
        case SettingType::Dword:
            *static_cast<std::int32_t*>(field.data) = entry.defaultNumber;
            break;
        case SettingType::String:
            // Clears the whole buffer and not just the first character, so no part of the earlier
            // text remains behind the terminator.
            std::memset(field.data, 0, field.size);
            break;
        case SettingType::Font:
            *static_cast<FontRecord*>(field.data) = DefaultLyricsFont();
            break;
    }
}

}  // namespace

// Takes a snapshot by value; later changes in the engine do not show in it.
EngineAudioSettings ReadEngineAudio(PlayerEngine* engine) {
    // Zeroed first, so anything a getter leaves unwritten reads as 0.
    EngineAudioSettings audio = {};
    // Counts through the kinds as integers, which relies on their values being consecutive, with
    // MAP_REVERB the lowest and MAP_CHORUS3D the highest. Each kind also indexes the four-element
    // array, so a new kind needs a larger array.
    for (int kind = MAP_REVERB; kind <= MAP_CHORUS3D; ++kind) mapGetEffect(engine, kind, &audio.effects[kind]);
    mapGetEqualizer(engine, &audio.equalizer);
    audio.bassBoost = mapGetBassBoost(engine);
    return audio;
}

// Sends the complete staged copy, not just what changed. Values that were not read from the store
// must already hold the engine's own settings, or they would be overwritten with zeros.
void ApplyEngineAudio(PlayerEngine* engine, const EngineAudioSettings& audio) {
    // The kinds are listed by name because this order differs from the numeric one used for
    // reading.
    for (const MapEffectKind kind : {MAP_SURROUND, MAP_CHORUS3D, MAP_REVERB, MAP_ECHO}) {
        mapSetEffect(engine, kind, &audio.effects[kind]);
    }
    mapSetEqualizer(engine, &audio.equalizer);
    mapSetBassBoost(engine, audio.bassBoost);
}

std::span<const SettingEntry> AppSettingValues() { return kAppSettingValues; }

// Every entry is handled on its own, so one bad value does not stop the rest from loading.
void ReadValues(ce::HKEY key, std::span<const SettingEntry> entries, SettingsImage& image) {
    for (const SettingEntry& entry : entries) {
        // Resolved before the read because both the read and the default need the same target.
        const SettingField field = entry.field(image);
        // The null test comes first so that no query is made without a key. A value that exists
        // but does not fit, such as a number stored in 2 bytes, fails the read and is handled like
        // a missing one.
        if (key != nullptr && ReadSetting(key, entry.name, field)) continue;
        // Entries marked Keep need no action, since a failed ReadSetting has not changed the
        // field.
        if (entry.whenMissing == WhenMissing::Default) ApplyDefault(entry, field);
    }
}

// Unlike ReadValues, this has no test for a null key, so callers check that the key is open first.
// The image is not const because the accessors hand out writable fields, though the values are
// only read here.
void WriteValues(ce::HKEY key, std::span<const SettingEntry> entries, SettingsImage& image) {
    // Writes every entry, including those equal to their defaults, so after a full save a later
    // change of a default does not affect the stored settings. Results are not reported to the
    // caller.
    for (const SettingEntry& entry : entries) WriteSetting(key, entry.name, entry.field(image));
}
