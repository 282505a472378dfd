// The plug-in file source type: open, decode loop, seek, rewind, close and tags through the
// descriptor of the plug-in that accepted the file. A plug-in is an outside peer: every format,
// count and text it hands back is checked before the engine relies on it.
#include <cstring>
#include <memory>
#include <new>

#include "engine/decoder_plugin.h"
#include "engine/media_time.h"
#include "engine/player_engine.h"
#include "engine/plugin/plugin_loader.h"
#include "platform/base/wide_string.h"

namespace {

// Null when nothing is open or the open file belongs to another source type, as the cast in
// SourceOf then fails. The result points into the PluginSource itself, so it must not be kept
// beyond engine.source.
const LoadedPlugin* FilePlugin(const PlayerEngine& engine) {
    const PluginSource* source = SourceOf<PluginSource>(engine);
    return source != nullptr ? &source->entry : nullptr;
}

bool Has(const LoadedPlugin& entry, std::uint32_t capability) { return (entry.capabilities & capability) != 0; }

// Copies the plug-in's record field by field, each text terminated whatever the plug-in wrote.
void CopyTags(const DecoderTagInfo& from, MapTagInfo* to) {
    // The copy takes its size from the target, so both text lengths have to agree.
    auto copyText = [](const char16_t(&source)[DECODER_TAG_LENGTH], char16_t(&target)[kMapTagTextLength]) {
        std::memcpy(target, source, sizeof target);
        target[kMapTagTextLength - 1] = 0;
    };
    copyText(from.title, to->title);
    copyText(from.artist, to->artist);
    copyText(from.album, to->album);
    copyText(from.comment, to->comment);
    copyText(from.genre, to->genre);
    to->year = from.year;
    to->track = from.track;
}

}  // namespace

// A PluginSource is made only after openFile succeeded, so this close always pairs with an open.
// The library must still be loaded when it runs.
PluginSource::~PluginSource() { entry.descriptor->close(); }

bool PluginPlaysItself(const PlayerEngine& engine) {
    const LoadedPlugin* entry = FilePlugin(engine);
    return entry != nullptr && Has(*entry, DECODER_PLAYS_ITSELF);
}

std::int32_t PluginPosition(PlayerEngine& engine) {
    const LoadedPlugin* entry = FilePlugin(engine);
    if (entry == nullptr) return 0;
    ce::ScopedLock decodeGuard(engine.decodeLock);
    // An argument of -1 asks for the position instead of moving to one. The lock keeps the
    // question from overlapping a decode call.
    const std::int32_t ms = entry->descriptor->seek(-1);
    return ms > 0 ? ms : 0;
}

// The plug-in that accepted is not remembered. PluginOpen asks again through openFile and may
// settle on another one.
BOOL PluginCheck(PlayerEngine& engine, const char16_t* path) {
    for (const LoadedPlugin& entry : engine.plugins) {
        if (Has(entry, DECODER_CAN_DECODE_FILES) && entry.descriptor->checkFile(path)) return 1;
    }
    return 0;
}

BOOL PluginOpen(PlayerEngine& engine, const char16_t* path) {
    for (int index = 0; index < static_cast<int>(engine.plugins.size()); ++index) {
        const LoadedPlugin& entry = engine.plugins[index];
        if (!Has(entry, DECODER_CAN_DECODE_FILES)) continue;
        DecoderFileInfo info = {};
        if (!entry.descriptor->openFile(path, &info)) continue;
        // A format the output cannot play (or that would divide by zero) is a refusal.
        const int bits = TakePluginFormat(engine, info);
        std::unique_ptr<PluginSource> source(bits != 0 ? new (std::nothrow) PluginSource(entry, index, bits) : nullptr);
        // The plug-in already has the file open here, but no PluginSource exists whose destructor
        // would close it. It is therefore closed by hand before the next plug-in is tried.
        if (!source) {
            entry.descriptor->close();
            continue;
        }
        engine.totalSamples = MsToFrames(info.durationMs, info.sampleRate);
        // The state is stored before the type, so that sourceType never names a plug-in file
        // without its state behind it.
        engine.source = std::move(source);
        engine.sourceType = SOURCE_PLUGIN;
        return 1;
    }
    return 0;
}

// Each round takes a block, lets the plug-in fill it under decodeLock, and processes and delivers
// it after the lock is released. A stop request is noticed only between rounds. What start begins
// is ended by PluginRewind, not here.
int PluginDecodeLoop(PlayerEngine& engine) {
    const PluginSource* source = SourceOf<PluginSource>(engine);
    if (source == nullptr || !source->entry.descriptor->start()) return kDecodeFailed;
    const LoadedPlugin* entry = &source->entry;
    // Bytes of one frame over all channels: 24-bit stereo gives 24 / 8 * 2 = 6, so a block of 4096
    // bytes would be refused below, 4 bytes being left over.
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(source->bits / 8 * engine.formatInfo.channels);
    while (!engine.stopRequested) {
        // Waiting for a block must stay outside the locked part below: TakeFreeBlock may not be
        // called under decodeLock.
        if (engine.currentBlock == nullptr && TakeFreeBlock(engine) == nullptr) return kDecodeFailed;
        ce::WaveHeader* block = engine.currentBlock;
        // The plug-in sees a copy of the block's first three words, so it cannot move the header.
        DecoderBlock view = {block->data, engine.blockSize, 0};
        std::int32_t result;
        {
            ce::ScopedLock decodeGuard(engine.decodeLock);
            // Tested under the same lock that PluginSeek runs under, so a seek cannot slip in
            // between this test and the decode call. After the seek handling the current block is
            // forgotten, and the next round takes a new one.
            if (engine.seekPending) {
                HandlePendingSeek(engine);
                continue;
            }
            result = entry->descriptor->decode(&view);
        }
        // 0 means that more follows and 1 that this was the last block; any other value is a
        // failure.
        if (result != 0 && result != 1) return kDecodeFailed;
        // More bytes than the block holds, or a part of a frame, ends the run before any of it
        // reaches the output.
        if (view.produced > engine.blockSize || view.produced % frameBytes != 0) return kDecodeFailed;
        // A plug-in with its own equalizer has received the preamp through SendEqualizerToPlugins;
        // scaling here too would apply it twice.
        if (!Has(*entry, DECODER_OWN_EQUALIZER)) ApplyPreamp(engine, block->data, view.produced);
        DeliverBlock(engine, block, view.produced);
        // Tested after the delivery, because the block that comes with result 1 can still hold
        // audio.
        if (result == 1 || engine.trailingCut) return kDecodeEnd;
    }
    return kDecodeStopped;
}

// The plug-in moves first and may refuse with a negative result; until then nothing in the engine
// has changed, which the seek operation promises on failure.
BOOL PluginSeek(PlayerEngine& engine, std::int32_t ms) {
    const LoadedPlugin* entry = FilePlugin(engine);
    if (entry == nullptr || !Has(*entry, DECODER_CAN_SEEK)) return 0;
    const std::int32_t reached = entry->descriptor->seek(ms);
    if (reached < 0) return 0;
    engine.seekPending = 1;
    // The base is the place the plug-in reached, not the one asked for: a request for 10000 ms
    // that lands on 9980 counts on from 9980.
    engine.seekBase = MsToFrames(reached, engine.formatInfo.sampleRate);
    // A self-playing plug-in does not use the engine's device, so there is no queued audio to
    // discard.
    if (!Has(*entry, DECODER_PLAYS_ITSELF)) engine.output.Reset();
    return 1;
}

// Ends decoding only; the file stays open until the PluginSource is destroyed, so another run can
// call start again.
void PluginRewind(PlayerEngine& engine) {
    if (const LoadedPlugin* entry = FilePlugin(engine)) entry->descriptor->stop();
}

int PluginOutputBits(const PlayerEngine& engine) {
    const PluginSource* source = SourceOf<PluginSource>(engine);
    return source != nullptr ? source->bits : 16;
}

BOOL PluginTags(PlayerEngine& engine, MapTagInfo* tags) {
    const LoadedPlugin* entry = FilePlugin(engine);
    if (entry == nullptr || !Has(*entry, DECODER_READS_TAGS)) return 0;
    // Zeroed first, so fields the plug-in leaves alone come out empty. The caller's record is
    // written only on success.
    DecoderTagInfo record = {};
    if (!entry->descriptor->getTags(&record)) return 0;
    CopyTags(record, tags);
    return 1;
}

// Needs no open file and asks every tag reader in turn, whether or not it can decode files. The
// record is made anew in each round, so what a refusing plug-in left in it cannot mix with the
// next one's tags.
BOOL PluginFileTags(PlayerEngine& engine, const char16_t* path, MapTagInfo* tags) {
    for (const LoadedPlugin& entry : engine.plugins) {
        if (!Has(entry, DECODER_READS_TAGS)) continue;
        DecoderTagInfo record = {};
        if (!entry.descriptor->getFileTags(path, &record)) continue;
        CopyTags(record, tags);
        return 1;
    }
    return 0;
}
