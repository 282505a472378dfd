// The table of file source types in probe order.
#include "engine/source_dispatch.h"

#include "engine/mpeg/mpeg_source.h"
#include "engine/player_engine.h"
#include "engine/plugin/plugin_loader.h"
#include "engine/vorbis/vorbis_file.h"
#include "engine/wave/wave_decoder.h"

namespace {

// Plug-ins first, so that one can take over a format the player decodes itself.
constexpr SourceOps kSources[] = {
    {SOURCE_PLUGIN, PluginCheck, PluginOpen, PluginDecodeLoop, PluginSeek, PluginRewind, PluginTags, PluginFileTags,
     PluginOutputBits},
    {SOURCE_MPEG, MpegCheck, MpegOpen, MpegDecodeLoop, MpegSeek, MpegRewind, MpegTags, MpegFileTags, SixteenBitOutput},
    {SOURCE_VORBIS, VorbisCheck, VorbisOpen, VorbisDecodeLoop, VorbisSeek, VorbisRewind, VorbisTagInfo,
     VorbisFileTagInfo, SixteenBitOutput},
    {SOURCE_WAVE, WaveCheck, WaveOpen, WaveDecodeLoop, WaveSeek, WaveRewind, WaveTags, WaveFileTags, WaveOutputBits},
};

}  // namespace

std::span<const SourceOps> SourceTable() { return kSources; }

const SourceOps* FindSourceOps(std::int32_t type) {
    for (const SourceOps& ops : kSources) {
        if (ops.type == type) return &ops;
    }
    return nullptr;
}

int SixteenBitOutput(const PlayerEngine&) { return 16; }
