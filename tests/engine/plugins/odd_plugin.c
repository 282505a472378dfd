/* Libraries the plug-in scan must handle, one per build flag: ODD_NO_EXPORT (no mapGetDecoder),
 * ODD_WRONG_VERSION, ODD_NULL_ENTRY (the three are ignored; their init aborts the process if it
 * is ever called) and ODD_NO_CAPABILITIES (loaded, but never offered a file: its entries abort). */
#include <stdlib.h>

#include "engine/decoder_plugin.h"

/* Fills one decoder descriptor whose defect is picked by a build flag, so that a single source
   yields several libraries. A flag changes the exported name, the version, the last entry or Init
   and leaves the rest complete, so a library can be dropped for that one reason only. Entries that
   describe the library return plain values, while entries such as CheckFile and Decode abort,
   which turns a forbidden call into a crash of the test process. */
__attribute__((unused)) static void Never(void) { abort(); }
static void Quit(void) {}
/* No bit set means no files, streams or equalizer records may reach this library; the aborting
   entries enforce that. */
static uint32_t Capabilities(void) { return 0; }
static void GetName(char16_t* name) {
    const char16_t text[] = u"No capabilities";
    /* The array size includes the terminator, so 16 units are copied for 15 characters. */
    for (unsigned index = 0; index < sizeof text / sizeof text[0]; ++index) name[index] = text[index];
}
static void SetEqualizer(const DecoderEqualizer* equalizer) { (void)equalizer; abort(); }
static void Configure(void* window) { (void)window; }
static int32_t FileTypeCount(void) { return 0; }
static int32_t FileType(int32_t index, char16_t* extension, char16_t* description) {
    (void)index;
    (void)extension;
    (void)description;
    return 0;
}
static int32_t CheckFile(const char16_t* path) { (void)path; abort(); }
static int32_t OpenFile(const char16_t* path, DecoderFileInfo* info) { (void)path; (void)info; abort(); }
static int32_t Seek(int32_t ms) { (void)ms; abort(); }
static int32_t Start(void) { abort(); }
static int32_t Decode(DecoderBlock* block) { (void)block; abort(); }
static void Stop(void) { abort(); }
static void Close(void) {}
static int32_t GetTags(DecoderTagInfo* tags) { (void)tags; abort(); }
static int32_t GetFileTags(const char16_t* path, DecoderTagInfo* tags) { (void)path; (void)tags; abort(); }
static int32_t OpenStream(const uint8_t* data, uint32_t length, DecoderStreamInfo* info) {
    (void)data; (void)length; (void)info; abort();
}
static int32_t DecodeStream(const uint8_t* data, uint32_t length, uint32_t* consumed, DecoderBlock* block) {
    (void)data; (void)length; (void)consumed; (void)block; abort();
}
#if !defined(ODD_NULL_ENTRY)
/* Left out of the null-entry build, where nothing would refer to it. */
static void CloseStream(void) { abort(); }
#endif

#if defined(ODD_NO_CAPABILITIES)
static void Init(void) {}
#else
/* Init becomes the aborting function in the other builds. The ODD_NO_CAPABILITIES build does not
   refer to Never, hence its unused attribute. */
#define Init Never
#endif


#if defined(ODD_WRONG_VERSION)
#define ODD_VERSION 0x100
#else
#define ODD_VERSION DECODER_PLUGIN_VERSION
#endif

static DecoderPlugin descriptor = {
    ODD_VERSION, DECODER_PLUGIN_KIND, NULL, Init, Quit, Capabilities, GetName, SetEqualizer, Configure,
    FileTypeCount, FileType, CheckFile, OpenFile, Seek, Start, Decode, Stop, Close, GetTags, GetFileTags,
    OpenStream, DecodeStream,
#if defined(ODD_NULL_ENTRY)
    NULL,
#else
    CloseStream,
#endif
};

#if defined(ODD_NO_EXPORT)
DecoderPlugin* someOtherExport(void) { return &descriptor; }
#else
DecoderPlugin* mapGetDecoder(void) { return &descriptor; }
#endif
