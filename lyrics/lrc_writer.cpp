// Writes lyrics as a UTF-16LE LRC file: one "[mm:ss.xx]text" line (with "`compare" when there is
// one) per tag, into a temporary file that replaces the old one only when complete.
#include <cstdio>

#include "lyrics/lyrics_document.h"
#include "platform/base/file.h"
#include "platform/base/path.h"

namespace {

constexpr std::u16string_view kTemporarySuffix = u".tmp";

// The low byte goes first whatever the host's byte order: U+20AC becomes AC 20.
void AppendUtf16LittleEndian(std::string& bytes, std::u16string_view text) {
    for (const char16_t character : text) {
        bytes += static_cast<char>(character & 0xFF);
        bytes += static_cast<char>(character >> 8);
    }
}

bool WriteWhole(std::u16string_view path, const std::string& bytes) {
    ce::File file;
    if (!file.Create(path)) return false;
    // A failed flush counts as a failed write, so the caller drops the temporary file and the old
    // lyrics stay.
    const bool written = file.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())) && file.Flush();
    file.Close();
    return written;
}

}  // namespace

bool LyricsDocument::Write(std::u16string_view path, std::span<const LyricTag> tags) const {
    // This mark makes ReadTextUnits decode the file as UTF-16LE whatever the code page. No offset
    // tag follows, because tag times already have the offset subtracted.
    std::string bytes = "\xFF\xFE";
    for (const LyricTag& tag : tags) {
        if (tag.lineIndex >= content_.lines.size()) continue;
        const LyricLine& line = content_.lines[tag.lineIndex];
        std::u16string text = FormatTimeTag(tag.time) + line.text;
        // MakeLine splits at this same backquote when the file is read back.
        if (line.compareText) text += u'`' + *line.compareText;
        text += u'\n';
        AppendUtf16LittleEndian(bytes, text);
    }
    // The temporary file sits next to the target, so the rename stays within one directory.
    const std::u16string temporary = std::u16string(path) + std::u16string(kTemporarySuffix);
    if (!WriteWhole(temporary, bytes)) {
        ce::DeleteFile(temporary);
        return false;
    }
    if (std::rename(ce::NativePath(temporary).c_str(), ce::NativePath(path).c_str()) != 0) {
        ce::DeleteFile(temporary);
        return false;
    }
    return true;
}
