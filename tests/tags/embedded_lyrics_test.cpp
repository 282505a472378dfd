// Lyrics carried in the track's tags: SYLT in both time formats (and as syllables), USLT with and
// without LRC time tags, the Vorbis LYRICS comment, a lyrics file beside the track winning, and
// tavorin-cli lyrics telling where they came from.
#include "tags/embedded_lyrics.h"

#include <gtest/gtest.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/synchronizedlyricsframe.h>
#include <taglib/unsynchronizedlyricsframe.h>
#include <taglib/vorbisfile.h>

#include "lyrics/lyrics_document.h"
#include "tests/cli/run_cli.h"
#include "tests/engine/engine_test_support.h"

namespace {

using Entries = std::vector<std::pair<unsigned, std::string>>;

// The plain MP3 and Ogg tracks are made once for the suite. Tests that add lyrics do so to a copy
// under its own name, so the two originals stay without lyrics, which the last test relies on.
class EmbeddedLyricsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // This comes first because oggenc below takes its input from plain.wav in the same folder.
        mp3_ = new std::string(engine_test::MakeMp3(*folder_, "plain", 1.0));
        const std::string wave = folder_->File("plain.wav");
        ogg_ = new std::string(folder_->File("plain.ogg"));
        engine_test::RunCommand("oggenc -Q -o " + *ogg_ + " " + wave);
    }
    static void TearDownTestSuite() {
        delete mp3_;
        delete ogg_;
        delete folder_;
    }

    // A second copy under the same name replaces the first; without overwrite_existing, copy_file
    // would throw when the target exists.
    static std::string Copy(const std::string& from, const std::string& name) {
        const std::string path = folder_->File(name);
        std::filesystem::copy_file(from, path, std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    // ASSERT_TRUE needs a function returning void, so the save stands apart from the helpers that
    // return a path. A failure leaves only this function: the caller still returns its path, with
    // the test marked failed. Version 2.4 is needed for the UTF-8 SYLT frame, as 2.3 has no such
    // encoding.
    static void Save(TagLib::MPEG::File& file) {
        ASSERT_TRUE(file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v4));
    }
    // The format tells what the entries' numbers count: milliseconds or MPEG frames. They are
    // written as given, so turning them into seconds is left to the code under test.
    static std::string WithSylt(const std::string& name, TagLib::ID3v2::SynchronizedLyricsFrame::TimestampFormat format,
                                const Entries& entries) {
        const std::string path = Copy(*mp3_, name);
        TagLib::MPEG::File file(path.c_str(), false);
        auto* frame = new TagLib::ID3v2::SynchronizedLyricsFrame(TagLib::String::UTF8);
        frame->setTimestampFormat(format);
        TagLib::ID3v2::SynchronizedLyricsFrame::SynchedTextList list;
        // The literals are UTF-8 and must be named so, since TagLib takes a std::string as Latin-1
        // by default and would garble "Первая".
        for (const auto& [time, text] : entries) list.append({time, TagLib::String(text, TagLib::String::UTF8)});
        frame->setSynchedText(list);
        // ID3v2Tag(true) creates the tag when the track has none. The tag owns the frame from here
        // on, so it must not be deleted.
        file.ID3v2Tag(true)->addFrame(frame);
        Save(file);
        return path;
    }
    static std::string WithUslt(const std::string& name, const std::string& text) {
        const std::string path = Copy(*mp3_, name);
        TagLib::MPEG::File file(path.c_str(), false);
        auto* frame = new TagLib::ID3v2::UnsynchronizedLyricsFrame(TagLib::String::UTF16);
        frame->setText(TagLib::String(text, TagLib::String::UTF8));
        file.ID3v2Tag(true)->addFrame(frame);
        Save(file);
        return path;
    }

    // The document's lines with their times, as the player would show them.
    static std::vector<std::pair<double, std::string>> Loaded(const std::string& path, bool* embedded = nullptr) {
        // The walk goes over time tags, not lines, and finds each text through the tag's
        // lineIndex, so a line with two tags would be listed twice. A failed load is reported with
        // EXPECT, as ASSERT cannot be used in a function that returns a value.
        LyricsDocument document{LyricsSettings{}};
        EXPECT_TRUE(document.Load(ce::WidePath(path))) << path;
        if (embedded != nullptr) *embedded = document.LoadedFrom() == LyricsDocument::Source::kEmbedded;
        std::vector<std::pair<double, std::string>> lines;
        for (std::size_t index = 0; index < document.TagCount(); ++index) {
            const LyricTag& tag = document.TagAt(index);
            lines.emplace_back(tag.time, ce::ToUtf8(document.LineAt(tag.lineIndex).text));
        }
        return lines;
    }

    // Made during static initialisation, so it is there before SetUpTestSuite; TearDownTestSuite
    // deletes it.
    static inline engine_test::TemporaryFolder* folder_ = new engine_test::TemporaryFolder;
    static inline std::string* mp3_ = nullptr;
    static inline std::string* ogg_ = nullptr;
};

using Lines = std::vector<std::pair<double, std::string>>;

TEST_F(EmbeddedLyricsTest, SyncedLyricsInBothTimeFormats) {
    using Format = TagLib::ID3v2::SynchronizedLyricsFrame;
    // Times are compared exactly here, in seconds: 500 ms must give 0.5 and 1500 ms 1.5.
    EXPECT_EQ(Loaded(WithSylt("ms.mp3", Format::AbsoluteMilliseconds, {{500, "Первая"}, {1500, "Second"}})),
              (Lines{{0.5, "Первая"}, {1.5, "Second"}}));
    // 44.1 kHz MPEG-1 layer III: 1152 samples a frame.
    const Lines frames =
        Loaded(WithSylt("frames.mp3", Format::AbsoluteMpegFrames, {{10, "Ten"}, {38, "Thirty-eight"}}));
    ASSERT_EQ(frames.size(), 2u);
    // Frame 10 starts at 11520 / 44100, about 0.2612 s, and frame 38 at 43776 / 44100, about
    // 0.9927 s. Neither is exact in binary, hence the tolerance.
    EXPECT_NEAR(frames[0].first, 10 * 1152 / 44100.0, 1e-9);
    EXPECT_NEAR(frames[1].first, 38 * 1152 / 44100.0, 1e-9);
    // Syllables: a line begins where an entry begins with a line break.
    EXPECT_EQ(Loaded(WithSylt("syllables.mp3", Format::AbsoluteMilliseconds,
                              {{100, "Hel"}, {200, "lo "}, {300, "world"}, {900, "\nNext"}, {1000, " line"}})),
              (Lines{{0.1, "Hello world"}, {0.9, "Next line"}}));
}

// In the timed text, [00:02.50] is minutes and seconds, giving 2.5, and the line break at the end
// adds no third entry. Untimed lines keep their line break, timed ones lose it.
TEST_F(EmbeddedLyricsTest, TextIsReadAsLrcWhenTimedAndPlainOtherwise) {
    bool embedded = false;
    EXPECT_EQ(Loaded(WithUslt("lrc.mp3", "[00:01.00]One\n[00:02.50]Two\n"), &embedded),
              (Lines{{1, "One"}, {2.5, "Two"}}));
    EXPECT_TRUE(embedded);
    // Plain text advances every three seconds, its lines as a .txt file gives them.
    EXPECT_EQ(Loaded(WithUslt("untimed.mp3", "First\nSecond")), (Lines{{0, "First\n"}, {3, "Second"}}));

    const std::string ogg = Copy(*ogg_, "lyrics.ogg");
    {
        // The block ends the file object's life, closing the file before Loaded opens it.
        TagLib::Ogg::Vorbis::File file(ogg.c_str(), false);
        file.tag()->addField("LYRICS", TagLib::String("[00:00.40]Ogg line", TagLib::String::UTF8));
        ASSERT_TRUE(file.save());
    }
    EXPECT_EQ(Loaded(ogg), (Lines{{0.4, "Ogg line"}}));
}

TEST_F(EmbeddedLyricsTest, AFileBesideTheTrackWinsAndTheCliSaysWhere) {
    // The same track is asked about twice, first with only its tag, then with a beside.lrc that
    // shares its stem. The texts and times differ, so a result shows which source was used.
    const std::string track = WithUslt("beside.mp3", "[00:01.00]Embedded\n");
    const clitest::CliRun embedded = clitest::RunCli("lyrics " + clitest::Quoted(track));
    ASSERT_EQ(embedded.lines.size(), 1u);
    EXPECT_NE(embedded.lines[0].find(R"("source":"embedded")"), std::string::npos) << embedded.lines[0];
    EXPECT_NE(embedded.lines[0].find(R"("lines":[["Embedded",null]])"), std::string::npos) << embedded.lines[0];

    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // next load.
    std::ofstream(folder_->File("beside.lrc")) << "[00:02.00]From the file\n";
    // Starts as true so that the check below passes only if Loaded has set it.
    bool fromTags = true;
    EXPECT_EQ(Loaded(track, &fromTags), (Lines{{2, "From the file"}}));
    EXPECT_FALSE(fromTags);
    const clitest::CliRun file = clitest::RunCli("lyrics " + clitest::Quoted(track));
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_NE(file.lines[0].find(R"("source":"file")"), std::string::npos) << file.lines[0];
}

// A shift written "into the file" goes to a new lyrics file beside the track; the audio file and
// its tag stay byte for byte as they were.
TEST_F(EmbeddedLyricsTest, SavingEmbeddedLyricsWritesTheLyricsFileBesideTheTrack) {
    const std::string track = WithUslt("saved.mp3", "[00:01.00]One\n");
    const std::string before = clitest::ReadFile(track);
    LyricsDocument document{LyricsSettings{}};
    ASSERT_TRUE(document.Load(ce::WidePath(track)));
    // The path names the lyrics file already after loading, though only the track's tag holds
    // lyrics and nothing has been saved.
    EXPECT_EQ(document.Path(), ce::WidePath(folder_->File("saved.lrc")));
    document.ShiftTimes(0.5);
    ASSERT_TRUE(document.SaveOverLoadedFile());
    EXPECT_EQ(clitest::ReadFile(track), before);
    // The tag still says 1.00, so 1 + 0.5 = 1.5 can come only from the new saved.lrc, which wins
    // over the tag.
    EXPECT_EQ(Loaded(track), (Lines{{1.5, "One"}}));
}

// The reader is called directly because Loaded expects a successful load. The cases are two real
// tracks without lyrics, a device that opens but holds no bytes, and a path that does not exist.
TEST_F(EmbeddedLyricsTest, NothingForFilesWithoutLyricsOrTags) {
    EXPECT_FALSE(tags::ReadEmbeddedLyrics(ce::WidePath(*mp3_)));
    EXPECT_FALSE(tags::ReadEmbeddedLyrics(ce::WidePath(*ogg_)));
    EXPECT_FALSE(tags::ReadEmbeddedLyrics(u"/dev/null"));
    EXPECT_FALSE(tags::ReadEmbeddedLyrics(ce::WidePath(folder_->File("missing.mp3"))));
}

}  // namespace
