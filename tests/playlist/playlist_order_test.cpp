// Playlist order: sorting with the current entry kept, and the next/previous rules with repeat
// and shuffle.
#include <algorithm>
#include <map>

#include "playlist/playlist.h"
#include "playlist_test_support.h"

namespace {

class PlaylistOrderTest : public ::testing::Test {
protected:
    // Entries named after artists; "" is an entry without an artist.
    void AddEntries(std::initializer_list<std::pair<const char16_t*, const char16_t*>> nameAndArtist) {
        for (const auto& [name, artist] : nameAndArtist) {
            ASSERT_TRUE(playlist.AddFile(folder.Write(name)));
            // AddFile appends, so the last entry is the one just added. The artist is set directly
            // instead of being read from the file.
            playlist.Entry(playlist.Count() - 1)->tags.artist = artist;
        }
    }
    void AddCount(int count) {
        // The names are the numbers 0, 1, 2 and so on, so a file name tells where its entry stood
        // at first.
        for (int index = 0; index < count; ++index)
            ASSERT_TRUE(playlist.AddFile(folder.Write(ce::FromUtf8(std::to_string(index) + ".mp3"))));
    }

    ScratchFolder folder;
    Playlist playlist{TestEngine()};
};

TEST_F(PlaylistOrderTest, SortKeysKeepTheCurrentEntry) {
    AddEntries({{u"b/Zed.mp3", u"Beta"},
                {u"a/beta.mp3", u""},
                {u"c/alpha.mp3", u"Alpha"},
                {u"A/Delta.mp3", u"Beta"},
                {u"d/Echo.mp3", u"alpha"}});
    // The pointer identifies the entry itself. Sorting has to move the index along with it and
    // leave the entry at its address.
    PlaylistEntry* current = playlist.Entry(1);
    playlist.SetCurrentIndex(1);

    // Compares file names without their folders and regardless of case; otherwise Delta, Echo and
    // Zed would come before alpha.
    playlist.Sort(PlaylistSortKey::Name);
    EXPECT_EQ(
        EntryPaths(playlist, folder.Path()),
        (std::vector<std::u16string>{u"c/alpha.mp3", u"a/beta.mp3", u"A/Delta.mp3", u"d/Echo.mp3", u"b/Zed.mp3"}));
    EXPECT_EQ(playlist.CurrentEntry(), current);

    // Case is ignored here as well: a/beta comes before A/Delta, which capitals first would turn
    // round.
    playlist.Sort(PlaylistSortKey::Path);
    EXPECT_EQ(
        EntryPaths(playlist, folder.Path()),
        (std::vector<std::u16string>{u"a/beta.mp3", u"A/Delta.mp3", u"b/Zed.mp3", u"c/alpha.mp3", u"d/Echo.mp3"}));
    EXPECT_EQ(playlist.CurrentEntry(), current);

    // Case-sensitive code units: no artist, then "Alpha", the two "Beta" in either order, "alpha".
    playlist.SetCurrentIndex(1);
    // After the sort by path this is A/Delta.mp3, one of the two entries by Beta. Their order is
    // left open, so only the pointer can show that the right one stayed current.
    current = playlist.CurrentEntry();
    playlist.Sort(PlaylistSortKey::Artist);
    std::vector<std::u16string> artists;
    for (int index = 0; index < playlist.Count(); ++index) artists.push_back(playlist.Entry(index)->tags.artist);
    EXPECT_EQ(artists, (std::vector<std::u16string>{u"", u"Alpha", u"Beta", u"Beta", u"alpha"}));
    EXPECT_EQ(playlist.CurrentEntry(), current);
    EXPECT_EQ(current->tags.artist, u"Beta");
}

TEST_F(PlaylistOrderTest, ReverseMovesTheCurrentEntryToTheEnd) {
    AddCount(5);
    ASSERT_EQ(playlist.CurrentIndex(), 0);
    playlist.Sort(PlaylistSortKey::Reverse);
    // Reversing takes index i to count - 1 - i, here 0 to 4.
    EXPECT_EQ(playlist.CurrentIndex(), 4);
    EXPECT_EQ(playlist.CurrentEntry()->path, folder.Path(u"0.mp3"));

    // No current entry has to stay that way; the same sum would turn -1 into 5, past the end.
    playlist.SetCurrentIndex(-1);
    playlist.Sort(PlaylistSortKey::Reverse);
    EXPECT_EQ(playlist.CurrentIndex(), -1);
}

TEST_F(PlaylistOrderTest, NextAndPreviousWithoutShuffle) {
    struct Case {
        int current;
        bool atEnd;
        bool afterFailure;
        int repeat;
        int next;
    };
    // Columns: current index, track ended by itself, track failed, repeat, expected index. From 2,
    // the last of three, the command goes to 0, while an ended track gives -1 unless repeat is 2.
    // A failure in the middle still moves on, from 1 to 2, but at the end it gives -1 even with
    // repeat, so a list of broken files cannot go round forever.
    const Case cases[] = {
        {0, true, false, 0, 1},  {2, false, false, 0, 0},  // the next-track command wraps
        {2, true, false, 0, -1}, {2, true, false, 2, 0},  // an ended track wraps only with repeat
        {2, false, true, 2, -1}, {2, true, true, 1, -1},  // a failed one never
        {1, false, true, 0, 2},  {-1, false, false, 2, -1},
    };
    AddCount(3);
    for (const Case& test : cases) {
        playlist.SetCurrentIndex(test.current);
        playlist.Options().repeat = test.repeat;
        EXPECT_EQ(playlist.NextIndex(test.atEnd, test.afterFailure), test.next)
            << test.current << " " << test.atEnd << " " << test.afterFailure << " " << test.repeat;
    }
    // Going back wraps from 0 to 2, and without a current entry there is no previous one.
    const int previous[][2] = {{0, 2}, {1, 0}, {2, 1}, {-1, -1}};
    for (const auto& [current, expected] : previous) {
        playlist.SetCurrentIndex(current);
        EXPECT_EQ(playlist.PrevIndex(), expected);
    }
}

TEST_F(PlaylistOrderTest, ShuffleVisitsEveryEntryOnce) {
    constexpr int kCount = 12;
    AddCount(kCount);
    playlist.SetCurrentIndex(3);
    playlist.SetShuffle(true);
    // Nothing was played before entry 3 in this round, so going back stays on it.
    EXPECT_EQ(playlist.PrevIndex(), 3);
    // The current entry counts as played when shuffle is switched on, so it is entered here and
    // must not be drawn again.
    std::map<int, int> visits{{3, 1}};
    // Plays the round as ended tracks would, until -1 says that no unplayed entry is left.
    for (int next; (next = playlist.NextIndex(true, false)) != -1;) {
        ++visits[next];
        playlist.SetCurrentIndex(next);
        ASSERT_LE(visits.size(), static_cast<std::size_t>(kCount));
    }
    EXPECT_EQ(visits.size(), static_cast<std::size_t>(kCount));
    // Twelve different indexes do not rule out a repeat, so each count has to be exactly 1.
    EXPECT_TRUE(std::all_of(visits.begin(), visits.end(), [](const auto& visit) { return visit.second == 1; }));
    // The round ended by clearing every mark.
    EXPECT_EQ(playlist.ClearPlayed(), 0);
}

TEST_F(PlaylistOrderTest, ShuffleWithEverythingPlayed) {
    AddCount(3);
    playlist.SetShuffle(true);
    for (int index = 0; index < 3; ++index) playlist.Entry(index)->played = 1;
    // A next command with nothing left to play starts a new round instead of stopping. The choice
    // is random, so only its range can be checked.
    const int next = playlist.NextIndex(false, false);
    EXPECT_GE(next, 0);
    EXPECT_LT(next, 3);
    // The call above began a new round, so the marks have to be set again.
    for (int index = 0; index < 3; ++index) playlist.Entry(index)->played = 1;
    // After a failure no new round is started, but the marks are cleared all the same, as the next
    // line shows.
    EXPECT_EQ(playlist.NextIndex(false, true), -1);
    EXPECT_EQ(playlist.ClearPlayed(), 0);

    playlist.Entry(1)->played = 1;
    playlist.SetCurrentIndex(2);
    playlist.RestartShuffleRound();
    EXPECT_EQ(playlist.Entry(1)->played, 0);
    // The restart drops the old marks, yet the current entry is marked at once, so the new round
    // does not draw it again.
    EXPECT_EQ(playlist.Entry(2)->played, 1);
    playlist.SetShuffle(false);
    // Entry 2 was still marked, so switching shuffle off must have cleared it.
    EXPECT_EQ(playlist.ClearPlayed(), 0);
}

}  // namespace
