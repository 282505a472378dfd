/*
 * Finds the lyrics in an audio file's tags and returns them either as timed lines or as one plain
 * text. The first four bytes choose the reader: "OggS" leads to the Vorbis comments, anything else
 * to the ID3v2 block. In ID3v2, timed frames are tried before plain ones, and their times are
 * turned into seconds by a unit that may have to be measured from the audio. Each reader stops at
 * the first usable entry and gives nullopt when there is none.
 */
#include "tags/embedded_lyrics.h"

#include <taglib/mpegfile.h>
#include <taglib/mpegproperties.h>
#include <taglib/synchronizedlyricsframe.h>
#include <taglib/unsynchronizedlyricsframe.h>
#include <taglib/vorbisfile.h>

#include <cstring>

#include "platform/base/file.h"
#include "platform/base/path.h"
#include "tags/id3v2_block.h"
#include "tags/taglib_block.h"

namespace tags {
namespace {

// A file that cannot be opened or holds fewer than four bytes simply does not match.
bool StartsWith(std::u16string_view path, const char* magic) {
    ce::File file;
    char bytes[4] = {};
    std::uint32_t done = 0;
    return file.OpenRead(path) && file.Read(bytes, 4, done) && done == 4 && std::memcmp(bytes, magic, 4) == 0;
}

// The seconds of one MPEG frame of the file, from its first frame header; 0 when unknown.
double MpegFrameSeconds(std::u16string_view path) {
    TagLib::MPEG::File file(ce::NativePath(path).c_str(), true, TagLib::AudioProperties::Fast);
    const TagLib::MPEG::Properties* properties = file.isValid() ? file.audioProperties() : nullptr;
    if (properties == nullptr || properties->sampleRate() <= 0) return 0;
    const int layer = properties->layer();
    const int samples = layer == 1                                                              ? 384
                        : layer == 2 || properties->version() == TagLib::MPEG::Header::Version1 ? 1152
                                                                                                : 576;
    return static_cast<double>(samples) / properties->sampleRate();
}

// Works in two passes, because one entry that starts with a line break changes how all the others
// are read. The entries "\nHel", "lo", "\nYou" become the lines "Hello" and "You"; with no leading
// breaks at all, every entry is its own line.
std::vector<TimedLyricLine> TimedLines(const TagLib::ID3v2::SynchronizedLyricsFrame& frame, double unitSeconds) {
    const TagLib::ID3v2::SynchronizedLyricsFrame::SynchedTextList entries = frame.synchedText();
    bool syllables = false;
    for (const auto& entry : entries) {
        const TagLib::String& text = entry.text;
        if (!text.isEmpty() && (text[0] == '\n' || text[0] == '\r')) syllables = true;
    }
    std::vector<TimedLyricLine> lines;
    for (const auto& entry : entries) {
        std::u16string text = WideOf(entry.text);
        const bool breaks = !text.empty() && (text.front() == u'\n' || text.front() == u'\r');
        while (!text.empty() && (text.front() == u'\n' || text.front() == u'\r')) text.erase(0, 1);
        while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
        // The first entry opens a line even without a break, since there is nothing yet to join it
        // to.
        if (syllables && !breaks && !lines.empty()) {
            lines.back().text += text;
            continue;
        }
        lines.push_back({entry.time * unitSeconds, std::move(text)});
    }
    return lines;
}

std::optional<EmbeddedLyrics> FromId3v2(std::u16string_view path) {
    const std::vector<std::uint8_t> block = ReadId3v2Block(path);
    if (block.empty()) return std::nullopt;
    TagLibBlock parsed(block);
    TagLib::ID3v2::Tag* tag = parsed.Tag();
    if (tag == nullptr) return std::nullopt;
    for (TagLib::ID3v2::Frame* frame : tag->frameList("SYLT")) {
        const auto* timed = dynamic_cast<TagLib::ID3v2::SynchronizedLyricsFrame*>(frame);
        if (timed == nullptr || timed->synchedText().isEmpty()) continue;
        const bool inFrames = timed->timestampFormat() == TagLib::ID3v2::SynchronizedLyricsFrame::AbsoluteMpegFrames;
        const double unit = inFrames ? MpegFrameSeconds(path) : 0.001;
        // A unit of 0 means the MPEG frame length is unknown. The times would be meaningless, so
        // this frame is passed over and the search goes on to the next SYLT and then USLT.
        if (unit > 0) return EmbeddedLyrics{TimedLines(*timed, unit), {}};
    }
    for (TagLib::ID3v2::Frame* frame : tag->frameList("USLT")) {
        const auto* text = dynamic_cast<TagLib::ID3v2::UnsynchronizedLyricsFrame*>(frame);
        if (text != nullptr && !text->text().isEmpty()) return EmbeddedLyrics{{}, WideOf(text->text())};
    }
    return std::nullopt;
}

std::optional<EmbeddedLyrics> FromVorbisComments(std::u16string_view path) {
    // Only the comments are needed, so the audio properties are not read.
    TagLib::Ogg::Vorbis::File file(ce::NativePath(path).c_str(), false);
    const TagLib::Ogg::XiphComment* comments = file.isValid() ? file.tag() : nullptr;
    if (comments == nullptr) return std::nullopt;
    const TagLib::Ogg::FieldListMap& fields = comments->fieldListMap();
    for (const char* name : {"LYRICS", "UNSYNCEDLYRICS"}) {
        const auto found = fields.find(name);
        // A field may hold several values; only the first counts, and an empty one lets the next
        // name be tried.
        if (found != fields.end() && !found->second.isEmpty() && !found->second.front().isEmpty())
            return EmbeddedLyrics{{}, WideOf(found->second.front())};
    }
    return std::nullopt;
}

}  // namespace

std::optional<EmbeddedLyrics> ReadEmbeddedLyrics(std::u16string_view path) {
    // The content decides, not the file name. An Ogg file without lyrics is not searched for
    // ID3v2.
    if (StartsWith(path, "OggS")) return FromVorbisComments(path);
    return FromId3v2(path);
}

}  // namespace tags
