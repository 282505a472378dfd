// The device's position over a driver that says what it has heard: what the driver took less
// what it still holds, and never what it took before a reset.
#include "platform/audio/wave_device.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pulls only when told to and hears what the test says.
class HandDriver final : public ce::WaveDriver {
public:
    unsigned DeviceCount() override { return 1; }
    ce::MMRESULT Open(const ce::WaveFormat&, ce::WaveSource& source) override {
        source_ = &source;
        return ce::MMSYSERR_NOERROR;
    }
    void Close() override { source_ = nullptr; }
    std::uint64_t HeardBytes() const override { return heard; }

    void Take(std::uint32_t bytes) { source_->Pull(nullptr, bytes); }
    std::uint64_t heard = 0;

private:
    ce::WaveSource* source_ = nullptr;
};

TEST(WaveOutDevice, PositionIsWhatTheDriverHeardSinceTheLastReset) {
    ce::WaveFormat format{ce::WAVE_FORMAT_PCM, 1, 8000, 16000, 2, 16};
    HandDriver driver;
    ce::WaveOutDevice device(format, nullptr, 0);
    ASSERT_EQ(device.Start(driver), ce::MMSYSERR_NOERROR);
    std::vector<char> data(400);
    ce::WaveHeader first{data.data(), 200, 0, 0, 0, 0, nullptr, 0};
    ce::WaveHeader second{data.data() + 200, 200, 0, 0, 0, 0, nullptr, 0};
    for (ce::WaveHeader* header : {&first, &second}) device.Prepare(header);

    device.Write(&first);
    driver.Take(120);
    driver.heard = 40;
    EXPECT_EQ(device.Position(), 20u) << "taken 60 frames, heard 20";
    device.Reset();
    EXPECT_EQ(device.Position(), 0u);
    // The 80 bytes taken before the reset are heard first and count for nothing.
    device.Write(&second);
    driver.Take(100);
    driver.heard = 110;
    EXPECT_EQ(device.Position(), 0u);
    driver.heard = 150;
    EXPECT_EQ(device.Position(), 15u);
    driver.heard = 500;
    EXPECT_EQ(device.Position(), 50u) << "never beyond what was taken";
    device.Reset();
    EXPECT_EQ(device.Stop(), ce::MMSYSERR_NOERROR);
}

}  // namespace
