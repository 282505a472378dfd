// The seam between a wave-out device and what turns its PCM into sound or a file. Internal to
// platform/audio.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/wave_out.h"
#include "platform/base/sync.h"

namespace ce {

// What takes the written PCM where it lies (WaveSource::PullInPlace).
class WaveSink {
public:
    virtual void Take(const char* data, std::uint32_t bytes) = 0;

protected:
    ~WaveSink() = default;
};

// The device side a driver takes PCM from.
class WaveSource {
public:
    // Copies up to bytes of the written blocks, in write order, to destination (or drops them
    // when destination is null) and counts them as played. Returns the bytes taken: 0 while
    // paused or with nothing queued. Blocks used up go to the device thread for completion (for a
    // driver ServicedOnWrite, to the Service caller).
    // Any thread; holds a short lock only, so it is safe in a real-time audio callback.
    virtual std::uint32_t Pull(char* destination, std::uint32_t bytes) = 0;
    // As Pull, but hands the bytes to sink as pieces of the blocks themselves, without a copy.
    // sink runs under the source's lock: it must be short and must not call the device.
    virtual std::uint32_t PullInPlace(WaveSink& sink, std::uint32_t bytes) = 0;

protected:
    ~WaveSource() = default;
};

// One kind of output. The process has one driver, chosen by name; it opens at most one device.
class WaveDriver {
public:
    virtual ~WaveDriver() = default;

    virtual unsigned DeviceCount() = 0;
    // Starts taking PCM of format from source. A failure is any MMSYSERR_* other than
    // MMSYSERR_ALLOCATED, which only the device layer reports. Called with no device open.
    virtual MMRESULT Open(const WaveFormat& format, WaveSource& source) = 0;
    // The driver's own words for why the last Open failed ("" when it has none to add).
    virtual std::string OpenFailureText() const { return {}; }
    // Stops taking PCM; source is not touched after this returns.
    virtual void Close() = 0;
    // Of the bytes Pull returned to this driver since Open, those that have reached the listener
    // by now: its own buffer's latency taken off. Never more than it took; any thread.
    virtual std::uint64_t HeardBytes() const = 0;

    // The device thread calls Service at every wake-up (a write, unless ServicedOnWrite; a
    // restart, a completion) and, when this is not kInfinite, at least this often. A driver that
    // pulls on the device thread does so there; drivers that pull elsewhere keep the empty default.
    virtual std::uint32_t ServiceIntervalMs() const { return kInfinite; }
    virtual void Service() {}
    // True for a driver that takes PCM the moment it is written (the unpaced capture): a write then
    // services it on the writing thread and hands back there, inside waveOutWrite, the blocks
    // that finished, so rendering costs no thread switch per block. Service calls never overlap.
    virtual bool ServicedOnWrite() const { return false; }
};

std::unique_ptr<WaveDriver> CreateSdlDriver();
std::unique_ptr<WaveDriver> CreateNullDriver();
// Paced, the capture takes blocks at the format's real rate instead of at once.
std::unique_ptr<WaveDriver> CreateCaptureDriver(std::string_view path, bool paced);

// The process-wide volume (left in the low 16 bits, right in the high 16 bits).
std::uint32_t CurrentVolume();

}  // namespace ce
