// Replacing a file: the old content survives every failure, links and modes stay, and two
// replacements of one file at once never share a temporary name.
#include "platform/base/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace ce {
namespace {

using testing::TemporaryFolder;

// Checks that replacing a file either puts the complete new content in place or leaves the old
// file as it was. Each test works in its own temporary folder and looks at the result from
// outside, by reading the content back, asking for the file's status and counting the folder's
// entries. The count is what reveals a temporary file left behind. The tests go from plain
// replacement through links and failures to eight threads writing the same target.
std::string Content(const std::string& path) {
    std::ifstream input(path, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    return text.str();
}

// The empty braces stand for the end iterator. Subfolders count as one entry each and are not
// entered.
std::size_t EntriesIn(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(ReplaceFile, WritesNewFilesAndReplacesOldOnesKeepingTheirMode) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    const std::u16string target = folder.Child(u"sub/список.m3u");
    ASSERT_TRUE(ReplaceFile(target, "first"));
    EXPECT_EQ(Content(folder.File("sub/список.m3u")), "first");
    // This mode differs from what a new file usually gets, so a replacement that did not carry the
    // old mode over would show.
    ASSERT_EQ(chmod(folder.File("sub/список.m3u").c_str(), 0600), 0);

    ASSERT_TRUE(ReplaceFile(target, "second"));
    EXPECT_EQ(Content(folder.File("sub/список.m3u")), "second");
    struct stat status {};
    ASSERT_EQ(stat(folder.File("sub/список.m3u").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(EntriesIn(folder.File("sub")), 1u);
}

TEST(ReplaceFile, ALinkStaysAndItsFileIsReplaced) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    ASSERT_TRUE(ReplaceFile(folder.Child(u"real.lrc"), "old"));
    ASSERT_EQ(symlink(folder.File("real.lrc").c_str(), folder.File("link.lrc").c_str()), 0);
    ASSERT_TRUE(ReplaceFile(folder.Child(u"link.lrc"), "new"));
    struct stat status {};
    // lstat describes the link itself; stat would follow it and could not tell whether the link
    // had survived.
    ASSERT_EQ(lstat(folder.File("link.lrc").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(Content(folder.File("real.lrc")), "new");
}

TEST(ReplaceFile, AnAbandonedOrFailedReplacementLeavesTheOldFileAndNoTemporary) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    const std::u16string target = folder.Child(u"keep.txt");
    ASSERT_TRUE(ReplaceFile(target, "kept"));
    {
        // Nothing completes this replacement before the block ends, so its destructor has to drop
        // the four written bytes and the temporary file.
        FileReplacement replacement;
        ASSERT_TRUE(replacement.Begin(target));
        ASSERT_TRUE(replacement.Output().Write("lost", 4));
    }
    EXPECT_EQ(Content(folder.File("keep.txt")), "kept");
    EXPECT_EQ(EntriesIn(folder.Native()), 1u);

    // A folder standing where the file should be: the rename fails, nothing is left behind.
    ASSERT_EQ(mkdir(folder.File("busy").c_str(), 0755), 0);
    // The inner folder keeps "busy" from being empty, so it could not simply be removed to make
    // room either.
    ASSERT_EQ(mkdir(folder.File("busy/inside").c_str(), 0755), 0);
    EXPECT_FALSE(ReplaceFile(folder.Child(u"busy"), "x"));
    // The two entries are keep.txt and busy.
    EXPECT_EQ(EntriesIn(folder.Native()), 2u);
}

TEST(ReplaceFile, ConcurrentReplacementsOfOneFileUseTheirOwnTemporaries) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    const std::u16string target = folder.Child(u"shared.txt");
    std::vector<std::thread> writers;
    // These are ints and not bools because a vector of bool packs its elements into shared bytes,
    // and threads setting neighbouring elements would then race.
    std::vector<int> succeeded(8, 0);
    for (int index = 0; index < 8; ++index) {
        // The index is captured by value because the loop goes on changing it. The rest is
        // captured by reference and outlives the threads, which are joined below.
        writers.emplace_back([&, index] {
            const std::string text(4096, static_cast<char>('a' + index));
            succeeded[index] = ReplaceFile(target, text) ? 1 : 0;
        });
    }
    for (std::thread& writer : writers) writer.join();
    for (int result : succeeded) EXPECT_EQ(result, 1);
    const std::string content = Content(folder.File("shared.txt"));
    ASSERT_EQ(content.size(), 4096u);
    // Each writer repeats a single letter 4096 times, so a second letter in the file would mean
    // that two replacements were mixed.
    EXPECT_EQ(content.find_first_not_of(content[0]), std::string::npos);
    EXPECT_EQ(EntriesIn(folder.Native()), 1u);
}

}  // namespace
}  // namespace ce
