// tavorin-cli decode: plays a file through the whole engine (decode thread, effects, output
// blocks) into the capture driver, which writes a WAV file as fast as the CPU allows, and prints
// what was written.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <span>
#include <string>

#include "cli/commands.h"
#include "cli/failure.h"
#include "cli/json_line.h"
#include "cli/open_track.h"
#include "cli/option_values.h"
#include "engine/map_api.h"
#include "platform/audio/wave_out.h"
#include "platform/base/path.h"
#include "platform/base/replace_file.h"

namespace {

struct DecodeArguments {
    MapOutputOptions options = {2, 500, 10, 0, 0, 0, 0};
    MapEqualizer equalizer = {0, 31, {31, 31, 31, 31, 31, 31, 31, 31, 31, 31}};
    MapEffect effects[4] = {};  // by MapEffectKind; set ones are enabled
    std::int32_t bassBoost = 0;
    std::int32_t seekMs = -1;
    const char* path = nullptr;
    const char* output = nullptr;
};

constexpr ValueRange kEqualizerRange = {0, 63};
constexpr ValueRange kDelayRange = {0, 2000};
constexpr ValueRange kRateRange = {0, 100};
constexpr ValueRange kBassRange = {0, 20};
constexpr ValueRange kSeekRange = {0, INT32_MAX};

// "PREAMP,B0,...,B9": eleven values.
bool ParseEqualizer(const char* text, MapEqualizer* equalizer) {
    ValueRange ranges[11];
    std::fill(std::begin(ranges), std::end(ranges), kEqualizerRange);
    std::int32_t values[11];
    if (!ParseValues(text, ranges, values)) return false;
    equalizer->enabled = 1;
    equalizer->preamp = values[0];
    for (int band = 0; band < 10; ++band) equalizer->band[band] = values[band + 1];
    return true;
}

struct EffectOption {
    const char* name;
    std::int32_t kind;
};
constexpr EffectOption kEffectOptions[] = {
    {"--reverb", MAP_REVERB}, {"--echo", MAP_ECHO}, {"--surround", MAP_SURROUND}, {"--chorus", MAP_CHORUS3D}};

bool HasDelay(std::int32_t kind) { return kind == MAP_REVERB || kind == MAP_ECHO; }

// "DELAY,RATE" for the delay effects, "RATE" for surround and chorus.
bool ParseEffect(const char* text, std::int32_t kind, MapEffect* effect) {
    constexpr ValueRange kDelayAndRate[] = {kDelayRange, kRateRange};
    std::int32_t values[2] = {};
    if (HasDelay(kind)) {
        if (!ParseValues(text, kDelayAndRate, values)) return false;
        *effect = {1, values[0], values[1]};
    } else {
        if (!ParseValues(text, std::span(&kRateRange, 1), values)) return false;
        *effect = {1, 0, values[0]};
    }
    return true;
}

std::string EffectExpected(std::int32_t kind) {
    if (!HasDelay(kind)) return "RATE: " + RangeText(kRateRange);
    return "DELAY,RATE: delay " + RangeText(kDelayRange) + " ms, rate " + RangeText(kRateRange);
}

const EffectOption* FindEffectOption(const char* argument) {
    for (const EffectOption& option : kEffectOptions) {
        if (std::strcmp(argument, option.name) == 0) return &option;
    }
    return nullptr;
}

bool Refuse(const char* option, const std::string& expected) {
    OptionError(option, expected);
    return false;
}

// False after the usage error is told: a value out of its range by its option, anything else by
// the usage text.
bool ParseArguments(int count, char** arguments, DecodeArguments* parsed) {
    for (int index = 0; index < count; ++index) {
        const char* argument = arguments[index];
        const bool hasValue = index + 1 < count;
        const EffectOption* effect = FindEffectOption(argument);
        if (std::strcmp(argument, "--eq") == 0 && hasValue) {
            if (!ParseEqualizer(arguments[++index], &parsed->equalizer))
                return Refuse(argument, "PREAMP,B0,...,B9: eleven values " + RangeText(kEqualizerRange));
        } else if (effect != nullptr && hasValue) {
            if (!ParseEffect(arguments[++index], effect->kind, &parsed->effects[effect->kind]))
                return Refuse(argument, EffectExpected(effect->kind));
        } else if (std::strcmp(argument, "--bass") == 0 && hasValue) {
            if (!ParseValues(arguments[++index], std::span(&kBassRange, 1), &parsed->bassBoost))
                return Refuse(argument, "LEVEL: " + RangeText(kBassRange));
        } else if (std::strcmp(argument, "--scan-completely") == 0) {
            parsed->options.scanCompletely = 1;
        } else if (std::strcmp(argument, "--suppress-zero") == 0) {
            parsed->options.suppressZeroSamples = 1;
        } else if (std::strcmp(argument, "--fade") == 0) {
            parsed->options.fade = 1;
        } else if (std::strcmp(argument, "--seek") == 0 && hasValue) {
            if (!ParseValues(arguments[++index], std::span(&kSeekRange, 1), &parsed->seekMs))
                return Refuse(argument, "MS: " + RangeText(kSeekRange));
        } else if (std::strcmp(argument, "-o") == 0 && hasValue) {
            parsed->output = arguments[++index];
        } else if (argument[0] != '-' && parsed->path == nullptr) {
            parsed->path = argument;
        } else {
            PrintUsage();
            return false;
        }
    }
    if (parsed->path != nullptr && parsed->output != nullptr) return true;
    PrintUsage();
    return false;
}

std::uint32_t ReadLittle(const unsigned char* bytes, int size) {
    std::uint32_t value = 0;
    for (int index = size - 1; index >= 0; --index) value = (value << 8) | bytes[index];
    return value;
}

struct Captured {
    std::int64_t frames = 0;
    int bits = 0;
};

// What the capture driver wrote: frames of the data chunk and bits per sample; zeros when the
// file is missing or has no data chunk.
Captured ReadCaptured(const char* path) {
    Captured captured;
    std::ifstream file(path, std::ios::binary);
    unsigned char riff[12];
    if (!file.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0) return captured;
    std::uint32_t blockAlign = 0;
    unsigned char chunk[8];
    while (file.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        const std::uint32_t size = ReadLittle(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char format[16];
            if (!file.read(reinterpret_cast<char*>(format), sizeof format)) return captured;
            blockAlign = ReadLittle(format + 12, 2);
            captured.bits = static_cast<int>(ReadLittle(format + 14, 2));
            file.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (blockAlign != 0) captured.frames = size / blockAlign;
            return captured;
        } else {
            file.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return captured;
}

// Waits on the message window for the end of the run; true when it ended by a failure. Every
// message is taken, so the level messages do not pile up in the queue.
bool WaitForEnd(ce::HWND window) {
    ce::MSG message;
    while (ce::GetMessage(&message, window, 0, 0)) {
        if (message.message == WM_MAP_STATE && message.wParam == MAP_STOPPED) return message.lParam != 0;
    }
    return true;
}

struct Failure {
    std::u16string path;  // the input or the output
    std::string reason;
};

// The input must be readable, and the output a regular file or none, and never the input itself:
// the decode would read what it overwrites.
std::optional<Failure> CheckPaths(const std::u16string& input, const std::u16string& output) {
    if (const unsigned reason = ReadableFileReason(input); reason != 0) return Failure{input, ReasonText(reason)};
    if (output.empty()) return Failure{output, ReasonText(ENOENT)};
    struct stat outputStatus {};
    if (stat(ce::NativePath(output).c_str(), &outputStatus) != 0) return std::nullopt;
    if (S_ISDIR(outputStatus.st_mode)) return Failure{output, ReasonText(EISDIR)};
    if (!S_ISREG(outputStatus.st_mode)) return Failure{output, ReasonText(ce::kErrorNotRegularFile)};
    struct stat inputStatus {};
    if (stat(ce::NativePath(input).c_str(), &inputStatus) == 0 && inputStatus.st_dev == outputStatus.st_dev &&
        inputStatus.st_ino == outputStatus.st_ino) {
        return Failure{output, "the output is the input file"};
    }
    return std::nullopt;
}

// Plays input through the engine into the capture driver; info receives the stream's format.
std::optional<Failure> Decode(const DecodeArguments& parsed, const std::u16string& input, MapStreamInfo* info) {
    PlayerEngine* engine = mapCreate();
    ce::HWND window = ce::CreateMessageWindow(nullptr);
    mapSetNotifyWindow(engine, window);
    mapSetOutputOptions(engine, &parsed.options);
    mapSetEqualizer(engine, &parsed.equalizer);
    for (std::int32_t kind = MAP_REVERB; kind <= MAP_CHORUS3D; ++kind)
        mapSetEffect(engine, kind, &parsed.effects[kind]);
    mapSetBassBoost(engine, parsed.bassBoost);
    std::optional<Failure> failure;
    unsigned reason = 0;
    if (!OpenTrack(engine, input, &reason)) failure = Failure{input, ReasonText(reason)};
    mapGetStreamInfo(engine, info);
    if (!failure && parsed.seekMs >= 0 && !mapSeek(engine, parsed.seekMs)) {
        failure = Failure{input, "cannot seek to " + std::to_string(parsed.seekMs) + " ms"};
    }
    if (!failure && (!mapPlay(engine) || WaitForEnd(window)))
        failure = Failure{input, "the decode stopped on an error"};
    mapSetNotifyWindow(engine, nullptr);
    // The capture file is complete once the device is closed.
    mapDestroy(engine);
    ce::DestroyWindow(window);
    return failure;
}

}  // namespace

ExitStatus RunDecode(int count, char** arguments) {
    DecodeArguments parsed;
    if (!ParseArguments(count, arguments, &parsed)) return ExitStatus::kUsage;
    const std::u16string input = ArgumentPath(parsed.path);
    const std::u16string output = ArgumentPath(parsed.output);
    std::optional<Failure> failure = CheckPaths(input, output);
    // The output is written beside its place and put there only once the decode succeeded.
    ce::FileReplacement replacement;
    if (!failure && !replacement.Begin(output)) failure = Failure{output, ReasonText(ce::GetLastError())};
    MapStreamInfo info = {};
    if (!failure) {
        replacement.Output().Close();
        if (!ce::waveOutSelectDriver("capture:" + ce::NativePath(replacement.TemporaryPath())))
            failure = Failure{output, "the capture output cannot be chosen"};
    }
    if (!failure) failure = Decode(parsed, input, &info);
    const Captured captured = failure ? Captured{} : ReadCaptured(ce::NativePath(replacement.TemporaryPath()).c_str());
    if (!failure && !replacement.Commit()) failure = Failure{output, ReasonText(ce::GetLastError())};

    JsonLine line;
    line.Add("frames", captured.frames)
        .Add("sampleRate", info.sampleRate)
        .Add("channels", info.channels)
        .Add("bits", captured.bits)
        .Add("failed", failure.has_value());
    if (failure) ReportFailure(&line, DisplayText(failure->path), failure->reason);
    line.Print();
    return failure ? ExitStatus::kFailed : ExitStatus::kDone;
}
