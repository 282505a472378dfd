// AudioOutput: PCM through the wave-out device in fixed-size blocks that the decode thread fills
// and queues. Counts frames written and played, computes peaks of finished blocks, applies the
// 0.75 s fade-in after a reset when asked to, and offers the silence and preamp utilities.
// Two modes: callback mode (the engine's blocks go to the device, which is closed after each run)
// and always-open mode (a worker copies them into eight device blocks of its own and keeps the
// device running with silence between tracks).
//
// Callers: the decode thread (Open, NextFreeBlock, Queue, Reset on seek, Drained, EndRun), the
// window thread (Pause, Reset, Position, BufferInfo, Close, settings), the device's completion
// callbacks and the worker. Lock order: deviceLock before listLock.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/wave_out.h"
#include "platform/base/sync.h"
#include "platform/base/thread.h"

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Refused while the device is open or when bufferLenMs < 10.
    bool SetDeviceSettings(std::int32_t bufferLenMs, bool alwaysOpenDevice, bool fade);
    void GetDeviceSettings(std::int32_t* bufferLenMs, bool* alwaysOpenDevice, bool* fade);

    // Opens the device for the format (kept when it is already open with the same format).
    bool Open(int channels, int sampleRate, int bits);
    // Why the last Open failed (MMSYSERR_NODRIVER without a device, WAVERR_BADFORMAT,
    // MMSYSERR_NOMEM, or the driver's code); MMSYSERR_NOERROR after a successful one.
    ce::MMRESULT OpenError() const { return openError_; }
    bool IsOpen();
    // End of a playback run: reset in always-open mode, else close.
    void EndRun();
    // Waits until a block is free and returns it (or null when no blocks are allocated).
    ce::WaveHeader* NextFreeBlock();
    // Queues a block with bufferLength bytes; a length of 0 only returns it to the free pool.
    void Queue(ce::WaveHeader* block);
    // Discards all queued audio; the device stays paused (callback mode) or silent.
    void Reset();
    void Pause(bool on);
    // Frames heard since the last reset: what reached the listener, the device's queue and the
    // driver's own buffer taken off.
    std::uint32_t Position();
    std::uint32_t FramesWritten();
    bool Drained();
    bool AllBlocksInUse();
    void Close();

    std::uint32_t BlockSize() const { return blockSize_; }
    std::uint32_t BlockCount() const { return blockCount_; }
    void BufferInfo(std::int32_t* total, std::int32_t* filled);

    void SetPeakMeter(bool on) { peakMeter_ = on; }
    bool PeakMeter() const { return peakMeter_; }
    int PeakLeft() const { return peakLeft_; }
    int PeakRight() const { return peakRight_; }

    // Bytes of silence at the start or the end of data (whole frames of the open format).
    std::uint32_t CountSilence(bool fromEnd, const char* data, std::uint32_t length) const;
    // Scales samples by gain / 256 with limiting; nothing when gain is 256.
    void ApplyPreamp(char* data, std::uint32_t length, std::int32_t gain) const;
    // Cancels a pending fade-in.
    void CancelFade();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::atomic<std::uint32_t> blockSize_{0};
    std::atomic<std::uint32_t> blockCount_{0};
    std::atomic<bool> peakMeter_{false};
    std::atomic<int> peakLeft_{0};
    std::atomic<int> peakRight_{0};
    std::atomic<ce::MMRESULT> openError_{ce::MMSYSERR_NOERROR};
};
