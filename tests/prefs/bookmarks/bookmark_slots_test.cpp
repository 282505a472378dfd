// The bookmark slots: where a new bookmark goes, what moves with a slot, and the titles shown.
#include "prefs/bookmarks/bookmark_slots.h"

#include <gtest/gtest.h>

#include "platform/base/wide_string.h"

namespace {

TEST(BookmarkSlotsTest, AddFillsTheFirstFreeSlotOrMovesTheSameTrackUntilAllEightAreTaken) {
    AppSettings settings(240, 320);
    settings.bookmarks[0] = u"/music/a.mp3";
    settings.bookmarks[2] = u"/music/c.mp3";
    EXPECT_EQ(AddBookmark(settings, u"/music/b.mp3", 61000), 1);
    EXPECT_EQ(settings.bookmarkPositions[1], 61000);
    EXPECT_EQ(AddBookmark(settings, u"/music/c.mp3", 5000), 2) << "the same track takes its new position";
    EXPECT_EQ(settings.bookmarkPositions[2], 5000);
    EXPECT_EQ(AddBookmark(settings, u"/music/d.mp3", -7), 3);
    EXPECT_EQ(settings.bookmarkPositions[3], 0);
    for (int slot = 4; slot < kBookmarkCount; ++slot) settings.bookmarks[slot] = u"/x";
    EXPECT_EQ(AddBookmark(settings, u"/music/e.mp3", 1000), -1);
    EXPECT_EQ(settings.bookmarks[7], u"/x");
}

TEST(BookmarkSlotsTest, PathAndPositionMoveAndGoTogether) {
    AppSettings settings(240, 320);
    AddBookmark(settings, u"/music/a.mp3", 1000);
    SwapBookmarks(settings, 0, 1);
    EXPECT_FALSE(settings.bookmarks[0].has_value());
    EXPECT_EQ(settings.bookmarkPositions[0], 0);
    EXPECT_EQ(settings.bookmarks[1], u"/music/a.mp3");
    EXPECT_EQ(settings.bookmarkPositions[1], 1000);
    SetBookmark(settings, 1, u"/music/b.mp3");
    EXPECT_EQ(settings.bookmarkPositions[1], 0) << "a chosen file starts at its beginning";
    AddBookmark(settings, u"/music/c.mp3", 3000);
    ClearBookmark(settings, 0);
    EXPECT_FALSE(settings.bookmarks[0].has_value());
    EXPECT_EQ(settings.bookmarkPositions[0], 0);
    SwapBookmarks(settings, 7, 8);  // no slot 8: nothing
    ClearBookmark(settings, -1);
    EXPECT_EQ(settings.bookmarks[1], u"/music/b.mp3");
}

TEST(BookmarkSlotsTest, TitleIsTheNameUpToItsFirstFullStopOrTheWholePath) {
    const struct {
        std::u16string path;
        std::u16string title;
    } cases[] = {
        {u"/music/Song.Live.mp3", u"Song"},
        {u"/mu.sic/Road songs.m3u", u"Road songs"},
        {u"http://radio.example/live.mp3", u"http://radio.example/live.mp3"},
        {u"/music/", u"/music/"},
        {u"/music/.hidden", u"/music/.hidden"},
        {u"Song.mp3", u"Song.mp3"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(BookmarkTitle(testCase.path), testCase.title) << ce::ToUtf8(testCase.path);
    }
}

}  // namespace
