// The null driver: no sound, but blocks are consumed at the format's real rate by the clock, so
// timing behaves as with a sound card.
#include "platform/audio/real_time_pace.h"
#include "platform/audio/wave_driver.h"

namespace ce {
namespace {

class NullDriver final : public WaveDriver {
public:
    unsigned DeviceCount() override { return 1; }

    MMRESULT Open(const WaveFormat& format, WaveSource& source) override {
        source_ = &source;
        pace_.Start(format);
        return MMSYSERR_NOERROR;
    }

    void Close() override { source_ = nullptr; }

    std::uint64_t HeardBytes() const override { return pace_.HeardBytes(); }

    std::uint32_t ServiceIntervalMs() const override { return RealTimePace::kTickMs; }

    void Service() override {
        pace_.Service([this](std::uint32_t bytes) { return source_->Pull(nullptr, bytes); });
    }

private:
    WaveSource* source_ = nullptr;
    RealTimePace pace_;
};

}  // namespace

std::unique_ptr<WaveDriver> CreateNullDriver() { return std::make_unique<NullDriver>(); }

}  // namespace ce
