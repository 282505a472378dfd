// The MPEG audio source type: content and stream checks, measurement (quick scan with the
// "Xing"/"VBRI" tags, or the complete scan), frame seek, and the file decode loop and decode step.
// Internal to engine/.
#pragma once

#include <cstdint>

#include "engine/map_api.h"

struct PlayerEngine;
struct FormatInfo;

// The frame header word parsed into the seven FormatInfo fields; false when the word is not a
// valid header (free format, reserved layer, rate or bit-rate index).
bool ParseMpegHeader(std::uint32_t word, FormatInfo* info);

BOOL MpegContentCheck(const char16_t* path);
BOOL MpegStreamCheck(PlayerEngine& engine, const std::uint8_t* data, std::uint32_t length);
// Checks, opens the engine's file source, copies the path and measures; on failure nothing stays open.
BOOL MpegOpen(PlayerEngine& engine, const char16_t* path);
BOOL MpegSeek(PlayerEngine& engine, std::int32_t ms);
// Returns kDecodeEnd at the end of the file (the engine core finishes the run), kDecodeStopped,
// or kDecodeFailed on a read error.
int MpegDecodeLoop(PlayerEngine& engine);
// Decodes buffered input into output blocks; returns 1 when more input is needed and 0 when a
// seek or a stop interrupted it. consumed receives the input bytes used.
int MpegDecodeStep(PlayerEngine& engine, const std::uint8_t* input, std::uint32_t length,
                   std::uint32_t* consumed);
