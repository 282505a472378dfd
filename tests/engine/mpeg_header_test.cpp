// MPEG frame headers: parsing, the quick sync test, and the content and stream checks on
// generated and hand-made files.
#include <gtest/gtest.h>

#include <random>

#include "engine/mpeg/mpeg_source.h"
#include "tests/engine/mpeg_test_files.h"

namespace {

using namespace mpeg_test;

// The expected values are version, layer, channels, sample rate, kbit/s, bytes per frame and
// samples per frame, where version 3 stands for MPEG-2.5. They are ignored for words that must be
// refused.
struct HeaderCase {
    const char* name;
    std::uint32_t word;
    bool valid;
    FormatInfo expected;
};

TEST(MpegHeader, ParsesTheSevenFields) {
    // Frame sizes round down: 144 * 128000 / 44100 = 417.96 gives 417, and the padding bit makes
    // it 418. Layer 1 counts in slots of four bytes: 12 * 288000 / 44100 = 78.4 gives 78 slots or
    // 312 bytes, 316 with padding. Layer 3 of MPEG-2 uses 72 instead of 144, so 64 kbit/s at
    // 22,050 Hz gives 208.
    const HeaderCase cases[] = {
        {"MPEG-1 layer 3, 128 kbit/s", 0xFFFB9044, true, {1, 3, 2, 44100, 128, 417, 1152}},
        {"padding adds a byte", 0xFFFB9244, true, {1, 3, 2, 44100, 128, 418, 1152}},
        {"single channel", 0xFFFB90C4, true, {1, 3, 1, 44100, 128, 417, 1152}},
        {"MPEG-1 layer 2, 48 kHz", 0xFFFDA404, true, {1, 2, 2, 48000, 192, 576, 1152}},
        {"MPEG-1 layer 1 pads by four bytes", 0xFFFF9200, true, {1, 1, 2, 44100, 288, 316, 384}},
        {"MPEG-2 layer 3", 0xFFF380C4, true, {2, 3, 1, 22050, 64, 208, 576}},
        {"MPEG-2.5 layer 3, 8 kHz", 0xFFE318C0, true, {3, 3, 1, 8000, 8, 72, 576}},
        {"free format", 0xFFFB0044, false, {}},
        {"bit-rate index 15", 0xFFFBF044, false, {}},
        {"sample-rate index 3", 0xFFFB9C44, false, {}},
        {"layer bits 0", 0xFFF99044, false, {}},
        {"reserved version", 0xFFEB9044, false, {}},
        {"no sync", 0xFFDB9044, false, {}},
    };
    for (const HeaderCase& test : cases) {
        FormatInfo info = {};
        ASSERT_EQ(ParseMpegHeader(test.word, &info), test.valid) << test.name;
        // After a refusal the content of info is not part of what is tested.
        if (!test.valid) continue;
        EXPECT_EQ(info.mpegVersion, test.expected.mpegVersion) << test.name;
        EXPECT_EQ(info.layer, test.expected.layer) << test.name;
        EXPECT_EQ(info.channels, test.expected.channels) << test.name;
        EXPECT_EQ(info.sampleRate, test.expected.sampleRate) << test.name;
        EXPECT_EQ(info.bitrate, test.expected.bitrate) << test.name;
        EXPECT_EQ(info.frameBytes, test.expected.frameBytes) << test.name;
        EXPECT_EQ(info.samplesPerFrame, test.expected.samplesPerFrame) << test.name;
    }
}

// The quick test sees only three bytes, so it can judge sync, layer, bit rate and sample rate but
// not the channel mode, which is in the fourth. The refused cases break the first sync byte, the
// sync bits of the second, the layer bits, or the indices in the third.
TEST(MpegHeader, QuickSyncTest) {
    struct Case {
        std::uint8_t bytes[3];
        bool passes;
    };
    const Case cases[] = {
        {{0xFF, 0xFB, 0x90}, true},  {{0xFF, 0xE3, 0x18}, true},  {{0xFE, 0xFB, 0x90}, false},
        {{0xFF, 0xDB, 0x90}, false}, {{0xFF, 0xF9, 0x90}, false}, {{0xFF, 0xFB, 0xF0}, false},
        {{0xFF, 0xFB, 0x9C}, false}, {{0xFF, 0xFB, 0x0F}, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(MpegQuickSync(test.bytes), test.passes)
            << std::hex << int(test.bytes[1]) << ' ' << int(test.bytes[2]);
}

// Returns the path so that a table of cases can create its files in place.
std::string Write(const std::string& name, const std::vector<std::uint8_t>& data) {
    const std::string path = TempPath(name);
    WriteAll(path, data);
    return path;
}

// A literal passed here ends at its first zero byte, so data containing zeros has to be built
// another way.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> Riff(const char* form, const char* chunk, std::uint16_t formatTag) {
    // The size field is filler that does not match the 64 bytes written, so the accepted cases
    // also show that the content check does not insist on a correct RIFF size.
    std::vector<std::uint8_t> data = Bytes(std::string("RIFF") + std::string(4, '\x40') + form + chunk);
    // The texts and the first size take 16 bytes. Filling up to 20 adds the chunk size, which puts
    // the format tag at offset 20, low byte first: 0x55 becomes 55 00.
    data.resize(20, 0x10);
    data.push_back(formatTag & 0xFF);
    data.push_back(formatTag >> 8);
    data.resize(64, 0);
    return data;
}

// Frames of a free-format stream: bit-rate index 0, 400 bytes apart.
std::vector<std::uint8_t> FreeFormat() {
    // Ten evenly spaced headers, each the word 0xFFFB0044 that ParseMpegHeader refuses, so the
    // even spacing alone must not make the file pass.
    std::vector<std::uint8_t> data(4000, 0);
    for (std::size_t at = 0; at + 4 <= data.size(); at += 400) {
        data[at] = 0xFF;
        data[at + 1] = 0xFB;
        data[at + 2] = 0x00;
        data[at + 3] = 0x44;
    }
    return data;
}

std::vector<std::uint8_t> Random(std::size_t size) {
    // The fixed seed keeps a chance header from appearing in one run and not in another.
    std::mt19937 random(11);
    std::vector<std::uint8_t> data(size);
    for (auto& byte : data) byte = static_cast<std::uint8_t>(random());
    return data;
}

TEST(MpegContentCheck, RecognisesMpegDataAndWrappers) {
    const std::string cbr = MakeEncoded("check_cbr.mp3", 44100, 2, 1, "sine 440 vol 0.5", "lame -S -t --cbr -b 128");
    std::vector<std::uint8_t> cut = ReadAll(cbr);
    cut.resize(419);  // a frame and two bytes: no second frame header to match
    struct Case {
        const char* name;
        std::string path;
        bool accepted;
    };
    // The ID3 file holds four bytes and the RIFF files no frame at all, so wrappers are accepted
    // by their signature alone. Without a wrapper, a frame and a matching second header are
    // needed. The three-byte file would pass the quick sync test but is too short for a header.
    const Case cases[] = {
        {"lame file", cbr, true},
        {"ID3v2 prefix", Write("check_id3.mp3", Bytes("ID3\x03")), true},
        {"RIFF RMP3", Write("check.rmp", Riff("RMP3", "data", 0)), true},
        {"RIFF WAVE with MPEG layer 3", Write("check_55.wav", Riff("WAVE", "fmt ", 0x55)), true},
        {"RIFF WAVE with MPEG", Write("check_50.wav", Riff("WAVE", "fmt ", 0x50)), true},
        {"RIFF WAVE with PCM", Write("check_pcm.wav", Riff("WAVE", "fmt ", 1)), false},
        {"short RIFF", Write("check_short.wav", Bytes("RIFF\x01\x02")), false},
        {"free format", Write("check_free.mp3", FreeFormat()), false},
        {"one frame", Write("check_cut.mp3", cut), false},
        {"random bytes", Write("check_random.mp3", Random(8192)), false},
        {"three bytes", Write("check_three.mp3", Bytes("\xFF\xFB\x90")), false},
        {"empty file", Write("check_empty.mp3", {}), false},
        {"missing file", TempPath("no_such_file.mp3"), false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(MpegContentCheck(Wide(test.path).c_str()), test.accepted ? 1 : 0) << test.name;
}

TEST(MpegStreamCheck, TakesTheFirstFrameFollowedBySync) {
    std::vector<std::uint8_t> data =
        ReadAll(MakeEncoded("stream_22k.mp3", 22050, 1, 1, "sine 440 vol 0.5", "lame -S -t --cbr -b 32"));
    // The inserted bytes contain no 0xFF, so no false sync can come before the real first frame at
    // offset 100.
    data.insert(data.begin(), 100, 0x55);  // joined in the middle of a stream
    PlayerEngine engine;
    // At 32 kbit/s and 22,050 Hz a frame takes about 104 bytes, so 2000 bytes hold many frames
    // after the inserted ones. On success the check stores the format in the engine.
    ASSERT_EQ(MpegStreamCheck(engine, data.data(), 2000), 1);
    EXPECT_EQ(engine.formatInfo.mpegVersion, 2);
    EXPECT_EQ(engine.formatInfo.sampleRate, 22050);
    EXPECT_EQ(engine.formatInfo.channels, 1);

    const std::vector<std::uint8_t> noise = Random(4096);
    PlayerEngine other;
    EXPECT_EQ(MpegStreamCheck(other, noise.data(), noise.size()), 0);
    // Three bytes are less than one header, so the check must refuse them without reading past the
    // given size.
    EXPECT_EQ(MpegStreamCheck(other, noise.data(), 3), 0);
}

}  // namespace
