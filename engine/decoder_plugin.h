/* The contract between Tavorin and a decoder plug-in: a shared library that exports
 * mapGetDecoder() and decodes further file or stream formats into the engine's output blocks.
 *
 * Where the player looks: "<program folder>/plugins", then "$XDG_DATA_HOME/tavorin/plugins"
 * ("$TAVORIN_HOME/plugins" when TAVORIN_HOME is set), then the folder named by the environment
 * variable TAVORIN_PLUGIN_PATH when it is set (for tests). Every "*.so" of a folder is loaded in
 * name order; a library without the export, whose descriptor has another version or kind, or
 * with a null function entry is unloaded again and ignored.
 *
 * Calling order: mapGetDecoder, then init and getCapabilities once at load; quit once before the
 * library is unloaded. openFile selects the plug-in for a file, close releases it. Each playback
 * run calls start, then decode until it returns 1 or the run ends, then stop. getName, configure,
 * getFileTypeCount, getFileType, checkFile, openFile, seek, close, the tag operations and
 * setEqualizer are called on the player's window thread; start, decode, stop, openStream,
 * decodeStream and closeStream on a decode thread. seek and decode never overlap.
 *
 * Text is UTF-16 (char16_t), terminated. Buffers the player passes hold DECODER_TEXT_LENGTH
 * characters; the player terminates them again after each call, so an overlong text is cut. */
#ifndef TAVORIN_DECODER_PLUGIN_H
#define TAVORIN_DECODER_PLUGIN_H

#ifdef __cplusplus
#include <cstdint>
extern "C" {
#else
#include <stdint.h>
#include <uchar.h>
#endif

#define DECODER_PLUGIN_VERSION 0x101
#define DECODER_PLUGIN_KIND 2

/* Capability bits returned by getCapabilities. */
#define DECODER_CAN_DECODE_FILES 0x1u
#define DECODER_CAN_DECODE_STREAMS 0x2u
#define DECODER_OWN_EQUALIZER 0x4u /* applies the equalizer itself: the player adds no preamp */
#define DECODER_CAN_SEEK 0x8u
#define DECODER_READS_TAGS 0x10u
#define DECODER_PLAYS_ITSELF 0x10000000u /* plays the audio itself and reports the position */

/* Characters in every text buffer the player passes (name, extension, description). */
#define DECODER_TEXT_LENGTH 260
/* Characters in each text field of DecoderTagInfo, the terminator included. */
#define DECODER_TAG_LENGTH 255

/* Filled by openFile. channels 1 or 2, bitsPerSample 8, 16, 24 or 32, sampleRate above 0;
 * the player refuses any other format. */
typedef struct DecoderFileInfo {
    int32_t channels;
    int32_t sampleRate; /* Hz */
    int32_t bitsPerSample;
    int32_t bitrate; /* kbit/s */
    int32_t durationMs;
} DecoderFileInfo;

/* Filled by openStream. */
typedef struct DecoderStreamInfo {
    int32_t channels;
    int32_t sampleRate;
    int32_t bitsPerSample;
    int32_t bitrate;
} DecoderStreamInfo;

/* One output block. The plug-in writes at most capacity bytes of interleaved little-endian PCM
 * (8-bit unsigned, wider signed) at data and stores the count in produced, a whole number of
 * frames. A count above capacity or with a partial frame ends the run with a failure. */
typedef struct DecoderBlock {
    char* data;
    uint32_t capacity;
    uint32_t produced; /* 0 on entry */
} DecoderBlock;

/* The player's tag record. Zeroed before each call; the player terminates each text again. */
typedef struct DecoderTagInfo {
    char16_t title[DECODER_TAG_LENGTH];
    char16_t artist[DECODER_TAG_LENGTH];
    char16_t album[DECODER_TAG_LENGTH];
    char16_t comment[DECODER_TAG_LENGTH];
    char16_t genre[DECODER_TAG_LENGTH];
    int32_t year;
    int32_t track;
} DecoderTagInfo;

/* Values 0 to 63: 31 is 0 dB, 0 is +20 dB, 63 is -20 dB. */
typedef struct DecoderEqualizer {
    int32_t enabled;
    int32_t preamp;
    int32_t band[10];
} DecoderEqualizer;

/* BOOL results are 1 (true) or 0. Every entry must be set. */
typedef struct DecoderPlugin {
    int32_t version; /* DECODER_PLUGIN_VERSION */
    int32_t kind; /* DECODER_PLUGIN_KIND */
    void* reserved; /* the plug-in's own; never read by the player */

    void (*init)(void);
    void (*quit)(void);
    uint32_t (*getCapabilities)(void);
    void (*getName)(char16_t* name);
    /* Called with DECODER_OWN_EQUALIZER, on every equalizer change; the record is a copy. */
    void (*setEqualizer)(const DecoderEqualizer* equalizer);
    /* Shows the plug-in's own settings; window is the player's window handle. */
    void (*configure)(void* window);
    int32_t (*getFileTypeCount)(void);
    /* extension without the dot ("tone"), description for open dialogs. */
    int32_t (*getFileType)(int32_t index, char16_t* extension, char16_t* description);
    int32_t (*checkFile)(const char16_t* path);
    int32_t (*openFile)(const char16_t* path, DecoderFileInfo* info);
    /* Seeks to ms and returns the position reached in ms, or -1 when it cannot. Called with -1,
     * returns the current position (DECODER_PLAYS_ITSELF). */
    int32_t (*seek)(int32_t ms);
    int32_t (*start)(void);
    /* Returns -1 on an error, 1 for the last block (which may be empty), 0 when more follows. */
    int32_t (*decode)(DecoderBlock* block);
    void (*stop)(void);
    void (*close)(void);
    int32_t (*getTags)(DecoderTagInfo* tags);
    int32_t (*getFileTags)(const char16_t* path, DecoderTagInfo* tags);
    int32_t (*openStream)(const uint8_t* data, uint32_t length, DecoderStreamInfo* info);
    /* consumed receives the input bytes used; results as decode, 1 meaning the end. */
    int32_t (*decodeStream)(const uint8_t* data, uint32_t length, uint32_t* consumed, DecoderBlock* block);
    void (*closeStream)(void);
} DecoderPlugin;

/* The library's one export. */
typedef DecoderPlugin* (*MapGetDecoderFunction)(void);
#define DECODER_PLUGIN_EXPORT "mapGetDecoder"

#ifdef __cplusplus
}
#endif

#endif
