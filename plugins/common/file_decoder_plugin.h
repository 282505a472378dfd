// The plug-in descriptor over one DecoderFormat: one open file at a time (the contract has no
// handle), positions in frames behind the millisecond seeks, blocks of whole frames, and no
// exception ever past a C entry.
#pragma once

#include "engine/decoder_plugin.h"
#include "plugins/common/file_decoder.h"

// The descriptor of this library, whose entries serve format; call once from mapGetDecoder.
DecoderPlugin* FileDecoderPlugin(const DecoderFormat& format);

// The export itself, the one symbol a plug-in shows.
#define TAVORIN_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
