// Bookmarks in the main window: adding one at the current position, and opening one, which
// replaces the playlist only when its target gives entries and lands at the stored position.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/wide_string.h"
#include "resources/command_ids.h"
#include "tests/app/player_fixture.h"

namespace {

using playertest::Track;

class BookmarkJumpTest : public playertest::PlayerTest {
protected:
    static std::u16string Path(const std::string& name) { return ce::WidePath(Track(name)); }

    std::vector<std::u16string> Paths() {
        std::vector<std::u16string> paths;
        for (int index = 0; index < window_->Entries().Count(); ++index) {
            paths.push_back(window_->Entries().Entry(index)->path);
        }
        return paths;
    }

    // Closes the window as the user does, which saves the settings, and opens a new one.
    MainWindow& Restart() {
        const ce::HWND closing = window_->Handle();
        window_ = nullptr;  // the object goes with its window
        ce::SendMessage(closing, ce::WM_CLOSE, 0, 0);
        Pump();
        EXPECT_FALSE(ce::IsWindow(closing));
        return Open();
    }
};

TEST_F(BookmarkJumpTest, AddedBookmarkOpensItsTrackAtThePositionAcrossARestart) {
    MainWindow& window = Open({Track("one"), Track("two")});
    Command(kCommandNext);
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    mapSeek(window.Engine(), 7000);
    Command(kCommandBookmarkAdd);
    EXPECT_EQ(window.StatusLineText(), u"Закладка добавлена");
    ASSERT_EQ(window.Settings().bookmarks[0], Path("two"));
    const std::int32_t stored = window.Settings().bookmarkPositions[0];
    EXPECT_GE(stored, 7000);
    EXPECT_LT(stored, 8000);

    MainWindow& again = Restart();
    ASSERT_EQ(again.Settings().bookmarks[0], Path("two"));
    EXPECT_EQ(again.Settings().bookmarkPositions[0], stored);
    again.Entries().AddFile(Path("three"));
    Command(kCommandBookmarkFirst);
    EXPECT_EQ(Paths(), std::vector<std::u16string>{Path("two")});
    EXPECT_EQ(again.Entries().CurrentIndex(), 0);
    EXPECT_EQ(mapGetState(again.Engine()), MAP_STOPPED) << "opened, not played";
    Command(kCommandPlayPause);
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    EXPECT_GE(mapGetPosition(again.Engine()), stored);
    EXPECT_LT(mapGetPosition(again.Engine()), stored + 2000);
}

TEST_F(BookmarkJumpTest, BookmarkWithoutEntriesLeavesThePlaylistAsItWas) {
    MainWindow& window = Open({Track("one"), Track("two")});
    const std::string emptyList = home_.Native() + "/empty.m3u";
    std::ofstream(emptyList) << "#EXTM3U\n";
    window.Settings().bookmarks[2] = u"/nowhere/gone.mp3";
    window.Settings().bookmarks[3] = ce::WidePath(home_.Native() + "/missing.m3u");
    window.Settings().bookmarks[4] = ce::WidePath(emptyList);
    for (const int slot : {1, 2, 3, 4}) {
        Command(kCommandBookmarkFirst + slot);
        EXPECT_EQ(Paths(), (std::vector<std::u16string>{Path("one"), Path("two")})) << slot;
        EXPECT_EQ(window.StatusLineText(), u"Закладка не найдена") << slot;
    }
    EXPECT_EQ(window.Entries().CurrentIndex(), 0);
}

TEST_F(BookmarkJumpTest, PlaylistBookmarkReplacesThePlaylistWithItsEntries) {
    MainWindow& window = Open({Track("one")});
    const std::string list = home_.Native() + "/road.m3u";
    std::ofstream(list) << Track("three") << "\n" << Track("two") << "\n";
    window.Settings().bookmarks[5] = ce::WidePath(list);
    Command(kCommandBookmarkFirst + 5);
    EXPECT_EQ(Paths(), (std::vector<std::u16string>{Path("three"), Path("two")}));
    EXPECT_EQ(window.Entries().CurrentIndex(), 0);
}

TEST_F(BookmarkJumpTest, AddingNeedsACurrentTrackAndAFreeSlot) {
    MainWindow& window = Open();
    Command(kCommandBookmarkAdd);
    EXPECT_EQ(window.StatusLineText(), u"Нет трека для закладки");
    window.Entries().AddFile(Path("one"));
    for (int slot = 0; slot < kBookmarkCount; ++slot) window.Settings().bookmarks[slot] = u"/music/other.mp3";
    Command(kCommandBookmarkAdd);
    EXPECT_EQ(window.StatusLineText(), u"Все восемь закладок заняты");
}

}  // namespace
