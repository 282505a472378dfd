// The Ogg stream decoder fed like the stream thread feeds it: its PCM against the file decoder's,
// samples kept across small blocks, chained links with their comments, and the endings.
#include "engine/stream/ogg_stream_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/vorbis/vorbis_file.h"
#include "tests/engine/engine_test_support.h"

namespace {

using engine_test::RunCommand;
using engine_test::TemporaryFolder;
using Result = OggStreamDecoder::Result;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// An Ogg Vorbis file of a sine; tags are oggenc options ("-t Title -a Artist").
std::string MakeOgg(const TemporaryFolder& folder, const std::string& name, double seconds, int channels = 2,
                    const std::string& tags = "") {
    const std::string wave = folder.File(name + ".wav");
    const std::string ogg = folder.File(name + ".ogg");
    if (!RunCommand("sox -D -n -r 44100 -c " + std::to_string(channels) + " -b 16 " + wave + " synth " +
                    std::to_string(seconds) + " sine 440 vol 0.5") ||
        !RunCommand("oggenc -Q -q 2 " + tags + " -o " + ogg + " " + wave))
        return "";
    return ogg;
}

// The file decoder's PCM of the whole file, all links.
std::string FileDecode(const std::string& path) {
    std::unique_ptr<VorbisFile> file = VorbisFile::Open(engine_test::Wide(path).c_str());
    std::string pcm;
    if (!file) return pcm;
    char buffer[4096];
    long count;
    while ((count = file->Read(buffer, sizeof buffer)) > 0) pcm.append(buffer, static_cast<std::size_t>(count));
    return pcm;
}

struct StreamDecode {
    std::string pcm;
    Result ending = Result::kMore;
    std::vector<std::pair<std::u16string, std::u16string>> comments;  // artist, title per link
    bool opened = false;
};

// Feeds bytes feedBytes at a time and decodes into blocks of blockBytes, as the stream loop does.
StreamDecode DecodeStream(const std::string& bytes, std::uint32_t feedBytes, std::uint32_t blockBytes) {
    StreamDecode out;
    const auto first = static_cast<std::uint32_t>(std::min<std::size_t>(bytes.size(), OggStreamDecoder::kInputBytes));
    auto decoder = OggStreamDecoder::Open(reinterpret_cast<const std::uint8_t*>(bytes.data()), first);
    if (!decoder) return out;
    out.opened = true;
    std::size_t position = first;
    std::vector<char> block(blockBytes);
    // Bounded: each pass feeds bytes or decodes into a block, and the input is finite.
    for (int pass = 0; pass < 10000000; ++pass) {
        VorbisTags tags;
        if (decoder->TakeNewComments(&tags)) out.comments.emplace_back(tags.artist, tags.title);
        if (decoder->InputWanted() > 0) {
            if (position == bytes.size()) break;
            const std::size_t count =
                std::min<std::size_t>({feedBytes, decoder->InputWanted(), bytes.size() - position});
            std::memcpy(decoder->InputArea(), bytes.data() + position, count);
            decoder->InputWritten(static_cast<std::uint32_t>(count));
            position += count;
        }
        std::uint32_t produced = 0;
        out.ending = decoder->Decode(block.data(), blockBytes, &produced);
        EXPECT_LE(produced, blockBytes);
        out.pcm.append(block.data(), produced);
        if (out.ending == Result::kFailed || out.ending == Result::kFormatChanged) break;
    }
    return out;
}

class OggStreamDecoderTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(OggStreamDecoderTest, DecodesAsTheFileDecoderWhateverTheFeedAndBlockSizes) {
    const std::string path = MakeOgg(folder, "tone", 2.0);
    ASSERT_FALSE(path.empty());
    const std::string bytes = ReadFile(path);
    const std::string expected = FileDecode(path);
    ASSERT_GT(expected.size(), 300000u);
    // A block of 6 bytes takes one stereo frame at a time: almost every sample waits as pending.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{4096, 16384}, {4096, 6}, {1, 4096}, {777, 1000}};
    for (const auto& [feed, block] : cases) {
        SCOPED_TRACE("feed " + std::to_string(feed) + ", block " + std::to_string(block));
        const StreamDecode decoded = DecodeStream(bytes, feed, block);
        ASSERT_TRUE(decoded.opened);
        EXPECT_EQ(decoded.ending, Result::kMore);
        EXPECT_EQ(decoded.pcm.size(), expected.size());
        EXPECT_TRUE(decoded.pcm == expected);
    }
}

TEST_F(OggStreamDecoderTest, ChainedLinksPlayThroughAndReportTheirCommentsOnce) {
    const std::string one = MakeOgg(folder, "one", 0.6, 2, "-a 'Artist One' -t First");
    const std::string two = MakeOgg(folder, "two", 0.5, 2, "-a Nobody");
    const std::string three = MakeOgg(folder, "three", 0.4, 2, "-t Third");
    ASSERT_FALSE(one.empty() || two.empty() || three.empty());
    const StreamDecode decoded = DecodeStream(ReadFile(one) + ReadFile(two) + ReadFile(three), 4096, 4096);
    ASSERT_TRUE(decoded.opened);
    EXPECT_EQ(decoded.ending, Result::kMore);
    EXPECT_TRUE(decoded.pcm == FileDecode(one) + FileDecode(two) + FileDecode(three));
    const std::vector<std::pair<std::u16string, std::u16string>> expected = {
        {u"Artist One", u"First"}, {u"Nobody", u""}, {u"", u"Third"}};
    EXPECT_EQ(decoded.comments, expected);
}

TEST_F(OggStreamDecoderTest, LinkInAnotherFormatEndsThePlayableStream) {
    const std::string stereo = MakeOgg(folder, "stereo", 0.5, 2);
    const std::string mono = MakeOgg(folder, "mono", 0.5, 1);
    ASSERT_FALSE(stereo.empty() || mono.empty());
    const StreamDecode decoded = DecodeStream(ReadFile(stereo) + ReadFile(mono), 4096, 4096);
    EXPECT_EQ(decoded.ending, Result::kFormatChanged);
    EXPECT_TRUE(decoded.pcm == FileDecode(stereo));
}

TEST_F(OggStreamDecoderTest, DamagedPageFails) {
    const std::string path = MakeOgg(folder, "tone", 1.0);
    ASSERT_FALSE(path.empty());
    std::string bytes = ReadFile(path);
    // Past the headers, inside the audio pages: the page checksum no longer matches.
    bytes[bytes.size() / 2] ^= 0x55;
    const StreamDecode decoded = DecodeStream(bytes, 4096, 4096);
    ASSERT_TRUE(decoded.opened);
    EXPECT_EQ(decoded.ending, Result::kFailed);
}

TEST_F(OggStreamDecoderTest, RefusesWhatIsNotTheStartOfAVorbisStream) {
    const std::string path = MakeOgg(folder, "tone", 1.0);
    ASSERT_FALSE(path.empty());
    const std::string bytes = ReadFile(path);
    const std::string text(4096, 'x');
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    EXPECT_EQ(OggStreamDecoder::Open(reinterpret_cast<const std::uint8_t*>(text.data()), 4096), nullptr);
    // Past the first page: no identification header.
    EXPECT_EQ(OggStreamDecoder::Open(data + 200, 4096), nullptr);
    EXPECT_EQ(OggStreamDecoder::Open(data, 0), nullptr);
    EXPECT_EQ(OggStreamDecoder::Open(data, OggStreamDecoder::kInputBytes + 1), nullptr);
    EXPECT_NE(OggStreamDecoder::Open(data, 4096), nullptr);
}

}  // namespace
