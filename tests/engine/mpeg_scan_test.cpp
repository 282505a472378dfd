// Measuring MPEG files: constant bit rate from the first frame, "Xing" and "VBRI" tags with their
// guards, the complete scan, and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/file_source.h"
#include "engine/mpeg/mpeg_source.h"
#include "tests/engine/mpeg_test_files.h"

namespace {

using namespace mpeg_test;

// Checks the length, format and first-frame offset that MpegMeasure reports, in quick mode and in
// complete mode. Tests build a file as bytes, often from the shared CbrMillion data, and pass it
// to Measure, which writes it out, opens it and runs the measurement. Measure also expects the
// file position to be back at 0 afterwards, whether or not the measurement succeeded. Expected
// counts come from arithmetic on 417-byte frames or from mpg123's decode.
constexpr std::uint32_t kCbrBytes = 1000000;

// A lame CBR file at 128 kbit/s, 44,100 Hz, without tags or "Xing" frame, cut to 1,000,000 bytes.
const std::vector<std::uint8_t>& CbrMillion() {
    // Encoded once and then shared by reference, so tests copy it before changing anything. At
    // 16,000 bytes per second, 64 s gives about 1,024,000 bytes, enough for the resize to cut and
    // not pad.
    static const std::vector<std::uint8_t> data = [] {
        std::vector<std::uint8_t> bytes =
            ReadAll(MakeEncoded("cbr_long.mp3", 44100, 2, 64, "sine 440 vol 0.3", "lame -S -t --cbr -b 128"));
        bytes.resize(kCbrBytes);
        return bytes;
    }();
    return data;
}

// An ID3v2 tag of size bytes in all, whose body has no 0xFF bytes (as a picture's data might be).
std::vector<std::uint8_t> Id3v2(std::uint32_t size) {
    std::vector<std::uint8_t> tag(size);
    std::mt19937 random(3);
    for (auto& byte : tag) byte = static_cast<std::uint8_t>(random() % 255);
    const std::uint32_t body = size - 10;
    const std::uint8_t header[10] = {'I',
                                     'D',
                                     '3',
                                     3,
                                     0,
                                     0,
                                     std::uint8_t((body >> 21) & 0x7F),
                                     std::uint8_t((body >> 14) & 0x7F),
                                     std::uint8_t((body >> 7) & 0x7F),
                                     std::uint8_t(body & 0x7F)};
    std::memcpy(tag.data(), header, sizeof header);
    return tag;
}

// Most significant byte first, the order in which tag fields are stored. It overwrites in place,
// so at + 4 must not pass the end of data.
void PutWord(std::vector<std::uint8_t>& data, std::size_t at, std::uint32_t word) {
    for (int byte = 0; byte < 4; ++byte) data[at + byte] = static_cast<std::uint8_t>(word >> (24 - 8 * byte));
}

// Copies the four characters without the terminating zero, which would spoil the field that
// follows.
void PutText(std::vector<std::uint8_t>& data, std::size_t at, const char* text) { std::memcpy(&data[at], text, 4); }

bool Measure(const std::vector<std::uint8_t>& data, const std::string& name, bool complete,
             MpegMeasurement* measurement) {
    const std::string path = TempPath(name);
    WriteAll(path, data);
    FileSource file;
    EXPECT_TRUE(file.Open(Wide(path).c_str()));
    const bool measured = MpegMeasure(file, complete, measurement);
    EXPECT_EQ(file.Seek(0, ce::SeekMethod::Current), 0);
    // The result is returned and not asserted, because some callers expect the measurement to
    // fail.
    return measured;
}

TEST(MpegMeasure, ConstantBitRateCountsFramesOfTheFirstFrameSize) {
    MpegMeasurement measurement;
    ASSERT_TRUE(Measure(CbrMillion(), "million.mp3", false, &measurement));
    const FormatInfo& format = measurement.format;
    EXPECT_EQ(format.mpegVersion, 1);
    EXPECT_EQ(format.layer, 3);
    EXPECT_EQ(format.sampleRate, 44100);
    EXPECT_EQ(format.bitrate, 128);
    // 144 * 128000 / 44100 is 417.96, rounded down. Quick mode applies this size to the whole
    // file: 1000000 / 417 gives the 2,398 frames below.
    EXPECT_EQ(format.frameBytes, 417);
    EXPECT_EQ(measurement.firstFrame, 0);
    EXPECT_EQ(measurement.totalSamples, 2762496u);  // 2,398 frames
}

TEST(MpegMeasure, LargeId3v2TagDoesNotCountAsAudio) {
    std::vector<std::uint8_t> data = Id3v2(1 << 20);
    data.insert(data.end(), CbrMillion().begin(), CbrMillion().end());
    const std::string path = TempPath("tagged.mp3");
    WriteAll(path, data);
    EXPECT_EQ(MpegContentCheck(Wide(path).c_str()), 1);
    // Quick mode must give exactly the count of the untagged file, about 62.64 s. The complete
    // walk meets padded frames, so it finds slightly fewer, and the shared tolerance of 0.3 s
    // covers both.
    for (bool complete : {false, true}) {
        MpegMeasurement measurement;
        ASSERT_TRUE(Measure(data, "tagged.mp3", complete, &measurement)) << complete;
        EXPECT_EQ(measurement.firstFrame, 1 << 20) << complete;
        EXPECT_EQ(measurement.format.sampleRate, 44100) << complete;
        if (!complete) {
            EXPECT_EQ(measurement.totalSamples, 2762496u);
        }
        // The walk counts the real frames (some padded to 418 bytes): about 62.5 s, not 65 s more.
        EXPECT_NEAR(measurement.totalSamples / 44100.0, 62.5, 0.3) << complete;
    }
}

TEST(MpegMeasure, XingTagGivesTheFrameCountAndTheAverageBitRate) {
    const std::string path = MakeEncoded("xing.mp3", 44100, 2, 3, "sine 220-880 sine 1000 vol 0.5", "lame -S -V 2");
    std::vector<std::uint8_t> data = ReadAll(path);
    const std::size_t audioFrames = ReferenceDecode(path).size() / 2 / 1152;
    MpegMeasurement measurement;
    ASSERT_TRUE(Measure(data, "xing.mp3", false, &measurement));
    // The encoder's delay and padding are not the track's: exactly the 3 s that were encoded.
    EXPECT_EQ(measurement.totalSamples, 3u * 44100);
    EXPECT_TRUE(measurement.trimmed);
    EXPECT_GT(measurement.firstFrame, 0);  // the frame of the tag is not sound
    const std::uint32_t tagged = measurement.totalSamples;

    // Regardless of the file size; the bit rate is the file's average.
    data.resize(data.size() * 2, 0);
    ASSERT_TRUE(Measure(data, "xing_padded.mp3", false, &measurement));
    EXPECT_EQ(measurement.totalSamples, tagged);
    const std::size_t audioBytes = data.size() - static_cast<std::size_t>(measurement.firstFrame);
    const double seconds = audioFrames * 1152 / 44100;  // whole seconds
    EXPECT_EQ(measurement.format.bitrate, static_cast<int>((audioBytes * 8 / seconds + 500) / 1000));
    EXPECT_EQ(measurement.format.frameBytes, static_cast<int>(audioBytes / audioFrames));
}

TEST(MpegMeasure, XingAfterTheShortSideInformationOfMpeg25) {
    // 8 kHz mono: the tag follows 9 bytes of side information, as in MPEG-2.
    const std::string path = MakeEncoded("xing_8k.mp3", 8000, 1, 4, "sine 300-900 vol 0.5", "lame -S -V 6");
    MpegMeasurement measurement;
    ASSERT_TRUE(Measure(ReadAll(path), "xing_8k.mp3", false, &measurement));
    EXPECT_EQ(measurement.format.mpegVersion, 3);
    EXPECT_EQ(measurement.totalSamples, 4u * 8000);
}

// The CBR file with a hand-written tag in its first frame (stereo MPEG-1: side information 32).
std::vector<std::uint8_t> Tagged(const char* kind, std::uint32_t flags, std::uint32_t frames) {
    // Offset 36 is the 4-byte header plus 32 bytes of side information. "Xing" has its flags 4
    // bytes and its frame count 8 bytes after the tag's start; "VBRI" has its count 14 bytes after
    // it and ignores the flags argument.
    std::vector<std::uint8_t> data(CbrMillion().begin(), CbrMillion().begin() + 100000);
    if (std::strcmp(kind, "Xing") == 0) {
        PutText(data, 36, "Xing");
        PutWord(data, 40, flags);
        PutWord(data, 44, frames);
    } else {
        PutText(data, 36, "VBRI");
        PutWord(data, 50, frames);
    }
    return data;
}

TEST(MpegMeasure, TagsWithoutUsableCountsFallBackToConstantBitRate) {
    const std::uint32_t constant = 100000 / 417 * 1152;
    // A "Xing" frame is a tag, so the bytes of sound begin one frame later.
    const std::uint32_t afterXing = (100000 - 417) / 417 * 1152;
    struct Case {
        const char* name;
        const char* kind;
        std::uint32_t flags;
        std::uint32_t frames;
        std::uint32_t samples;
        int bitrate;
    };
    const Case cases[] = {
        {"VBRI count", "VBRI", 0, 500, 500 * 1152, 62},
        {"VBRI count 0", "VBRI", 0, 0, constant, 128},
        {"Xing count", "Xing", 1, 500, 500 * 1152, 61},
        {"Xing count 0", "Xing", 1, 0, afterXing, 128},
        {"Xing without the frames flag", "Xing", 6, 500, afterXing, 128},
        {"Xing shorter than a second keeps the header's bit rate", "Xing", 1, 10, 10 * 1152, 128},
        {"Xing claiming more frames than bytes", "Xing", 1, 0xFFFFFFF0, afterXing, 128},
    };
    for (const Case& test : cases) {
        MpegMeasurement measurement;
        ASSERT_TRUE(Measure(Tagged(test.kind, test.flags, test.frames), "tagged_first.mp3", false, &measurement))
            << test.name;
        EXPECT_EQ(measurement.totalSamples, test.samples) << test.name;
        EXPECT_EQ(measurement.format.bitrate, test.bitrate) << test.name;
    }
}

TEST(MpegMeasure, CompleteScanWalksEveryFrame) {
    const std::string path = MakeEncoded("walk.mp3", 44100, 2, 2, "sine 440 vol 0.5", "lame -S -t --cbr -b 128");
    std::vector<std::uint8_t> data = ReadAll(path);
    MpegMeasurement measurement;
    ASSERT_TRUE(Measure(data, "walk.mp3", true, &measurement));
    EXPECT_EQ(measurement.totalSamples, ReferenceDecode(path).size() / 2);
    EXPECT_EQ(measurement.format.bitrate, 128);
    // Padding makes single frames 417 or 418 bytes long, and either is accepted.
    EXPECT_TRUE(measurement.format.frameBytes == 417 || measurement.format.frameBytes == 418);

    // Garbage in the middle costs the frame it cut and any false sync in it; the walk goes on.
    const std::uint32_t whole = measurement.totalSamples;
    // Offset 8440 lies inside frame 20, which starts near 8359, so the zeros split a frame instead
    // of falling between two.
    data.insert(data.begin() + 20 * 417 + 100, 333, 0x00);
    ASSERT_TRUE(Measure(data, "walk_damaged.mp3", true, &measurement));
    // The subtraction is unsigned: a damaged file measured longer than the whole one would wrap to
    // a huge number and fail here.
    EXPECT_LE(whole - measurement.totalSamples, 3u * 1152);
    EXPECT_GE(whole - measurement.totalSamples, 1u * 1152);
}

TEST(MpegMeasure, DamagedFilesFailOrStaySane) {
    std::mt19937 random(5);
    std::vector<std::uint8_t> noise(200000);
    for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
    std::vector<std::uint8_t> oneFrame(CbrMillion().begin(), CbrMillion().begin() + 417);
    std::vector<std::uint8_t> cut(CbrMillion().begin(), CbrMillion().begin() + 1000);
    for (bool complete : {false, true}) {
        MpegMeasurement measurement;
        EXPECT_FALSE(Measure({}, "empty.mp3", complete, &measurement));
        // A lone frame has no following header to confirm it, so both modes must refuse it.
        EXPECT_FALSE(Measure(oneFrame, "one_frame.mp3", complete, &measurement));
        // Noise may hold a chance match, so either result is accepted. If a format is reported,
        // its rate and frame size must be above zero, since lengths are computed by dividing by
        // them.
        if (Measure(noise, "noise.mp3", complete, &measurement)) {
            EXPECT_GT(measurement.format.sampleRate, 0);
            EXPECT_GT(measurement.format.frameBytes, 0);
        }
        // Two whole frames and the header of a third: the walk counts the header it reads.
        ASSERT_TRUE(Measure(cut, "cut.mp3", complete, &measurement));
        EXPECT_EQ(measurement.totalSamples, (complete ? 3u : 2u) * 1152);
    }
}

}  // namespace
