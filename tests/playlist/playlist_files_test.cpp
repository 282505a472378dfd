// Playlist files: recognising them, reading M3U and PLS lines, writing M3U safely, round trips.
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "playlist/playlist_files.h"
#include "playlist_test_support.h"
#include "tests/support/file_size_limit.h"

namespace {

// 300 characters below the scratch folder, in two levels since one name holds 255 bytes.
const std::u16string kLongRelative = std::u16string(150, u'd') + u"/" + std::u16string(146, u'f') + u".mp3";

// One playlist file and what loading it must give. The entries of paths and titles belong together
// by position, and an empty title means that the list supplied none.
struct ReadCase {
    const char* name;
    const char16_t* listName;
    std::string content;  // "{dir}" stands for the scratch folder
    std::vector<std::u16string> files;
    std::vector<std::u16string> paths;  // relative to the scratch folder, or as they stand
    std::vector<std::u16string> titles;
};

// Each case gets its own folder and playlist, so neither files nor entries of one case can make
// another pass. The audio files are written before loading because a listed file that does not
// exist is not added.
void RunReadCases(const std::vector<ReadCase>& cases) {
    for (const ReadCase& test : cases) {
        SCOPED_TRACE(test.name);
        ScratchFolder folder;
        for (const std::u16string& file : test.files) folder.Write(file);
        std::string content = test.content;
        // Replaces one placeholder a round until none is found; 5 is the length of "{dir}". The
        // folder's path is known only now, so the cases cannot contain it themselves.
        for (std::size_t at; (at = content.find("{dir}")) != std::string::npos;)
            content.replace(at, 5, ce::ToUtf8(folder.Path()));
        const std::u16string list = folder.Write(test.listName, content);
        Playlist playlist(TestEngine());
        // True means that the file could be read, not that it gave entries: the case with the
        // section [Playlist] expects true and an empty list.
        EXPECT_TRUE(LoadPlaylist(playlist, list));
        EXPECT_EQ(EntryPaths(playlist, folder.Path()), test.paths);
        EXPECT_EQ(EntryTitles(playlist), test.titles);
    }
}

// Only the extension of the last path component counts, in either letter case, and more letters
// may follow it, as in .PlSx. A folder called list.m3u does not make its song a playlist, and a
// name that is nothing but ".pls" has no extension.
TEST(PlaylistFilesTest, RecognisesPlaylistNames) {
    const std::pair<const char16_t*, bool> cases[] = {
        {u"a.m3u", true}, {u"A.M3U", true}, {u"/x/a.pls", true}, {u"a.m3u8", true},          {u"a.PlSx", true},
        {u"a.m3", false}, {u"a", false},    {u"a.mp3", false},   {u"/list.m3u/song", false}, {u"/m/.pls", false},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(IsPlaylistFile(path), expected) << ce::ToUtf8(path);
}

// In the third case the blank line and the note leave the title One waiting for a.mp3. The
// lower-case #extinf is not recognised, so b.mp3 keeps Two, and c.mp3, which has no line break
// after it, gets no title. An address is taken without a file behind it, while an absolute and a
// relative path to a.mp3 count as the same entry. The byte-order mark is a literal of its own
// because the "a" after it would otherwise be read as part of the hex escape.
TEST(PlaylistFilesTest, ReadsM3uLines) {
    RunReadCases({
        {"title after three spaces",
         u"list.m3u",
         "#EXTM3U\n#EXTINF:12,   Title\na.mp3\nb.mp3\n",
         {u"a.mp3", u"b.mp3"},
         {u"a.mp3", u"b.mp3"},
         {u"Title", u""}},
        {"no comma, no title", u"list.m3u", "#EXTINF:12 Title\na.mp3\n", {u"a.mp3"}, {u"a.mp3"}, {u""}},
        {"a title is for the next path only",
         u"list.m3u",
         "#EXTINF:1,One\n\n# note\na.mp3\n#EXTINF:2,Two\n#extinf:3,lower\nb.mp3\nc.mp3",
         {u"a.mp3", u"b.mp3", u"c.mp3"},
         {u"a.mp3", u"b.mp3", u"c.mp3"},
         {u"One", u"Two", u""}},
        {"CR LF and backslashes",
         u"list.m3u",
         "#EXTM3U\r\n#EXTINF:5,Win  \r\na.mp3 \r\nsub\\b.mp3\r\n",
         {u"a.mp3", u"sub/b.mp3"},
         {u"a.mp3", u"sub/b.mp3"},
         {u"Win", u""}},
        {"absolute, address, missing, duplicate",
         u"list.m3u",
         "{dir}/a.mp3\nhttp://radio.example/\nmissing.mp3\na.mp3\n",
         {u"a.mp3"},
         {u"a.mp3", u"http://radio.example/"},
         {u"", u""}},
        {"byte-order mark",
         u"list.m3u",
         "\xEF\xBB\xBF"
         "a.mp3\n",
         {u"a.mp3"},
         {u"a.mp3"},
         {u""}},
        {"UTF-8 by name",
         u"list.m3u8",
         "#EXTINF:1,Песня\nпапка/файл.mp3\n",
         {u"папка/файл.mp3"},
         {u"папка/файл.mp3"},
         {u"Песня"}},
        {"a 300-character path is refused",
         u"list.m3u",
         ce::ToUtf8(kLongRelative) + "\na.mp3\n",
         {kLongRelative, u"a.mp3"},
         {u"a.mp3"},
         {u""}},
    });
}

// Numbering decides where reading ends: without File3, File4 is not reached, although d.mp3 exists
// and NumberOfEntries says 3. A refused File1 is no gap, so File2 is still read. Key, path and
// title are handled as in M3U as far as line ends, backslashes and trailing spaces go.
TEST(PlaylistFilesTest, ReadsPlsKeys) {
    RunReadCases({
        {"stops at the first gap",
         u"list.pls",
         "[playlist]\nFile1=a.mp3\nTitle1=First\nFile2=b.mp3\nFile4=d.mp3\nNumberOfEntries=3\n",
         {u"a.mp3", u"b.mp3", u"d.mp3"},
         {u"a.mp3", u"b.mp3"},
         {u"First", u""}},
        {"a 300-character path is refused",
         u"list.pls",
         "[playlist]\nFile1=" + ce::ToUtf8(kLongRelative) + "\nFile2=a.mp3\n",
         {kLongRelative, u"a.mp3"},
         {u"a.mp3"},
         {u""}},
        {"section name is exact", u"list.pls", "[Playlist]\nFile1=a.mp3\n", {u"a.mp3"}, {}, {}},
        {"CR LF and backslashes",
         u"list.PLS",
         "[playlist]\r\nFile1=sub\\a.mp3\r\nTitle1=T  \r\n",
         {u"sub/a.mp3"},
         {u"sub/a.mp3"},
         {u"T"}},
    });
}

// A playlist that keeps what AddFile refused, as tavorin-cli does to report it in its place.
class RefusalRecordingPlaylist final : public Playlist {
public:
    using Playlist::Playlist;
    // The loader calls AddFile through the virtual function, which is how this override sees each
    // path it tries. The base class decides, and only what it turns down is kept.
    bool AddFile(std::u16string_view path, std::u16string_view title) override {
        if (Playlist::AddFile(path, title)) return true;
        // Stored as a string of its own, since the view may not outlive the call.
        refused.emplace_back(path);
        return false;
    }
    std::vector<std::u16string> refused;
};

TEST(PlaylistFilesTest, EntriesTooLongForARecordReachAddFileAndAreRefused) {
    // Both pairs deduce to a char16_t pointer and a std::string, which lets them share one
    // initializer list.
    for (const auto& [name, content] :
         {std::pair(u"list.m3u", ce::ToUtf8(kLongRelative) + "\na.mp3\n"),
          std::pair(u"list.pls", "[playlist]\nFile1=" + ce::ToUtf8(kLongRelative) + "\nFile2=a.mp3\n")}) {
        SCOPED_TRACE(ce::ToUtf8(name));
        ScratchFolder folder;
        // The long file does exist, so a refusal comes from the length of its path and not from a
        // missing file.
        folder.Write(kLongRelative);
        folder.Write(u"a.mp3");
        RefusalRecordingPlaylist playlist(TestEngine());
        EXPECT_TRUE(LoadPlaylist(playlist, folder.Write(name, content)));
        EXPECT_EQ(EntryPaths(playlist, folder.Path()), std::vector<std::u16string>{u"a.mp3"});
        // A PLS line holds 259 bytes, so its path arrives cut.
        ASSERT_EQ(playlist.refused.size(), 1u);
        // A prefix test suits both kinds: the M3U path may arrive whole, the PLS path is
        // shortened.
        EXPECT_TRUE(folder.Path(kLongRelative).starts_with(playlist.refused[0]));
        // Even the shortened path is too long once the folder stands in front of it.
        EXPECT_GE(playlist.refused[0].size(), ce::kMaxPath);
    }
}

// A name that is not UTF-8 (here Latin-1) is a file like any other: opened, found by a scan,
// saved in either kind of playlist as its own bytes and found again, also from a PLS.
TEST(PlaylistFilesTest, NamesThatAreNotUtf8SurviveEveryStep) {
    // The byte E9 opens a three-byte sequence in UTF-8, and the dot after it cannot continue one,
    // so the name is invalid there. The dot also ends the hex escape.
    const std::string nativeName = "caf\xE9.mp3";
    const std::u16string name = ce::WidePath(nativeName);
    ScratchFolder folder;
    const std::u16string path = folder.Write(name);
    // Looks for the raw bytes through the standard library, so that a name converted on the way to
    // disk cannot pass unnoticed.
    ASSERT_TRUE(std::filesystem::exists(ce::NativePath(folder.Path()) + "/" + nativeName));
    ce::File file;
    EXPECT_TRUE(file.OpenRead(path));

    Playlist scanned(TestEngine());
    scanned.AddFolder(folder.Path());
    ASSERT_EQ(EntryPaths(scanned), std::vector<std::u16string>{path});
    for (const char16_t* listName : {u"list.m3u", u"list.m3u8"}) {
        SCOPED_TRACE(ce::ToUtf8(listName));
        ASSERT_TRUE(SavePlaylist(scanned, folder.Path(listName)));
        // With a line break on both sides the bytes must form a whole line: the relative path,
        // unconverted, in the .m3u8 as well.
        EXPECT_NE(folder.Read(listName).find("\n" + nativeName + "\n"), std::string::npos);
        Playlist read(TestEngine());
        ASSERT_TRUE(LoadPlaylist(read, folder.Path(listName)));
        EXPECT_EQ(EntryPaths(read), std::vector<std::u16string>{path});
    }
    Playlist fromPls(TestEngine());
    // This one is written by hand because SavePlaylist puts M3U text even into a file named .pls.
    ASSERT_TRUE(LoadPlaylist(fromPls, folder.Write(u"list.pls", "[playlist]\r\nFile1=" + nativeName + "\r\n")));
    EXPECT_EQ(EntryPaths(fromPls), std::vector<std::u16string>{path});
}

// Two files that do not exist, one for each reader, and one that exists but has an extension no
// reader takes. False sets these apart from a playlist that was read and held nothing usable.
TEST(PlaylistFilesTest, UnreadableFilesAddNothing) {
    ScratchFolder folder;
    Playlist playlist(TestEngine());
    EXPECT_FALSE(LoadPlaylist(playlist, folder.Path(u"missing.m3u")));
    EXPECT_FALSE(LoadPlaylist(playlist, folder.Path(u"missing.pls")));
    EXPECT_FALSE(LoadPlaylist(playlist, folder.Write(u"list.txt", "a.mp3\n")));
    EXPECT_EQ(playlist.Count(), 0);
}

class PlaylistWriteTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    Playlist playlist{TestEngine()};
};

TEST_F(PlaylistWriteTest, WritesRelativePathsDurationsAndDisplayNames) {
    ASSERT_TRUE(playlist.AddFile(folder.Write(u"Music/a.mp3")));
    PlaylistEntry* entry = playlist.Entry(0);
    // Whole seconds are written and the rest is cut off, not rounded: 205900 ms becomes 205.
    entry->streamInfo.durationMs = 205900;
    entry->tags.artist = u"X";
    // The percent sign has to reach the file unchanged.
    entry->tags.title = u"Y 100%";
    ASSERT_TRUE(playlist.AddFile(u"http://radio.example/"));
    // M3U is read line by line, so a line break inside a title would turn "Lines" into a path. It
    // is written as a space.
    ASSERT_TRUE(playlist.AddFile(folder.Write(u"Other/b.mp3"), u"Two\nLines"));

    EXPECT_TRUE(SavePlaylist(playlist, folder.Path(u"list.pls")));
    // The extension .pls does not change the format. Entries without a known duration get -1, and
    // the address, having no tags, serves as its own display name.
    EXPECT_EQ(folder.Read(u"list.pls"),
              "#EXTM3U\n#EXTINF:205,X - Y 100%\nMusic/a.mp3\n#EXTINF:-1,http://radio.example/\nhttp://radio.example/\n"
              "#EXTINF:-1,Two Lines\nOther/b.mp3\n");

    // Only the base folder itself counts, compared in its own letter case.
    std::filesystem::create_directories(ce::NativePath(folder.Path(u"music")));
    // The list lies in music, the song in Music. If letter case were ignored, the song would be
    // written as plain a.mp3 and then looked for in the wrong folder, so its absolute path is
    // expected.
    EXPECT_TRUE(WriteM3u(playlist, folder.Path(u"music/list.m3u")));
    EXPECT_NE(folder.Read(u"music/list.m3u").find("\n" + ce::ToUtf8(folder.Path(u"Music/a.mp3")) + "\n"),
              std::string::npos);
}

TEST_F(PlaylistWriteTest, EmptyPlaylistRemovesTheFile) {
    const std::u16string list = folder.Write(u"list.m3u", "#EXTM3U\nold.mp3\n");
    EXPECT_TRUE(SavePlaylist(playlist, list));
    EXPECT_FALSE(ce::PathExists(list));
    // The file is already gone by now, and having nothing to remove still counts as success.
    EXPECT_TRUE(SavePlaylist(playlist, list));
}

TEST_F(PlaylistWriteTest, CyrillicRoundTrip) {
    // The first list lies in a subfolder, so Ёлка.mp3 is outside its base folder and has to
    // survive as an absolute path. From the second list both songs are below the base.
    for (const char16_t* listName : {u"Списки/лист.m3u", u"лист.m3u8"}) {
        SCOPED_TRACE(ce::ToUtf8(listName));
        Playlist written(TestEngine());
        ASSERT_TRUE(written.AddFile(folder.Write(u"Списки/Музыка/песня.mp3")));
        written.Entry(0)->tags.artist = u"Исполнитель";
        written.Entry(0)->tags.title = u"Песня";
        ASSERT_TRUE(written.AddFile(folder.Write(u"Ёлка.mp3")));
        const std::u16string list = folder.Path(listName);
        ASSERT_TRUE(SavePlaylist(written, list));

        Playlist read(TestEngine());
        ASSERT_TRUE(LoadPlaylist(read, list));
        EXPECT_EQ(EntryPaths(read), EntryPaths(written));
        // These titles come from the #EXTINF lines. Ёлка has no tags, so its file name without the
        // extension was written as its title.
        EXPECT_EQ(EntryTitles(read), (std::vector<std::u16string>{u"Исполнитель - Песня", u"Ёлка"}));
    }
}

// Writing stops at a file-size limit, which holds for root as well.
TEST_F(PlaylistWriteTest, FailedWriteKeepsTheOldFile) {
    const std::string old = "#EXTM3U\nold.mp3\n";
    const std::u16string list = folder.Write(u"list.m3u", old);
    // Fifty entries need far more than the 64 bytes allowed below, so the write breaks off
    // partway.
    for (int index = 0; index < 50; ++index)
        ASSERT_TRUE(playlist.AddFile(folder.Write(ce::FromUtf8(std::to_string(index) + ".mp3"))));

    // Starts as true so that only the result of the save can make the check below succeed.
    bool saved = true;
    {
        // Held in a block of its own, so the limit is lifted before the checks run and the test
        // framework writes its output.
        const ce::testing::FileSizeLimit limit(64);
        saved = SavePlaylist(playlist, list);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(folder.Read(u"list.m3u"), old);
    // The 50 songs and the old list make 51. A partly written temporary file left behind would
    // make it 52.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ce::NativePath(folder.Path())), {}), 51);

    // Root is not bound by permission bits, so for root the save would succeed here.
    if (geteuid() != 0) {
        // The folder can be read and entered but takes no new files. The save has to fail there,
        // even though the list itself was not made read-only.
        std::filesystem::permissions(ce::NativePath(folder.Path()),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_FALSE(SavePlaylist(playlist, list));
        EXPECT_EQ(folder.Read(u"list.m3u"), old);
    }
}

// TAVORIN_HOME wins and holds the file directly; the other two get a tavorin folder. An empty
// TAVORIN_HOME counts as unset, and a relative XDG_DATA_HOME is passed over in favour of HOME, as
// the third case shows.
TEST(PlaylistFilesTest, DefaultPlaylistPathFollowsTheEnvironment) {
    struct Case {
        const char* tavorinHome;
        const char* dataHome;
        const char* home;
        const char16_t* expected;
    };
    const Case cases[] = {
        {"/portable", "/data", "/home/u", u"/portable/tavorin.m3u"},
        {"", "/data", "/home/u", u"/data/tavorin/tavorin.m3u"},
        {nullptr, "relative", "/home/u", u"/home/u/.local/share/tavorin/tavorin.m3u"},
        {nullptr, nullptr, "/home/u", u"/home/u/.local/share/tavorin/tavorin.m3u"},
    };
    // The values are copied because setenv may invalidate what getenv returned. The optional keeps
    // an unset variable apart from an empty one, so that each is put back as it was.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"TAVORIN_HOME", "XDG_DATA_HOME", "HOME"}) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    auto set = [](const char* name, const char* value) { value != nullptr ? setenv(name, value, 1) : unsetenv(name); };
    for (const Case& test : cases) {
        set("TAVORIN_HOME", test.tavorinHome);
        set("XDG_DATA_HOME", test.dataHome);
        set("HOME", test.home);
        EXPECT_EQ(ce::ToUtf8(DefaultPlaylistPath()), ce::ToUtf8(test.expected));
    }
    // The environment belongs to the whole process, so later tests would see the last case's
    // values. The loop above uses EXPECT, which does not return early, so a mismatch still gets
    // here.
    for (const auto& [name, value] : saved) set(name, value ? value->c_str() : nullptr);
}

}  // namespace

namespace {

// An entry whose tags wait (the default playlist at start) is saved with its tag title, not with
// the file name that stands in for it until then.
TEST(PlaylistFilesTest, SavingReadsTheTagsThatStillWait) {
    ScratchFolder folder;
    Playlist playlist(TestEngine());
    // Must be on before AddFile, or the tags would be read while adding and none would wait.
    playlist.SetDeferredTags(true);
    ASSERT_TRUE(playlist.AddFile(folder.WriteTagged(u"01.mp3", "Real title")));
    playlist.SetDeferredTags(false);
    ASSERT_TRUE(SavePlaylist(playlist, folder.Path(u"list.m3u")));
    // The display name is artist, dash, title, and for this file both halves are the same text.
    // Without the tags the line would carry 01 from the file name.
    EXPECT_NE(folder.Read(u"list.m3u").find(",Real title - Real title\n"), std::string::npos)
        << folder.Read(u"list.m3u");
    // Zero shows that the save itself read the waiting tags and left none over.
    EXPECT_EQ(playlist.ReadPendingTags(0), 0);
}

}  // namespace
