// The null driver: no sound, but blocks are consumed at the format's real rate by the clock, so
// timing behaves as with a sound card.
#include <chrono>

#include "platform/audio/wave_driver.h"

namespace ce {
namespace {

// Fine enough for positions and levels; a shorter tick only costs wake-ups.
constexpr std::uint32_t kTickMs = 20;

class NullDriver final : public WaveDriver {
public:
    unsigned DeviceCount() override { return 1; }

    MMRESULT Open(const WaveFormat& format, WaveSource& source) override {
        source_ = &source;
        format_ = format;
        last_ = Clock::now();
        carry_ = 0;
        return MMSYSERR_NOERROR;
    }

    void Close() override { source_ = nullptr; }

    std::uint32_t ServiceIntervalMs() const override { return kTickMs; }

    // Takes the frames due since the last call. Frames that found nothing to play (paused, empty
    // queue) are not owed later: the device does not catch up after an underrun.
    void Service() override {
        const Clock::time_point now = Clock::now();
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - last_).count();
        last_ = now;
        const std::uint64_t scaled = static_cast<std::uint64_t>(elapsed) * format_.samplesPerSec + carry_;
        const std::uint64_t due = scaled / 1000000;
        carry_ = scaled % 1000000;
        const std::uint64_t bytes = due * format_.blockAlign;
        const std::uint32_t request = bytes > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<std::uint32_t>(bytes);
        if (request != 0 && source_->Pull(nullptr, request) < request) {
            carry_ = 0;
        }
    }

private:
    using Clock = std::chrono::steady_clock;
    WaveSource* source_ = nullptr;
    WaveFormat format_{};
    Clock::time_point last_;
    std::uint64_t carry_ = 0;
};

}  // namespace

std::unique_ptr<WaveDriver> CreateNullDriver() { return std::make_unique<NullDriver>(); }

}  // namespace ce
