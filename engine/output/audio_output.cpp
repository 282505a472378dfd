// AudioOutput: the engine's block buffer over the wave-out device, in callback mode and in
// always-open mode with its worker, and the sample utilities (fade, peaks, silence, preamp).
#include "engine/output/audio_output.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "platform/base/clock.h"

namespace {

constexpr int kDeviceBlocks = 8;
// Device blocks remembered for the position: more than are queued plus what a driver holds.
constexpr std::uint32_t kDeviceSpans = 32;
constexpr int kOpenAttempts = 10;
constexpr std::uint32_t kRetryDelayMs = 100;
constexpr std::uint32_t kFadeMs = 750;
constexpr std::int32_t kMinBufferLenMs = 10;

// PCM sample widths as signed values around zero; 8-bit PCM is stored offset by 128.
struct Unsigned8 {
    static constexpr int kBytes = 1;
    static constexpr std::int64_t kMax = 127;
    static constexpr std::int32_t kSilenceLimit = 0;
    static std::int32_t Load(const unsigned char* at) { return at[0] - 128; }
    static void Store(unsigned char* at, std::int64_t value) { at[0] = static_cast<unsigned char>(value + 128); }
};

template <int bytes>
struct SignedLittleEndian {
    static constexpr int kBytes = bytes;
    static constexpr std::int64_t kMax = (std::int64_t{1} << (8 * bytes - 1)) - 1;
    // The 16-bit rule (-16 to 16) at this width.
    static constexpr std::int32_t kSilenceLimit = 16 << (8 * (bytes - 2));
    static std::int32_t Load(const unsigned char* at) {
        std::uint32_t word = 0;
        for (int i = 0; i < bytes; ++i) {
            word |= static_cast<std::uint32_t>(at[i]) << (8 * (i + 4 - bytes));
        }
        return static_cast<std::int32_t>(word) >> (8 * (4 - bytes));
    }
    static void Store(unsigned char* at, std::int64_t value) {
        for (int i = 0; i < bytes; ++i) {
            at[i] = static_cast<unsigned char>(static_cast<std::uint64_t>(value) >> (8 * i));
        }
    }
};

// Calls action with the sample type of bits; false for a width the output does not play.
template <typename Action>
bool WithSampleType(int bits, Action action) {
    switch (bits) {
        case 8:
            action(Unsigned8{});
            return true;
        case 16:
            action(SignedLittleEndian<2>{});
            return true;
        case 24:
            action(SignedLittleEndian<3>{});
            return true;
        case 32:
            action(SignedLittleEndian<4>{});
            return true;
        default:
            return false;
    }
}

std::uint32_t BlockSizeFor(int channels, int rate, int bits) {
    std::uint32_t size = rate > 11025 ? 2048 : 1024;
    if (rate > 22050) size *= 2;
    if (channels > 1) size *= 2;
    if (bits > 8) size *= 2;
    return size;
}

std::uint32_t BlockCountFor(std::int32_t bufferLenMs, std::uint32_t bytesPerSecond, std::uint32_t blockSize) {
    const std::uint64_t quotient = static_cast<std::uint64_t>(bufferLenMs) * bytesPerSecond / blockSize / 1000;
    return quotient == 0 ? 2 : static_cast<std::uint32_t>(quotient + 1);
}

// Rounded down to whole frames, so a frame never straddles two device blocks.
std::uint32_t DeviceBlockSizeFor(int channels, int rate, int bits, std::uint32_t blockAlign) {
    std::uint32_t size = rate <= 11025 ? 512 : rate <= 22050 ? 1024 : 2048;
    size *= static_cast<std::uint32_t>(channels);
    if (bits > 8) size *= 2;
    return size - size % blockAlign;
}

template <typename T>
std::unique_ptr<T[]> AllocateZeroed(std::size_t count) {
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]());
}

}  // namespace

struct AudioOutput::Impl {
    explicit Impl(AudioOutput& owner) : owner(owner) {}

    AudioOutput& owner;
    ce::CriticalSection deviceLock;
    ce::CriticalSection listLock;

    // Settings and the device: deviceLock.
    std::int32_t bufferLenMs = 500;
    std::atomic<bool> alwaysOpenDevice{false};
    bool fade = false;
    ce::HWAVEOUT device = nullptr;
    ce::WaveFormat format{};
    // The open format's shape, for the sample utilities of the decode thread; 0 when closed.
    std::atomic<int> channels{0};
    std::atomic<int> bits{0};

    // Engine blocks: listLock.
    std::unique_ptr<ce::WaveHeader[]> blocks;
    std::unique_ptr<char[]> blockData;
    std::int32_t blocksInUse = 0;
    std::uint32_t writeIndex = 0;
    std::uint32_t readIndex = 0;
    // Set while a block is free, and while there are no blocks, so NextFreeBlock never sleeps
    // on a closed output. One event for the output's life.
    ce::Event freeBlock{true, true};
    std::atomic<std::uint32_t> framesWritten{0};

    // Fade-in, 16.16 fixed point: listLock.
    std::int64_t fadeFrames = 0;
    std::uint32_t fadeGain = 0;
    std::uint32_t fadeStep = 0;

    // Always-open mode.
    std::atomic<bool> paused{false};
    // Engine frames copied into device blocks since the last reset.
    std::atomic<std::uint32_t> framesCopied{0};
    // Which engine frames each device block filled since the device's last reset holds: they
    // come first in the block, silence after them. deviceLock.
    struct DeviceSpan {
        std::uint32_t engineStart = 0;
        std::uint32_t engineFrames = 0;
    };
    DeviceSpan spans[kDeviceSpans] = {};
    std::uint64_t deviceBlocksFilled = 0;
    std::unique_ptr<ce::WaveHeader[]> deviceBlocks;
    std::unique_ptr<char[]> deviceData;
    std::uint32_t deviceBlockSize = 0;
    bool silent[kDeviceBlocks] = {};
    int nextDeviceBlock = 0;
    ce::InterlockedCounter freeDeviceBlocks{0};
    ce::Event wake{true, true};
    std::atomic<bool> quitWorker{false};
    std::unique_ptr<ce::Thread> worker;  // deviceLock

    // MMSYSERR_NOERROR, or why the device could not be opened.
    ce::MMRESULT OpenDevice(int channelCount, int rate, int bitsPerSample);
    bool AllocateBlocks();
    bool StartWorker();
    void StopWorker();
    std::uint32_t RunWorker();
    void FillDeviceBlock(int index);
    // Engine frames heard of those the worker copied (always-open mode, under deviceLock).
    std::uint32_t HeardEngineFrames();
    // Fades and counts a block into the queue; false when no blocks are allocated.
    bool Enqueue(ce::WaveHeader& block);
    // Counts a block into the queue, or back out of it when the device refused it.
    void CountQueued(const ce::WaveHeader& block, bool in);
    void ResetLocked();
    void CloseLocked();
    void ArmFade();
    void ApplyFade(char* data, std::uint32_t length);
    void ComputePeaks(const char* data, std::uint32_t length);

    // What both completion callbacks do first: the output for a played block, its peaks taken;
    // nullptr for the device's other messages.
    static Impl* Played(unsigned message, std::uintptr_t instance, const ce::WaveHeader* header);
    static void BlockDone(ce::HWAVEOUT, unsigned message, std::uintptr_t instance, ce::WaveHeader* header,
                          std::uintptr_t);
    static void DeviceBlockDone(ce::HWAVEOUT, unsigned message, std::uintptr_t instance, ce::WaveHeader* header,
                                std::uintptr_t);
};

AudioOutput::AudioOutput() : impl_(std::make_unique<Impl>(*this)) {}

AudioOutput::~AudioOutput() { Close(); }

bool AudioOutput::SetDeviceSettings(std::int32_t bufferLenMs, bool alwaysOpenDevice, bool fade) {
    ce::ScopedLock lock(impl_->deviceLock);
    if (impl_->device != nullptr || bufferLenMs < kMinBufferLenMs) {
        return false;
    }
    impl_->bufferLenMs = bufferLenMs;
    impl_->alwaysOpenDevice = alwaysOpenDevice;
    impl_->fade = fade;
    return true;
}

void AudioOutput::GetDeviceSettings(std::int32_t* bufferLenMs, bool* alwaysOpenDevice, bool* fade) {
    ce::ScopedLock lock(impl_->deviceLock);
    if (bufferLenMs != nullptr) *bufferLenMs = impl_->bufferLenMs;
    if (alwaysOpenDevice != nullptr) *alwaysOpenDevice = impl_->alwaysOpenDevice;
    if (fade != nullptr) *fade = impl_->fade;
}

bool AudioOutput::Open(int channels, int sampleRate, int bits) {
    if (ce::waveOutGetNumDevs() == 0) {
        Close();
        openError_ = ce::MMSYSERR_NODRIVER;
        return false;
    }
    {
        ce::ScopedLock lock(impl_->deviceLock);
        const ce::WaveFormat& format = impl_->format;
        if (impl_->device != nullptr && format.channels == channels &&
            format.samplesPerSec == static_cast<std::uint32_t>(sampleRate) && format.bitsPerSample == bits) {
            openError_ = ce::MMSYSERR_NOERROR;
            return true;
        }
    }
    // Close ends the worker before it takes deviceLock: the worker may be waiting for that lock.
    Close();
    ce::ScopedLock lock(impl_->deviceLock);
    openError_ = impl_->OpenDevice(channels, sampleRate, bits);
    if (openError_ != ce::MMSYSERR_NOERROR) {
        impl_->CloseLocked();
        return false;
    }
    return true;
}

ce::MMRESULT AudioOutput::Impl::OpenDevice(int channelCount, int rate, int bitsPerSample) {
    if (channelCount < 1 || channelCount > 2 || rate <= 0 || !WithSampleType(bitsPerSample, [](auto) {})) {
        return ce::WAVERR_BADFORMAT;
    }
    format.formatTag = ce::WAVE_FORMAT_PCM;
    format.channels = static_cast<std::uint16_t>(channelCount);
    format.samplesPerSec = static_cast<std::uint32_t>(rate);
    format.bitsPerSample = static_cast<std::uint16_t>(bitsPerSample);
    format.blockAlign = static_cast<std::uint16_t>(channelCount * bitsPerSample / 8);
    format.avgBytesPerSec = format.samplesPerSec * format.blockAlign;
    owner.blockSize_ = BlockSizeFor(channelCount, rate, bitsPerSample);

    const ce::WaveOutCallback callback = alwaysOpenDevice ? &DeviceBlockDone : &BlockDone;
    ce::MMRESULT result = ce::MMSYSERR_ALLOCATED;
    for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
        result = ce::waveOutOpen(&device, format, callback, reinterpret_cast<std::uintptr_t>(this));
        if (result != ce::MMSYSERR_ALLOCATED) {
            break;
        }
        if (attempt < kOpenAttempts) {
            ce::Sleep(kRetryDelayMs);
        }
    }
    if (result != ce::MMSYSERR_NOERROR) {
        device = nullptr;
        return result;
    }
    channels = channelCount;
    bits = bitsPerSample;
    framesWritten = 0;
    if (!AllocateBlocks() || (alwaysOpenDevice && !StartWorker())) {
        return ce::MMSYSERR_NOMEM;
    }
    owner.peakLeft_ = 0;
    owner.peakRight_ = 0;
    if (fade) {
        ArmFade();
    }
    return ce::MMSYSERR_NOERROR;
}

bool AudioOutput::Impl::AllocateBlocks() {
    const std::uint32_t blockSize = owner.blockSize_;
    const std::uint32_t count = BlockCountFor(bufferLenMs, format.avgBytesPerSec, blockSize);
    std::unique_ptr<ce::WaveHeader[]> headers = AllocateZeroed<ce::WaveHeader>(count);
    std::unique_ptr<char[]> data = AllocateZeroed<char>(static_cast<std::size_t>(count) * blockSize);
    if (headers == nullptr || data == nullptr) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        ce::WaveHeader& header = headers[i];
        header.data = data.get() + static_cast<std::size_t>(i) * blockSize;
        header.bufferLength = blockSize;
        if (!alwaysOpenDevice) {
            header.user = reinterpret_cast<std::uintptr_t>(this);
            ce::waveOutPrepareHeader(device, &header);
        }
    }
    ce::ScopedLock lock(listLock);
    blocks = std::move(headers);
    blockData = std::move(data);
    owner.blockCount_ = count;
    blocksInUse = 0;
    writeIndex = 0;
    freeBlock.Set();
    return true;
}

bool AudioOutput::Impl::StartWorker() {
    deviceBlockSize = DeviceBlockSizeFor(format.channels, static_cast<int>(format.samplesPerSec), format.bitsPerSample,
                                         format.blockAlign);
    deviceBlocks = AllocateZeroed<ce::WaveHeader>(kDeviceBlocks);
    deviceData = AllocateZeroed<char>(static_cast<std::size_t>(kDeviceBlocks) * deviceBlockSize);
    if (deviceBlocks == nullptr || deviceData == nullptr) {
        return false;
    }
    // Silence, not zero bytes: zero is full negative level in 8-bit PCM.
    std::memset(deviceData.get(), format.bitsPerSample == 8 ? 0x80 : 0,
                static_cast<std::size_t>(kDeviceBlocks) * deviceBlockSize);
    for (int i = 0; i < kDeviceBlocks; ++i) {
        ce::WaveHeader& header = deviceBlocks[i];
        header.data = deviceData.get() + static_cast<std::size_t>(i) * deviceBlockSize;
        header.bufferLength = deviceBlockSize;
        header.user = reinterpret_cast<std::uintptr_t>(this);
        ce::waveOutPrepareHeader(device, &header);
        silent[i] = true;
    }
    freeDeviceBlocks = kDeviceBlocks;
    nextDeviceBlock = 0;
    {
        ce::ScopedLock lock(listLock);
        readIndex = 0;
    }
    framesCopied = 0;
    deviceBlocksFilled = 0;
    quitWorker = false;
    wake.Set();
    worker = ce::Thread::Create([this] { return RunWorker(); }, true);
    if (worker == nullptr) {
        return false;
    }
    worker->SetPriority(ce::kPriorityTimeCritical);
    worker->Resume();
    return true;
}

void AudioOutput::Impl::StopWorker() {
    std::unique_ptr<ce::Thread> stopping;
    {
        ce::ScopedLock lock(deviceLock);
        stopping = std::move(worker);
        if (stopping == nullptr) {
            return;
        }
        quitWorker = true;
        wake.Set();
    }
    stopping->Wait();
}

std::uint32_t AudioOutput::Impl::RunWorker() {
    for (;;) {
        wake.Wait();
        if (quitWorker) {
            return 0;
        }
        // The count decides, not the event: a completion counts its block before it sets the
        // event, so a late set may find no block free. Only this thread takes blocks, so the
        // count never drops below 0.
        const bool take = freeDeviceBlocks > 0;
        if (take) {
            ce::InterlockedDecrement(freeDeviceBlocks);
        }
        if (freeDeviceBlocks == 0) {
            wake.Reset();
            // A block that came back, or a quit request, between the test and the reset.
            if (freeDeviceBlocks > 0 || quitWorker) {
                wake.Set();
            }
        }
        if (!take) {
            continue;
        }
        ce::ScopedLock lock(deviceLock);
        const int index = nextDeviceBlock;
        FillDeviceBlock(index);
        ce::waveOutWrite(device, &deviceBlocks[index]);
        nextDeviceBlock = (index + 1) % kDeviceBlocks;
    }
}

// Under deviceLock.
void AudioOutput::Impl::FillDeviceBlock(int index) {
    ce::WaveHeader& out = deviceBlocks[index];
    const std::uint32_t blockAlign = format.blockAlign;
    DeviceSpan& span = spans[deviceBlocksFilled++ % kDeviceSpans];
    span = {framesCopied, 0};
    out.bytesRecorded = 0;
    while (out.bytesRecorded < deviceBlockSize) {
        ce::ScopedLock lock(listLock);
        if (blocksInUse == 0 || paused) {
            if (!silent[index]) {
                silent[index] = out.bytesRecorded == 0;
                std::memset(out.data + out.bytesRecorded, format.bitsPerSample == 8 ? 0x80 : 0,
                            deviceBlockSize - out.bytesRecorded);
            }
            out.bytesRecorded = deviceBlockSize;
            break;
        }
        ce::WaveHeader& in = blocks[readIndex];
        const std::uint32_t offset = static_cast<std::uint32_t>(in.user);
        const std::uint32_t count = std::min(in.bufferLength - offset, deviceBlockSize - out.bytesRecorded);
        std::memcpy(out.data + out.bytesRecorded, in.data + offset, count);
        in.user = offset + count;
        out.bytesRecorded += count;
        silent[index] = false;
        framesCopied += count / blockAlign;
        span.engineFrames += count / blockAlign;
        if (in.user >= in.bufferLength) {
            in.user = 0;
            blocksInUse -= 1;
            readIndex = (readIndex + 1) % owner.blockCount_;
            freeBlock.Set();
        }
    }
}

AudioOutput::Impl* AudioOutput::Impl::Played(unsigned message, std::uintptr_t instance, const ce::WaveHeader* header) {
    if (message != ce::WOM_DONE) {
        return nullptr;
    }
    Impl* impl = reinterpret_cast<Impl*>(instance);
    if (impl->owner.peakMeter_) {
        impl->ComputePeaks(header->data, header->bufferLength);
    }
    return impl;
}

void AudioOutput::Impl::BlockDone(ce::HWAVEOUT, unsigned message, std::uintptr_t instance, ce::WaveHeader* header,
                                  std::uintptr_t) {
    if (Impl* impl = Played(message, instance, header)) {
        ce::ScopedLock lock(impl->listLock);
        impl->freeBlock.Set();
        impl->blocksInUse -= 1;
    }
}

void AudioOutput::Impl::DeviceBlockDone(ce::HWAVEOUT, unsigned message, std::uintptr_t instance, ce::WaveHeader* header,
                                        std::uintptr_t) {
    if (Impl* impl = Played(message, instance, header)) {
        ce::InterlockedIncrement(impl->freeDeviceBlocks);
        impl->wake.Set();
    }
}

bool AudioOutput::IsOpen() {
    ce::ScopedLock lock(impl_->deviceLock);
    return impl_->device != nullptr;
}

void AudioOutput::EndRun() {
    if (impl_->alwaysOpenDevice) {
        Reset();
    } else {
        Close();
    }
}

ce::WaveHeader* AudioOutput::NextFreeBlock() {
    impl_->freeBlock.Wait();
    ce::ScopedLock lock(impl_->listLock);
    if (impl_->blocks == nullptr) {
        return nullptr;
    }
    ce::WaveHeader* block = &impl_->blocks[impl_->writeIndex];
    // A returned block carries its last length; hand it out with its full capacity.
    block->bufferLength = blockSize_;
    block->bytesRecorded = 0;
    return block;
}

void AudioOutput::Queue(ce::WaveHeader* block) {
    Impl& impl = *impl_;
    if (block == nullptr) {
        return;
    }
    if (block->bufferLength == 0) {
        impl.freeBlock.Set();
        return;
    }
    if (impl.alwaysOpenDevice) {
        impl.Enqueue(*block);
        return;
    }
    // deviceLock throughout: a reset finds the block either counted and in the device or neither.
    ce::ScopedLock deviceGuard(impl.deviceLock);
    if (!impl.Enqueue(*block)) {
        return;
    }
    // A block the device did not take stays free rather than counting as queued for ever.
    if (impl.device == nullptr || ce::waveOutWrite(impl.device, block) != ce::MMSYSERR_NOERROR) {
        ce::ScopedLock lock(impl.listLock);
        impl.CountQueued(*block, false);
    }
}

// Counted before the device sees the block: the capture driver hands it back inside waveOutWrite.
bool AudioOutput::Impl::Enqueue(ce::WaveHeader& block) {
    ce::ScopedLock lock(listLock);
    if (blocks == nullptr) {
        return false;
    }
    ApplyFade(block.data, block.bufferLength);
    CountQueued(block, true);
    return true;
}

// Under listLock. Only the decode thread queues, so a block taken back is the last one counted.
void AudioOutput::Impl::CountQueued(const ce::WaveHeader& block, bool in) {
    const std::uint32_t count = owner.blockCount_;
    const std::uint32_t frames = block.bufferLength / format.blockAlign;
    if (in) {
        blocksInUse += 1;
        writeIndex = (writeIndex + 1) % count;
        framesWritten += frames;
    } else {
        blocksInUse -= 1;
        writeIndex = (writeIndex + count - 1) % count;
        framesWritten -= frames;
    }
    if (blocksInUse >= static_cast<std::int32_t>(count)) {
        freeBlock.Reset();
    } else {
        freeBlock.Set();
    }
}

void AudioOutput::Reset() {
    ce::ScopedLock lock(impl_->deviceLock);
    impl_->ResetLocked();
}

void AudioOutput::Impl::ResetLocked() {
    if (device != nullptr && !alwaysOpenDevice) {
        ce::waveOutPause(device);
        ce::waveOutReset(device);
    }
    freeBlock.Set();
    if (device != nullptr && alwaysOpenDevice) {
        paused = true;
        // The device's queue holds up to eight blocks of the old place: a seek or a stop is
        // heard at once, not after them.
        ce::waveOutReset(device);
        deviceBlocksFilled = 0;
    }
    {
        ce::ScopedLock lock(listLock);
        framesWritten = 0;
        blocksInUse = 0;
        writeIndex = 0;
        readIndex = 0;
        framesCopied = 0;
        if (blocks != nullptr && alwaysOpenDevice) {
            for (std::uint32_t i = 0; i < owner.blockCount_; ++i) {
                blocks[i].user = 0;
            }
        }
    }
    owner.peakLeft_ = 0;
    owner.peakRight_ = 0;
    // A closed output only has its counters cleared: there is no device to pause and no rate to
    // fade at (the engine seeks to 0 after every stop, when callback mode has closed the device).
    if (device == nullptr) {
        return;
    }
    if (!alwaysOpenDevice) {
        ce::waveOutPause(device);
    }
    if (fade) {
        ArmFade();
    }
}

void AudioOutput::Pause(bool on) {
    Impl& impl = *impl_;
    if (impl.alwaysOpenDevice) {
        impl.paused = on;
        return;
    }
    ce::ScopedLock lock(impl.deviceLock);
    if (impl.device != nullptr) {
        on ? ce::waveOutPause(impl.device) : ce::waveOutRestart(impl.device);
    }
}

std::uint32_t AudioOutput::Position() {
    Impl& impl = *impl_;
    ce::ScopedLock lock(impl.deviceLock);
    if (impl.device == nullptr) {
        return 0;
    }
    if (impl.alwaysOpenDevice) {
        return impl.HeardEngineFrames();
    }
    std::uint32_t frames = 0;
    return ce::waveOutGetPosition(impl.device, &frames) == ce::MMSYSERR_NOERROR ? frames : 0;
}

std::uint32_t AudioOutput::Impl::HeardEngineFrames() {
    std::uint32_t heard = 0;
    const std::uint32_t blockFrames = deviceBlockSize / format.blockAlign;
    if (ce::waveOutGetPosition(device, &heard) != ce::MMSYSERR_NOERROR || blockFrames == 0) return 0;
    const std::uint64_t sequence = heard / blockFrames;
    if (sequence >= deviceBlocksFilled) return framesCopied;
    // Older blocks have left the spans only when the driver lags far behind: the oldest kept.
    const std::uint64_t kept =
        std::max(sequence, deviceBlocksFilled - std::min<std::uint64_t>(deviceBlocksFilled, kDeviceSpans));
    const DeviceSpan& span = spans[kept % kDeviceSpans];
    if (kept != sequence) return span.engineStart;
    return span.engineStart + std::min(heard % blockFrames, span.engineFrames);
}

std::uint32_t AudioOutput::FramesWritten() { return impl_->framesWritten; }

bool AudioOutput::Drained() { return Position() >= impl_->framesWritten; }

bool AudioOutput::AllBlocksInUse() {
    ce::ScopedLock lock(impl_->listLock);
    return impl_->blocks != nullptr && impl_->blocksInUse >= static_cast<std::int32_t>(blockCount_);
}

void AudioOutput::Close() {
    impl_->StopWorker();
    ce::ScopedLock lock(impl_->deviceLock);
    impl_->CloseLocked();
}

// Under deviceLock, with the worker ended.
void AudioOutput::Impl::CloseLocked() {
    std::unique_ptr<ce::WaveHeader[]> headers;
    std::unique_ptr<char[]> data;
    std::uint32_t count = 0;
    {
        // Detached first: a decode thread that the reset below wakes must find no block. The
        // memory lives on until the device has handed every block back.
        ce::ScopedLock lock(listLock);
        headers = std::move(blocks);
        data = std::move(blockData);
        count = owner.blockCount_;
        owner.blockCount_ = 0;
    }
    if (device != nullptr) {
        ResetLocked();
        // Not under listLock: the device's lock comes first, as the capture device hands blocks
        // back (BlockDone takes listLock) inside waveOutWrite. The worker has ended.
        ce::WaveHeader* prepared = alwaysOpenDevice ? deviceBlocks.get() : headers.get();
        const std::uint32_t preparedCount = alwaysOpenDevice ? kDeviceBlocks : count;
        for (std::uint32_t i = 0; prepared != nullptr && i < preparedCount; ++i) {
            ce::waveOutUnprepareHeader(device, &prepared[i]);
        }
        ce::waveOutClose(device);
        device = nullptr;
    }
    {
        ce::ScopedLock lock(listLock);
        blocksInUse = 0;
        writeIndex = 0;
        readIndex = 0;
        fadeFrames = 0;
        format = ce::WaveFormat{};
        channels = 0;
        bits = 0;
    }
    deviceBlocks.reset();
    deviceData.reset();
    owner.blockSize_ = 0;
    freeBlock.Set();
}

void AudioOutput::BufferInfo(std::int32_t* total, std::int32_t* filled) {
    ce::ScopedLock lock(impl_->listLock);
    const bool allocated = impl_->blocks != nullptr;
    if (total != nullptr) {
        *total = allocated ? static_cast<std::int32_t>(blockSize_ * blockCount_) : 0;
    }
    if (filled != nullptr) {
        *filled = allocated ? static_cast<std::int32_t>(blockSize_) * impl_->blocksInUse : 0;
    }
}

void AudioOutput::CancelFade() {
    ce::ScopedLock lock(impl_->listLock);
    impl_->fadeFrames = 0;
}

void AudioOutput::Impl::ArmFade() {
    ce::ScopedLock lock(listLock);
    fadeFrames = static_cast<std::int64_t>(format.samplesPerSec) * kFadeMs / 1000;
    fadeGain = 0;
    fadeStep = fadeFrames > 0 ? 1 + static_cast<std::uint32_t>(65536.0 / static_cast<double>(fadeFrames)) : 0;
}

// Under listLock.
void AudioOutput::Impl::ApplyFade(char* data, std::uint32_t length) {
    if (fadeFrames <= 0) {
        return;
    }
    const int channelCount = format.channels;
    WithSampleType(format.bitsPerSample, [&](auto type) {
        using Type = decltype(type);
        auto* sample = reinterpret_cast<unsigned char*>(data);
        const std::uint32_t frames = length / format.blockAlign;
        for (std::uint32_t frame = 0; frame < frames && fadeFrames > 0; ++frame) {
            for (int channel = 0; channel < channelCount; ++channel) {
                Type::Store(sample, (static_cast<std::int64_t>(fadeGain) * Type::Load(sample)) >> 16);
                sample += Type::kBytes;
            }
            fadeGain += fadeStep;
            fadeFrames -= 1;
            if (fadeGain > 0xFFFF) {
                fadeFrames = 0;
            }
        }
    });
}

// Each channel's largest sample, negative ones counting as 0, in percent of full scale.
void AudioOutput::Impl::ComputePeaks(const char* data, std::uint32_t length) {
    const int channelCount = channels;
    if (channelCount <= 0) {
        return;
    }
    WithSampleType(bits, [&](auto type) {
        using Type = decltype(type);
        std::int32_t peak[2] = {0, 0};
        const auto* sample = reinterpret_cast<const unsigned char*>(data);
        const std::uint32_t frames = length / (Type::kBytes * channelCount);
        for (std::uint32_t frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channelCount; ++channel) {
                peak[channel] = std::max(peak[channel], Type::Load(sample));
                sample += Type::kBytes;
            }
        }
        const int left = static_cast<int>(peak[0] * std::int64_t{100} / Type::kMax);
        owner.peakLeft_ = left;
        owner.peakRight_ = channelCount == 1 ? left : static_cast<int>(peak[1] * std::int64_t{100} / Type::kMax);
    });
}

std::uint32_t AudioOutput::CountSilence(bool fromEnd, const char* data, std::uint32_t length) const {
    const int channelCount = impl_->channels;
    if (channelCount <= 0) {
        return 0;
    }
    std::uint32_t silentFrames = 0;
    std::uint32_t frameBytes = 0;
    WithSampleType(impl_->bits, [&](auto type) {
        using Type = decltype(type);
        frameBytes = static_cast<std::uint32_t>(Type::kBytes * channelCount);
        const std::uint32_t frames = length / frameBytes;
        const auto* start = reinterpret_cast<const unsigned char*>(data);
        for (; silentFrames < frames; ++silentFrames) {
            const std::uint32_t frame = fromEnd ? frames - 1 - silentFrames : silentFrames;
            const unsigned char* sample = start + static_cast<std::size_t>(frame) * frameBytes;
            bool silentFrame = true;
            for (int channel = 0; channel < channelCount && silentFrame; ++channel, sample += Type::kBytes) {
                const std::int32_t value = Type::Load(sample);
                silentFrame = value >= -Type::kSilenceLimit && value <= Type::kSilenceLimit;
            }
            if (!silentFrame) {
                break;
            }
        }
    });
    return silentFrames * frameBytes;
}

void AudioOutput::ApplyPreamp(char* data, std::uint32_t length, std::int32_t gain) const {
    if (gain == 256) {
        return;
    }
    WithSampleType(impl_->bits, [&](auto type) {
        using Type = decltype(type);
        auto* sample = reinterpret_cast<unsigned char*>(data);
        const std::uint32_t samples = length / Type::kBytes;
        for (std::uint32_t i = 0; i < samples; ++i, sample += Type::kBytes) {
            const std::int64_t scaled = (static_cast<std::int64_t>(gain) * Type::Load(sample)) >> 8;
            Type::Store(sample, std::clamp<std::int64_t>(scaled, -Type::kMax - 1, Type::kMax));
        }
    });
}
