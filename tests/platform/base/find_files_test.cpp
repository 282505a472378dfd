// Wildcard directory search: case-insensitive patterns, flags, order and missing folders.
#include "platform/base/find_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/base/wide_string.h"
#include "tests/support/temporary_folder.h"

namespace ce {
namespace {

using testing::TemporaryFolder;

// Builds a temporary folder with known files, a subfolder and a link to it, then checks which
// entries a directory search returns, in what order, and with what kind and size. The fixture
// fills the folder before each of its tests, Find joins a pattern to the folder's path, and
// NamesOf reduces the entries to names without sorting them, so comparing vectors checks order as
// well as content. The last two tests do without the fixture: one searches the machine's root
// folder, the other hands patterns straight to the matcher.
std::vector<std::u16string> NamesOf(const std::vector<FindEntry>& entries) {
    std::vector<std::u16string> names;
    for (const FindEntry& entry : entries) names.push_back(entry.name);
    return names;
}

class FindFilesTest : public ::testing::Test {
protected:
    // A failed ASSERT here ends SetUp, and the test body then does not run, so no test searches a
    // half-filled folder.
    void SetUp() override {
        ASSERT_TRUE(folder_.Valid());
        for (const char16_t* name : {u"b.mp3", u"Song.MP3", u"Ёлка.mp3", u"track.mp3x", u"README", u"notes.txt"}) {
            File file;
            ASSERT_TRUE(file.Create(folder_.Child(name)));
            ASSERT_TRUE(file.Write("12345", 5));
        }
        ASSERT_TRUE(CreateFolder(folder_.Child(u"Albums")));
        // The link's target is relative and so resolves from the folder that holds the link,
        // wherever the temporary folder lies.
        ASSERT_EQ(symlink("Albums", NativePath(folder_.Child(u"linked")).c_str()), 0);
    }

    std::vector<std::u16string> Find(std::u16string_view pattern) const {
        return NamesOf(FindFiles(JoinPath(folder_.Path(), pattern)));
    }

    TemporaryFolder folder_;
};

TEST_F(FindFilesTest, MatchesExtensionsWhateverTheirCase) {
    // The order follows the raw character codes, not the folded text: 'S' is 0x53, 'b' is 0x62 and
    // 'Ё' is 0x401.
    const std::vector<std::u16string> expected = {u"Song.MP3", u"b.mp3", u"Ёлка.mp3"};
    EXPECT_EQ(Find(u"*.mp3"), expected);
    EXPECT_EQ(Find(u"*.MP3"), expected);
    EXPECT_EQ(Find(u"ЁЛКА.*"), std::vector<std::u16string>{u"Ёлка.mp3"});
    EXPECT_EQ(Find(u"*.wav"), std::vector<std::u16string>{});
}

TEST_F(FindFilesTest, StarDotStarAlsoMatchesNamesWithoutADot) {
    const std::vector<std::u16string> all = {u"Albums", u"README",    u"Song.MP3",   u"b.mp3",
                                             u"linked", u"notes.txt", u"track.mp3x", u"Ёлка.mp3"};
    EXPECT_EQ(Find(u"*.*"), all);
    EXPECT_EQ(Find(u"*"), all);
}

TEST_F(FindFilesTest, ReportsFoldersAndSizes) {
    for (const FindEntry& entry : FindFiles(JoinPath(folder_.Path(), u"*"))) {
        EXPECT_NE(entry.name, u".");
        EXPECT_NE(entry.name, u"..");
        // The link counts as a folder because its target is one. Folders report size 0, files the
        // 5 bytes that SetUp wrote.
        const bool folder = entry.name == u"Albums" || entry.name == u"linked";
        EXPECT_EQ(entry.isFolder, folder) << ToUtf8(entry.name);
        EXPECT_EQ(entry.isFile, !folder) << ToUtf8(entry.name);
        EXPECT_EQ(entry.size, folder ? 0u : 5u) << ToUtf8(entry.name);
        EXPECT_FALSE(entry.isMountPoint);
    }
}

TEST_F(FindFilesTest, MissingFolderGivesNothing) {
    EXPECT_TRUE(Find(u"nowhere/*.mp3").empty());
    // Here the folder part names an existing file, which must give an empty result just as a
    // missing folder does.
    EXPECT_TRUE(Find(u"b.mp3/*").empty());
}

TEST(FindFiles, MarksFoldersOnAnotherDevice) {
    struct stat root;
    struct stat proc;
    ASSERT_EQ(stat("/", &root), 0);
    // A device number equal to the root's means nothing is mounted there, so the flag checked
    // below could not be expected.
    if (stat("/proc", &proc) != 0 || proc.st_dev == root.st_dev) GTEST_SKIP() << "/proc is not a mount here";
    bool seen = false;
    for (const FindEntry& entry : FindFiles(u"/*")) {
        if (entry.name == u"proc") seen = entry.isMountPoint && entry.isFolder;
    }
    EXPECT_TRUE(seen);
}

TEST(WildcardMatch, FollowsTheHandheldRules) {
    struct Case {
        std::u16string_view pattern;
        std::u16string_view name;
        bool matches;
    };
    // A pattern must cover the whole name, so "a.mp3.txt" fails "*.mp3", while '*' may stand for
    // nothing, as in ".mp3". A final ".*" also accepts a name without a dot ("song"), but a lone
    // final dot stays literal, so "*." refuses "a".
    const Case cases[] = {
        {u"*.mp3", u"a.MP3", true},
        {u"*.mp3", u"a.mp3.txt", false},
        {u"*.mp3", u"mp3", false},
        {u"*.mp3", u".mp3", true},
        {u"?.txt", u"a.txt", true},
        {u"?.txt", u"ab.txt", false},
        {u"*.*", u"README", true},
        {u"*.*", u".hidden", true},
        {u"*.*", u"a.b.c", true},
        {u"a*b", u"aXXb", true},
        {u"a*b", u"aXXbc", false},
        {u"a*b*c", u"abXbYc", true},
        {u"*.eqf", u"Rock.EQF", true},
        {u"*.ЁЛКА", u"x.ёлка", true},
        {u"*", u"", true},
        {u"", u"", true},
        {u"", u"a", false},
        {u"song.*", u"song", true},
        {u"song.*", u"songs", false},
        {u"*.", u"a", false},
        {u"**.so", u"lib.so", true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(WildcardMatch(test.pattern, test.name), test.matches)
            << ToUtf8(std::u16string(test.pattern)) << " / " << ToUtf8(std::u16string(test.name));
    }
}

}  // namespace
}  // namespace ce
