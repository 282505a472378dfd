// Construction, load and save of the base settings, with the engine hand-over.
#include "app/settings/app_settings.h"

#include <algorithm>

#include "app/settings/bookmark_store.h"
#include "app/settings/settings_table.h"

namespace {

constexpr std::u16string_view kBuiltInExtensions[] = {u"rmp", u"mp3", u"mp2", u"mpa", u"ogg", u"wav"};

// Compares whole extensions without case, so "MP3" matches "mp3". The list is generic because both
// the fixed array and the growing vector are searched.
bool HoldsNoCase(const auto& list, std::u16string_view extension) {
    return std::any_of(std::begin(list), std::end(list),
                       [&](std::u16string_view item) { return ce::WideCompareNoCase(item, extension) == 0; });
}

}  // namespace

// Centres the default window: a screen of 800 by 480 gives left 281 and top 200. A screen narrower
// than 238 gives a negative left.
AppSettings::AppSettings(int screenWidth, int screenHeight)
    : lyricsFont(DefaultLyricsFont()),
      WindowLeft((screenWidth - kDefaultWindowWidth) / 2),
      WindowTop((screenHeight - kDefaultWindowHeight) / 2) {}

// Builds the list afresh, so loading twice adds nothing twice. Plug-ins declaring "FLAC", "flac"
// and "mp3" leave just "FLAC", the first spelling met.
void AppSettings::CollectPluginExtensions(PlayerEngine* engine) {
    pluginExtensions.clear();
    const std::int32_t pluginCount = mapGetPluginCount(engine);
    for (std::int32_t plugin = 0; plugin < pluginCount; ++plugin) {
        const std::int32_t typeCount = mapGetPluginFileTypeCount(engine, plugin);
        for (std::int32_t type = 0; type < typeCount; ++type) {
            char16_t extension[kMapPathLength] = {};
            char16_t description[kMapPathLength] = {};
            if (mapGetPluginFileType(engine, plugin, type, extension, description) == 0) continue;
            const std::u16string_view text = ce::WideView(extension);
            if (text.empty() || HoldsNoCase(kBuiltInExtensions, text) || HoldsNoCase(pluginExtensions, text)) {
                continue;
            }
            pluginExtensions.emplace_back(text);
        }
    }
}

void AppSettings::Load(PlayerEngine* engine) {
    CollectPluginExtensions(engine);
    // The engine's current options are the starting point, so values missing from the store, and
    // fields that are never stored, go back to the engine unchanged below.
    mapGetOutputOptions(engine, &output);
    mapGetStreamingOptions(engine, &streaming);
    const RegistryKey key = RegistryKey::Open(kSettingsKey);
    if (key.IsOpen()) {
        SettingsImage image{*this, {}};
        ReadValues(key.Handle(), AppSettingValues(), image);
        // Effects have no fields in this object, so they pass through the image straight to the
        // engine.
        ApplyEngineAudio(engine, image.audio);
    }
    // Also on a first start: the engine's meter is off by default while DrawPeek starts on.
    mapSetPeakMeter(engine, DrawPeek != 0 ? 1 : 0);
    mapSetOutputOptions(engine, &output);
    mapSetStreamingOptions(engine, &streaming);
    LoadBookmarks(*this);
}

void AppSettings::Save(PlayerEngine* engine) {
    {
        // The inner scope closes the key before the bookmarks are saved. The effects are read from
        // the engine only once the key is open.
        const RegistryKey key = RegistryKey::Create(kSettingsKey);
        if (key.IsOpen()) {
            SettingsImage image{*this, ReadEngineAudio(engine)};
            WriteValues(key.Handle(), AppSettingValues(), image);
        }
    }
    SaveBookmarks(*this);
}
