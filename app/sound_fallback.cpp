// The probe of the sound device and the switch to the null driver.
#include "app/sound_fallback.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/audio/wave_out.h"

namespace {

void IgnoreCompletion(ce::HWAVEOUT, unsigned, std::uintptr_t, ce::WaveHeader*, std::uintptr_t) {}

// FIXME: the audio layer should hand out the driver's reason itself; until it does, the SDL
// driver's is read where it leaves it.
const char* DriverReason() {
    const char* reason = SDL_GetError();
    return reason != nullptr && reason[0] != 0 ? reason : "no reason given";
}

}  // namespace

bool FallBackToSilentDevice() {
    static bool silent = false;
    if (silent) return false;
    ce::WaveFormat format;
    format.channels = 2;
    format.samplesPerSec = 44100;
    format.bitsPerSample = 16;
    format.blockAlign = 4;
    format.avgBytesPerSec = 44100 * 4;
    ce::HWAVEOUT device = nullptr;
    const ce::MMRESULT result = ce::waveOutOpen(&device, format, &IgnoreCompletion, 0);
    if (result == ce::MMSYSERR_NOERROR) {
        ce::waveOutClose(device);
        return false;
    }
    if (result == ce::MMSYSERR_ALLOCATED) return false;
    std::fprintf(stderr,
                 "tavorin: the sound device cannot be opened (%s); playing on silently. "
                 "Start with TAVORIN_AUDIO=null to skip the device.\n",
                 DriverReason());
    silent = ce::waveOutSelectDriver("null");
    return silent;
}
