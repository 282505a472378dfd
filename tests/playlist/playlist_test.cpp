// Playlist: adding with the duplicate rules, refusals, keeping the current entry through moves
// and deletes, display names, and folder scans.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "playlist/playlist.h"
#include "playlist_test_support.h"

namespace {

// Runs a real Playlist over small files in a scratch folder and checks what it holds and what it
// asks of its window. The playlist calls the RecordingHost, which notes requests as words in calls
// and change notices in changes, so a test compares whole sequences of requests. Folder, host and
// playlist are new for each test, while the engine is one static shared by them all. Both records
// only grow, so a test that compares one exactly first clears what its preparation left there.
class PlaylistTest : public ::testing::Test {
protected:
    // Three files a, b, c added in that order, with a recording host.
    void AddThree() {
        // ASSERT_TRUE leaves only this helper when it fails; the calling test still runs on.
        for (const char16_t* name : {u"a.mp3", u"b.mp3", u"c.mp3"}) ASSERT_TRUE(playlist.AddFile(folder.Write(name)));
        // The first add opened entry 0 and made it current; its "open 0" is dropped here, but the
        // current index stays 0.
        host.calls.clear();
    }

    ScratchFolder folder;
    RecordingHost host;
    // Declared after host because it keeps the host's address: members are built in order and
    // destroyed in reverse, so the host outlives the playlist.
    Playlist playlist{TestEngine(), &host};

    // OpenEntry sets the current index through this pointer, so it must be set before the first
    // add that opens an entry.
    void SetUp() override { host.playlist = &playlist; }
};

TEST_F(PlaylistTest, SamePathOnceInAnyLetterCaseUnlessAddExisting) {
    const std::u16string path = folder.Write(u"Song.mp3");
    EXPECT_TRUE(playlist.AddFile(path));
    EXPECT_FALSE(playlist.AddFile(path));
    // The last 8 characters, "song.mp3" after lowering, become "SONG.MP3", and the folder part is
    // lowered too. IsDuplicate has to match by folded text, since no file of that spelling was
    // written.
    const std::u16string upper = ce::WideToLower(path).replace(path.size() - 8, 8, u"SONG.MP3");
    EXPECT_TRUE(playlist.IsDuplicate(upper));
    EXPECT_EQ(playlist.Count(), 1);

    // With this option on, IsDuplicate answers false even for a path that is in the list.
    playlist.Options().addExisting = true;
    EXPECT_FALSE(playlist.IsDuplicate(path));
    EXPECT_TRUE(playlist.AddFile(path));
    EXPECT_EQ(playlist.Count(), 2);

    // The duplicate index follows removals: one copy left still counts, none does not.
    playlist.Options().addExisting = false;
    ASSERT_TRUE(playlist.Delete(1));
    EXPECT_TRUE(playlist.IsDuplicate(path));
    ASSERT_TRUE(playlist.Delete(0));
    EXPECT_FALSE(playlist.IsDuplicate(path));
    EXPECT_TRUE(playlist.AddFile(path));
    // DeleteAll has to empty the duplicate index as well as the list, or the path would be refused
    // from then on.
    playlist.DeleteAll();
    EXPECT_FALSE(playlist.IsDuplicate(path));
}

TEST_F(PlaylistTest, RefusesWhatCannotBeAnEntry) {
    // 300 characters: two folder levels, since one name holds at most 255 bytes.
    const std::u16string longPath =
        folder.Write(std::u16string(150, u'd') + u"/" + std::u16string(140, u'f') + u".mp3");
    // The relative part alone is 150 + 1 + 140 + 4 = 295 characters; the scratch folder's path
    // brings it past 300.
    ASSERT_GT(longPath.size(), 300u);
    // The file must exist, or AddFile could refuse it as missing and the length rule would go
    // untested.
    ASSERT_TRUE(ce::PathExists(longPath));
    // The 1 is the separator: with a folder path of 20 characters the name gets 238, and 20 + 1 +
    // 238 = 259.
    const std::u16string fitting = folder.Write(std::u16string(259 - folder.Path().size() - 1, u'g'));
    ASSERT_EQ(fitting.size(), 259u);

    EXPECT_FALSE(playlist.AddFile(longPath));
    EXPECT_FALSE(playlist.AddFile(folder.Path(u"missing.mp3")));
    EXPECT_FALSE(playlist.AddFile(folder.Path()));
    // A pipe would hold the tag read until a writer came.
    ASSERT_EQ(mkfifo(ce::NativePath(folder.Path(u"pipe.mp3")).c_str(), 0600), 0);
    EXPECT_FALSE(playlist.AddFile(folder.Path(u"pipe.mp3")));
    // This path exists but is a device, so existence alone does not make an entry.
    EXPECT_FALSE(playlist.AddFile(u"/dev/null"));
    EXPECT_FALSE(playlist.AddFile(u""));
    // The part before the null character names a real file, so code that reads the path as a C
    // string would stop there and accept it.
    EXPECT_FALSE(playlist.AddFile(std::u16string(folder.Write(u"z.mp3")) + std::u16string(1, u'\0') + u"x"));
    // The file is good; the refusal comes from the playlist having no engine.
    EXPECT_FALSE(Playlist(nullptr).AddFile(folder.Write(u"y.mp3")));
    EXPECT_EQ(playlist.Count(), 0);

    // 259 characters is accepted and kept whole, so the limit does not cut into paths that fit.
    EXPECT_TRUE(playlist.AddFile(fitting));
    EXPECT_EQ(playlist.Entry(0)->path, fitting);
    EXPECT_TRUE(playlist.AddFile(u"http://radio.example/stream", u"Radio"));
    // The scheme is compared with its letter case, unlike paths in the duplicate check.
    EXPECT_FALSE(Playlist::IsUrl(u"HTTP://radio.example/"));
    EXPECT_EQ(playlist.Count(), 2);
}

TEST_F(PlaylistTest, FirstEntryOfAnEmptyListIsOpenedUnlessSuppressed) {
    EXPECT_EQ(playlist.CurrentEntry(), nullptr);
    // With auto-open off, an add leaves the index at -1 and makes no request of the host.
    playlist.SetAutoOpen(false);
    ASSERT_TRUE(playlist.AddFile(folder.Write(u"a.mp3")));
    EXPECT_EQ(playlist.CurrentIndex(), -1);
    EXPECT_EQ(playlist.CurrentEntry(), nullptr);
    EXPECT_TRUE(host.calls.empty());

    playlist.SetAutoOpen(true);
    ASSERT_TRUE(playlist.AddFile(folder.Write(u"b.mp3")));
    // The entry opened is number 0, a.mp3, and not b.mp3, whose adding set it off: the list
    // already held one entry but none was current.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open 0"}));
    EXPECT_EQ(playlist.CurrentEntry(), playlist.Entry(0));
    ASSERT_TRUE(playlist.AddFile(folder.Write(u"c.mp3")));
    // Now that an entry is current, a further add opens nothing.
    EXPECT_EQ(host.calls.size(), 1u);

    // An index past the end clears the current entry instead of keeping the previous one.
    playlist.SetCurrentIndex(7);
    EXPECT_EQ(playlist.CurrentIndex(), -1);
    EXPECT_EQ(playlist.CurrentEntry(), nullptr);
}

TEST_F(PlaylistTest, MovesKeepTheCurrentEntry) {
    AddThree();
    // Held by pointer, so the checks follow the entry itself and not just whatever stands at an
    // index.
    PlaylistEntry* current = playlist.Entry(2);
    playlist.SetCurrentIndex(2);
    // From a b c the two moves give a c b, then c a b, taking the current entry c from 2 to 0.
    EXPECT_TRUE(playlist.MoveUp(2));
    EXPECT_TRUE(playlist.MoveUp(1));
    EXPECT_EQ(playlist.CurrentIndex(), 0);
    EXPECT_EQ(playlist.CurrentEntry(), current);
    // The first entry cannot go up, nor the last one down, and an index outside the list is
    // refused.
    EXPECT_FALSE(playlist.MoveUp(0));
    EXPECT_FALSE(playlist.MoveDown(2));
    EXPECT_FALSE(playlist.MoveDown(-1));
    // Swaps a and b below the current entry, so its index stays 0; the next move gives b c a and
    // takes it to 1.
    EXPECT_TRUE(playlist.MoveDown(1));
    EXPECT_EQ(playlist.CurrentIndex(), 0);
    EXPECT_TRUE(playlist.MoveDown(0));
    EXPECT_EQ(playlist.CurrentEntry(), current);
    EXPECT_EQ(playlist.CurrentIndex(), 1);
}

TEST_F(PlaylistTest, DeleteKeepsOrReplacesTheCurrentEntry) {
    struct Case {
        int current;
        int deleted;
        int currentAfter;
        std::vector<std::string> calls;
    };
    // Deleting the current entry stops playback before another is opened. Deleting one before it
    // only shifts its number, 2 to 1, so just the number is redrawn; deleting one after it asks
    // nothing of the host.
    const Case cases[] = {
        {1, 1, 1, {"stop", "redraw time", "open 1"}},  // the entry that takes its place
        {2, 2, 0, {"stop", "redraw time", "open 0"}},  // the last one: entry 0
        {2, 0, 1, {"redraw number"}},
        {0, 2, 0, {}},
    };
    for (const Case& test : cases) {
        // Also clears the calls that the previous round's DeleteAll recorded.
        AddThree();
        playlist.SetCurrentIndex(test.current);
        const PlaylistEntry* before = playlist.CurrentEntry();
        EXPECT_TRUE(playlist.Delete(test.deleted));
        EXPECT_EQ(playlist.CurrentIndex(), test.currentAfter) << test.current << " " << test.deleted;
        EXPECT_EQ(host.calls, test.calls) << test.current << " " << test.deleted;
        // When the current entry itself was deleted, before points to an entry that is gone, so it
        // is compared only in the other cases.
        if (test.current != test.deleted) {
            EXPECT_EQ(playlist.CurrentEntry(), before);
        }
        // Empties the duplicate index too, so the next round can add the same three paths again.
        playlist.DeleteAll();
    }
    EXPECT_FALSE(playlist.Delete(0));
}

TEST_F(PlaylistTest, DeletingTheLastEntryClosesEverything) {
    ASSERT_TRUE(playlist.AddFile(folder.Write(u"a.mp3")));
    host.calls.clear();
    EXPECT_TRUE(playlist.Delete(0));
    // With nothing left to open, the source is closed instead of stopped, and the lyrics are
    // cleared.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "redraw window", "no lyrics"}));
    EXPECT_EQ(playlist.CurrentIndex(), -1);
    EXPECT_EQ(playlist.CurrentEntry(), nullptr);

    AddThree();
    playlist.DeleteAll();
    // Unlike Delete on the only entry, DeleteAll makes no request to clear the lyrics.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "redraw window"}));
    EXPECT_EQ(playlist.Count(), 0);
    EXPECT_EQ(playlist.CurrentEntry(), nullptr);
}

// A long default playlist shows before its tags are read: they follow in list order, each told as
// a replaced entry; a deleted entry no longer waits; sorting by artist reads what still waits.
TEST_F(PlaylistTest, DeferredTagsAreReadLaterInListOrder) {
    // WriteTagged puts the title in the artist field as well, which is why the sort by artist
    // below orders these titles.
    const auto tagged = [&](const char16_t* name, const char* title) { return folder.WriteTagged(name, title); };
    const auto titles = [&] {
        std::vector<std::u16string> shown;
        for (int index = 0; index < playlist.Count(); ++index) shown.push_back(playlist.Entry(index)->tags.title);
        return shown;
    };
    using Titles = std::vector<std::u16string>;
    playlist.SetDeferredTags(true);
    for (const auto& [name, title] : {std::pair{u"a.mp3", "Zeta"}, {u"b.mp3", "Beta"}, {u"c.mp3", "Gamma"}})
        ASSERT_TRUE(playlist.AddFile(tagged(name, title)));
    // Switching deferral off does not read what already waits: the titles stay empty.
    playlist.SetDeferredTags(false);
    EXPECT_EQ(titles(), (Titles{u"", u"", u""}));
    // The result is the number still waiting, so a limit of 0 asks for the count and reads
    // nothing.
    EXPECT_EQ(playlist.ReadPendingTags(0), 3);

    // Removes Beta while it waits, leaving Zeta and Gamma; reading one then leaves 1 waiting, not
    // 2.
    ASSERT_TRUE(playlist.Delete(1));
    // Drops the notices from adding and deleting, so that just the one from the read is counted.
    host.changes.clear();
    EXPECT_EQ(playlist.ReadPendingTags(1), 1);
    EXPECT_EQ(titles(), (Titles{u"Zeta", u""}));
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].kind, PlaylistChangeKind::Replaced);
    EXPECT_EQ(host.changes[0].first, 0);

    // Gamma was still unread; without its artist the sort could not place it before Zeta.
    playlist.Sort(PlaylistSortKey::Artist);
    EXPECT_EQ(playlist.ReadPendingTags(0), 0);
    EXPECT_EQ(titles(), (Titles{u"Gamma", u"Zeta"}));
    ASSERT_TRUE(playlist.AddFile(tagged(u"d.mp3", "Delta")));  // not deferred: read at once
    EXPECT_EQ(playlist.Entry(2)->tags.title, u"Delta");
}

TEST_F(PlaylistTest, DisplayNames) {
    struct Case {
        std::u16string path;
        std::u16string artist;
        std::u16string title;
        std::u16string playlistTitle;
        std::u16string expected;
    };
    const std::u16string longArtist(200, u'A');
    const std::u16string longTitle(200, u'T');
    // The cases go down the order of choice: tags, then the title given on adding, then the file
    // name. Only a last extension is cut, so a dot in a folder name or at the start of a file name
    // does not count. The long pair would need 200 + 3 + 200 = 403 characters.
    const Case cases[] = {
        {u"m/x.mp3", u"Artist", u"Title", u"", u"Artist - Title"},
        {u"m/x.mp3", u"", u"Title", u"Given", u"Title"},
        {u"m/x.mp3", u"", u"", u"Given", u"Given"},
        {u"m/Some.Song.mp3", u"", u"", u"", u"Some.Song"},
        {u"m/v1.2/track", u"", u"", u"", u"track"},
        {u"m/.hidden", u"", u"", u"", u".hidden"},
        // "artist - title" would not fit a 260-character record: the title alone.
        {u"m/x.mp3", longArtist, longTitle, u"", longTitle},
    };
    // Several cases share m/x.mp3, which would otherwise be refused from the second time on.
    playlist.Options().addExisting = true;
    for (const Case& test : cases) {
        ASSERT_TRUE(playlist.AddFile(folder.Write(test.path), test.playlistTitle));
        PlaylistEntry* entry = playlist.Entry(playlist.Count() - 1);
        // The file is empty, so the tags are set by hand after the add; DisplayName must work from
        // the entry as it now stands.
        entry->tags.artist = test.artist;
        entry->tags.title = test.title;
        std::u16string name;
        EXPECT_TRUE(playlist.DisplayName(playlist.Count() - 1, name));
        EXPECT_EQ(ce::ToUtf8(name), ce::ToUtf8(test.expected));
        EXPECT_LT(name.size(), ce::kMaxPath);
    }
    // A file name shown for want of anything better becomes the entry's title.
    EXPECT_EQ(playlist.Entry(4)->playlistTitle, u"track");

    ASSERT_TRUE(playlist.AddFile(u"http://radio.example/live"));
    ASSERT_TRUE(playlist.AddFile(u"http://radio.example/named", u"Station"));
    std::u16string name;
    EXPECT_TRUE(playlist.DisplayName(playlist.Count() - 2, name));
    // A stream without a title shows its whole address, with no file name cut from it.
    EXPECT_EQ(name, u"http://radio.example/live");
    EXPECT_TRUE(playlist.DisplayName(playlist.Count() - 1, name));
    EXPECT_EQ(name, u"Station");
    EXPECT_FALSE(playlist.DisplayName(playlist.Count(), name));
    EXPECT_FALSE(playlist.DisplayName(-1, name));
}

TEST_F(PlaylistTest, FolderScanTakesAudioFilesInPathOrderThenSubfolders) {
    for (const char16_t* name : {u"top/b.wav", u"top/A.MP3", u"top/c.rmp", u"top/d.ogg", u"top/e.mp2", u"top/f.mpa",
                                 u"top/notes.txt", u"top/cover.jpg", u"top/z/inner.mp3", u"top/y/deeper/deep.ogg"}) {
        folder.Write(name);
    }
    // A folder with an audio extension must not become an entry.
    std::filesystem::create_directories(ce::NativePath(folder.Path(u"top/folder.mp3")));
    const std::vector<std::u16string> topOnly = {u"top/A.MP3", u"top/b.wav", u"top/c.rmp",
                                                 u"top/d.ogg", u"top/e.mp2", u"top/f.mpa"};

    playlist.AddFolder(folder.Path(u"top"));
    EXPECT_EQ(EntryPaths(playlist, folder.Path()), topOnly);
    // The wait begins before the first entry is opened and ends after all other requests.
    EXPECT_EQ(host.calls.front(), "wait");
    EXPECT_EQ(host.calls.back(), "done");

    // Without this the six files already listed would be refused as duplicates.
    playlist.DeleteAll();
    playlist.Options().searchSubFolders = true;
    playlist.AddFolder(folder.Path(u"top"));
    std::vector<std::u16string> all = topOnly;
    // Subfolders follow in name order, y before z; y holds no file itself but is still searched
    // deeper.
    all.insert(all.end(), {u"top/y/deeper/deep.ogg", u"top/z/inner.mp3"});
    EXPECT_EQ(EntryPaths(playlist, folder.Path()), all);

    playlist.AddFolder(folder.Path(u"missing"));
    // Six files from top and two from below it: the missing folder adds nothing.
    EXPECT_EQ(playlist.Count(), 8);
}

#ifdef TAVORIN_TEST_PLUGIN_FOLDER
TEST_F(PlaylistTest, FolderScanTakesPluginFileTypes) {
    // Without a loaded plug-in the .tone files would be unknown, and the failure below would
    // mislead.
    ASSERT_GT(mapGetPluginCount(TestEngine()), 0);
    for (const char16_t* name : {u"b.tone", u"a.mp3", u"C.TONE", u"d.toner", u"e.txt"}) folder.Write(name);
    playlist.AddFolder(folder.Path());
    // The extension must match whole but in any letter case, so .toner is left out. C.TONE sorts
    // after b.tone, which a plain comparison of character codes would reverse.
    EXPECT_EQ(EntryPaths(playlist, folder.Path()), (std::vector<std::u16string>{u"a.mp3", u"b.tone", u"C.TONE"}));
}
#endif

TEST_F(PlaylistTest, FolderScanSkipsWhatIsNotARegularFile) {
    folder.Write(u"top/a.mp3");
    ASSERT_EQ(mkfifo(ce::NativePath(folder.Path(u"top/pipe.mp3")).c_str(), 0600), 0);
    // The target is looked up beside the link, where no such file exists, so the name ends in .mp3
    // but leads nowhere.
    std::filesystem::create_symlink("missing.mp3", ce::NativePath(folder.Path(u"top/broken.mp3")));
    playlist.AddFolder(folder.Path(u"top"));
    EXPECT_EQ(EntryPaths(playlist, folder.Path()), (std::vector<std::u16string>{u"top/a.mp3"}));
}

TEST_F(PlaylistTest, FolderScanVisitsEachFolderOnceThroughLinkLoops) {
    folder.Write(u"top/a.mp3");
    folder.Write(u"top/sub/b.mp3");
    // Resolved from top/sub, ".." is top, so following it without a memory of visited folders
    // would go round through sub and up again.
    std::filesystem::create_directory_symlink("..", ce::NativePath(folder.Path(u"top/sub/up")));
    std::filesystem::create_directory_symlink(ce::NativePath(folder.Path(u"top")),
                                              ce::NativePath(folder.Path(u"top/again")));
    // With AddExisting on, a second visit would show as a second entry.
    playlist.Options().addExisting = true;
    playlist.Options().searchSubFolders = true;
    playlist.AddFolder(folder.Path(u"top"));
    EXPECT_EQ(EntryPaths(playlist, folder.Path()), (std::vector<std::u16string>{u"top/a.mp3", u"top/sub/b.mp3"}));
}

}  // namespace
