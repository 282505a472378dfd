// The playlist's change notices: one per change, told once the entries stand in their new places,
// and a batch (a folder scan, a playlist file, a caller's own) told once at its end.
#include <functional>

#include "playlist/playlist.h"
#include "playlist/playlist_files.h"
#include "playlist_test_support.h"

namespace {

using Kind = PlaylistChangeKind;

// The notices go into the call record too, so their place among the host's work shows.
class NoticeHost : public RecordingHost {
public:
    // The base class fills changes, which the tests compare, so it has to be called as well. This
    // override only adds the word to calls.
    void EntriesChanged(const PlaylistChange& change) override {
        RecordingHost::EntriesChanged(change);
        calls.push_back("changed");
    }
};

class PlaylistChangeTest : public ::testing::Test {
protected:
    // The playlist gets the host when it is constructed, but the host can only be given the
    // playlist afterwards, so the link back is made here.
    void SetUp() override { host.playlist = &playlist; }

    // Three files a, b, c added in that order, 0 current, the record cleared.
    void AddThree() {
        for (const char16_t* name : {u"a.mp3", u"b.mp3", u"c.mp3"}) ASSERT_TRUE(playlist.AddFile(folder.Write(name)));
        host.calls.clear();
        // The three additions were told too. Without this they would stand in front of the notices
        // a test expects.
        host.changes.clear();
    }

    ScratchFolder folder;
    NoticeHost host;
    // Declared last, so it is destroyed first, while the host it points to and the folder still
    // exist.
    Playlist playlist{TestEngine(), &host};
};

TEST_F(PlaylistChangeTest, EachChangeIsToldWithTheEntriesItConcerns) {
    struct Case {
        const char* name;
        std::function<void(Playlist&)> change;
        // A notice reads kind, first index, number of entries. MoveUp(2) swaps entries 1 and 2, so
        // it is told as Moved, 1, 2. An empty list means the call changed nothing and must stay
        // silent.
        std::vector<PlaylistChange> told;
    };
    const Case cases[] = {
        {"move up", [](Playlist& list) { list.MoveUp(2); }, {{Kind::Moved, 1, 2}}},
        {"move down", [](Playlist& list) { list.MoveDown(0); }, {{Kind::Moved, 0, 2}}},
        {"a move that cannot be", [](Playlist& list) { list.MoveUp(0); }, {}},
        {"delete", [](Playlist& list) { list.Delete(1); }, {{Kind::Removed, 1, 1}}},
        {"delete nothing", [](Playlist& list) { list.Delete(3); }, {}},
        {"delete all", [](Playlist& list) { list.DeleteAll(); }, {{Kind::Removed, 0, 3}}},
        {"sort", [](Playlist& list) { list.Sort(PlaylistSortKey::Reverse); }, {{Kind::Moved, 0, 3}}},
        {"a duplicate refused", [this](Playlist& list) { list.AddFile(folder.Path(u"a.mp3")); }, {}},
        {"the engine's information", [](Playlist& list) { list.TakeEngineInfo(2); }, {{Kind::Replaced, 2, 1}}},
    };
    for (const Case& test : cases) {
        AddThree();
        test.change(playlist);
        EXPECT_EQ(host.changes, test.told) << test.name;
        // The next round adds the same three paths, which would be refused as duplicates if they
        // were still listed. The notice of this removal is cleared by AddThree.
        playlist.DeleteAll();
    }
}

TEST_F(PlaylistChangeTest, AnAddedFirstEntryIsToldAfterItWasOpened) {
    ASSERT_TRUE(playlist.AddFile(folder.Write(u"a.mp3")));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open 0", "changed"}));
    EXPECT_EQ(host.changes, (std::vector<PlaylistChange>{{Kind::Added, 0, 1}}));
}

TEST_F(PlaylistChangeTest, DeletingTheCurrentEntryIsToldOnceItsSuccessorIsOpen) {
    AddThree();
    playlist.SetCurrentIndex(1);
    ASSERT_TRUE(playlist.Delete(1));
    // Once b is gone, c moves from index 2 to 1, hence "open 1".
    EXPECT_EQ(host.calls, (std::vector<std::string>{"stop", "redraw time", "open 1", "changed"}));
}

TEST_F(PlaylistChangeTest, ScansFilesAndBatchesAreToldOnceAtTheirEnd) {
    AddThree();
    for (const char16_t* name : {u"more/d.mp3", u"more/e.mp3", u"more/sub/f.mp3"}) folder.Write(name);
    // Without this f.mp3 in more/sub would be left out and the notice would count 2 instead of 3.
    playlist.Options().searchSubFolders = true;
    playlist.AddFolder(folder.Path(u"more"));
    EXPECT_EQ(host.changes, (std::vector<PlaylistChange>{{Kind::Added, 3, 3}}));

    host.changes.clear();
    const std::u16string list = folder.Write(u"list.m3u", "more/d.mp3\nmore/e.mp3\n");
    // The scan has already listed d and e, so they are only taken a second time with this option.
    // They land behind the six entries present.
    playlist.Options().addExisting = true;
    ASSERT_TRUE(LoadPlaylist(playlist, list));
    EXPECT_EQ(host.changes, (std::vector<PlaylistChange>{{Kind::Added, 6, 2}}));

    // A hand-over: the list emptied and filled again, one notice of each, and nothing before.
    host.changes.clear();
    {
        PlaylistChangeBatch outer(playlist);
        playlist.DeleteAll();
        {
            PlaylistChangeBatch inner(playlist);
            // The end of the inner batch tells nothing, because the outer one is still open.
            playlist.AddFile(folder.Path(u"a.mp3"));
        }
        playlist.AddFolder(folder.Path(u"more"));
        EXPECT_TRUE(host.changes.empty());
    }
    // Removed are 3 + 3 + 2 = 8 entries. Added are a.mp3 and the three of the scan, merged
    // although they came from two calls.
    EXPECT_EQ(host.changes, (std::vector<PlaylistChange>{{Kind::Removed, 0, 8}, {Kind::Added, 0, 4}}));
}

TEST_F(PlaylistChangeTest, NeighbouringRemovalsInABatchAreOneNotice) {
    struct Case {
        const char* name;
        // Each index applies to the list as the deletions before it left it. With 0, 0 the second
        // call removes b, which has moved up to 0, so the two make one run of 2. With 2, 0 entry b
        // stays between them and the notices remain separate.
        std::vector<int> deleted;
        std::vector<PlaylistChange> told;
    };
    const Case cases[] = {
        {"from the bottom up", {2, 1}, {{Kind::Removed, 1, 2}}},
        {"at one place", {0, 0}, {{Kind::Removed, 0, 2}}},
        {"apart", {2, 0}, {{Kind::Removed, 2, 1}, {Kind::Removed, 0, 1}}},
    };
    for (const Case& test : cases) {
        AddThree();
        // With no current entry, no deletion has a successor to open.
        playlist.SetCurrentIndex(-1);
        {
            PlaylistChangeBatch batch(playlist);
            for (int index : test.deleted) playlist.Delete(index);
        }
        EXPECT_EQ(host.changes, test.told) << test.name;
        playlist.DeleteAll();
    }
}

}  // namespace
