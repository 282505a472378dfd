// Writes lyrics as a UTF-16LE LRC file: one "[mm:ss.xx]text" line (its word tags in place, with
// "`compare" when there is one) per tag, replacing the old file only when the new one is complete.
#include "lyrics/lrc_reader.h"
#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/base/replace_file.h"

namespace {

// The low byte goes first whatever the host's byte order: U+20AC becomes AC 20.
void AppendUtf16LittleEndian(std::string& bytes, std::u16string_view text) {
    for (const char16_t character : text) {
        bytes += static_cast<char>(character & 0xFF);
        bytes += static_cast<char>(character >> 8);
    }
}

}  // namespace

bool LyricsDocument::Write(std::u16string_view path, std::span<const LyricTag> tags) const {
    std::string bytes = "\xFF\xFE";
    for (const LyricTag& tag : tags) {
        if (tag.lineIndex >= content_.lines.size()) continue;
        const LyricLine& line = content_.lines[tag.lineIndex];
        std::u16string text = FormatTimeTag(tag.time) + WithWordTags(line, tag.time);
        if (line.compareText) text += u'`' + *line.compareText;
        text += u'\n';
        AppendUtf16LittleEndian(bytes, text);
    }
    // Saving never makes a folder: a missing lyrics folder is the user's to create.
    const std::u16string_view folder = ce::FolderOf(path);
    if (!folder.empty() && !ce::IsFolder(folder)) return false;
    return ce::ReplaceFile(path, bytes);
}
