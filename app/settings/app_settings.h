// The player's options, filled from the per-user store when the window is created and written
// back when it closes. Effect, equalizer and bass-boost settings are not held here: the load
// hands them to the engine and the save reads them back from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/font_record.h"
#include "engine/map_api.h"
#include "lyrics/lrc_encoding.h"
#include "platform/base/wide_string.h"
#include "resources/command_ids.h"  // kBookmarkCount

// Characters of the stored language tag, its terminator included.
inline constexpr std::size_t kLanguageCapacity = 16;

// Size of the window whose default position the settings centre on the screen.
inline constexpr int kDefaultWindowWidth = 238;
inline constexpr int kDefaultWindowHeight = 80;

class AppSettings {
public:
    // The screen size places the window's default position.
    AppSettings(int screenWidth, int screenHeight);
    virtual ~AppSettings() = default;
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    // Writes every stored value (effects read back from engine), then the bookmarks. A key that
    // cannot be created writes nothing but the bookmarks.
    virtual void Save(PlayerEngine* engine);
    // Fills this object and engine from the store, then loads the bookmarks. Values that are
    // missing or do not fit fall back one by one; a missing key leaves every field as it is.
    // engine must not be null.
    virtual void Load(PlayerEngine* engine);

    std::array<std::optional<std::u16string>, kBookmarkCount> bookmarks;
    // Where in its track each bookmark was set, in milliseconds; 0 for the start.
    std::array<std::int32_t, kBookmarkCount> bookmarkPositions = {};
    FontRecord lyricsFont;
    std::int32_t WindowTopMost = 0;
    std::int32_t WindowLeft;
    std::int32_t WindowTop;
    char16_t LastDir[ce::kMaxPath] = {};
    char16_t SkinFile[ce::kMaxPath] = {};
    std::int32_t DrawPeek = 1;
    std::int32_t Shuffle = 0;
    std::int32_t Repeat = 0;  // 0 none, 1 all, 2 the current track
    std::int32_t Resume = 0;
    std::int32_t PlayOnStart = 0;
    std::int32_t TimeReverse = 0;
    std::int32_t SaveDefPlayList = 1;
    std::int32_t AddExisting = 0;
    std::int32_t TrayIcon = 1;
    std::int32_t SearchSubFolders = 0;
    std::int32_t ScrollTitle = 0;
    std::int32_t SleepMinutes = 30;
    std::int32_t SleepPowerOff = 1;
    std::int32_t ShowBubble = 0;
    std::int32_t ResumeTrack = -1;
    std::int32_t ResumeTime = 0;
    // threadPriority and userAgent are the engine's and the window's; they are never stored.
    MapOutputOptions output = {};
    MapStreamingOptions streaming = {};
    // -1: the sleep timer is off. Neither sleep field is stored.
    std::int32_t sleepElapsed = -1;
    std::uint32_t sleepLastTick = 0;
    std::int32_t UseFolder = 0;
    char16_t LyricsFolder[ce::kMaxPath] = {};
    // Extensions declared by the loaded plug-ins beyond the built-in ones, without duplicates
    // (compared without case). Not stored.
    std::vector<std::u16string> pluginExtensions;
    std::int32_t LyricsEncode = kLyricsCodePageAutomatic;
    std::int32_t LyricsAlign = 1;
    // The interface's language: "ru", "en", or empty for the locale's. Read once at start.
    char16_t Language[kLanguageCapacity] = {};

private:
    void CollectPluginExtensions(PlayerEngine* engine);
};
