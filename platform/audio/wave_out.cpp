// The wave-out calls: driver selection, handle checks and the process-wide volume. One device can
// be open at a time; every call on it runs under one lock, so a close never races another call.
#include "platform/audio/wave_out.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/audio/wave_device.h"

namespace ce {
namespace {

// Chooses a driver by name, checks arguments and passes calls on to the one open WaveOutDevice.
// The driver and device live in one shared state under a mutex; the driver is chosen at first need
// from the environment, unless waveOutSelectDriver came earlier. A handle is the address of the
// device object, so WithDevice checks it by comparing pointers. waveOutOpen creates the device and
// waveOutClose destroys it once its queue is empty. The volume sits outside the lock as an atomic,
// readable with no device open.
struct DriverEntry {
    std::string_view name;
    bool takesPath;  // named "name:PATH"
    std::unique_ptr<WaveDriver> (*create)(std::string_view path);
};

// The first entry is the default.
constexpr DriverEntry kDrivers[] = {
    {"sdl", false, [](std::string_view) { return CreateSdlDriver(); }},
    {"null", false, [](std::string_view) { return CreateNullDriver(); }},
    {"capture", true, [](std::string_view path) { return CreateCaptureDriver(path, false); }},
    {"paced-capture", true, [](std::string_view path) { return CreateCaptureDriver(path, true); }},
};

struct AudioState {
    std::mutex mutex;
    // Stays true after an unknown name as well, so the environment is read at most once.
    bool chosen = false;
    std::unique_ptr<WaveDriver> driver;  // null after an unknown TAVORIN_AUDIO
    // Declared after the driver, so it goes first at exit.
    std::unique_ptr<WaveOutDevice> device;
    std::string openFailure;
};

// A function-local static is built on first use, and the language makes that safe when several
// threads arrive together.
AudioState& State() {
    static AudioState state;
    return state;
}

// Both 16-bit halves at 0xFFFF: full level left and right.
std::atomic<std::uint32_t> volume{0xFFFFFFFF};

// "capture:out.wav" gives the name "capture" and the path "out.wav". "capture", "capture:" and
// "null:x" are all unknown, since a path must be present exactly when the entry takes one. Only
// the first colon splits, so a path may contain more.
std::unique_ptr<WaveDriver> CreateDriver(std::string_view spec, bool* known) {
    const std::size_t colon = spec.find(':');
    const std::string_view name = spec.substr(0, colon);
    for (const DriverEntry& entry : kDrivers) {
        if (name == entry.name && (colon == std::string_view::npos) != entry.takesPath &&
            (!entry.takesPath || colon + 1 < spec.size())) {
            *known = true;
            return entry.create(entry.takesPath ? spec.substr(colon + 1) : std::string_view());
        }
    }
    *known = false;
    return nullptr;
}

// Under the state lock.
WaveDriver* Driver(AudioState& state) {
    if (!state.chosen) {
        state.chosen = true;
        const char* variable = std::getenv("TAVORIN_AUDIO");
        bool known = false;
        // An empty variable counts as unset and gives the default. An unknown name leaves the
        // driver null until waveOutSelectDriver supplies one.
        state.driver = CreateDriver(variable != nullptr && *variable != '\0' ? variable : kDrivers[0].name, &known);
    }
    return state.driver.get();
}

// Stereo 16-bit needs a blockAlign of 2 * 16 / 8 = 4. The check also guarantees a nonzero
// blockAlign, by which the device divides, and at most two channels, which is as many gains as the
// SDL driver's Fill holds.
bool ValidFormat(const WaveFormat& format) {
    const unsigned bits = format.bitsPerSample;
    return format.formatTag == WAVE_FORMAT_PCM && (format.channels == 1 || format.channels == 2) &&
           (bits == 8 || bits == 16 || bits == 24 || bits == 32) && format.samplesPerSec >= 1000 &&
           format.samplesPerSec <= 768000 && format.blockAlign == format.channels * bits / 8;
}

// Runs call on the open device when handle is it.
template <typename Call>
MMRESULT WithDevice(HWAVEOUT handle, Call call) {
    AudioState& state = State();
    // Held for the whole call, so the device cannot be closed under it. Reset waits for callbacks
    // while this is held, so a callback must not make a call that takes this lock.
    std::lock_guard lock(state.mutex);
    // With no device open the stored pointer is null too, so a null handle would match without the
    // first test.
    if (handle == nullptr || handle != state.device.get()) {
        return MMSYSERR_INVALHANDLE;
    }
    return call(*state.device);
}

}  // namespace

// Relaxed order is enough, as the level stands alone and publishes no other data. Taking no lock
// lets an audio thread call this without waiting.
std::uint32_t CurrentVolume() { return volume.load(std::memory_order_relaxed); }

bool waveOutSelectDriver(std::string_view spec) {
    AudioState& state = State();
    std::lock_guard lock(state.mutex);
    // An open device keeps a plain pointer to the driver, so replacing the driver now would leave
    // it dangling.
    if (state.device != nullptr) {
        return false;
    }
    bool known = false;
    std::unique_ptr<WaveDriver> driver = CreateDriver(spec, &known);
    // An unknown name leaves the current choice as it was.
    if (!known) {
        return false;
    }
    state.driver = std::move(driver);
    state.chosen = true;
    return true;
}

unsigned waveOutGetNumDevs() {
    AudioState& state = State();
    std::lock_guard lock(state.mutex);
    WaveDriver* driver = Driver(state);
    return driver != nullptr ? driver->DeviceCount() : 0;
}

MMRESULT waveOutOpen(HWAVEOUT* device, const WaveFormat& format, WaveOutCallback callback, std::uintptr_t instance) {
    if (device == nullptr) {
        return MMSYSERR_INVALPARAM;
    }
    *device = nullptr;
    if (!ValidFormat(format)) {
        return WAVERR_BADFORMAT;
    }
    AudioState& state = State();
    std::lock_guard lock(state.mutex);
    WaveDriver* driver = Driver(state);
    if (driver == nullptr) {
        return MMSYSERR_NODRIVER;
    }
    if (state.device != nullptr) {
        return MMSYSERR_ALLOCATED;
    }
    auto opened = std::make_unique<WaveOutDevice>(format, callback, instance);
    const MMRESULT result = opened->Start(*driver);
    // Replaced at each attempt that reaches the driver and emptied by a success. Attempts turned
    // down earlier, such as a bad format, leave the previous text.
    state.openFailure = result != MMSYSERR_NOERROR ? driver->OpenFailureText() : std::string();
    if (result != MMSYSERR_NOERROR) {
        return result;
    }
    // The device thread is already running here, so WOM_OPEN can reach the callback before the
    // caller's handle is set.
    state.device = std::move(opened);
    *device = state.device.get();
    return MMSYSERR_NOERROR;
}

std::string waveOutOpenFailureText() {
    AudioState& state = State();
    std::lock_guard lock(state.mutex);
    return state.openFailure;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT device, WaveHeader* header) {
    if (header == nullptr) {
        return MMSYSERR_INVALPARAM;
    }
    return WithDevice(device, [&](WaveOutDevice& open) { return open.Prepare(header); });
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WaveHeader* header) {
    if (header == nullptr) {
        return MMSYSERR_INVALPARAM;
    }
    return WithDevice(device, [&](WaveOutDevice& open) { return open.Unprepare(header); });
}

MMRESULT waveOutWrite(HWAVEOUT device, WaveHeader* header) {
    // Null data is accepted with a zero length: such a block passes through the queue and
    // completes without giving any bytes.
    if (header == nullptr || (header->data == nullptr && header->bufferLength != 0)) {
        return MMSYSERR_INVALPARAM;
    }
    return WithDevice(device, [&](WaveOutDevice& open) { return open.Write(header); });
}

MMRESULT waveOutPause(HWAVEOUT device) {
    return WithDevice(device, [](WaveOutDevice& open) {
        open.Pause();
        return MMSYSERR_NOERROR;
    });
}

MMRESULT waveOutRestart(HWAVEOUT device) {
    return WithDevice(device, [](WaveOutDevice& open) {
        open.Restart();
        return MMSYSERR_NOERROR;
    });
}

MMRESULT waveOutReset(HWAVEOUT device) {
    return WithDevice(device, [](WaveOutDevice& open) {
        open.Reset();
        return MMSYSERR_NOERROR;
    });
}

MMRESULT waveOutGetPosition(HWAVEOUT device, std::uint32_t* frames) {
    if (frames == nullptr) {
        return MMSYSERR_INVALPARAM;
    }
    return WithDevice(device, [&](WaveOutDevice& open) {
        *frames = open.Position();
        return MMSYSERR_NOERROR;
    });
}

MMRESULT waveOutClose(HWAVEOUT device) {
    AudioState& state = State();
    std::lock_guard lock(state.mutex);
    if (device == nullptr || device != state.device.get()) {
        return MMSYSERR_INVALHANDLE;
    }
    // While blocks are queued Stop refuses, and the device stays open with its handle valid;
    // waveOutReset empties the queue first.
    const MMRESULT result = state.device->Stop();
    if (result == MMSYSERR_NOERROR) {
        state.device.reset();
    }
    return result;
}

MMRESULT waveOutGetVolume(HWAVEOUT, std::uint32_t* level) {
    if (level == nullptr) {
        return MMSYSERR_INVALPARAM;
    }
    *level = volume.load(std::memory_order_relaxed);
    return MMSYSERR_NOERROR;
}

// The handle is ignored because the level belongs to the process. The SDL driver reads it once per
// callback, so a change applies from a later buffer, not in the middle of one.
MMRESULT waveOutSetVolume(HWAVEOUT, std::uint32_t level) {
    volume.store(level, std::memory_order_relaxed);
    return MMSYSERR_NOERROR;
}

}  // namespace ce
