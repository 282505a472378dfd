// Every stored value, the key map, the bookmarks and the location history survive a save and a
// load in a new process, and the load hands the stored options to the engine.
#include <gtest/gtest.h>

#include <cstring>

#include "app/settings/location_history.h"
#include "app/settings/main_settings.h"
#include "app/settings/settings_table.h"
#include "platform/ui/virtual_keys.h"
#include "resources/command_ids.h"
#include "settings_fixture.h"

namespace {

// A distinct value per table entry; numbers stay in ranges the engine accepts (bass boost 0..20).
void FillDistinct(SettingsImage& image, std::int32_t seed) {
    // The counter moves on for each entry, whatever its type, so a value depends only on the seed
    // and the entry's place in the two tables. With seed 7 the first entry gets 8, which as a
    // DWORD becomes 8 % 20 + 1 = 9. DWORDs repeat after twenty steps.
    std::int32_t next = seed;
    for (const auto entries : {AppSettingValues(), MainSettingValues()}) {
        for (const SettingEntry& entry : entries) {
            const SettingField field = entry.field(image);
            ++next;
            if (field.type == SettingType::Dword) {
                *static_cast<std::int32_t*>(field.data) = next % 20 + 1;
            } else if (field.type == SettingType::String) {
                // With next at 12 the text has 7 characters, so 16 bytes are copied, terminator
                // included. Nothing here checks that against field.size, so a String entry in the
                // tables needs room for it.
                const std::u16string text = u"\u041f\u0443\u0442\u044c " + ce::FromUtf8(std::to_string(next));
                std::memset(field.data, 0, field.size);  // no tail of an initial value stays behind
                std::memcpy(field.data, text.c_str(), (text.size() + 1) * 2);
            }
        }
    }
}

// Compares the raw bytes of each field, not its text, so what follows a string's terminator counts
// too; that is why the fill clears the whole buffer first.
void ExpectSameValues(SettingsImage& expected, SettingsImage& actual) {
    for (const auto entries : {AppSettingValues(), MainSettingValues()}) {
        for (const SettingEntry& entry : entries) {
            const SettingField want = entry.field(expected);
            const SettingField got = entry.field(actual);
            EXPECT_EQ(std::memcmp(want.data, got.data, want.size), 0) << ce::ToUtf8(entry.name);
        }
    }
}

TEST_F(SettingsTest, EveryValueRoundTripsThroughTheStore) {
    MainSettings saved(kScreenWidth, kScreenHeight);
    saved.Load(engine_);
    SettingsImage savedImage{saved, ReadEngineAudio(engine_)};
    FillDistinct(savedImage, 7);
    saved.lyricsFont.height = -20;
    saved.lyricsFont.italic = 1;
    saved.lyricsFont.charSet = 204;
    ce::CopyWide(saved.lyricsFont.faceName, u"DejaVu Sans");
    saved.bookmarks[0] = u"/music/a.mp3";
    // A present but empty bookmark differs from an unset slot. The comparison of the optionals
    // after the load fails if this one comes back unset.
    saved.bookmarks[3] = u"";
    saved.bookmarks[7] = u"/music/" + std::u16string(200, u'x') + u".ogg";
    saved.bookmarkPositions[7] = 83500;
    saved.ClearKeyMap();
    saved.AddKeyBinding({kKeyVirtual | kKeyWindows, ce::VK_APP1, kCommandStop});
    // ClearKeyMap emptied the list, so this second binding has index 1, the value showHideBinding
    // must have after the load.
    saved.AddKeyBinding({kKeyVirtual, ce::VK_REMOTE_KEY1, kCommandShowHide});
    saved.AddKeyBinding({kKeyVirtual | kKeyControl | kKeyShift, ce::VK_RIGHT, kCommandForward});
    saved.ReleaseKeyMap = 0;
    // The fill wrote the audio values into the image only. They have to reach the engine before
    // Save, which gets the engine and not the image.
    ApplyEngineAudio(engine_, savedImage.audio);
    saved.Save(engine_);
    ASSERT_TRUE(AddLocation(u"http://one.example/"));
    ASSERT_TRUE(AddLocation(u"http://two.example/"));

    ReopenStore();
    // The old engine still holds the audio values applied above, so reading them back from it
    // would prove nothing about Load. TearDown destroys whatever engine_ points to, hence the
    // reassignment.
    mapDestroy(engine_);
    engine_ = mapCreate();
    MainSettings loaded(kScreenWidth, kScreenHeight);
    loaded.Load(engine_);
    SettingsImage loadedImage{loaded, ReadEngineAudio(engine_)};
    ExpectSameValues(savedImage, loadedImage);
    EXPECT_EQ(loaded.bookmarks, saved.bookmarks);
    EXPECT_EQ(loaded.bookmarkPositions, saved.bookmarkPositions);
    EXPECT_EQ(loaded.keyMap, saved.keyMap);
    EXPECT_EQ(loaded.showHideBinding, 1);
    EXPECT_EQ(loaded.ReleaseKeyMap, 0);
    EXPECT_EQ(ReadLocationHistory(), (std::vector<std::u16string>{u"http://two.example/", u"http://one.example/"}));
}

TEST_F(SettingsTest, LoadHandsStoredOptionsToTheEngine) {
    const std::pair<const char16_t*, std::uint32_t> values[] = {
        {u"EqEnable", 1},          {u"Preamp", 20},
        {u"EqBank1", 10},          {u"EqBank10", 50},
        {u"BassBoost", 3},         {u"EchoEnable", 1},
        {u"EchoDelay", 300},       {u"DrawPeek", 0},
        {u"OutputBufferLen", 800}, {u"OutputPrebuffer", 40},
        {u"ScanCompletely", 1},    {u"SuppressZeroSamples", 1},
        {u"StreamingBuffer", 64},  {u"StreamingPreBuffer", 8},
        {u"StreamingUseProxy", 1},
    };
    for (const auto& [name, value] : values) SetDword(name, value);
    // 10 characters and the terminator, at 2 bytes each, make 22.
    SetRaw(kSettingsKey, u"StreamingProxy", ce::REG_SZ, u"proxy:3128", 22);
    // Read before Load, so they show what the engine itself starts with. The options with no
    // stored value (fade, threadPriority, userAgent) must still match afterwards.
    MapOutputOptions engineDefault;
    mapGetOutputOptions(engine_, &engineDefault);
    MapStreamingOptions streamingDefault;
    mapGetStreamingOptions(engine_, &streamingDefault);

    MainSettings settings(kScreenWidth, kScreenHeight);
    settings.Load(engine_);

    MapEqualizer equalizer;
    mapGetEqualizer(engine_, &equalizer);
    EXPECT_EQ(equalizer.enabled, 1);
    EXPECT_EQ(equalizer.preamp, 20);
    // Bands count from 0 and the stored names from 1, so EqBank1 lands in band[0] and EqBank10 in
    // band[9]. EqBank2 was not stored, and band[1] shows what an absent one gives, 31.
    EXPECT_EQ(equalizer.band[0], 10);
    EXPECT_EQ(equalizer.band[1], 31);
    EXPECT_EQ(equalizer.band[9], 50);
    EXPECT_EQ(mapGetBassBoost(engine_), 3);
    MapEffect echo;
    mapGetEffect(engine_, MAP_ECHO, &echo);
    EXPECT_EQ(echo.enabled, 1);
    EXPECT_EQ(echo.delay, 300);
    EXPECT_EQ(echo.rate, 20);
    EXPECT_EQ(mapGetPeakMeter(engine_), 0);
    MapOutputOptions output;
    mapGetOutputOptions(engine_, &output);
    EXPECT_EQ(output.bufferLenMs, 800);
    EXPECT_EQ(output.prebufferPercent, 40);
    EXPECT_EQ(output.scanCompletely, 1);
    EXPECT_EQ(output.suppressZeroSamples, 1);
    EXPECT_EQ(output.fade, engineDefault.fade);
    EXPECT_EQ(output.threadPriority, engineDefault.threadPriority);
    MapStreamingOptions streaming;
    mapGetStreamingOptions(engine_, &streaming);
    EXPECT_EQ(streaming.bufferBlocks, 64);
    EXPECT_EQ(streaming.prebufferBlocks, 8);
    EXPECT_EQ(streaming.useProxy, 1);
    EXPECT_EQ(ce::WideView(streaming.proxy), u"proxy:3128");
    EXPECT_EQ(ce::WideView(streaming.userAgent), ce::WideView(streamingDefault.userAgent));
}

TEST_F(SettingsTest, KeyMapIsRewrittenWholeAndSkipsIncompleteBindings) {
    MainSettings settings(kScreenWidth, kScreenHeight);
    settings.Load(engine_);
    for (std::uint16_t command : {kCommandPlayPause, kCommandStop, kCommandPrevious, kCommandNext, kCommandExit})
        settings.AddKeyBinding({kKeyVirtual, ce::VK_RETURN, command});
    settings.SaveKeyMap();
    // Numbering starts at 0, so the five added bindings alone would end at KeyCmd4. KeyCmd5 is
    // there because Load on an empty store already leaves one binding in the map, ahead of the
    // five.
    EXPECT_TRUE(Exists(kKeyMapKey, u"KeyCmd5"));
    settings.keyMap.resize(3);
    settings.SaveKeyMap();
    EXPECT_TRUE(Exists(kKeyMapKey, u"KeyCmd2"));
    EXPECT_FALSE(Exists(kKeyMapKey, u"KeyCmd3"));
    EXPECT_FALSE(Exists(kKeyMapKey, u"KeyVirt5"));

    // Binding 1 loses a value; binding 2 still loads behind the gap.
    ce::RegDeleteValue(RegistryKey::Open(kKeyMapKey).Handle(), u"KeyCode1");
    ce::RegDeleteValue(RegistryKey::Open(kKeyMapKey).Handle(), u"ReleaseKeyMap");
    // Set to 0 so that the 1 expected below can only come from LoadKeyMap meeting an absent value.
    settings.ReleaseKeyMap = 0;
    // The map now holds the binding from Load, then play/pause and stop. Dropping index 1 leaves
    // the first and the third, and a result of two shows that loading replaces the map instead of
    // adding to it.
    settings.LoadKeyMap();
    EXPECT_EQ(settings.keyMap, (std::vector<KeyBinding>{{kKeyVirtual, ce::VK_RETURN, kCommandPlayPause},
                                                        {kKeyVirtual, ce::VK_RETURN, kCommandStop}}));
    EXPECT_EQ(settings.showHideBinding, -1);
    EXPECT_EQ(settings.ReleaseKeyMap, 1);
}

TEST_F(SettingsTest, BookmarksSaveExactlyTheFilledSlots) {
    MainSettings settings(kScreenWidth, kScreenHeight);
    settings.Load(engine_);
    settings.bookmarks[0] = u"/a.mp3";
    settings.bookmarks[3] = u"/b.mp3";
    settings.bookmarks[7] = u"/c.mp3";
    settings.Save(engine_);
    // The first Save already wrote BookMark3, so the second one has to delete it; merely skipping
    // unset slots would bring the old bookmark back on the next load.
    settings.bookmarks[3].reset();
    settings.Save(engine_);
    for (int slot = 0; slot < kBookmarkCount; ++slot) {
        const std::u16string name = ce::FromUtf8("BookMark" + std::to_string(slot));
        EXPECT_EQ(Exists(kBookmarkKey, name), slot == 0 || slot == 7) << slot;
    }
    EXPECT_EQ(Text(kBookmarkKey, u"BookMark7"), u"/c.mp3");

    // A value with no data is no bookmark; one that does not fit 260 characters is none either.
    SetRaw(kBookmarkKey, u"BookMark1", ce::REG_SZ, u"", 0);
    const std::u16string tooLong(300, u'p');
    SetRaw(kBookmarkKey, u"BookMark2", ce::REG_SZ, tooLong.c_str(), static_cast<std::uint32_t>(tooLong.size() * 2 + 2));
    MainSettings loaded(kScreenWidth, kScreenHeight);
    loaded.Load(engine_);
    EXPECT_EQ(loaded.bookmarks[0], std::optional<std::u16string>(u"/a.mp3"));
    EXPECT_FALSE(loaded.bookmarks[1]);
    EXPECT_FALSE(loaded.bookmarks[2]);
    EXPECT_FALSE(loaded.bookmarks[3]);
}

TEST_F(SettingsTest, LocationHistoryKeepsTheNewestFiveAndOneMore) {
    EXPECT_TRUE(ReadLocationHistory().empty());
    for (const char16_t* url : {u"http://1/", u"http://2/", u"http://3/", u"http://4/", u"http://5/", u"http://6/"}) {
        ASSERT_TRUE(AddLocation(url));
    }
    EXPECT_EQ(ReadLocationHistory(),
              (std::vector<std::u16string>{u"http://6/", u"http://5/", u"http://4/", u"http://3/", u"http://2/"}));
    // The list shows five entries, but a sixth is kept and can be read by index: after six adds
    // the oldest address sits at index 5.
    EXPECT_EQ(ReadLocation(5), std::optional<std::u16string>(u"http://1/"));
    // An address already in the history is not moved but added again, so it appears twice. The add
    // shifts the rest by one: the second address reaches index 5 and the first drops out.
    ASSERT_TRUE(AddLocation(u"http://4/"));
    EXPECT_EQ(ReadLocationHistory(),
              (std::vector<std::u16string>{u"http://4/", u"http://6/", u"http://5/", u"http://4/", u"http://3/"}));
    EXPECT_EQ(ReadLocation(5), std::optional<std::u16string>(u"http://2/"));
    EXPECT_FALSE(Exists(kLocationKey, u"Location6"));
}

}  // namespace
