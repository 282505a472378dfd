// Helpers of the plug-in tests: fixtures made with sox, flac and opusenc in a temporary folder,
// the reference decoders' samples, a plug-in library loaded as the engine loads it, and a whole
// decode through its descriptor.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/decoder_plugin.h"
#include "platform/base/path.h"
#include "tests/support/temporary_folder.h"

namespace plugin_test {

using TemporaryFolder = ce::testing::TemporaryFolder;

inline bool RunQuietly(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

inline std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A WAV file's samples as read, and its layout.
struct Wave {
    int channels = 0;
    int bits = 0;
    int rate = 0;
    std::vector<std::int32_t> samples;
};

// Walks the RIFF chunks, so an extensible header (flac writes one above 16 bits) reads too.
inline Wave ReadWave(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    Wave wave;
    auto word = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int index = size - 1; index >= 0; --index)
            value = value << 8 | static_cast<std::uint8_t>(bytes[at + index]);
        return value;
    };
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = std::min<std::size_t>(word(at + 4, 4), bytes.size() - at - 8);
        if (id == "fmt ") {
            wave.channels = static_cast<int>(word(at + 10, 2));
            wave.rate = static_cast<int>(word(at + 12, 4));
            wave.bits = static_cast<int>(word(at + 22, 2));
        } else if (id == "data" && wave.bits != 0) {
            const int width = wave.bits / 8;
            for (std::size_t sample = 0; sample + width <= size; sample += width) {
                const std::uint32_t raw = word(at + 8 + sample, width);
                const int shift = 32 - wave.bits;
                wave.samples.push_back(wave.bits == 8 ? static_cast<std::int32_t>(raw) - 128
                                                      : static_cast<std::int32_t>(raw << shift) >> shift);
            }
        }
        at += 8 + size + (size & 1);
    }
    return wave;
}

// Samples of another width as the plug-ins give them: the top 16 bits, or scaled up to 16.
inline std::vector<std::int16_t> To16Bits(const Wave& wave) {
    std::vector<std::int16_t> samples;
    for (std::int32_t sample : wave.samples)
        samples.push_back(
            static_cast<std::int16_t>(wave.bits >= 16 ? sample >> (wave.bits - 16) : sample * (1 << (16 - wave.bits))));
    return samples;
}

// A sox sweep (and a sine on the right), undithered, written as WAV.
inline std::string MakeWave(const TemporaryFolder& folder, const std::string& name, int rate, int channels, int bits,
                            double seconds) {
    const std::string path = folder.File(name + ".wav");
    const std::string command = "sox -D -R -n -r " + std::to_string(rate) + " -c " + std::to_string(channels) + " -b " +
                                std::to_string(bits) + " " + path + " synth " + std::to_string(seconds) +
                                " sine 300-3000 sine 440 vol 0.4";
    return RunQuietly(command) ? path : "";
}

// Signal to noise of decoded against reference over their common length, in dB.
inline double SnrDb(const std::vector<std::int16_t>& reference, const std::vector<std::int16_t>& decoded,
                    std::size_t offset = 0) {
    double signal = 0, noise = 0;
    for (std::size_t index = 0; index < reference.size() && index + offset < decoded.size(); ++index) {
        const double difference = double(decoded[index + offset]) - reference[index];
        signal += double(reference[index]) * reference[index];
        noise += difference * difference;
    }
    return noise == 0 ? 200 : 10 * std::log10(signal / noise);
}

// A plug-in library of the program's plugins folder, loaded and initialised as the scan does.
class PluginLibrary {
public:
    explicit PluginLibrary(const std::string& name) {
        handle_ = dlopen((std::string(TAVORIN_PLUGIN_FOLDER) + "/" + name + ".so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) return;
        auto get = reinterpret_cast<MapGetDecoderFunction>(dlsym(handle_, DECODER_PLUGIN_EXPORT));
        plugin_ = get != nullptr ? get() : nullptr;
        if (plugin_ != nullptr) plugin_->init();
    }
    ~PluginLibrary() {
        if (plugin_ != nullptr) plugin_->quit();
        if (handle_ != nullptr) dlclose(handle_);
    }
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    DecoderPlugin* operator->() const { return plugin_; }
    DecoderPlugin* get() const { return plugin_; }

private:
    void* handle_ = nullptr;
    DecoderPlugin* plugin_ = nullptr;
};

struct Decoded {
    std::vector<std::int16_t> samples;
    bool failed = false;
};

// Decodes the open file from where it stands to its end, in blocks of an odd size so no block
// boundary falls where a frame of the format would end.
inline Decoded DecodeRest(DecoderPlugin* plugin, const DecoderFileInfo& info, std::uint32_t blockBytes = 4093) {
    Decoded decoded;
    std::vector<char> block(blockBytes);
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(info.channels * 2);
    for (int calls = 0; calls < 1000000; ++calls) {
        DecoderBlock view = {block.data(), blockBytes, 0};
        const std::int32_t result = plugin->decode(&view);
        if (result < 0 || view.produced > blockBytes || view.produced % frameBytes != 0) {
            decoded.failed = true;
            return decoded;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(block.data());
        decoded.samples.insert(decoded.samples.end(), samples, samples + view.produced / 2);
        if (result == 1) return decoded;
    }
    decoded.failed = true;
    return decoded;
}

// A seek to the duration or past it reaches the end: the next block is the last, and empty.
inline void ExpectSeeksPastTheEndEndTheRun(DecoderPlugin* plugin, const DecoderFileInfo& info) {
    for (std::int32_t ms : {info.durationMs, info.durationMs + 5000}) {
        ASSERT_EQ(plugin->seek(ms), ms);
        const Decoded rest = DecodeRest(plugin, info);
        EXPECT_FALSE(rest.failed);
        EXPECT_TRUE(rest.samples.empty());
    }
}

inline std::u16string Wide(const std::string& path) { return ce::WidePath(path); }

inline std::u16string Text(const char16_t* text) { return std::u16string(text); }

struct ExpectedTags {
    std::u16string title, artist, album, genre, comment;
    std::int32_t year, track;
};

// The tags of the file at path, read as a playlist reads them and then from the open file.
inline void ExpectTags(DecoderPlugin* plugin, const std::string& path, const ExpectedTags& expected) {
    DecoderTagInfo fileTags = {};
    ASSERT_EQ(plugin->getFileTags(Wide(path).c_str(), &fileTags), 1);
    EXPECT_EQ(Text(fileTags.title), expected.title);
    EXPECT_EQ(Text(fileTags.artist), expected.artist);
    EXPECT_EQ(Text(fileTags.album), expected.album);
    EXPECT_EQ(Text(fileTags.genre), expected.genre);
    EXPECT_EQ(Text(fileTags.comment), expected.comment);
    EXPECT_EQ(fileTags.year, expected.year);
    EXPECT_EQ(fileTags.track, expected.track);
    DecoderFileInfo info = {};
    ASSERT_EQ(plugin->openFile(Wide(path).c_str(), &info), 1);
    DecoderTagInfo openTags = {};
    ASSERT_EQ(plugin->getTags(&openTags), 1);
    EXPECT_EQ(std::memcmp(&openTags, &fileTags, sizeof openTags), 0);
}

}  // namespace plugin_test
