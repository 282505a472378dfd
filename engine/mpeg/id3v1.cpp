// The ID3v1 trailer: fixed 30-byte text fields, a 4-digit year, the v1.1 track byte and a genre index.
#include "engine/mpeg/id3v1.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/mpeg/genre_names.h"
#include "platform/base/code_page.h"
#include "platform/base/wide_string.h"

namespace {

constexpr std::uint32_t kTagBytes = 128;
constexpr std::size_t kFieldBytes = 30;
constexpr std::size_t kTrackedCommentBytes = 28;
// A field is at most 30 bytes and keeps its terminator.
constexpr std::size_t kFieldCharacters = kFieldBytes + 1;

// Copies an 8-bit field up to its first zero, without trailing spaces, converted from the ANSI
// code page. A multi-byte character cut by the field's end would void the whole conversion, so
// its incomplete tail is dropped.
void CopyField(char16_t (&destination)[kMapTagTextLength], const std::uint8_t* field, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), size));
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::u16string wide;
    for (std::size_t cut = 0; cut < 4 && cut < text.size() && wide.empty(); ++cut)
        wide = ce::MultiByteToWide(ce::kCodePageAnsi, text.substr(0, text.size() - cut));
    ce::CopyWide(destination, kFieldCharacters, wide);
}

}  // namespace

BOOL ReadId3v1(const char16_t* path, MapTagInfo* tags) {
    ce::File file;
    if (file.OpenRead(path)) return ReadId3v1(file, tags);
    std::memset(tags, 0, kTagBytes);
    return 0;
}

BOOL ReadId3v1(ce::File& file, MapTagInfo* tags) {
    std::memset(tags, 0, kTagBytes);
    std::uint8_t tag[kTagBytes];
    std::uint32_t done = 0;
    const std::int64_t size = file.Size();
    const bool read = size >= kTagBytes && file.Seek(size - kTagBytes, ce::SeekMethod::Begin) == size - kTagBytes &&
                      file.Read(tag, kTagBytes, done);
    return read && done == kTagBytes ? ParseId3v1(tag, tags) : 0;
}

BOOL ParseId3v1(const std::uint8_t* tag, MapTagInfo* tags) {
    if (std::memcmp(tag, "TAG", 3) != 0) return 0;
    // The record's last characters must be zero too, so the whole record starts clean.
    *tags = {};
    for (int index = 93; index < 97 && tag[index] >= '0' && tag[index] <= '9'; ++index)
        tags->year = tags->year * 10 + (tag[index] - '0');
    CopyField(tags->title, tag + 3, kFieldBytes);
    CopyField(tags->artist, tag + 33, kFieldBytes);
    CopyField(tags->album, tag + 63, kFieldBytes);
    const bool hasTrack = tag[125] == 0;
    if (hasTrack) tags->track = tag[126];
    CopyField(tags->comment, tag + 97, hasTrack ? kTrackedCommentBytes : kFieldBytes);
    if (const char16_t* genre = GenreName(tag[127])) ce::CopyWide(tags->genre, genre);
    return 1;
}
