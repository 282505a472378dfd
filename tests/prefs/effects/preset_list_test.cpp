// The preset list: real file names kept whatever their case, user presets hiding shipped ones,
// where a save goes, deep folders, and the shipped presets themselves.
#include "prefs/effects/preset_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "prefs/effects/preset_file.h"
#include "tests/support/temporary_folder.h"

namespace {

// Builds user and shipped folders from small valid preset files, lists them together, and checks
// which items come out, in what order and with which paths. The same list then decides where a
// save goes, and a path from it is loaded into an engine. The last tests leave the temporary
// folders and look at the shipped presets and the user folder's place.
class PresetList : public ::testing::Test {
protected:
    void Touch(const std::string& folder, const std::string& name) const {
        std::filesystem::create_directories(folder_.File(folder));
        std::ofstream(folder_.File(folder + "/" + name)) << "[Tavorin]\nVersion=100\n";
    }
    std::u16string Folder(const std::string& name) const { return ce::WidePath(folder_.File(name)); }

    ce::testing::TemporaryFolder folder_;
};

TEST_F(PresetList, ItemsKeepTheirRealFilesAndUserPresetsHideShippedOnes) {
    Touch("user", "rock.eqf");
    Touch("user", "Mine.EQF");
    Touch("user", "notes.txt");
    // A folder whose name ends like a preset's must not be listed.
    std::filesystem::create_directories(folder_.File("user/folder.EQF"));
    Touch("shipped", "Rock.EQF");
    Touch("shipped", "Flat.EQF");
    const std::vector<PresetItem> items = ListPresets(Folder("user"), Folder("shipped"));
    // The text file, the folder and the shipped Rock, hidden by the user's rock, drop out.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].name, u"Mine");
    EXPECT_EQ(items[1].name, u"rock");
    EXPECT_EQ(items[1].path, Folder("user/rock.eqf"));
    EXPECT_FALSE(items[1].shipped);
    // Flat comes last although it sorts before Mine: the user's presets precede the shipped ones.
    EXPECT_EQ(items[2].name, u"Flat");
    EXPECT_TRUE(items[2].shipped);
    EXPECT_TRUE(std::filesystem::exists(ce::NativePath(items[1].path)));
}

TEST_F(PresetList, SavingOverANameOfAnotherCaseKeepsItsFile) {
    Touch("user", "foo.EQF");
    Touch("shipped", "Flat.EQF");
    const std::vector<PresetItem> items = ListPresets(Folder("user"), Folder("shipped"));
    EXPECT_EQ(PresetSavePath(items, Folder("user"), u"Foo"), Folder("user/foo.EQF"));
    EXPECT_EQ(FindPreset(items, u"FOO"), std::optional<std::size_t>(0));
    // A shipped name is saved as a new file of the user's, and so is an empty name.
    EXPECT_EQ(PresetSavePath(items, Folder("user"), u"flat"), Folder("user/flat.EQF"));
    EXPECT_EQ(PresetSavePath(items, Folder("user"), u""), Folder("user/.EQF"));
}

TEST_F(PresetList, AFolderDeeperThanOldPathLimitsWorks) {
    std::string deep = "user";
    // Twelve levels of 31 characters each, slash included, add 372 to the path.
    for (int level = 0; level < 12; ++level) deep += "/" + std::string(30, 'a' + level);
    Touch(deep, "Deep.EQF");
    const std::vector<PresetItem> items = ListPresets(Folder(deep), u"");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_GT(items[0].path.size(), 300u);
    PlayerEngine* engine = mapCreate();
    EXPECT_TRUE(LoadPreset(engine, items[0].path));
    mapDestroy(engine);
}

TEST(ShippedPresets, EveryShippedPresetLoadsAndSetsTheEqualizer) {
    const std::vector<PresetItem> items = ListPresets(u"", ce::WidePath(TAVORIN_PRESETS_DIR));
    // Also keeps the loop below from passing on an empty list.
    EXPECT_GE(items.size(), 6u);
    for (const PresetItem& item : items) {
        SCOPED_TRACE(ce::NativePath(item.name));
        // A new engine for each preset, so none passes on what the one before it had set.
        PlayerEngine* engine = mapCreate();
        EXPECT_TRUE(LoadPreset(engine, item.path));
        MapEqualizer equalizer;
        mapGetEqualizer(engine, &equalizer);
        EXPECT_EQ(equalizer.enabled, 1);
        mapDestroy(engine);
    }
}

TEST(UserPresetFolder, FollowsTheHomeVariable) {
    ::setenv("TAVORIN_HOME", "/tmp/some home", 1);
    EXPECT_EQ(UserPresetFolder(), u"/tmp/some home/Presets");
    ::unsetenv("TAVORIN_HOME");
}

}  // namespace
