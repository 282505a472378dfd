// The reason of a refused output device and the switch to the null driver.
#include "app/sound_fallback/sound_fallback.h"

#include <cstdio>

#include "platform/audio/wave_out.h"

std::string OutputErrorText(std::uint32_t error) {
    switch (error) {
        case ce::MMSYSERR_NOERROR:
            return "no error";
        case ce::MMSYSERR_NODRIVER:
            return "no sound driver could be started";
        case ce::MMSYSERR_BADDEVICEID:
            return "there is no such device";
        case ce::MMSYSERR_ALLOCATED:
            return "the device is in use";
        case ce::MMSYSERR_NOMEM:
            return "out of memory";
        case ce::WAVERR_BADFORMAT:
            return "the device cannot play this format";
        default:
            return "the driver refused the device";
    }
}

bool FallBackToSilentDevice(PlayerEngine* engine, const char* program) {
    static bool silent = false;
    const std::uint32_t error = mapGetOutputError(engine);
    // A format or memory failure would refuse the null driver just the same.
    if (silent || error == ce::MMSYSERR_NOERROR || error == ce::WAVERR_BADFORMAT || error == ce::MMSYSERR_NOMEM) {
        return false;
    }
    if (!ce::waveOutSelectDriver("null")) return false;
    silent = true;
    std::string reason = OutputErrorText(error);
    // The output opens on the engine's decode thread, which has finished with it by now.
    if (const std::string detail = ce::waveOutOpenFailureText(); !detail.empty()) reason += ": " + detail;
    std::fprintf(stderr,
                 "%s: the sound device cannot be opened (%s); playing on silently. "
                 "Start with TAVORIN_AUDIO=null to choose the silent device at once.\n",
                 program, reason.c_str());
    return true;
}
