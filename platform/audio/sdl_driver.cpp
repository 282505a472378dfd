// The SDL2 driver: real sound. SDL's audio callback pulls the written blocks and converts them to
// 32-bit float with the process volume applied, so every PCM width plays the same way. What a
// callback fills is heard one callback buffer later: SDL gives no latency of its own, and its
// backends queue about one buffer ahead of the one being filled.
#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/heard_clock.h"
#include "platform/audio/wave_driver.h"

namespace ce {
namespace {

// Plays a wave source through an SDL device opened as 32-bit float at the source's own rate and
// channel count. SDL calls Callback on its audio thread, which passes the buffer to Fill; Fill
// pulls raw bytes into scratch_, scales each sample by SampleValue and its channel's gain, and
// pads with silence. Open sets up what Fill reads before it starts the device, and Close stops the
// device before it lets go of the source.
constexpr int kCallbackFrames = 1024;

// ALSA's library prints every failed probe on standard error when the machine has no sound card;
// the refusal reaches the user once, in the player's own words.
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Sign-extended little-endian sample of 1 to 4 bytes, as a fraction of full scale.
float SampleValue(const unsigned char* sample, int bytes) {
    switch (bytes) {
        case 1:
            return (static_cast<int>(sample[0]) - 128) * (1.0f / 128.0f);
        case 2:
            return static_cast<std::int16_t>(sample[0] | sample[1] << 8) * (1.0f / 32768.0f);
        case 3: {
            const std::int32_t value = static_cast<std::int32_t>(static_cast<std::uint32_t>(sample[0]) << 8 |
                                                                 static_cast<std::uint32_t>(sample[1]) << 16 |
                                                                 static_cast<std::uint32_t>(sample[2]) << 24);
            return static_cast<float>(value) * (1.0f / 2147483648.0f);
        }
        default: {
            const std::int32_t value = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(sample[0]) | static_cast<std::uint32_t>(sample[1]) << 8 |
                static_cast<std::uint32_t>(sample[2]) << 16 | static_cast<std::uint32_t>(sample[3]) << 24);
            return static_cast<float>(value) * (1.0f / 2147483648.0f);
        }
    }
}

class SdlDriver final : public WaveDriver {
public:
    // Close does nothing without an open device, so an earlier Close does no harm.
    ~SdlDriver() override { Close(); }

    unsigned DeviceCount() override { return InitAudio() ? 1 : 0; }

    std::string OpenFailureText() const override { return failure_; }

    MMRESULT Open(const WaveFormat& format, WaveSource& source) override {
        if (!InitAudio()) {
            failure_ = SDL_GetError();
            return MMSYSERR_NODRIVER;
        }
        SDL_AudioSpec wanted = {};
        wanted.freq = static_cast<int>(format.samplesPerSec);
        wanted.format = AUDIO_F32SYS;
        wanted.channels = static_cast<Uint8>(format.channels);
        wanted.samples = kCallbackFrames;
        wanted.callback = &SdlDriver::Callback;
        wanted.userdata = this;
        SDL_AudioSpec obtained = {};
        // No allowed changes: SDL converts from this spec to whatever the hardware takes.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (device_ == 0) {
            failure_ = SDL_GetError();
            return MMSYSERR_ERROR;
        }
        source_ = &source;
        channels_ = format.channels;
        sampleBytes_ = format.bitsPerSample / 8;
        blockAlign_ = format.blockAlign;
        scratch_.assign(static_cast<std::size_t>(std::max<int>(obtained.samples, kCallbackFrames)) * blockAlign_, 0);
        latency_ = std::chrono::duration_cast<HeardClock::Clock::duration>(
            std::chrono::duration<double>(static_cast<double>(obtained.samples) / std::max(obtained.freq, 1)));
        heard_.Start(format.avgBytesPerSec, format.blockAlign);
        SDL_PauseAudioDevice(device_, 0);
        return MMSYSERR_NOERROR;
    }

    void Close() override {
        if (device_ != 0) {
            // SDL does not return from this while the callback is running, so source_ may be
            // cleared only afterwards.
            SDL_CloseAudioDevice(device_);
            device_ = 0;
            source_ = nullptr;
        }
    }

    std::uint64_t HeardBytes() const override { return heard_.HeardBytes(HeardClock::Clock::now()); }

private:
    static bool InitAudio() {
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0) return true;
        snd_lib_error_set_handler(&QuietAlsaError);
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }

    static void SDLCALL Callback(void* userdata, Uint8* stream, int length) {
        static_cast<SdlDriver*>(userdata)->Fill(reinterpret_cast<float*>(stream),
                                                length / static_cast<int>(sizeof(float)));
    }

    // Runs on SDL's audio thread: no allocation, no waiting.
    void Fill(float* output, int samples) {
        const std::uint32_t frames = std::min<std::uint32_t>(static_cast<std::uint32_t>(samples / channels_),
                                                             static_cast<std::uint32_t>(scratch_.size() / blockAlign_));
        const std::uint32_t bytes = source_->Pull(scratch_.data(), frames * blockAlign_);
        heard_.Taken(bytes, HeardClock::Clock::now() + latency_);
        const std::uint32_t pulled = bytes / blockAlign_;
        const std::uint32_t volume = CurrentVolume();
        const float gains[2] = {static_cast<float>(volume & 0xFFFF) / 65535.0f,
                                static_cast<float>(volume >> 16) / 65535.0f};
        const unsigned char* sample = reinterpret_cast<const unsigned char*>(scratch_.data());
        float* out = output;
        for (std::uint32_t frame = 0; frame < pulled; ++frame) {
            for (int channel = 0; channel < channels_; ++channel) {
                *out++ = SampleValue(sample, sampleBytes_) * gains[channel];
                sample += sampleBytes_;
            }
        }
        std::fill(out, output + samples, 0.0f);
    }

    SDL_AudioDeviceID device_ = 0;
    WaveSource* source_ = nullptr;
    int channels_ = 1;
    int sampleBytes_ = 2;
    std::uint32_t blockAlign_ = 2;
    std::vector<char> scratch_;
    HeardClock::Clock::duration latency_{};
    HeardClock heard_;
    std::string failure_;
};

}  // namespace

std::unique_ptr<WaveDriver> CreateSdlDriver() { return std::make_unique<SdlDriver>(); }

}  // namespace ce
