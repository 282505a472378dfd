// The Opus decoder plug-in: Ogg Opus files (".opus").
#include "plugins/common/file_decoder_plugin.h"
#include "plugins/opus/opus_decoder.h"

namespace {

constexpr FileTypeName kTypes[] = {{"opus", "Opus audio"}};

std::unique_ptr<FileDecoder> Open(int file) { return OpusDecoder::Open(file); }

constexpr DecoderFormat kFormat = {"Opus decoder", kTypes, OpusDecoder::Probe, Open};

}  // namespace

TAVORIN_PLUGIN_EXPORT DecoderPlugin* mapGetDecoder() { return FileDecoderPlugin(kFormat); }
