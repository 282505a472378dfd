// Fuzz target: arbitrary bytes opened as a track through the engine's flat API, as a user opens
// one: the content check and file tags, the open, its figures and tags, a play from the start, a
// seek and a play from there to the end. Built with FUZZ_PLUGIN_FOLDER, the engine also loads the
// decoder plug-ins of that folder, so the plug-in path is fuzzed through them.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/decode_thread.h"
#include "engine/map_api.h"
#include "engine/player_engine.h"
#include "engine/source_dispatch.h"
#include "platform/audio/wave_out.h"
#include "platform/base/path.h"
#include "tests/support/temporary_folder.h"

namespace {

// A plug-in's output is not bounded by its file ("TONE 440 99999999" is a long tone), so a plug-in
// run plays only when at most this many frames are left; other sources play what their bytes hold.
constexpr std::uint32_t kLongestPluginRun = 1 << 18;

void Check(bool condition) {
    if (!condition) std::abort();
}

// One folder and one engine per process, so parallel jobs never share files or plug-ins. The
// capture driver writes into /dev/null: blocks complete at once, so a play runs at CPU speed.
struct Session {
    Session() : root(folder.Native()), track(root + "/track") {
        // No plug-ins and no settings of the user's own.
        setenv("TAVORIN_HOME", root.c_str(), 1);
#ifdef FUZZ_PLUGIN_FOLDER
        setenv("TAVORIN_PLUGIN_PATH", FUZZ_PLUGIN_FOLDER, 1);
#else
        unsetenv("TAVORIN_PLUGIN_PATH");
#endif
        Check(ce::waveOutSelectDriver("capture:/dev/null"));
        engine = mapCreate();
#ifdef FUZZ_PLUGIN_FOLDER
        Check(mapGetPluginCount(engine) > 0);
#endif
        // Every band away from 0 dB and a preamp, so the equalizer and the preamp see real data.
        const MapEqualizer equalizer = {1, 20, {0, 63, 10, 50, 31, 5, 60, 25, 40, 15}};
        mapSetEqualizer(engine, &equalizer);
    }
    ~Session() { mapDestroy(engine); }

    ce::testing::TemporaryFolder folder;
    std::string root;
    std::string track;
    PlayerEngine* engine = nullptr;
};

Session& TheSession() {
    static Session session;
    return session;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
}

// Filled with non-zero units first, so a text the engine left unterminated is seen.
template <typename Read>
void CheckTags(Read read) {
    MapTagInfo tags;
    char16_t* const texts[] = {tags.title, tags.artist, tags.album, tags.comment, tags.genre};
    for (char16_t* text : texts) std::fill_n(text, kMapTagTextLength, u'x');
    if (!read(&tags)) return;
    for (const char16_t* text : texts)
        Check(std::find(text, text + kMapTagTextLength, u'\0') != text + kMapTagTextLength);
}

// What the open source reports is what the window shows and computes with.
void CheckFigures(PlayerEngine* engine) {
    Check(mapGetSourceType(engine) != SOURCE_NONE);
    MapStreamInfo info = {};
    mapGetStreamInfo(engine, &info);
    Check(info.durationMs >= 0 && info.durationMs == mapGetDuration(engine));
    Check(info.channels > 0 && info.sampleRate > 0 && info.bitrate >= 0);
    CheckTags([engine](MapTagInfo* tags) { return mapGetTagInfo(engine, tags); });
}

// The decode thread's run on this thread: prepare the output, the source's decode loop, the
// last partial block, the finish. The drain is left out: it only waits for the device.
void Play(PlayerEngine& engine) {
    if (engine.sourceType == SOURCE_PLUGIN && engine.totalSamples - engine.seekBase > kLongestPluginRun) return;
    const SourceOps* ops = FindSourceOps(engine.sourceType);
    Check(ops != nullptr);
    SetPlayState(engine, MAP_STARTING);
    if (PrepareOutput(engine, ops->outputBits(engine)) != Prepared::kReady) {
        Finish(engine, false, true);
        return;
    }
    SetPlayState(engine, MAP_PLAYING);
    const int result = ops->decodeLoop(engine);
    Check(result == kDecodeEnd || result == kDecodeFailed);
    if (result == kDecodeEnd && engine.currentBlock != nullptr && engine.freeBytes < engine.blockSize)
        DeliverBlock(engine, engine.currentBlock, engine.blockSize - engine.freeBytes);
    Finish(engine, false, result == kDecodeFailed);
    Check(mapGetState(&engine) == MAP_STOPPED);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Session& session = TheSession();
    PlayerEngine* engine = session.engine;
    WriteFile(session.track, data, size);
    const std::u16string track = ce::WidePath(session.track);

    mapIsPlayable(engine, track.c_str());
    CheckTags([&](MapTagInfo* tags) { return mapGetFileTagInfo(engine, track.c_str(), tags); });
    if (!mapOpen(engine, track.c_str())) {
        Check(mapGetSourceType(engine) == SOURCE_NONE);
        return 0;
    }
    CheckFigures(engine);
    Play(*engine);

    const std::int32_t duration = mapGetDuration(engine);
    if (mapSeek(engine, duration - 1)) Check(mapGetPosition(engine) <= duration);
    // The last byte picks where the second play starts, so the fuzzer steers the seek too.
    const std::uint8_t last = size > 0 ? data[size - 1] : 0;
    const std::int32_t start = static_cast<std::int32_t>(static_cast<std::int64_t>(duration) * last / 256);
    if (mapSeek(engine, start)) {
        Check(mapGetPosition(engine) <= duration);
        Play(*engine);
    }
    mapClose(engine);
    Check(mapGetSourceType(engine) == SOURCE_NONE);
    return 0;
}
