// Streams from a real icecast2 server fed by ezstream, played through the whole engine into the
// capture driver: the run starts, titles come in the order the source sent them, the audio
// matches an independent decode of the source's files, and a stop is quick.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <memory>

#include <unistd.h>

#include "engine/map_api.h"
#include "tests/engine/engine_test_support.h"
#include "tests/engine/icecast/icecast_peer.h"

namespace {

using engine_test::CapturedSamples;
using engine_test::Listener;
using engine_test::RunCommand;
using engine_test::TemporaryFolder;
using engine_test::Wide;
using icecast_test::EzstreamSource;
using icecast_test::IcecastServer;
using icecast_test::MountAnswer;
using Clock = std::chrono::steady_clock;

constexpr int kRate = 44100;
constexpr std::uint32_t kListenMs = 6000;
constexpr double kSeconds = 2.0;  // each file of a loop; titles change this often
constexpr std::size_t kZeroRunLimit = kRate / 10;

// One mount: its format, its two looping files (tags and sound), and the titles they must give.
struct MountCase {
    const char* label;
    const char* mount;
    const char* format;
    const char* extension;
    const char* streamName;
    const char* synth[2];  // sox synth arguments; the two channels differ
    const char* artist[2];
    const char* title[2];
};

const MountCase kMounts[] = {
    {"Mp3",
     "/loop.mp3",
     "MP3",
     "mp3",
     "Tavorin MP3 loop",
     {"sine 300-1200 sine 600-2400", "sine 1500-400 sine 900-200"},
     {"Alpha", "Beta"},
     {"First Song", "Second Song"}},
    {"Ogg",
     "/loop.ogg",
     "Ogg",
     "ogg",
     "Tavorin Ogg loop",
     {"sine 250-1000 sine 700-1800", "sine 1300-350 sine 1100-500"},
     {"Gamma", "Delta"},
     {"Third Song", "Fourth Song"}},
};

void PrintTo(const MountCase& mount, std::ostream* out) { *out << mount.label; }

std::u16string ExpectedTitle(const MountCase& mount, int index) {
    return Wide(std::string(mount.artist[index]) + " - " + mount.title[index]);
}

// Encodes one looping file; the MP3 has no info frame, so every decoder yields all its frames.
std::string MakeFile(const TemporaryFolder& folder, const MountCase& mount, int index) {
    const std::string stem = folder.File(std::string(mount.label) + "-" + std::to_string(index));
    const std::string wave = stem + ".wav";
    const std::string encoded = stem + "." + mount.extension;
    if (!RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + wave + " synth " + std::to_string(kSeconds) + " " +
                    mount.synth[index] + " vol 0.5"))
        return "";
    const std::string title = std::string(" \"") + mount.title[index] + "\" ";
    const std::string artist = std::string(" \"") + mount.artist[index] + "\" ";
    const std::string command = std::string(mount.extension) == "mp3"
                                    ? "lame --quiet -t -b 128 --tt" + title + "--ta" + artist + wave + " " + encoded
                                    : "oggenc -Q -q 3 -t" + title + "-a" + artist + "-o " + encoded + " " + wave;
    return RunCommand(command) ? encoded : "";
}

// Interleaved 16-bit stereo of a file decoded by a decoder the engine does not use.
std::vector<std::int16_t> ReferenceDecode(const std::string& file, const std::string& extension) {
    const std::string raw = file + ".raw";
    const std::string command = extension == "mp3" ? "mpg123 -q --no-gapless -s -O " + raw + " " + file
                                                   : "oggdec -Q -R -b 16 -e 0 -s 1 -o " + raw + " " + file;
    if (!RunCommand(command)) return {};
    return engine_test::RawSamples(raw);
}

// How the played audio compares with the source's loop, block by block.
struct AudioMeasure {
    std::size_t blocks = 0;
    std::size_t blocksAbove40 = 0;
    std::size_t realignments = 0;
    std::size_t joins = 0;  // passages from one file of the loop to the other
    double medianSnr = 0;
    double worstSnr = 0;
};

constexpr std::size_t kBlockFrames = 4096;
constexpr std::size_t kProbeFrames = 1024;

double BlockSnr(const std::vector<std::int16_t>& loop, std::size_t loopFrame, const std::vector<std::int16_t>& played,
                std::size_t playedFrame) {
    const std::size_t loopFrames = loop.size() / 2;
    double signal = 0, noise = 0;
    for (std::size_t i = 0; i < kBlockFrames; ++i) {
        const std::size_t at = (loopFrame + i) % loopFrames;
        for (int channel = 0; channel < 2; ++channel) {
            const double expected = loop[2 * at + channel];
            const double difference = played[2 * (playedFrame + i) + channel] - expected;
            signal += expected * expected;
            noise += difference * difference;
        }
    }
    return 10 * std::log10((signal + 1) / (noise + 1));
}

// The frame of the loop that the played frames from playedFrame on match best.
std::size_t Align(const std::vector<std::int16_t>& loop, const std::vector<std::int16_t>& played,
                  std::size_t playedFrame) {
    const std::size_t loopFrames = loop.size() / 2;
    std::size_t best = 0;
    std::int64_t bestError = std::numeric_limits<std::int64_t>::max();
    for (std::size_t offset = 0; offset < loopFrames; ++offset) {
        std::int64_t error = 0;
        for (std::size_t i = 0; i < kProbeFrames && error < bestError; ++i) {
            const std::size_t at = (offset + i) % loopFrames;
            for (int channel = 0; channel < 2; ++channel) {
                const std::int64_t difference = played[2 * (playedFrame + i) + channel] - loop[2 * at + channel];
                error += difference * difference;
            }
        }
        if (error < bestError) {
            bestError = error;
            best = offset;
        }
    }
    return best;
}

// Walks the played audio block by block, following the loop, and aligns again where a block
// does not match (a join the decoder took differently). The first and last blocks are left out:
// a decoder that joins a stream in the middle cannot match them.
AudioMeasure MeasureAgainstLoop(const std::vector<std::int16_t>& loop, std::size_t secondFileFrame,
                                const std::vector<std::int16_t>& played) {
    AudioMeasure measure;
    const std::size_t frames = played.size() / 2;
    if (loop.size() < 2 * kBlockFrames || frames < 4 * kBlockFrames) return measure;
    std::vector<double> snrs;
    std::size_t loopFrame = 0;
    bool aligned = false;
    for (std::size_t frame = 2 * kBlockFrames; frame + 2 * kBlockFrames <= frames; frame += kBlockFrames) {
        double snr = aligned ? BlockSnr(loop, loopFrame, played, frame) : -1000;
        if (snr < 40) {
            loopFrame = Align(loop, played, frame);
            if (aligned) ++measure.realignments;
            aligned = true;
            snr = BlockSnr(loop, loopFrame, played, frame);
        }
        snrs.push_back(snr);
        if (snr > 40) ++measure.blocksAbove40;
        const std::size_t next = (loopFrame + kBlockFrames) % (loop.size() / 2);
        if ((loopFrame < secondFileFrame) != (next < secondFileFrame)) ++measure.joins;
        loopFrame = next;
    }
    measure.blocks = snrs.size();
    std::sort(snrs.begin(), snrs.end());
    measure.medianSnr = snrs[snrs.size() / 2];
    measure.worstSnr = snrs.front();
    return measure;
}

// Frames of the longest run of digital silence on both channels between the first and the
// last sound.
std::size_t LongestInnerZeroRun(const std::vector<std::int16_t>& samples) {
    const std::size_t frames = samples.size() / 2;
    auto silent = [&](std::size_t frame) { return samples[2 * frame] == 0 && samples[2 * frame + 1] == 0; };
    std::size_t first = 0;
    while (first < frames && silent(first)) ++first;
    std::size_t longest = 0, run = 0;
    for (std::size_t frame = first; frame < frames; ++frame) {
        if (silent(frame)) {
            ++run;
            continue;
        }
        longest = std::max(longest, run);
        run = 0;
    }
    // A run still open is the end of the capture, not a gap.
    return longest;
}

double Rms(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (const std::int16_t sample : samples) sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

std::string Joined(const std::vector<std::u16string>& titles) {
    std::string out;
    for (const std::u16string& title : titles) out += "[" + Narrow(title) + "] ";
    return out;
}

// The independent decode of a mount's loop: file 0, then file 1 from secondFileFrame on.
struct Reference {
    std::vector<std::int16_t> samples;
    std::size_t secondFileFrame = 0;
};

// The servers and the files they loop, made once for the suite.
struct Peer {
    TemporaryFolder folder;
    IcecastServer server;
    EzstreamSource sources[std::size(kMounts)];
    Reference references[std::size(kMounts)];
};

class IcecastStreamTest : public ::testing::TestWithParam<MountCase> {
protected:
    static void SetUpTestSuite() {
        skipReason_.clear();
        setupError_.clear();
        for (const char* binary : {IcecastServer::kBinary, EzstreamSource::kBinary}) {
            if (::access(binary, X_OK) != 0) {
                skipReason_ = std::string(binary) + " is missing (Debian packages icecast2 and ezstream)";
                return;
            }
        }
        peer_ = std::make_unique<Peer>();
        Peer& peer = *peer_;
        if (!peer.server.Start(peer.folder.File("icecast"), &setupError_)) return;
        for (std::size_t index = 0; index < std::size(kMounts); ++index) {
            const MountCase& mount = kMounts[index];
            std::vector<std::string> files;
            for (int file = 0; file < 2; ++file) {
                files.push_back(MakeFile(peer.folder, mount, file));
                const std::vector<std::int16_t> decoded = ReferenceDecode(files.back(), mount.extension);
                if (files.back().empty() || decoded.empty()) {
                    setupError_ = std::string("cannot make or decode the ") + mount.label +
                                  " files (sox, lame, oggenc, mpg123, oggdec)";
                    return;
                }
                Reference& reference = peer.references[index];
                if (file == 1) reference.secondFileFrame = reference.samples.size() / 2;
                reference.samples.insert(reference.samples.end(), decoded.begin(), decoded.end());
            }
            if (!peer.sources[index].Start(peer.folder.File("icecast"), peer.server.Port(), mount.mount, mount.format,
                                           mount.streamName, files, &setupError_))
                return;
        }
        // Both mounts must be live and carry their kind of content before the engine plays them.
        for (const MountCase& mount : kMounts) {
            const MountAnswer answer = icecast_test::WaitForMount(peer.server.Port(), mount.mount, 4, 10000);
            const bool mpeg = std::string(mount.extension) == "mp3";
            const bool content = mpeg ? answer.headers.find("Content-Type: audio/mpeg") != std::string::npos
                                      : answer.headers.find("Content-Type: application/ogg") != std::string::npos &&
                                            answer.body == "OggS";
            if (answer.status != 200 || !content) {
                const std::string log = peer.folder.File("icecast/ezstream-") + (mount.mount + 1) + ".out";
                setupError_ = std::string("mount ") + mount.mount + " is not live (status " +
                              std::to_string(answer.status) + "):\n" + answer.headers +
                              icecast_test::ReadTextFile(log) +
                              icecast_test::ReadTextFile(peer.folder.File("icecast/error.log"));
                return;
            }
        }
    }

    static void TearDownTestSuite() { peer_.reset(); }

    void SetUp() override {
        if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
        ASSERT_TRUE(setupError_.empty()) << setupError_;
        setenv("TAVORIN_HOME", folder_.File("home").c_str(), 1);
        setenv("TAVORIN_PLUGIN_PATH", folder_.File("no-plugins").c_str(), 1);
        engine_ = mapCreate();
        unsetenv("TAVORIN_PLUGIN_PATH");
    }

    void TearDown() override {
        if (engine_ != nullptr) mapDestroy(engine_);
    }

    const Reference& ReferenceOf(const MountCase& mount) const { return peer_->references[&mount - kMounts]; }

    static inline std::unique_ptr<Peer> peer_;
    static inline std::string skipReason_;
    static inline std::string setupError_;
    TemporaryFolder folder_;
    PlayerEngine* engine_ = nullptr;
};

TEST_P(IcecastStreamTest, PlaysTheMountWithItsTitlesInOrderAndStopsAtOnce) {
    const MountCase& mount = *std::find_if(std::begin(kMounts), std::end(kMounts),
                                           [&](const MountCase& item) { return item.label == GetParam().label; });
    const std::string capture = folder_.File("capture.wav");
    ASSERT_TRUE(ce::waveOutSelectDriver("capture:" + capture));
    const std::string url = "http://127.0.0.1:" + std::to_string(peer_->server.Port()) + mount.mount;
    Listener recorder(engine_);
    ASSERT_TRUE(mapOpenUrl(engine_, Wide(url).c_str()));
    const auto playStart = Clock::now();
    ASSERT_TRUE(mapPlay(engine_));

    ASSERT_TRUE(recorder.Pump(15000, MAP_PLAYING)) << "states " << testing::PrintToString(recorder.StateValues());
    EXPECT_EQ(recorder.StateValues(), (std::vector<int>{MAP_STARTING, MAP_PLAYING}));
    const auto startMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - playStart).count();
    EXPECT_EQ(mapGetSourceType(engine_), SOURCE_STREAM);
    EXPECT_EQ(mapGetStreamingState(engine_), STREAMING_PLAYING);
    char16_t name[kMapPathLength] = {};
    EXPECT_TRUE(mapGetStreamingInfo(engine_, name, nullptr, nullptr));
    EXPECT_EQ(std::u16string(name), Wide(mount.streamName));

    recorder.Pump(kListenMs);
    // Still one run: a real server's stream neither ends nor drops in a few seconds.
    EXPECT_EQ(recorder.StateValues(), (std::vector<int>{MAP_STARTING, MAP_PLAYING}));
    // The current title is the last one posted, or one posted just now.
    char16_t current[kMapPathLength] = {};
    EXPECT_TRUE(mapGetStreamingTitle(engine_, current));
    const std::u16string lastBefore = recorder.titles.empty() ? u"" : recorder.titles.back();
    recorder.Pump(300);
    EXPECT_TRUE(current == lastBefore || current == recorder.titles.back())
        << Narrow(current) << " after " << Joined(recorder.titles);

    const auto stopStart = Clock::now();
    mapStop(engine_);
    const auto stopMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - stopStart).count();
    EXPECT_LT(stopMs, 1000);
    EXPECT_TRUE(recorder.Pump(3000, MAP_STOPPED));
    EXPECT_FALSE(recorder.Failed());

    // The loop sends file 0, file 1, file 0 ...; a listener may join at either file.
    const std::u16string expected[2] = {ExpectedTitle(mount, 0), ExpectedTitle(mount, 1)};
    const std::vector<std::u16string>& titles = recorder.titles;
    ASSERT_GE(titles.size(), 2u) << Joined(titles);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const int index = titles[i] == expected[0] ? 0 : titles[i] == expected[1] ? 1 : -1;
        ASSERT_NE(index, -1) << "unexpected title " << i << ": " << Joined(titles);
        if (i + 1 < titles.size()) {
            EXPECT_EQ(titles[i + 1], expected[1 - index]) << "out of order: " << Joined(titles);
        }
    }
    mapClose(engine_);

    const std::vector<std::int16_t> played = CapturedSamples(capture);
    const std::size_t frames = played.size() / 2;
    // The burst plus the listening time, in real time.
    EXPECT_GT(frames, static_cast<std::size_t>(kRate) * 4) << frames << " frames";
    EXPECT_GT(Rms(played), 3000);
    EXPECT_LT(LongestInnerZeroRun(played), kZeroRunLimit);
    const Reference& reference = ReferenceOf(mount);
    const AudioMeasure measure = MeasureAgainstLoop(reference.samples, reference.secondFileFrame, played);
    std::printf(
        "%s: %zu frames, titles %s; %zu blocks of %zu frames, %zu above 40 dB, median %.1f dB, worst %.1f dB, "
        "%zu realignments, %zu joins; start %lld ms, stop %lld ms\n",
        mount.label, frames, Joined(titles).c_str(), measure.blocks, kBlockFrames, measure.blocksAbove40,
        measure.medianSnr, measure.worstSnr, measure.realignments, measure.joins, static_cast<long long>(startMs),
        static_cast<long long>(stopMs));
    // The stream is the loop without a sample lost or repeated, also across the joins.
    EXPECT_EQ(measure.blocksAbove40, measure.blocks);
    EXPECT_EQ(measure.realignments, 0u);
    EXPECT_GT(measure.medianSnr, 60);
    // A title for every file the audio went through: the edges left out of the measure may
    // hide a join each, and an ICY title may run ahead of the audio by the network buffer.
    EXPECT_GE(titles.size(), measure.joins + 1) << Joined(titles);
    EXPECT_LE(titles.size(), measure.joins + 3) << Joined(titles);
}

INSTANTIATE_TEST_SUITE_P(Mounts, IcecastStreamTest, ::testing::ValuesIn(kMounts),
                         [](const testing::TestParamInfo<MountCase>& info) { return std::string(info.param.label); });

}  // namespace
