// ID3v2 tags of versions 2.2, 2.3 and 2.4 in the track's tag record, in every declared encoding,
// ID3v2 winning over ID3v1 field by field, and damaged or huge tags that leave the audio alone.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/map_api.h"
#include "platform/base/wide_string.h"
#include "tags/id3v2_block.h"
#include "tests/engine/engine_test_support.h"
#include "tests/tags/tag_writer.h"

namespace {

using engine_test::Wide;

// Latin-1 frames are read in the ANSI code page, which these tests make cp1251.
const bool kCyrillicAnsi = setenv("TAVORIN_ANSI_CODEPAGE", "1251", 1) == 0;

// The plain track is encoded once for the suite, while each test gets an engine of its own, so
// nothing opened in one test carries over to the next.
class Id3v2Tags : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plain_ = new std::string(engine_test::MakeMp3(*folder_, "plain", 1.0)); }
    static void TearDownTestSuite() {
        delete plain_;
        delete folder_;
    }
    void SetUp() override { engine_ = mapCreate(); }
    void TearDown() override { mapDestroy(engine_); }

    // A copy of the plain track with extra bytes before and after its audio.
    static std::string Track(const std::string& name, const std::vector<std::uint8_t>& head = {},
                             const std::vector<std::uint8_t>& tail = {}) {
        // The new file is put together in memory as head, audio, tail. An ID3v2 tag belongs in
        // head and an ID3v1 tag in tail, since readers look for the latter in the last 128 bytes.
        // With both empty this is a plain copy.
        const std::string path = folder_->File(name);
        std::vector<std::uint8_t> bytes = head;
        std::ifstream in(*plain_, std::ios::binary);
        // istreambuf_iterator passes on raw bytes; istream_iterator would skip those that look
        // like white space.
        bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }
    MapTagInfo Tags(const std::string& path) {
        // Zeroed first, so a field the engine leaves alone reads as empty or 0.
        MapTagInfo tags{};
        EXPECT_EQ(mapGetFileTagInfo(engine_, Wide(path).c_str(), &tags), 1) << path;
        return tags;
    }
    // Returns 0 when the track does not open, so a caller comparing two counts must first make
    // sure that one of them is not 0. The track is closed again so that the engine can open the
    // next one.
    std::uint32_t Samples(const std::string& path) {
        if (!mapOpen(engine_, Wide(path).c_str())) return 0;
        const std::uint32_t samples = mapGetTotalSamples(engine_);
        mapClose(engine_);
        return samples;
    }

    static inline engine_test::TemporaryFolder* folder_ = new engine_test::TemporaryFolder;
    static inline std::string* plain_ = nullptr;
    PlayerEngine* engine_ = nullptr;
};

// Each text goes to its fixed offset with no length check: title, artist and album have 30 bytes
// each, and a longer one would run into the next field. The zeros from the constructor pad shorter
// ones.
std::vector<std::uint8_t> Id3v1(const std::string& title, const std::string& artist, const std::string& album) {
    std::vector<std::uint8_t> tag(128, 0);
    std::memcpy(tag.data(), "TAG", 3);
    std::memcpy(tag.data() + 3, title.data(), title.size());
    std::memcpy(tag.data() + 33, artist.data(), artist.size());
    std::memcpy(tag.data() + 63, album.data(), album.size());
    std::memcpy(tag.data() + 93, "1987", 4);
    // The last byte is the genre, and 255 lies outside the genre list, so none is set.
    tag[127] = 255;
    return tag;
}

TEST_F(Id3v2Tags, EveryVersionAndEncodingFillsTheRecord) {
    // The variable is set during static initialisation, before any engine is made; without it the
    // Latin-1 case could not be expected to give Cyrillic.
    ASSERT_TRUE(kCyrillicAnsi);
    const std::string cp1251Title = "\xCF\xE5\xF1\xED\xFF";  // "Песня"
    struct Case {
        const char* name;
        int version;
        TagLib::String::Type encoding;
        std::string title;
    };
    // UTF-8 and UTF-16BE go only with version 4, because ID3v2.3 knows just Latin-1 and UTF-16
    // with a byte-order mark.
    const Case cases[] = {
        {"v23-latin1.mp3", 3, TagLib::String::Latin1, cp1251Title},
        {"v23-utf16.mp3", 3, TagLib::String::UTF16, "Песня"},
        {"v24-utf8.mp3", 4, TagLib::String::UTF8, "Песня"},
        {"v24-utf16be.mp3", 4, TagLib::String::UTF16BE, "Песня"},
    };
    for (const Case& c : cases) {
        const std::string path = Track(c.name);
        // Some values have to be interpreted: "5/12" is track 5 of 12 and must give 5, and "(17)"
        // is a number in the ID3v1 genre list that must give Rock.
        ASSERT_TRUE(tagtest::WriteId3v2(path, c.version, c.encoding,
                                        {{"TIT2", c.title},
                                         {"TPE1", "Artist"},
                                         {"TALB", "Album"},
                                         {"TDRC", "2003"},
                                         {"TRCK", "5/12"},
                                         {"TCON", "(17)"},
                                         {"COMM", "Note"}}))
            << c.name;
        const MapTagInfo tags = Tags(path);
        EXPECT_EQ(ce::WideView(tags.title), u"Песня") << c.name;
        EXPECT_EQ(ce::WideView(tags.artist), u"Artist") << c.name;
        EXPECT_EQ(ce::WideView(tags.album), u"Album") << c.name;
        EXPECT_EQ(ce::WideView(tags.comment), u"Note") << c.name;
        EXPECT_EQ(ce::WideView(tags.genre), u"Rock") << c.name;
        EXPECT_EQ(tags.year, 2003) << c.name;
        EXPECT_EQ(tags.track, 5) << c.name;
    }

    // Version 2.2: three-letter ids; a Latin-1 title and a UTF-16 artist.
    const std::vector<std::uint8_t> title{0, 'O', 'l', 'd'};
    // The 1 declares UTF-16 and FF FE marks it little-endian, so 1F 04 is U+041F and 35 04 is
    // U+0435. Two zero bytes end the text.
    const std::vector<std::uint8_t> artist{1, 0xFF, 0xFE, 0x1F, 0x04, 0x35, 0x04, 0, 0};  // "Пе"
    const MapTagInfo old = Tags(Track("v22.mp3", tagtest::Id3v22Tag({{"TT2", title}, {"TP1", artist}})));
    EXPECT_EQ(ce::WideView(old.title), u"Old");
    EXPECT_EQ(ce::WideView(old.artist), u"Пе");
}

TEST_F(Id3v2Tags, Id3v2WinsFieldByFieldAndId3v1FillsTheRest) {
    // The ID3v1 tag has to be in place before WriteId3v2 runs, which saves with StripNone and so
    // keeps it. Both tags then hold a title, and the ID3v2 one must win.
    const std::string path = Track("both.mp3", {}, Id3v1("Old title", "Old artist", "Old album"));
    ASSERT_TRUE(tagtest::WriteId3v2(path, 4, TagLib::String::UTF8, {{"TIT2", "New title"}}));
    const MapTagInfo tags = Tags(path);
    EXPECT_EQ(ce::WideView(tags.title), u"New title");
    EXPECT_EQ(ce::WideView(tags.artist), u"Old artist");
    EXPECT_EQ(ce::WideView(tags.album), u"Old album");
    // The year that Id3v1 writes into every tag it makes.
    EXPECT_EQ(tags.year, 1987);
}

TEST_F(Id3v2Tags, DamagedOrHugeTagsNeverCrashNorChangeTheAudio) {
    const std::uint32_t plainSamples = Samples(*plain_);
    // Samples gives 0 for a track that does not open, so without this check two failures would
    // compare as equal.
    ASSERT_GT(plainSamples, 0u);

    const std::string picture = Track("picture.mp3");
    ASSERT_TRUE(tagtest::WriteId3v2(picture, 3, TagLib::String::UTF16, {{"TIT2", "With picture"}}, 1024 * 1024));
    EXPECT_EQ(ce::WideView(Tags(picture).title), u"With picture");
    // An equal count shows that the megabyte of picture data was skipped and not taken for audio.
    EXPECT_EQ(Samples(picture), plainSamples);

    // A frame whose size runs past the tag, a tag cut short, and a header with a false size:
    // no title, no crash, the audio as it was where the engine finds it.
    std::vector<std::uint8_t> overrun = tagtest::Id3v22Tag({{"TT2", {0, 'A', 'B', 'C'}}});
    overrun[12] = 0x7F;  // the frame's size
    const std::vector<std::uint8_t> whole = tagtest::Id3v22Tag({{"TT2", {0, 'A', 'B', 'C'}}});
    // Keeps the 10-byte header and two bytes of the frame id. The header still declares a body of
    // 3 + 3 + 4 = 10 bytes, so the tag it describes reaches 8 bytes into the audio that Track puts
    // after it.
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + 12);
    for (const auto& [name, head] : {std::pair{"overrun.mp3", overrun}, std::pair{"cut.mp3", cut}}) {
        const std::string path = Track(name, head);
        MapTagInfo tags{};
        // The result is not checked, as a damaged tag may be refused or read as empty; only the
        // title matters here.
        mapGetFileTagInfo(engine_, Wide(path).c_str(), &tags);
        EXPECT_NE(ce::WideView(tags.title), u"ABC") << name;
    }
    EXPECT_EQ(Samples(Track("overrun-audio.mp3", overrun)), plainSamples);
}

// The size covers the whole tag, header included, and 0 means no usable tag. Size bytes carry 7
// bits each: 2, 1 is 2 * 128 + 1 = 257, plus 10 for the header. Flag 0x10 adds a 10-byte footer,
// so 5 becomes 10 + 5 + 10 = 25. A size byte with its high bit set, or major version 5, gives 0.
TEST(Id3v2Block, HeaderSizes) {
    const std::uint8_t v3[10] = {'I', 'D', '3', 3, 0, 0, 0, 0, 2, 1};
    const std::uint8_t v4Footer[10] = {'I', 'D', '3', 4, 0, 0x10, 0, 0, 0, 5};
    const std::uint8_t notSynchsafe[10] = {'I', 'D', '3', 3, 0, 0, 0, 0, 0x80, 0};
    const std::uint8_t v5[10] = {'I', 'D', '3', 5, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(tags::Id3v2TagSize(v3), 10u + 257u);
    EXPECT_EQ(tags::Id3v2TagSize(v4Footer), 25u);
    EXPECT_EQ(tags::Id3v2TagSize(notSynchsafe), 0u);
    EXPECT_EQ(tags::Id3v2TagSize(v5), 0u);
}

}  // namespace
