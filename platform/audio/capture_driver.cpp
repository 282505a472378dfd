// The capture driver: what is played goes into a WAV file, and blocks complete as soon as they
// are written (unless paused), so rendering runs as fast as the CPU allows; paced, it takes them
// at the format's real rate like the null driver, so the file's length is a sample clock. The file holds all
// that the process played through this driver while the format stayed the same; an open with
// another format starts the file again. Its header is brought up to date on close and after every
// megabyte, so a file read while rendering is valid without a header rewrite per block.
#include <algorithm>
#include <array>
#include <atomic>
#include <string>

#include "platform/audio/real_time_pace.h"
#include "platform/audio/wave_driver.h"
#include "platform/base/file.h"
#include "platform/base/path.h"

namespace ce {
namespace {

constexpr std::uint32_t kPullBytes = 64 * 1024;
constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint64_t kHeaderEvery = 1024 * 1024;

void PutWord(unsigned char* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        at[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

bool SameFormat(const WaveFormat& a, const WaveFormat& b) {
    return a.channels == b.channels && a.samplesPerSec == b.samplesPerSec && a.bitsPerSample == b.bitsPerSample &&
           a.blockAlign == b.blockAlign;
}

class CaptureDriver final : public WaveDriver, private WaveSink {
public:
    CaptureDriver(std::string_view path, bool paced) : path_(path), paced_(paced) {}
    ~CaptureDriver() override {
        if (file_.IsOpen()) {
            WriteHeader();
        }
    }

    unsigned DeviceCount() override { return 1; }

    MMRESULT Open(const WaveFormat& format, WaveSource& source) override {
        if (!file_.IsOpen() || !SameFormat(format, format_)) {
            file_.Close();
            if (!file_.Create(WidePath(path_))) {
                return MMSYSERR_ERROR;
            }
            format_ = format;
            dataBytes_ = 0;
            if (!WriteHeader()) {
                file_.Close();
                return MMSYSERR_ERROR;
            }
        }
        source_ = &source;
        written_ = 0;
        pace_.Start(format);
        return MMSYSERR_NOERROR;
    }

    void Close() override {
        WriteHeader();
        source_ = nullptr;
    }

    // Unpaced, what was written is what was heard.
    std::uint64_t HeardBytes() const override { return paced_ ? pace_.HeardBytes() : written_.load(); }

    std::uint32_t ServiceIntervalMs() const override { return paced_ ? RealTimePace::kTickMs : kInfinite; }
    bool ServicedOnWrite() const override { return !paced_; }

    void Service() override {
        if (paced_) {
            pace_.Service([this](std::uint32_t bytes) { return Capture(bytes); });
        } else {
            while (Capture(kPullBytes) != 0) {
            }
        }
        if (dataBytes_ - headerBytes_ >= kHeaderEvery) {
            WriteHeader();
        }
    }

private:
    // Moves up to bytes from the source into the file; returns the bytes taken.
    std::uint32_t Capture(std::uint32_t bytes) {
        std::uint32_t taken = 0;
        while (taken < bytes) {
            const std::uint32_t got = source_->PullInPlace(*this, std::min(bytes - taken, kPullBytes));
            if (got == 0) break;
            written_ += got;
            taken += got;
        }
        return taken;
    }

    // Straight from the engine's blocks into the file.
    void Take(const char* data, std::uint32_t bytes) override {
        // A failed write (disk full) still completes the block and counts as heard: playback and
        // its drain must not hang.
        if (file_.Write(data, bytes)) {
            dataBytes_ += bytes;
        }
    }

    bool WriteHeader() {
        const std::uint32_t data =
            dataBytes_ > 0xFFFFFFFFu - 36 ? 0xFFFFFFFFu - 36 : static_cast<std::uint32_t>(dataBytes_);
        std::array<unsigned char, kHeaderBytes> header = {'R', 'I', 'F', 'F', 0,   0,   0,   0,
                                                          'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
        PutWord(&header[4], 36 + data, 4);
        PutWord(&header[16], 16, 4);
        PutWord(&header[20], WAVE_FORMAT_PCM, 2);
        PutWord(&header[22], format_.channels, 2);
        PutWord(&header[24], format_.samplesPerSec, 4);
        PutWord(&header[28], format_.samplesPerSec * format_.blockAlign, 4);
        PutWord(&header[32], format_.blockAlign, 2);
        PutWord(&header[34], format_.bitsPerSample, 2);
        header[36] = 'd';
        header[37] = 'a';
        header[38] = 't';
        header[39] = 'a';
        PutWord(&header[40], data, 4);
        const bool written = file_.Seek(0, SeekMethod::Begin) == 0 && file_.Write(header.data(), kHeaderBytes);
        headerBytes_ = dataBytes_;
        file_.Seek(0, SeekMethod::End);
        return written;
    }

    const std::string path_;
    const bool paced_;
    File file_;
    WaveFormat format_{};
    std::uint64_t dataBytes_ = 0;
    std::uint64_t headerBytes_ = 0;  // dataBytes_ when the header was last written
    WaveSource* source_ = nullptr;
    std::atomic<std::uint64_t> written_{0};  // bytes taken since Open
    RealTimePace pace_;
};

}  // namespace

std::unique_ptr<WaveDriver> CreateCaptureDriver(std::string_view path, bool paced) {
    return std::make_unique<CaptureDriver>(path, paced);
}

}  // namespace ce
