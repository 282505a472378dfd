// File handles: end of file against read errors, 64-bit positions, attributes and folders.
#include "platform/base/file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/base/last_error.h"
#include "tests/support/temporary_folder.h"

namespace ce {
namespace {

using testing::TemporaryFolder;

// Replaces any earlier content of the file. False means that either the create or the write
// failed, and callers assert on it before they go on.
bool WriteFile(const std::u16string& path, std::string_view content) {
    File file;
    return file.Create(path) && file.Write(content.data(), static_cast<std::uint32_t>(content.size()));
}

TEST(File, EndOfFileIsASuccessfulEmptyRead) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    const std::u16string path = folder.Child(u"песня.bin");
    ASSERT_TRUE(WriteFile(path, "0123456789"));

    File file;
    ASSERT_TRUE(file.OpenRead(path));
    EXPECT_EQ(file.Size(), 10);
    char buffer[16];
    // Starts from a value no read here could give, so the checks show that the call sets it.
    std::uint32_t done = 99;
    ASSERT_TRUE(file.Read(buffer, 4, done));
    EXPECT_EQ(done, 4u);
    // Asks for 16 bytes with 6 left. A short read is still a success, and done tells how much of
    // the buffer is valid.
    ASSERT_TRUE(file.Read(buffer, sizeof buffer, done));
    EXPECT_EQ(std::string_view(buffer, done), "456789");
    // Cleared first, so that the check after the read can show that reaching the end does not
    // count as an error.
    SetLastError(0);
    ASSERT_TRUE(file.Read(buffer, sizeof buffer, done));
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(GetLastError(), 0u);

    // Shared read: a second reader opens the same file.
    File second;
    EXPECT_TRUE(second.OpenRead(path));
}

TEST(File, ReadErrorIsFalseWithTheLastErrorSet) {
    // Reading the unmapped first page of our own memory fails with an I/O error.
    File memory;
    ASSERT_TRUE(memory.OpenRead(u"/proc/self/mem"));
    ASSERT_EQ(memory.Seek(0, SeekMethod::Begin), 0);
    char buffer[16];
    std::uint32_t done = 99;
    SetLastError(0);
    EXPECT_FALSE(memory.Read(buffer, sizeof buffer, done));
    // A failed read must also set the count, so a caller that looks only at done does not take
    // stale bytes for data.
    EXPECT_EQ(done, 0u);
    EXPECT_NE(GetLastError(), 0u);

    File closed;
    SetLastError(0);
    EXPECT_FALSE(closed.Read(buffer, sizeof buffer, done));
    // A handle that was never opened reports an error like any other failure, and its seek and
    // size give -1, which no valid position or length can be.
    EXPECT_EQ(GetLastError(), unsigned(EBADF));
    EXPECT_EQ(closed.Seek(0, SeekMethod::Begin), -1);
    EXPECT_EQ(closed.Size(), -1);
}

TEST(File, OpenReadTakesExistingFilesOnly) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    File file;
    EXPECT_FALSE(file.OpenRead(folder.Child(u"missing.mp3")));
    EXPECT_EQ(GetLastError(), unsigned(ENOENT));
    EXPECT_FALSE(PathExists(folder.Child(u"missing.mp3")));
    // On Linux a plain read-only open of a folder succeeds, so the refusal has to come from a
    // check of what was opened.
    EXPECT_FALSE(file.OpenRead(folder.Path()));
    EXPECT_EQ(GetLastError(), unsigned(EISDIR));
    EXPECT_FALSE(file.IsOpen());
}

TEST(File, OpenReadRefusesAPipeOrDeviceWithoutWaiting) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    // A FIFO with no writer would hold a blocking open() forever.
    ASSERT_EQ(mkfifo(folder.File("pipe.mp3").c_str(), 0600), 0);
    // The two need different care: the pipe must not block the open, while /dev/null opens at once
    // and can only be refused by its type.
    for (const std::u16string& path : {folder.Child(u"pipe.mp3"), std::u16string(u"/dev/null")}) {
        File file;
        EXPECT_FALSE(file.OpenRead(path));
        EXPECT_EQ(GetLastError(), kErrorNotRegularFile);
        EXPECT_FALSE(file.IsOpen());
    }
}

TEST(File, SeeksFromEachOriginAndRefusesBeforeTheStart) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    const std::u16string path = folder.Child(u"seek.bin");
    ASSERT_TRUE(WriteFile(path, "abcdefghij"));
    File file;
    ASSERT_TRUE(file.OpenRead(path));
    EXPECT_EQ(file.Seek(3, SeekMethod::Begin), 3);
    EXPECT_EQ(file.Seek(2, SeekMethod::Current), 5);
    EXPECT_EQ(file.Seek(-1, SeekMethod::End), 9);
    // From 9 this would lead to -11. The seek returns -1 and changes nothing.
    EXPECT_EQ(file.Seek(-20, SeekMethod::Current), -1);
    EXPECT_EQ(GetLastError(), unsigned(EINVAL));
    char letter = 0;
    std::uint32_t done = 0;
    ASSERT_TRUE(file.Read(&letter, 1, done));
    EXPECT_EQ(letter, 'j');  // the failed seek left the position alone
}

TEST(File, PositionsPastFourGigabytes) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    const std::u16string path = folder.Child(u"sparse.bin");
    // 5368709120, past the 4294967296 that 32 bits can count. An offset cut to 32 bits would come
    // out as 1073741824, and the checks for equality would fail.
    constexpr std::int64_t kFar = 5LL << 30;
    {
        // The block ends the writer's lifetime before the file is opened for reading.
        File file;
        ASSERT_TRUE(file.Create(path));
        ASSERT_EQ(file.Seek(kFar, SeekMethod::Begin), kFar);
        // The seek leaves a hole that takes no space where sparse files are supported. Elsewhere
        // the write may fail for lack of room, which says nothing about File, so the test is
        // skipped.
        if (!file.Write("tail", 4)) GTEST_SKIP() << "no sparse 5 GB file here: " << std::strerror(int(GetLastError()));
    }
    File file;
    ASSERT_TRUE(file.OpenRead(path));
    EXPECT_EQ(file.Size(), kFar + 4);
    EXPECT_EQ(file.Seek(-4, SeekMethod::End), kFar);
    char buffer[8];
    std::uint32_t done = 0;
    ASSERT_TRUE(file.Read(buffer, sizeof buffer, done));
    EXPECT_EQ(std::string_view(buffer, done), "tail");
}

TEST(File, CreateTruncatesAndMoveHandsOverTheHandle) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    const std::u16string path = folder.Child(u"list.m3u");
    ASSERT_TRUE(WriteFile(path, "a long first version"));
    // Shorter than the first version, so a create that only overwrote would leave the size at 20
    // and not 5.
    ASSERT_TRUE(WriteFile(path, "short"));
    File file;
    ASSERT_TRUE(file.OpenRead(path));
    EXPECT_EQ(file.Size(), 5);
    File moved(std::move(file));
    // The source must be closed after the move, since two objects owning one descriptor would both
    // close it. The assignment below checks the same in the other direction.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(moved.Size(), 5);
    file = std::move(moved);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_FALSE(moved.IsOpen());
}

TEST(File, AttributesDeleteAndFolders) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    const std::u16string song = folder.Child(u"song.mp3");
    ASSERT_TRUE(WriteFile(song, "x"));
    EXPECT_TRUE(PathExists(song));
    EXPECT_FALSE(IsFolder(song));
    EXPECT_TRUE(IsFolder(folder.Path()));

    EXPECT_FALSE(CreateFolder(song));  // a file is in the way
    // Folders are refused here, so deleting a file cannot remove a folder by mistake, even an
    // empty one.
    EXPECT_FALSE(DeleteFile(folder.Path()));
    EXPECT_TRUE(DeleteFile(song));
    EXPECT_FALSE(PathExists(song));
    EXPECT_FALSE(DeleteFile(song));
    EXPECT_EQ(GetLastError(), unsigned(ENOENT));

    const std::u16string presets = folder.Child(u"Presets");
    EXPECT_TRUE(CreateFolder(presets));
    // A folder that already exists counts as success, unlike the file in the way above, so callers
    // need not check first.
    EXPECT_TRUE(CreateFolder(presets));
    // The doubled and the trailing slash must not produce empty names: the result is the same
    // folder as a/b/c.
    const std::u16string deep = folder.Child(u"a/b//c/");
    EXPECT_TRUE(CreateFolders(deep));
    EXPECT_TRUE(IsFolder(folder.Child(u"a/b/c")));
    EXPECT_TRUE(CreateFolders(deep));
    ASSERT_TRUE(WriteFile(folder.Child(u"a/file"), "x"));
    // A file stands where a parent folder is needed, so the chain cannot be completed.
    EXPECT_FALSE(CreateFolders(folder.Child(u"a/file/sub")));
}

}  // namespace
}  // namespace ce
