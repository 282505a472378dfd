// Vorbis comment fields into VorbisTags, with a UTF-8 decoder that keeps characters above U+FFFF
// as surrogate pairs and never lets a broken sequence end or corrupt the rest of a text.
#include "engine/vorbis/vorbis_comments.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/base/wide_string.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Keys in upper case; a comment's key matches when its ASCII letters are folded up.
constexpr std::size_t kTextLength = kMapTagTextLength;
using TextField = char16_t (VorbisTags::*)[kTextLength];
struct Key {
    std::string_view name;
    TextField field;
};
constexpr Key kKeys[] = {
    {"DATE", &VorbisTags::date},       {"TRACKNUMBER", &VorbisTags::trackNumber},
    {"TITLE", &VorbisTags::title},     {"ARTIST", &VorbisTags::artist},
    {"ALBUM", &VorbisTags::album},     {"GENRE", &VorbisTags::genre},
    {"COMMENT", &VorbisTags::comment},
};

bool KeyEquals(std::string_view key, std::string_view upperName) {
    if (key.size() != upperName.size()) return false;
    for (std::size_t index = 0; index < key.size(); ++index) {
        char c = key[index];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upperName[index]) return false;
    }
    return true;
}

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Decodes the sequence at text[index]; returns its length in bytes and sets codePoint, or
// returns the bytes to skip with codePoint U+FFFD (the lead and the continuation bytes that
// were still valid, so the next character is never swallowed).
std::size_t DecodeOne(std::string_view text, std::size_t index, char32_t* codePoint) {
    const auto lead = static_cast<std::uint8_t>(text[index]);
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    // The allowed range of the second byte excludes overlong forms, surrogates and values
    // above U+10FFFF.
    std::uint8_t low = 0x80, high = 0xBF;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        *codePoint = kReplacement;
        return 1;
    }
    std::size_t used = 1;
    for (; used < length; ++used) {
        if (index + used >= text.size()) break;
        const auto byte = static_cast<std::uint8_t>(text[index + used]);
        const bool valid = used == 1 ? byte >= low && byte <= high : IsContinuation(byte);
        if (!valid) break;
        value = (value << 6) | (byte & 0x3F);
    }
    *codePoint = used == length ? value : kReplacement;
    return used;
}

std::int32_t LeadingNumber(const char16_t* text) {
    const long value = ce::WideToLong(text);
    return static_cast<std::int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

void DecodeUtf8Text(std::string_view text, char16_t* destination, std::size_t capacity) {
    if (capacity == 0) return;
    std::size_t written = 0;
    std::size_t index = 0;
    while (index < text.size() && text[index] != 0) {
        char32_t codePoint = 0;
        index += DecodeOne(text, index, &codePoint);
        if (codePoint > 0xFFFF) {
            if (written + 2 > capacity - 1) break;
            codePoint -= 0x10000;
            destination[written++] = static_cast<char16_t>(0xD800 + (codePoint >> 10));
            destination[written++] = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        } else {
            if (written + 1 > capacity - 1) break;
            destination[written++] = static_cast<char16_t>(codePoint);
        }
    }
    destination[written] = 0;
}

void TakeVorbisComment(std::string_view comment, VorbisTags& tags) {
    const std::size_t equals = comment.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view key = comment.substr(0, equals);
    for (const Key& entry : kKeys) {
        if (KeyEquals(key, entry.name)) {
            DecodeUtf8Text(comment.substr(equals + 1), tags.*entry.field, kTextLength);
            return;
        }
    }
}

void VorbisTagsToTagInfo(const VorbisTags& tags, MapTagInfo* info) {
    ce::CopyWide(info->title, ce::WideView(tags.title));
    ce::CopyWide(info->artist, ce::WideView(tags.artist));
    ce::CopyWide(info->album, ce::WideView(tags.album));
    ce::CopyWide(info->comment, ce::WideView(tags.comment));
    ce::CopyWide(info->genre, ce::WideView(tags.genre));
    info->year = LeadingNumber(tags.date);
    info->track = LeadingNumber(tags.trackNumber);
}
