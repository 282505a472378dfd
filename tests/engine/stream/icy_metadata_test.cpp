// Stripping ICY metadata out of received bytes, split in every way, and reading titles.
#include "engine/stream/icy_metadata.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/engine/stream/test_station.h"

namespace {

// Runs byte streams with embedded metadata through IcyMetadataStripper and checks that the audio
// comes out unchanged and the text blocks whole. Feed plays the part of the network: it cuts a
// stream into receives, lets the stripper compact each one in place and gathers the audio and
// blocks here. The stripper carries its position over from one receive to the next, so the tests
// move the cuts through audio, length byte and text. TitleOf then reads the title out of a
// gathered block, and the last test covers that parser alone.
struct Stripped {
    std::string audio;
    std::vector<std::string> blocks;
};

// Feeds stream to a fresh stripper in receives that end at the given offsets (and at its end).
Stripped Feed(std::uint32_t interval, const std::string& stream, const std::vector<std::size_t>& cuts) {
    // One stripper serves all pieces of a stream, since a block begun in one receive may be
    // finished in a later one. The cuts must ascend and stay within the stream, because each piece
    // starts where the last one ended.
    IcyMetadataStripper stripper;
    stripper.Reset(interval);
    Stripped result;
    std::size_t start = 0;
    std::vector<std::size_t> ends = cuts;
    ends.push_back(stream.size());
    for (const std::size_t end : ends) {
        std::string piece = stream.substr(start, end - start);
        // Strip moves the audio to the front of piece and returns its length; what lies behind
        // that is left over and must not be appended. The callback's text is only a view, so it is
        // copied into blocks at once.
        const std::size_t kept = stripper.Strip(reinterpret_cast<std::uint8_t*>(piece.data()), piece.size(),
                                                [&](std::string_view text) { result.blocks.emplace_back(text); });
        result.audio.append(piece, 0, kept);
        start = end;
    }
    return result;
}

std::string Audio(std::size_t length, char seed) {
    std::string audio(length, 0);
    // Neighbouring bytes differ by 7, which shares no factor with 256, so the pattern repeats only
    // after 256 bytes and a lost or shifted byte shows up in the comparison.
    for (std::size_t index = 0; index < length; ++index) audio[index] = static_cast<char>(seed + index * 7);
    return audio;
}

std::string TitleOf(const std::string& text) {
    std::string title;
    // The marker keeps "no title found" apart from a title that is present but empty.
    return ParseStreamTitle(text, &title) ? title : "<none>";
}

TEST(IcyMetadataTest, TitleBlockIsRemovedAndParsed) {
    const std::string audio1 = Audio(16, 'a'), audio2 = Audio(16, 'b');
    const Stripped result = Feed(16, audio1 + MetadataBlock("A - B") + audio2, {});
    EXPECT_EQ(result.audio, audio1 + audio2);
    ASSERT_EQ(result.blocks.size(), 1u);
    // The length byte in front of a block counts units of 16 bytes, so the text is padded to a
    // multiple of 16.
    EXPECT_EQ(result.blocks[0].size() % 16, 0u);
    EXPECT_EQ(TitleOf(result.blocks[0]), "A - B");
}

TEST(IcyMetadataTest, EmptyBlockGivesAudioOnly) {
    const std::string audio = Audio(24, 'c');
    // A zero length byte follows each of the first two 8-byte stretches, at offsets 8 and 17. The
    // cuts end one receive inside audio, one right after the first zero, and one after a single
    // audio byte.
    const Stripped result =
        Feed(8, audio.substr(0, 8) + '\0' + audio.substr(8, 8) + '\0' + audio.substr(16), {3, 9, 10});
    EXPECT_EQ(result.audio, audio);
    EXPECT_TRUE(result.blocks.empty());
}

TEST(IcyMetadataTest, NoIntervalPassesEveryByte) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    // With interval 0 nothing is looked for, so even a well-formed block must pass through as
    // audio.
    const Stripped result = Feed(0, bytes + MetadataBlock("not metadata"), {1, 100});
    EXPECT_EQ(result.audio, bytes + MetadataBlock("not metadata"));
    EXPECT_TRUE(result.blocks.empty());
}

// The longest title a block can carry, cut at every position between two receives, arrives whole,
// and so does the audio on both sides.
TEST(IcyMetadataTest, LongTitleSplitAtEveryPositionArrivesWhole) {
    const std::string title(4000, 't');
    const std::string audio1 = Audio(32, 'd'), audio2 = Audio(32, 'e');
    const std::string stream = audio1 + MetadataBlock(title) + audio2;
    // The cuts 0 and stream.size() are included, so an empty receive before or after the data must
    // do no harm either.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        const Stripped result = Feed(32, stream, {cut});
        ASSERT_EQ(result.audio, audio1 + audio2) << "cut at " << cut;
        ASSERT_EQ(result.blocks.size(), 1u) << "cut at " << cut;
        ASSERT_EQ(TitleOf(result.blocks[0]), title) << "cut at " << cut;
    }
}

TEST(IcyMetadataTest, LargestBlockIsKeptWhole) {
    const std::string text(IcyMetadataStripper::kMaxText, 'x');
    // The length byte 255 announces 255 * 16 = 4080 bytes, the most it can express, so kMaxText
    // has to match that for the audio behind the block to line up. The cuts fall in the audio,
    // right after the length byte and inside the text.
    const std::string stream = Audio(4, 'f') + static_cast<char>(255) + text + Audio(4, 'g');
    const Stripped result = Feed(4, stream, {2, 5, 3000});
    EXPECT_EQ(result.audio, Audio(4, 'f') + Audio(4, 'g'));
    ASSERT_EQ(result.blocks.size(), 1u);
    EXPECT_EQ(result.blocks[0], text);
}

// A long stream with titles, empty blocks and intervals shorter than a receive, cut at random.
TEST(IcyMetadataTest, RandomReceivesMatchTheSentAudio) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1234);
    const std::uint32_t interval = 100;
    std::string stream, audio;
    std::vector<std::string> titles;
    for (int block = 0; block < 300; ++block) {
        const std::string part = Audio(interval, static_cast<char>(block));
        stream += part;
        audio += part;
        // Blocks 0, 3, 6 and so on are empty and must not be reported, which leaves 200 titles for
        // 300 blocks.
        if (block % 3 == 0) {
            stream += '\0';
        } else {
            titles.push_back("title " + std::to_string(block) + std::string(random() % 300, '.'));
            stream += MetadataBlock(titles.back());
        }
    }
    // A limit of 1 gives receives of a single byte, while receives of up to 2048 bytes can hold
    // several intervals and blocks at once.
    for (const std::size_t largest : {1u, 7u, 150u, 2048u}) {
        std::vector<std::size_t> cuts;
        for (std::size_t cut = 1 + random() % largest; cut < stream.size(); cut += 1 + random() % largest)
            cuts.push_back(cut);
        const Stripped result = Feed(interval, stream, cuts);
        ASSERT_EQ(result.audio, audio) << "receives up to " << largest;
        ASSERT_EQ(result.blocks.size(), titles.size());
        for (std::size_t index = 0; index < titles.size(); ++index)
            ASSERT_EQ(TitleOf(result.blocks[index]), titles[index]);
    }
}

TEST(StreamTitleTest, TitleTextCases) {
    // The title runs to the first ";" and the quote before it may be missing. A zero byte ends the
    // text: the ";" behind "Before" lies past it, so that title has no end and is not taken. The
    // lengths 41 and 22 carry the zero bytes into the strings.
    const std::pair<std::string, const char*> cases[] = {
        {"StreamTitle='A - B';StreamUrl='';", "A - B"},
        {"StreamUrl='x';StreamTitle='Late';", "Late"},
        {"StreamTitle='';", ""},
        {"StreamTitle='No quote;", "No quote"},
        {"StreamTitle='Cut; here';", "Cut"},  // the first ";" ends the title
        {std::string("StreamTitle='Zero';\0StreamTitle='Hidden';", 41), "Zero"},
        {std::string("StreamTitle='Before\0';", 22), "<none>"},
        {"StreamTitle='Unended", "<none>"},
        {"StreamTitle=", "<none>"},
        {"streamtitle='lower';", "<none>"},
        {"", "<none>"},
    };
    for (const auto& [text, title] : cases) EXPECT_EQ(TitleOf(text), title) << text;
}

}  // namespace
