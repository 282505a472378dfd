// Preset files: every value written and read back, a file of one group, the version check, and
// damaged or out-of-range values that load what is valid and limit the rest.
#include "prefs/effects/preset_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/path.h"
#include "tests/prefs/effects/engine_effects.h"
#include "tests/support/temporary_folder.h"

// Sets an engine to known values, saves or hand-writes a preset file, loads it and compares
// snapshots of the engine from before and after. Read takes such a snapshot, and Write puts raw
// text into a file of the test's temporary folder and returns its path for LoadPreset. Loading
// into a second, new engine shows that values come from the file, while loading over the sample
// shows which old values survive. The comparison operator stands outside the unnamed namespace,
// beside the global MapEffect, so that the test macros find it by argument-dependent lookup.
inline bool operator==(const MapEffect& a, const MapEffect& b) {
    return a.enabled == b.enabled && a.delay == b.delay && a.rate == b.rate;
}

namespace {

struct EngineValues {
    MapEqualizer equalizer;
    // Indexed by effect kind, so MAP_REVERB to MAP_CHORUS3D have to be 0 to 3.
    MapEffect effects[4];
    std::int32_t bassBoost;
};

EngineValues Read(PlayerEngine* engine) {
    EngineValues values{};
    mapGetEqualizer(engine, &values.equalizer);
    for (int kind = MAP_REVERB; kind <= MAP_CHORUS3D; ++kind) mapGetEffect(engine, kind, &values.effects[kind]);
    values.bassBoost = mapGetBassBoost(engine);
    return values;
}

class PresetFile : public ::testing::Test {
protected:
    void SetUp() override { engine_ = mapCreate(); }
    void TearDown() override { mapDestroy(engine_); }

    // The stream is a temporary, so the file is flushed and closed before the path is returned.
    // Writing the same name again replaces the old content.
    std::u16string Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_.File(name), std::ios::binary) << text;
        return folder_.Child(ce::WidePath(name));
    }

    // No band is at the flat 31, so a band that was not loaded would show. The delays 125 and 175
    // lie on the steps of 25, so loading does not round them.
    void SetSample() {
        const MapEqualizer equalizer{1, 20, {0, 5, 10, 15, 20, 40, 45, 50, 55, 63}};
        mapSetEqualizer(engine_, &equalizer);
        SetEngineEffects(engine_, {{1, 125, 26}, {1, 175, 30}, {1, 0, 60}, {1, 0, 40}, 12});
    }

    PlayerEngine* engine_ = nullptr;
    ce::testing::TemporaryFolder folder_;
};

// One flag for each group: the equalizer, the four effects and the bass boost.
constexpr PresetGroups kAll = {true, true, true, true, true, true};

TEST_F(PresetFile, SaveThenLoadRestoresEveryValue) {
    SetSample();
    const EngineValues saved = Read(engine_);
    const std::u16string path = folder_.Child(u"Все.EQF");
    ASSERT_TRUE(SavePreset(engine_, path, kAll));
    // A second engine, so nothing can match merely because it was never changed.
    PlayerEngine* other = mapCreate();
    ASSERT_TRUE(LoadPreset(other, path));
    const EngineValues loaded = Read(other);
    mapDestroy(other);
    EXPECT_EQ(loaded.equalizer.enabled, saved.equalizer.enabled);
    EXPECT_EQ(loaded.equalizer.preamp, saved.equalizer.preamp);
    for (int band = 0; band < 10; ++band) EXPECT_EQ(loaded.equalizer.band[band], saved.equalizer.band[band]);
    for (int kind = MAP_REVERB; kind <= MAP_CHORUS3D; ++kind) EXPECT_EQ(loaded.effects[kind], saved.effects[kind]);
    EXPECT_EQ(loaded.bassBoost, 12);
    // Replaced through a temporary file: nothing else is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Native()), {}), 1);
}

TEST_F(PresetFile, OneGroupWritesTheHeaderAndThatSectionAndLoadsOnlyIt) {
    SetSample();
    // The empty braces clear all flags before the one is set.
    PresetGroups echoOnly{};
    echoOnly[kGroupEcho] = true;
    EXPECT_EQ(PresetText(engine_, echoOnly),
              "[Tavorin]\nVersion=100\n\n[Tavorin Echo]\nEnable=1\nDelay=175\nRate=30\n");
    const std::u16string path = folder_.Child(u"echo.EQF");
    ASSERT_TRUE(SavePreset(engine_, path, echoOnly));

    PlayerEngine* other = mapCreate();
    // Taken before loading, as groups missing from the file must keep the engine's own values, not
    // go to zero.
    const EngineValues before = Read(other);
    ASSERT_TRUE(LoadPreset(other, path));
    const EngineValues after = Read(other);
    mapDestroy(other);
    EXPECT_EQ(after.effects[MAP_ECHO], (MapEffect{1, 175, 30}));
    EXPECT_EQ(after.effects[MAP_REVERB], before.effects[MAP_REVERB]);
    EXPECT_EQ(after.effects[MAP_SURROUND], before.effects[MAP_SURROUND]);
    EXPECT_EQ(after.equalizer.preamp, before.equalizer.preamp);
    EXPECT_EQ(after.equalizer.enabled, before.equalizer.enabled);
    EXPECT_EQ(after.bassBoost, before.bassBoost);
}

TEST_F(PresetFile, AFileWithoutVersion100OrUnreadableChangesNothing) {
    SetSample();
    const EngineValues before = Read(engine_);
    // A valid bass boost of 3 against the sample's 12, so a file that was wrongly accepted would
    // be noticed.
    const std::string body = "\n[Tavorin BassBoost]\nRate=3\n";
    // A wrong number, no version at all, a number with trailing letters, and no header section.
    for (const std::string header : {"[Tavorin]\nVersion=99\n", "[Tavorin]\n", "[Tavorin]\nVersion=100abc\n", ""}) {
        SCOPED_TRACE(header);
        EXPECT_FALSE(LoadPreset(engine_, Write("v.EQF", header + body)));
        EXPECT_EQ(mapGetBassBoost(engine_), before.bassBoost);
    }
    EXPECT_FALSE(LoadPreset(engine_, folder_.Child(u"missing.EQF")));
    // Beneath a file, so no folder can be made for it.
    EXPECT_FALSE(SavePreset(engine_, Write("plain", "") + u"/x.EQF", kAll));
}

TEST_F(PresetFile, DamagedValuesAreIgnoredAndOutOfRangeOnesLimited) {
    SetSample();
    const std::u16string path = Write("damaged.EQF",
                                      "[Tavorin]\nVersion=100\n"
                                      "[Tavorin Equalizer]\nEnable=5\nPreamp=-7\n0=100000\n1=abc\n2= 12\n3=12x\n"
                                      "4=99999999999999999999\n5=\n6=-2147483649\n"
                                      "[Tavorin Surround]\nEnable=-1\nRate=250\n"
                                      "[Tavorin 3D Chorus]\nRate=-4\n"
                                      "[Tavorin Reverb]\nDelay=2000000000\nRate=26\n"
                                      "[Tavorin Echo]\nDelay=110\nRate=x\n"
                                      "[Tavorin BassBoost]\nRate=25\n\x01\xff[garbage\n");
    ASSERT_TRUE(LoadPreset(engine_, path));
    const EngineValues loaded = Read(engine_);
    // Numbers outside the range go to its nearest end: Enable=5 becomes 1 and Preamp=-7 becomes 0.
    EXPECT_EQ(loaded.equalizer.enabled, 1);
    EXPECT_EQ(loaded.equalizer.preamp, 0);
    // Band 0 is limited from 100000 to 63. Bands 1 to 5 keep the sample's values, since letters, a
    // leading space, a trailing x, a number too long even for 64 bits and an empty value are no
    // numbers here. Band 6 is just below the 32-bit range but still read as a number, so it is
    // limited to 0. Bands 7 to 9 are not in the file.
    const std::int32_t expectedBands[10] = {63, 5, 10, 15, 20, 40, 0, 50, 55, 63};
    for (int band = 0; band < 10; ++band) EXPECT_EQ(loaded.equalizer.band[band], expectedBands[band]) << band;
    // Enable=-1 is limited to 0 and Rate=250 to 100; the delay is not in the file and stays 0.
    EXPECT_EQ(loaded.effects[MAP_SURROUND], (MapEffect{0, 0, 100}));
    EXPECT_EQ(loaded.effects[MAP_CHORUS3D], (MapEffect{1, 0, 0}));
    // 200 is 50 + 6 * 25.
    EXPECT_EQ(loaded.effects[MAP_REVERB], (MapEffect{1, 200, 26}));  // the last step
    // 110 is 10 away from 100 and 15 from 125. Rate=x is ignored, so the sample's 30 stays.
    EXPECT_EQ(loaded.effects[MAP_ECHO], (MapEffect{1, 100, 30}));  // the nearest step
    EXPECT_EQ(loaded.bassBoost, 20);
}

}  // namespace
