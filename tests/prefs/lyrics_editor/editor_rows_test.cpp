// The editor's rows and their save: copies of the document's lines, the file in row order, the
// document re-timed only while it holds the same lyrics, and the saves that must not happen.
#include "prefs/lyrics_editor/editor_rows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lyrics/lrc_encoding.h"
#include "platform/base/file.h"
#include "platform/base/replace_file.h"
#include "platform/base/wide_string.h"
#include "tests/lyrics/lyrics_fixture.h"
#include "tests/prefs/lyrics_editor/same_rows.h"
#include "tests/support/temporary_folder.h"

namespace {

using lyrics_test::ReadBytes;
using lyrics_test::Utf16Bytes;
using lyrics_test::WriteBytes;

// Exercises the path from a lyrics file through a LyricsDocument to editable rows and back. Each
// test writes a file into a temporary folder, loads the document, takes rows from it, usually
// changes their times, and saves them. A save has two targets, the file and the document, and the
// tests check them separately because the file can be written while the document stays untouched.
// The document is shared between the fixture's helper and the test, so a second Load replaces the
// lyrics that earlier rows were copied from.
class EditorRowsTest : public ::testing::Test {
protected:
    std::u16string Path(const std::string& name) { return ce::WidePath(folder_.Native() + "/" + name); }

    // A track file's lyrics written and loaded.
    void Load(const std::string& lyricsName, const std::string& bytes) {
        // The lyrics are found through the track's path; song.mp3 itself is not created, so only
        // its name matters here.
        WriteBytes(Path(lyricsName), bytes);
        ASSERT_TRUE(document_.Load(Path("song.mp3")));
    }

    ce::testing::TemporaryFolder folder_;
    // Code page 65001 is UTF-8, which decides which bytes count as undecodable in these tests.
    LyricsDocument document_{LyricsSettings{65001, 0, {}}};
};

TEST_F(EditorRowsTest, OutOfOrderStampsAreWrittenInRowOrderAndSortTheDocument) {
    Load("song.lrc", "[00:01.00][00:09.00]Twice`Compare\n[00:05.00]Once\n");
    std::vector<EditorRow> rows = EditorRowsOf(document_);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text, u"Twice");
    EXPECT_EQ(rows[1].text, u"Once");
    EXPECT_EQ(rows[2].text, u"Twice");  // a line with two tags has two rows
    // The rows were at 1, 5 and 9 seconds and are now at 8, 2 and 9: the file keeps that order,
    // while the document sorts to 2, 8, 9.
    rows[0].time = 8;
    rows[1].time = 2;
    bool updated = false;
    ASSERT_TRUE(SaveEditorRows(rows, {Path("song.lrc"), false, true}, document_, updated));
    EXPECT_TRUE(updated);
    EXPECT_EQ(ReadBytes(Path("song.lrc")),
              Utf16Bytes(u"[00:08.00]Twice`Compare\n[00:02.00]Once\n[00:09.00]Twice`Compare\n", true));
    const std::vector<EditorRow> sorted = EditorRowsOf(document_);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].time, 2);
    EXPECT_EQ(sorted[1].time, 8);
    EXPECT_EQ(sorted[1].compareText, u"Compare");

    LyricsDocument reloaded{LyricsSettings{65001, 0, {}}};
    ASSERT_TRUE(reloaded.Load(Path("song.mp3")));
    // Loading the unsorted file must give the same order as the document that was re-timed in
    // memory.
    ExpectSameRows(EditorRowsOf(reloaded), sorted);
}

TEST_F(EditorRowsTest, AnotherTrackOrOtherLyricsKeepTheDocumentAsItIs) {
    Load("song.lrc", "[00:01.00]One\n[00:02.00]Two\n");
    std::vector<EditorRow> rows = EditorRowsOf(document_);
    rows[0].time = 3;
    // Starts as true so that the check below proves the save cleared it.
    bool updated = true;
    // The track changed: the rows' own copies go to their file, the document stays.
    ASSERT_TRUE(SaveEditorRows(rows, {Path("song.lrc"), false, false}, document_, updated));
    EXPECT_FALSE(updated);
    EXPECT_EQ(document_.TagAt(0).time, 1);
    EXPECT_EQ(ReadBytes(Path("song.lrc")), Utf16Bytes(u"[00:03.00]One\n[00:02.00]Two\n", true));

    // Same track, but its lyrics were read again with other lines (a download).
    Load("song.lrc", "[00:01.00]Other\n[00:02.00]Two\n");
    // The third flag now says the track is the same, yet the first row says \"One\" where the
    // document says \"Other\", so the time of 3 seconds must not reach it.
    ASSERT_TRUE(SaveEditorRows(rows, {Path("song.lrc"), false, true}, document_, updated));
    EXPECT_FALSE(updated);
    EXPECT_EQ(document_.TagAt(0).time, 1);
}

TEST_F(EditorRowsTest, NothingIsWrittenWithoutRowsOrFolder) {
    Load("song.lrc", "[00:01.00]Mine\n");
    bool updated = false;
    // Without rows the save fails before touching the file, which would otherwise lose its only
    // line.
    EXPECT_FALSE(SaveEditorRows({}, {Path("song.lrc"), false, true}, document_, updated));
    EXPECT_EQ(ReadBytes(Path("song.lrc")), "[00:01.00]Mine\n");
    // A missing folder makes the save fail; it is not created on the way.
    EXPECT_FALSE(SaveEditorRows(EditorRowsOf(document_), {Path("missing/song.lrc"), false, true}, document_, updated));
    EXPECT_FALSE(ce::PathExists(Path("missing")));
}

TEST_F(EditorRowsTest, AFileTheLoadCouldNotDecodeIsKeptBesideTheNewOne) {
    // In UTF-8 the byte E9 opens a three-byte sequence, but a line break follows, so this text
    // cannot be decoded.
    const std::string original = "[00:01.00]Caf\xE9\n[00:02.00]Plain\n";  // Latin-1 read as UTF-8
    Load("song.lrc", original);
    ASSERT_TRUE(NeedsOriginalKept(document_, Path("song.lrc")));
    bool updated = false;
    // The first save keeps the original as .orig; the second finds that name taken and must use
    // .orig-2, or it would overwrite the only copy of the undecodable bytes.
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(SaveEditorRows(EditorRowsOf(document_), {Path("song.lrc"), true, true}, document_, updated));
    }
    EXPECT_EQ(ReadBytes(Path("song.lrc.orig")), original);
    EXPECT_TRUE(ce::PathExists(Path("song.lrc.orig-2")));  // an earlier original is never replaced

    Load("song.lrc", "[00:01.00]Decoded\n");
    // Pure ASCII decodes without loss as UTF-8, so overwriting it destroys nothing.
    EXPECT_FALSE(NeedsOriginalKept(document_, Path("song.lrc")));

    // Detection finds the code page of 8-bit text: nothing to keep.
    LyricsDocument detecting{LyricsSettings{kLyricsCodePageAutomatic, 0, {}}};
    WriteBytes(Path("song.lrc"), "[00:01.00]\xcf\xf0\xe8\xe2\xe5\xf2 \xec\xe8\xf0\n");  // 1251
    ASSERT_TRUE(detecting.Load(Path("song.mp3")));
    EXPECT_FALSE(NeedsOriginalKept(detecting, Path("song.lrc")));
}

TEST_F(EditorRowsTest, PlainTextLyricsAreSavedAsLrcThatTheNextLoadReads) {
    Load("song.txt", "Just words\n");
    std::vector<EditorRow> rows = EditorRowsOf(document_);
    ASSERT_FALSE(rows.empty());
    // The save goes to song.lrc while the words came from song.txt, so no original is overwritten.
    EXPECT_FALSE(NeedsOriginalKept(document_, LyricsPathFor(document_.Settings(), Path("song.mp3"))));
    rows[0].time = 4;
    bool updated = false;
    ASSERT_TRUE(
        SaveEditorRows(rows, {LyricsPathFor(document_.Settings(), Path("song.mp3")), false, true}, document_, updated));
    EXPECT_EQ(ReadBytes(Path("song.txt")), "Just words\n");
    // Both song.txt and song.lrc exist now, and the load has to prefer the .lrc, or the new time
    // would be ignored.
    ASSERT_TRUE(document_.Load(Path("song.mp3")));
    EXPECT_EQ(document_.Path(), Path("song.lrc"));
    const std::vector<EditorRow> again = EditorRowsOf(document_);
    // Searches all rows, since the re-timed one need not be the first after loading.
    EXPECT_TRUE(std::any_of(again.begin(), again.end(),
                            [](const EditorRow& row) { return row.text == u"Just words" && row.time == 4; }));
}

}  // namespace
