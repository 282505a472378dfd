// The FLAC decoder plug-in: native FLAC files (".flac", ".fla").
#include "plugins/common/file_decoder_plugin.h"
#include "plugins/flac/flac_decoder.h"

namespace {

constexpr FileTypeName kTypes[] = {{"flac", "FLAC (lossless audio)"}, {"fla", "FLAC (lossless audio)"}};

// Opens the file just as playing does, which reads its metadata but no sound; the decoder closes
// it on return. tags stays untouched on failure.
bool Probe(int file, DecoderTagInfo* tags) {
    std::unique_ptr<FlacDecoder> decoder = FlacDecoder::Open(file);
    if (decoder && tags != nullptr) *tags = decoder->Tags();
    return decoder != nullptr;
}

std::unique_ptr<FileDecoder> Open(int file) { return FlacDecoder::Open(file); }

// Static, because FileDecoderPlugin keeps its address.
constexpr DecoderFormat kFormat = {"FLAC decoder", kTypes, Probe, Open};

}  // namespace

TAVORIN_PLUGIN_EXPORT DecoderPlugin* mapGetDecoder() { return FileDecoderPlugin(kFormat); }
