// Downloads into the lyrics file: only a whole http(s) body replaces the old file; a failure of
// any kind leaves the lyrics the user had.
#include "prefs/lyrics_search/lyrics_file_download.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/file.h"
#include "platform/base/replace_file.h"
#include "platform/base/wide_string.h"
#include "tests/support/lyrics_services.h"
#include "tests/support/temporary_folder.h"

namespace {

// Runs DownloadLyricsFile and HttpGet against a loopback service, writing into a temporary folder.
// The table goes through addresses that must fail and compares the file with these old lyrics
// after each one; a good address then replaces the same file. The other tests cover the status
// HttpGet gives for a file: address, which the download reports as kNoConnection, and a path where
// no file can be made.
constexpr char kOldLyrics[] = "[00:00.00]The lyrics the user had\n";

std::string Content(const std::u16string& path) {
    std::string content;
    EXPECT_TRUE(ce::ReadWholeFile(path, content));
    return content;
}

TEST(LyricsFileDownloadTest, OnlyAWholeWebBodyReplacesTheFile) {
    testsupport::LyricsServices services;
    ce::testing::TemporaryFolder folder;
    const std::u16string path = ce::WidePath(folder.Native() + "/Song.lrc");
    const std::atomic<bool> cancel{false};
    const struct {
        std::string address;
        DownloadStatus status;
    } cases[] = {
        {services.Base() + "/lyrics/Missing", DownloadStatus::kNoConnection},
        {services.Base() + "/lyrics/Large", DownloadStatus::kNoConnection},  // past 1 MB
        {services.Base() + "/lyrics/File", DownloadStatus::kNoConnection},  // redirect to file:
        {services.Base() + "/lyrics/Hops", DownloadStatus::kNoConnection},  // six redirects
        {"", DownloadStatus::kNoConnection},
        {"file:///etc/hostname", DownloadStatus::kNoConnection},
        {"ftp://127.0.0.1/lyrics.lrc", DownloadStatus::kNoConnection},
        {"http://127.0.0.1:1/closed", DownloadStatus::kNoConnection},
    };
    for (const auto& testCase : cases) {
        // Written anew for each case, so one that spoils the file cannot make the next ones fail
        // too.
        ASSERT_TRUE(ce::ReplaceFile(path, kOldLyrics));
        EXPECT_EQ(DownloadLyricsFile(path, testCase.address, {}, cancel), testCase.status) << testCase.address;
        EXPECT_EQ(Content(path), kOldLyrics) << testCase.address;
    }
    const auto entries = std::filesystem::directory_iterator(folder.Native());
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);  // no temporary left behind

    EXPECT_EQ(DownloadLyricsFile(path, services.Base() + "/lyrics/Ok", {}, cancel), DownloadStatus::kSaved);
    EXPECT_EQ(Content(path), testsupport::kServiceLyrics);
}

TEST(LyricsFileDownloadTest, ARedirectToFileIsRefusedBeforeReading) {
    const std::atomic<bool> cancel{false};
    testsupport::LyricsServices services;
    EXPECT_EQ(HttpGet(services.Base() + "/lyrics/File", {}, cancel).status, FetchStatus::kRefused);
    EXPECT_EQ(HttpGet("file:///etc/hostname", {}, cancel).status, FetchStatus::kRefused);
    // URL schemes ignore case, so the upper-case spelling must be refused like the lower-case one.
    EXPECT_EQ(HttpGet("FILE:///etc/hostname", {}, cancel).status, FetchStatus::kRefused);
}

TEST(LyricsFileDownloadTest, AFileThatCannotBeMadeIsReported) {
    testsupport::LyricsServices services;
    const std::atomic<bool> cancel{false};
    // The address is the one that succeeds above, so only the path can cause the failure. Linux
    // lets nobody create folders under /proc, not even root.
    EXPECT_EQ(DownloadLyricsFile(u"/proc/no/Song.lrc", services.Base() + "/lyrics/Ok", {}, cancel),
              DownloadStatus::kCannotCreate);
}

}  // namespace
