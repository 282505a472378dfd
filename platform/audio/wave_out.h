// The wave-out device: PCM blocks written in order, played, and handed back through a completion
// callback on the driver's own thread. The driver is chosen once per process by TAVORIN_AUDIO:
// "sdl" (default, real sound through SDL2), "null" (consumes blocks in real time, no sound) or
// "capture:PATH" (writes what is played to the WAV file PATH and completes blocks at once, so a
// whole track renders as fast as the CPU allows) or "paced-capture:PATH" (the same file, taken at
// the format's real rate like "null").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ce {

using MMRESULT = std::uint32_t;
inline constexpr MMRESULT MMSYSERR_NOERROR = 0;
inline constexpr MMRESULT MMSYSERR_ERROR = 1;
inline constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
inline constexpr MMRESULT MMSYSERR_ALLOCATED = 4;
inline constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
inline constexpr MMRESULT MMSYSERR_NODRIVER = 6;
inline constexpr MMRESULT MMSYSERR_NOMEM = 7;
inline constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
inline constexpr MMRESULT WAVERR_BADFORMAT = 32;
inline constexpr MMRESULT WAVERR_STILLPLAYING = 33;
inline constexpr MMRESULT WAVERR_UNPREPARED = 34;

inline constexpr std::uint16_t WAVE_FORMAT_PCM = 1;

// Completion message of a written block.
inline constexpr unsigned WOM_OPEN = 0x3BB;
inline constexpr unsigned WOM_CLOSE = 0x3BC;
inline constexpr unsigned WOM_DONE = 0x3BD;

// Header flags.
inline constexpr std::uint32_t WHDR_DONE = 0x1;
inline constexpr std::uint32_t WHDR_PREPARED = 0x2;
inline constexpr std::uint32_t WHDR_INQUEUE = 0x10;

struct WaveFormat {
    std::uint16_t formatTag = WAVE_FORMAT_PCM;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
};

// One block of PCM. data, bufferLength and bytesRecorded come first, in this order: decoder
// plug-ins see the same three words (engine/decoder_plugin.h).
struct WaveHeader {
    char* data;
    std::uint32_t bufferLength;
    std::uint32_t bytesRecorded;
    std::uintptr_t user;
    std::uint32_t flags;
    std::uint32_t loops;
    WaveHeader* next;
    std::uintptr_t reserved;
};

struct WaveOutDevice;
using HWAVEOUT = WaveOutDevice*;

// Called on the driver's thread with WOM_OPEN, WOM_DONE (header = the finished block, in write
// order) and WOM_CLOSE; with the capture driver, WOM_DONE of a block played at once comes inside
// waveOutWrite, on the writing thread. It may take locks and set events; it must not call back
// into the device.
using WaveOutCallback = void (*)(HWAVEOUT device, unsigned message, std::uintptr_t instance, WaveHeader* header,
                                 std::uintptr_t reserved);

// Chooses the driver by a TAVORIN_AUDIO-style text ("sdl", "null", "capture:PATH") in place of
// the variable; false for an unknown text and while a device is open (tests, the CLI). An unknown
// TAVORIN_AUDIO leaves the process with no device at all.
bool waveOutSelectDriver(std::string_view spec);

// Number of output devices (0 when the driver has none).
unsigned waveOutGetNumDevs();

// Opens the default device for PCM of 1 or 2 channels at 8, 16, 24 or 32 bits. A second open
// while one device is open gives MMSYSERR_ALLOCATED. The device starts running.
MMRESULT waveOutOpen(HWAVEOUT* device, const WaveFormat& format, WaveOutCallback callback, std::uintptr_t instance);
// The driver's own words for why the last waveOutOpen failed in the driver (SDL's message, say);
// "" after a success or when the driver gives none. For telling the user, beside the code.
std::string waveOutOpenFailureText();
MMRESULT waveOutPrepareHeader(HWAVEOUT device, WaveHeader* header);
MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WaveHeader* header);
// Queues a prepared block. While paused it is queued and not played.
MMRESULT waveOutWrite(HWAVEOUT device, WaveHeader* header);
MMRESULT waveOutPause(HWAVEOUT device);
MMRESULT waveOutRestart(HWAVEOUT device);
// Every queued block comes back through the callback before this returns; the position becomes 0.
MMRESULT waveOutReset(HWAVEOUT device);
// Frames heard since open or the last reset: those the driver took, less what it still holds in
// its own buffer (SDL's callback buffer, the null driver's tick). A pause stops it once that
// buffer has sounded; frames held from before a reset do not count after it.
MMRESULT waveOutGetPosition(HWAVEOUT device, std::uint32_t* frames);
// Fails with WAVERR_STILLPLAYING while blocks are queued (reset first).
MMRESULT waveOutClose(HWAVEOUT device);

// Volume of the default output: left in the low 16 bits, right in the high 16 bits, 0 to 65535.
// Works with no device open; it is kept for the process and applied to every device.
MMRESULT waveOutGetVolume(HWAVEOUT device, std::uint32_t* volume);
MMRESULT waveOutSetVolume(HWAVEOUT device, std::uint32_t volume);

}  // namespace ce
