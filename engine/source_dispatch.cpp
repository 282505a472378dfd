// The table of file source types in probe order, and the small MPEG operations that only
// touch the engine's file source.
#include "engine/source_dispatch.h"

#include "engine/mpeg/mpeg_source.h"
#include "engine/player_engine.h"
#include "engine/plugin/plugin_loader.h"
#include "engine/vorbis/vorbis_file.h"
#include "engine/wave/wave_decoder.h"

namespace {

BOOL MpegCheck(PlayerEngine&, const char16_t* path) { return MpegContentCheck(path); }

void MpegRewind(PlayerEngine& engine) {
    engine.fileSource.Seek(0, ce::SeekMethod::Begin);
    engine.mpegInputFill = 0;
}

void MpegClose(PlayerEngine& engine) {
    engine.fileSource.Close();
    engine.mpegInputFill = 0;
}

// Plug-ins first, so that one can take over a format the player decodes itself.
constexpr SourceOps kSources[] = {
    {SOURCE_PLUGIN, PluginCheck, PluginOpen, PluginDecodeLoop, PluginSeek, PluginRewind, PluginClose, PluginTags,
     PluginFileTags},
    {SOURCE_MPEG, MpegCheck, MpegOpen, MpegDecodeLoop, MpegSeek, MpegRewind, MpegClose, MpegTags, MpegFileTags},
    {SOURCE_VORBIS, VorbisCheck, VorbisOpen, VorbisDecodeLoop, VorbisSeek, VorbisRewind, VorbisClose, VorbisTagInfo,
     VorbisFileTagInfo},
    {SOURCE_WAVE, WaveCheck, WaveOpen, WaveDecodeLoop, WaveSeek, WaveRewind, WaveClose, WaveTags, WaveFileTags},
};

}  // namespace

std::span<const SourceOps> SourceTable() { return kSources; }

const SourceOps* FindSourceOps(std::int32_t type) {
    for (const SourceOps& ops : kSources) {
        if (ops.type == type) return &ops;
    }
    return nullptr;
}
