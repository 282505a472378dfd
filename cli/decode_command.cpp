// tavorin-cli decode: plays a file through the whole engine (decode thread, effects, output
// blocks) into the capture driver, which writes a WAV file as fast as the CPU allows, and prints
// what was written.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "cli/commands.h"
#include "cli/json_line.h"
#include "engine/map_api.h"
#include "platform/audio/wave_out.h"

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

// Exactly count comma-separated integers.
bool ParseIntegerList(const char* text, std::int32_t* values, int count) {
    std::string list(text);
    std::size_t start = 0;
    for (int index = 0; index < count; ++index) {
        const std::size_t comma = list.find(',', start);
        const bool last = index == count - 1;
        if (last != (comma == std::string::npos)) return false;
        const std::string item = list.substr(start, last ? std::string::npos : comma - start);
        if (!ParseInteger(item.c_str(), &values[index])) return false;
        start = comma + 1;
    }
    return true;
}

// "PREAMP,B0,...,B9": eleven values.
bool ParseEqualizer(const char* text, MapEqualizer* equalizer) {
    std::int32_t values[11];
    if (!ParseIntegerList(text, values, 11)) return false;
    equalizer->enabled = 1;
    equalizer->preamp = values[0];
    for (int band = 0; band < 10; ++band) equalizer->band[band] = values[band + 1];
    return true;
}

// "DELAY,RATE" for the delay effects, "RATE" for surround and chorus.
bool ParseEffect(const char* text, std::int32_t kind, MapEffect* effect) {
    const bool hasDelay = kind == MAP_REVERB || kind == MAP_ECHO;
    std::int32_t values[2] = {};
    if (!ParseIntegerList(text, values, hasDelay ? 2 : 1)) return false;
    *effect = {1, hasDelay ? values[0] : 0, hasDelay ? values[1] : values[0]};
    return true;
}

struct EffectOption {
    const char* name;
    std::int32_t kind;
};
constexpr EffectOption kEffectOptions[] = {
    {"--reverb", MAP_REVERB}, {"--echo", MAP_ECHO}, {"--surround", MAP_SURROUND}, {"--chorus", MAP_CHORUS3D}};

const EffectOption* FindEffectOption(const char* argument) {
    for (const EffectOption& option : kEffectOptions) {
        if (std::strcmp(argument, option.name) == 0) return &option;
    }
    return nullptr;
}

bool ParseArguments(int count, char** arguments, DecodeArguments* parsed) {
    for (int index = 0; index < count; ++index) {
        const char* argument = arguments[index];
        const bool hasValue = index + 1 < count;
        const EffectOption* effect = FindEffectOption(argument);
        if (std::strcmp(argument, "--eq") == 0 && hasValue) {
            if (!ParseEqualizer(arguments[++index], &parsed->equalizer)) return false;
        } else if (effect != nullptr && hasValue) {
            if (!ParseEffect(arguments[++index], effect->kind, &parsed->effects[effect->kind])) return false;
        } else if (std::strcmp(argument, "--bass") == 0 && hasValue) {
            if (!ParseInteger(arguments[++index], &parsed->bassBoost)) return false;
        } else if (std::strcmp(argument, "--scan-completely") == 0) {
            parsed->options.scanCompletely = 1;
        } else if (std::strcmp(argument, "--suppress-zero") == 0) {
            parsed->options.suppressZeroSamples = 1;
        } else if (std::strcmp(argument, "--fade") == 0) {
            parsed->options.fade = 1;
        } else if (std::strcmp(argument, "--seek") == 0 && hasValue) {
            if (!ParseInteger(arguments[++index], &parsed->seekMs) || parsed->seekMs < 0) return false;
        } else if (std::strcmp(argument, "-o") == 0 && hasValue) {
            parsed->output = arguments[++index];
        } else if (argument[0] != '-' && parsed->path == nullptr) {
            parsed->path = argument;
        } else {
            return false;
        }
    }
    return parsed->path != nullptr && parsed->output != nullptr;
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

}  // namespace

int RunDecode(int count, char** arguments) {
    DecodeArguments parsed;
    if (!ParseArguments(count, arguments, &parsed)) return PrintUsage();
    if (!ce::waveOutSelectDriver(std::string("capture:") + parsed.output)) return kExitFailed;
    // A file left from an earlier run must not count as this run's output.
    std::remove(parsed.output);

    PlayerEngine* engine = mapCreate();
    ce::HWND window = ce::CreateMessageWindow(nullptr);
    mapSetNotifyWindow(engine, window);
    mapSetOutputOptions(engine, &parsed.options);
    mapSetEqualizer(engine, &parsed.equalizer);
    for (std::int32_t kind = MAP_REVERB; kind <= MAP_CHORUS3D; ++kind)
        mapSetEffect(engine, kind, &parsed.effects[kind]);
    mapSetBassBoost(engine, parsed.bassBoost);
    const std::u16string path = ArgumentPath(parsed.path);
    bool failed = !mapOpen(engine, path.c_str());
    MapStreamInfo info = {};
    mapGetStreamInfo(engine, &info);
    if (!failed && parsed.seekMs >= 0) failed = !mapSeek(engine, parsed.seekMs);
    if (!failed) failed = !mapPlay(engine) || WaitForEnd(window);
    mapSetNotifyWindow(engine, nullptr);
    // The capture file is complete once the device is closed.
    mapDestroy(engine);
    ce::DestroyWindow(window);

    const Captured captured = ReadCaptured(parsed.output);
    JsonLine line;
    line.Add("frames", captured.frames)
        .Add("sampleRate", info.sampleRate)
        .Add("channels", info.channels)
        .Add("bits", captured.bits)
        .Add("failed", failed);
    line.Print();
    return failed ? kExitFailed : kExitOk;
}
