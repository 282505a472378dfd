#include "prefs/associations/desktop_associations.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "platform/base/path.h"
#include "platform/registry/registry.h"
#include "prefs/associations/desktop_entry.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace {

class DesktopAssociations : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", (folder_.Native() + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder_.Native() + "/data").c_str(), 1);
        ce::RegistryReopen(ce::WidePath(folder_.Native() + "/registry.txt"));
    }
    void TearDown() override { ce::RegistryReopen(ce::WidePath(folder_.Native() + "/unused.txt")); }

    std::string ListPath() const { return folder_.Native() + "/config/mimeapps.list"; }
    void WriteList(const std::string& text) {
        std::filesystem::create_directories(folder_.Native() + "/config");
        std::ofstream(ListPath()) << text;
    }
    std::string List() const {
        std::ifstream file(ListPath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    bool HasBackup(const std::string& type) {
        ce::HKEY key = nullptr;
        if (ce::RegOpenKeyEx(ce::HKEY_CURRENT_USER, kAssociationBackupKey, &key) != ce::ERROR_SUCCESS) return false;
        std::uint32_t size = 0;
        const bool found = ce::RegQueryValueEx(key, ce::WidePath(type), nullptr, nullptr, &size) == ce::ERROR_SUCCESS;
        ce::RegCloseKey(key);
        return found;
    }

    ce::testing::TemporaryFolder folder_;
    const FileTypeRow mpeg_{{"mp3", "mpa"}, {"audio/mpeg"}, false, {}};
    const FileTypeRow ogg_{{"ogg"}, {"audio/ogg", "audio/x-vorbis+ogg"}, false, {}};
};

constexpr char kOtherGroups[] = "# kept\n[Added Associations]\naudio/mpeg=other.desktop;\n\n";

TEST_F(DesktopAssociations, TickingKeepsThePreviousOpenerAndUntickingGivesItBack) {
    WriteList(std::string(kOtherGroups) + "[Default Applications]\naudio/mpeg=other.desktop;\n");
    EXPECT_FALSE(IsAssociated(mpeg_));
    ASSERT_TRUE(Associate(mpeg_));
    EXPECT_TRUE(IsAssociated(mpeg_));
    EXPECT_EQ(List(), std::string(kOtherGroups) + "[Default Applications]\naudio/mpeg=tavorin.desktop;\n");
    EXPECT_TRUE(HasBackup("audio/mpeg"));

    // Ticking again keeps the first backup rather than backing up ourselves.
    ASSERT_TRUE(Associate(mpeg_));
    ASSERT_TRUE(Unassociate(mpeg_));
    EXPECT_FALSE(IsAssociated(mpeg_));
    EXPECT_EQ(List(), std::string(kOtherGroups) + "[Default Applications]\naudio/mpeg=other.desktop;\n");
    EXPECT_FALSE(HasBackup("audio/mpeg"));
}

TEST_F(DesktopAssociations, ATypeWithoutOpenerHasNoneAgainAfterUnticking) {
    ASSERT_TRUE(Associate(ogg_));  // no mimeapps.list at all
    EXPECT_TRUE(IsAssociated(ogg_));
    EXPECT_EQ(List(), "[Default Applications]\naudio/ogg=tavorin.desktop;\naudio/x-vorbis+ogg=tavorin.desktop;\n");
    ASSERT_TRUE(Unassociate(ogg_));
    EXPECT_EQ(List(), "[Default Applications]\n");
    EXPECT_FALSE(HasBackup("audio/ogg"));
}

TEST_F(DesktopAssociations, AnotherProgramsChoiceMadeSinceIsLeftAlone) {
    WriteList("[Default Applications]\naudio/mpeg=other.desktop;\n");
    ASSERT_TRUE(Associate(mpeg_));
    WriteList("[Default Applications]\naudio/mpeg=newer.desktop;\n");
    EXPECT_FALSE(IsAssociated(mpeg_));
    ASSERT_TRUE(Unassociate(mpeg_));
    EXPECT_EQ(List(), "[Default Applications]\naudio/mpeg=newer.desktop;\n");
    EXPECT_FALSE(HasBackup("audio/mpeg"));
}

TEST_F(DesktopAssociations, AListThatCannotBeReadOrWrittenChangesNothing) {
    // A folder where the list should be cannot be read; a file where its folder should be
    // cannot be written into (both hold for root too).
    std::filesystem::create_directories(ListPath());
    EXPECT_FALSE(Associate(mpeg_));
    EXPECT_FALSE(IsAssociated(mpeg_));
    std::ofstream(folder_.Native() + "/file") << "x";
    setenv("XDG_CONFIG_HOME", (folder_.Native() + "/file").c_str(), 1);
    EXPECT_FALSE(Associate(mpeg_));
    EXPECT_FALSE(IsAssociated(mpeg_));
}

// The desktop's own tool finds our desktop file as the default, and the old opener after unticking.
TEST_F(DesktopAssociations, XdgMimeAnswersWhatTheListSays) {
    if (system("command -v xdg-mime >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdg-mime is not installed";
    const std::string applications = folder_.Native() + "/data/applications";
    std::filesystem::create_directories(applications);
    std::ofstream(applications + "/other.desktop") << "[Desktop Entry]\nType=Application\nName=Other\nExec=true %F\n";
    WriteList("[Default Applications]\naudio/mpeg=other.desktop;\n");
    ASSERT_TRUE(InstallDesktopEntry({mpeg_}));
    ASSERT_TRUE(Associate(mpeg_));
    auto query = [] {
        testsupport::ChildProcess child;
        // No desktop named: xdg-mime reads mimeapps.list as every desktop does.
        if (!child.Start({"xdg-mime", "query", "default", "audio/mpeg"}, {"XDG_CURRENT_DESKTOP=", "DE="}))
            return std::string("(not started)");
        const std::optional<std::string> line = child.ReadLine(std::chrono::seconds(20));
        child.Wait(std::chrono::seconds(20));
        return line.value_or("");
    };
    EXPECT_EQ(query(), "tavorin.desktop");
    ASSERT_TRUE(Unassociate(mpeg_));
    EXPECT_EQ(query(), "other.desktop");
}

}  // namespace
