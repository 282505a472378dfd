/* A test decoder plug-in written in C against engine/decoder_plugin.h: it "decodes" text files
 * such as "TONE 440 2000" (a sine of 440 Hz for 2000 ms) into PCM. Optional words after the
 * duration: rate=HZ channels=N bits=N lead=MS trail=MS (digital silence before and after the
 * tone) and mode=overflow|partial|fail (a faulty decoder: more bytes than the block holds, a
 * partial frame, or an error on the second block). Built with TONE_RUDE it also accepts files
 * beginning with "RUDE" and writes every text buffer to its end without a terminator. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "tone_plugin.h"

#ifndef TONE_NAME
/* A build may define its own TONE_NAME, which lets several builds of this source be told apart in
   the plug-in list. */
#define TONE_NAME "Tone generator"
#endif

/* Turns a short text file into sine PCM and records the calls it receives, so that tests can check
   how the engine drives a decoder. ParseTone does the reading for checks, opens and tag queries;
   OpenFile keeps the result in current, and Decode computes frames from it, carrying position and
   phase from block to block. Seek moves position, Stop rewinds for a replay, and Close only marks
   the file as closed. All of this is static, so one file is open at a time, and OpenFile must
   succeed before Start and Decode. The engine gets the functions through mapGetDecoder, the tests
   the record through toneState. */
enum Mode { kNormal, kOverflow, kPartial, kFail };

typedef struct Tone {
    int frequency;
    int durationMs;
    int rate;
    int channels;
    int bits;
    int leadMs;
    int trailMs;
    enum Mode mode;
} Tone;

/* Lives as long as the library stays loaded; the counts are not reset by opening or closing a
   file. */
static ToneState state;
static Tone current;
static int isOpen;
static long long position; /* frames */
/* Kept apart from position, so the sine runs on smoothly over block borders. */
static double phase;

static int ReadWord(const char* text, const char* key, int* value) {
    size_t length = strlen(key);
    /* The '=' must follow the key at once. A word without a number after it also gives 0, which
       makes ParseTone refuse the file. */
    if (strncmp(text, key, length) != 0 || text[length] != '=') return 0;
    return sscanf(text + length + 1, "%d", value) == 1;
}

/* Reads a tone file; 0 when it is not one this build accepts. */
static int ParseTone(const char16_t* path, Tone* tone) {
    char native[4096];
    size_t length = 0;
    /* Each character is narrowed to one byte, which is enough for ASCII paths; the limit leaves
       room for the terminator. */
    for (; path[length] != 0 && length + 1 < sizeof native; ++length) native[length] = (char)path[length];
    native[length] = 0;
    FILE* file = fopen(native, "rb");
    if (file == NULL) return 0;
    char text[512];
    /* One byte is held back for the terminator that the string functions below need. */
    size_t count = fread(text, 1, sizeof text - 1, file);
    fclose(file);
    text[count] = 0;
    int accepted = strncmp(text, "TONE ", 5) == 0;
#ifdef TONE_RUDE
    accepted = accepted || strncmp(text, "RUDE ", 5) == 0;
#endif
    if (!accepted) return 0;
    /* Defaults for words the file leaves out: 44100 Hz, stereo, 16 bits, no silence, no fault. */
    Tone parsed = {0, 0, 44100, 2, 16, 0, 0, kNormal};
    int offset = 0;
    /* %n stores how far the scan came and is not counted in the result, hence 2. For "440 2000
       rate=8000" offset is 8, where the optional words start. Both accepted beginnings are five
       characters long, so text + 5 fits either. */
    if (sscanf(text + 5, "%d %d%n", &parsed.frequency, &parsed.durationMs, &offset) != 2) return 0;
    char* word = strtok(text + 5 + offset, " \r\n");
    while (word != NULL) {
        if (strcmp(word, "mode=overflow") == 0)
            parsed.mode = kOverflow;
        else if (strcmp(word, "mode=partial") == 0)
            parsed.mode = kPartial;
        else if (strcmp(word, "mode=fail") == 0)
            parsed.mode = kFail;
        else if (!ReadWord(word, "rate", &parsed.rate) && !ReadWord(word, "channels", &parsed.channels) &&
                 !ReadWord(word, "bits", &parsed.bits) && !ReadWord(word, "lead", &parsed.leadMs) &&
                 !ReadWord(word, "trail", &parsed.trailMs))
            return 0;
        word = strtok(NULL, " \r\n");
    }
    *tone = parsed;
    /* The result is written only after every word was understood, so a failed OpenFile leaves
       current as it was. */
    return 1;
}

/* A file may give any numbers, so the figures made of them are computed wide and clamped. */
static int32_t ClampToInt32(double value) {
    /* Converting a double outside the int32_t range is undefined in C, so the limits are tested
       before the cast. */
    return value >= INT32_MAX ? INT32_MAX : value <= INT32_MIN ? INT32_MIN : (int32_t)value;
}

/* The cast on the first term makes the whole sum a double, so large int values cannot overflow. */
static double LengthMs(const Tone* tone) { return (double)tone->leadMs + tone->durationMs + tone->trailMs; }

/* Silence counts too: lead=3000 and a 1000 ms tone give 4000 ms, or 176400 frames at 44100 Hz. */
static long long TotalFrames(const Tone* tone) { return (long long)(tone->rate * LengthMs(tone) / 1000); }

static void FillText(char16_t* buffer, int capacity, const char* text) {
#ifdef TONE_RUDE
    (void)text;
    /* Every place is filled and no zero written, so the reader has to end the text itself. */
    for (int index = 0; index < capacity; ++index) buffer[index] = u'R';
#else
    int index = 0;
    /* Text longer than the buffer is cut to capacity - 1 characters, leaving room for the zero. */
    for (; text[index] != 0 && index + 1 < capacity; ++index) buffer[index] = (char16_t)text[index];
    buffer[index] = 0;
#endif
}

static void FillTags(const Tone* tone, DecoderTagInfo* tags) {
    char title[64];
    snprintf(title, sizeof title, "Tone %d Hz", tone->frequency);
    FillText(tags->title, DECODER_TAG_LENGTH, title);
    FillText(tags->artist, DECODER_TAG_LENGTH, "Tavorin tests");
    FillText(tags->album, DECODER_TAG_LENGTH, "Test tones");
    FillText(tags->comment, DECODER_TAG_LENGTH, "generated");
    FillText(tags->genre, DECODER_TAG_LENGTH, "Sine");
    tags->year = 2024;
    tags->track = tone->frequency % 100;
}

static void WriteSample(char* out, int bits, double value) {
    if (bits == 8) {
        /* 8-bit samples are unsigned around 128: silence is 128, and the peak value 0.5 gives 178. */
        out[0] = (char)(unsigned char)(128 + (int)(value * 100));
        return;
    }
    /* At the peak 0.5, 16 bits give 8000. Wider samples are first scaled to 32 bits; for 24 bits
       the lowest byte is then dropped, giving 2048000. Bytes go out lowest first. */
    long sample = (long)(value * (bits == 16 ? 16000.0 : 16000.0 * 65536.0));
    if (bits == 24) sample >>= 8;
    for (int byte = 0; byte < bits / 8; ++byte) out[byte] = (char)((sample >> (8 * byte)) & 0xFF);
}

static void Init(void) { ++state.initCalls; }
static void Quit(void) { ++state.quitCalls; }
static uint32_t Capabilities(void) {
    return DECODER_CAN_DECODE_FILES | DECODER_CAN_SEEK | DECODER_READS_TAGS | DECODER_OWN_EQUALIZER;
}
static void GetName(char16_t* name) { FillText(name, DECODER_TEXT_LENGTH, TONE_NAME); }
static void SetEqualizer(const DecoderEqualizer* equalizer) {
    /* The record is copied, so the caller's may go away after the call. */
    state.equalizer = *equalizer;
    ++state.equalizerCalls;
}
static void Configure(void* window) { (void)window; }
static int32_t FileTypeCount(void) { return 1; }
static int32_t FileType(int32_t index, char16_t* extension, char16_t* description) {
    /* There is a single file type; for another index the buffers stay untouched. */
    if (index != 0) return 0;
    FillText(extension, DECODER_TEXT_LENGTH, "tone");
    FillText(description, DECODER_TEXT_LENGTH, "Test tone");
    return 1;
}
/* Parses into a local Tone, so checking a file does not disturb the one that is open. */
static int32_t CheckFile(const char16_t* path) {
    Tone tone;
    return ParseTone(path, &tone);
}
/* Passes the format on just as the file gives it, even rate=0 or bits=12; whether it can be played
   is for the caller to judge. */
static int32_t OpenFile(const char16_t* path, DecoderFileInfo* info) {
    if (!ParseTone(path, &current)) return 0;
    isOpen = 1;
    position = 0;
    phase = 0;
    info->channels = current.channels;
    info->sampleRate = current.rate;
    info->bitsPerSample = current.bits;
    info->bitrate = ClampToInt32((double)current.rate * current.channels * current.bits / 1000);
    info->durationMs = ClampToInt32(LengthMs(&current));
    return 1;
}
static int32_t Seek(int32_t ms) {
    if (!isOpen) return -1;
    /* -1 asks for the position instead of setting it, and is not recorded in lastSeekMs. Frame
       66150 at 44100 Hz gives 1500. */
    if (ms == -1) return (int32_t)(position * 1000 / current.rate);
    state.lastSeekMs = ms;
    /* No check against the length: a position past the end is caught in Decode, which then gives
       an empty last block. */
    position = (long long)ms * current.rate / 1000;
    return ms;
}
static int32_t Start(void) {
    ++state.startCalls;
    /* Fails when no file is open. */
    return isOpen;
}
static int32_t Decode(DecoderBlock* block) {
    int call = ++state.decodeCalls;
    if (current.mode == kFail && call > 1) return -1;
    /* 4 bytes for 16-bit stereo. It divides the capacity below, so a file with channels=0 or
       bits=0 must not get this far. */
    const uint32_t frameBytes = (uint32_t)(current.channels * current.bits / 8);
    const long long total = TotalFrames(&current);
    long long frames = block->capacity / frameBytes;
    if (frames > total - position) frames = total - position;
    /* After a seek past the end the remainder is negative; zero frames are produced and the end is
       reported. */
    if (frames < 0) frames = 0;
    const long long leadEnd = (long long)current.rate * current.leadMs / 1000;
    const long long toneEnd = leadEnd + (long long)current.rate * current.durationMs / 1000;
    for (long long frame = 0; frame < frames; ++frame) {
        long long at = position + frame;
        double value = 0;
        /* The phase advances only inside the tone, so after any leading silence the sine still
           starts at zero. */
        if (at >= leadEnd && at < toneEnd) {
            value = 0.5 * sin(phase);
            phase += 2 * 3.14159265358979323846 * current.frequency / current.rate;
        }
        for (int channel = 0; channel < current.channels; ++channel) {
            /* Channels are interleaved and carry the same value: in 16-bit stereo, frame 10 of
               channel 1 starts at byte 42. */
            WriteSample(block->data + frame * frameBytes + channel * (current.bits / 8), current.bits, value);
        }
    }
    position += frames;
    block->produced = (uint32_t)(frames * frameBytes);
    /* The faults alter only the reported size; the samples written stay inside the block. A full
       4096-byte stereo block is reported as 4100 here, or as 4095 in the partial mode. */
    if (current.mode == kOverflow) block->produced = block->capacity + frameBytes;
    if (current.mode == kPartial && block->produced > 0) block->produced -= 1;
    /* 1 marks the last block, which may still carry frames. */
    return position >= total ? 1 : 0;
}
/* Leaves isOpen set, so Start can play the same file again from its first frame. */
static void Stop(void) {
    ++state.stopCalls;
    position = 0;
    phase = 0;
}
static void Close(void) {
    ++state.closeCalls;
    isOpen = 0;
}
static int32_t GetTags(DecoderTagInfo* tags) {
    if (!isOpen) return 0;
    FillTags(&current, tags);
    return 1;
}
static int32_t GetFileTags(const char16_t* path, DecoderTagInfo* tags) {
    Tone tone;
    if (!ParseTone(path, &tone)) return 0;
    FillTags(&tone, tags);
    return 1;
}
static int32_t OpenStream(const uint8_t* data, uint32_t length, DecoderStreamInfo* info) {
    (void)data;
    (void)length;
    (void)info;
    return 0;
}
static int32_t DecodeStream(const uint8_t* data, uint32_t length, uint32_t* consumed, DecoderBlock* block) {
    (void)data;
    (void)length;
    (void)block;
    *consumed = 0;
    return -1;
}
static void CloseStream(void) {}

/* The entries are matched by position, so their order must follow the fields of DecoderPlugin. */
static DecoderPlugin descriptor = {
    DECODER_PLUGIN_VERSION,
    DECODER_PLUGIN_KIND,
    NULL,
    Init,
    Quit,
    Capabilities,
    GetName,
    SetEqualizer,
    Configure,
    FileTypeCount,
    FileType,
    CheckFile,
    OpenFile,
    Seek,
    Start,
    Decode,
    Stop,
    Close,
    GetTags,
    GetFileTags,
    OpenStream,
    DecodeStream,
    CloseStream,
};

/* Points to static data, valid while the library is loaded and not to be freed. */
DecoderPlugin* mapGetDecoder(void) { return &descriptor; }

ToneState* toneState(void) { return &state; }
