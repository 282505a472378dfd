// The player's full settings: the base values plus the key map (subkey "Key"), the display,
// backlight and lyrics-mode values, and the lyrics search address.
#pragma once

#include <span>
#include <vector>

#include "app/settings/app_settings.h"
#include "app/settings/key_binding.h"

struct SettingEntry;

// Bindings are read for n = 0 to this count - 1; a longer map is not stored whole.
inline constexpr int kMaxKeyBindings = 99;
// Characters of the search address, terminator included (a 2048-byte value).
inline constexpr int kSearchUrlLength = 1024;
// Characters of the lyrics service's account values and host, terminator included.
inline constexpr int kServiceValueLength = 256;

// Where the lyrics search looks: the service with the bootstrap page, or an LRCLIB-style web API.
enum LyricsProvider : std::int32_t { kLyricsProviderBootstrap = 0, kLyricsProviderLrclib = 1 };

class MainSettings : public AppSettings {
public:
    using AppSettings::AppSettings;

    // The base save, the key map, then the values below.
    void Save(PlayerEngine* engine) override;
    // The base load, the key map, then the values below.
    void Load(PlayerEngine* engine) override;

    void ClearKeyMap();
    // Appends a binding; one for the show/hide command becomes showHideBinding.
    void AddKeyBinding(const KeyBinding& binding);
    // Without a "Key" subkey: the action key plays or pauses, ReleaseKeyMap keeps its value.
    void LoadKeyMap();
    // Deletes the subkey and writes every binding in list order, then "ReleaseKeyMap".
    void SaveKeyMap() const;

    std::vector<KeyBinding> keyMap;
    // Index into keyMap of the binding for kCommandShowHide, -1 for none.
    int showHideBinding = -1;
    std::int32_t ReleaseKeyMap = 1;
    std::int32_t DispAutoOff = 0;  // seconds, 0 never
    std::int32_t DispAutoOn = 0;
    std::int32_t DispEnableBattery = 0;
    std::int32_t AlwaysTurnOnBackLight = 0;
    std::int32_t ShowMode = 0;
    std::int32_t SentenceMode = 2;
    char16_t SearchURL[kSearchUrlLength] = {};
    // Empty: "http://<LyricsServiceHost>/songsearch.htm"; both empty until a user sets one.
    char16_t LyricsBootstrapURL[kSearchUrlLength] = {};
    char16_t LyricsServiceHost[kServiceValueLength] = {};
    // The service account: no account is built in, the user enters theirs.
    char16_t LyricsServiceUser[kServiceValueLength] = {};
    char16_t LyricsServicePassword[kServiceValueLength] = {};
    std::int32_t LyricsProvider = kLyricsProviderBootstrap;
    char16_t LrclibURL[kSearchUrlLength] = u"https://lrclib.net";
};

// The values MainSettings adds under the settings key, in save order.
std::span<const SettingEntry> MainSettingValues();

// The map a first start uses.
std::vector<KeyBinding> DefaultKeyMap();
