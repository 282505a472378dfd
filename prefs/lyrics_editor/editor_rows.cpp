// The lyrics editor's rows, their LRC bytes and their save.
#include "prefs/lyrics_editor/editor_rows.h"

#include "lyrics/lrc_encoding.h"
#include "platform/base/code_page.h"
#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/base/replace_file.h"
#include "platform/base/wide_string.h"

namespace {

// Copies a document's tags into independent rows, turns rows into UTF-16LE bytes and saves them.
// EditorRowsOf records which tag each row came from, and SaveEditorRows uses that index to give
// the times back, after HoldsRows has confirmed that the document still has the same lines there.
// The file is written first and the document changed afterwards, so a failed write leaves the
// document as it was. Sorting the document makes the rows' tag indexes stale, so after an update
// the caller has to fetch the rows again.
void AppendUtf16LittleEndian(std::string& bytes, std::u16string_view text) {
    for (const char16_t character : text) {
        bytes += static_cast<char>(character & 0xFF);
        bytes += static_cast<char>(character >> 8);
    }
}

// Every row's tag still exists in the document with the row's text and compare text.
bool HoldsRows(const LyricsDocument& document, const std::vector<EditorRow>& rows) {
    // Equal counts are needed as well as matching rows; otherwise a document with further tags
    // would pass.
    if (!document.IsLoaded() || document.TagCount() != rows.size()) return false;
    for (const EditorRow& row : rows) {
        if (row.tagIndex >= document.TagCount()) return false;
        const std::uint32_t lineIndex = document.TagAt(row.tagIndex).lineIndex;
        if (lineIndex >= document.LineCount()) return false;
        const LyricLine& line = document.LineAt(lineIndex);
        if (line.text != row.text || line.compareText != row.compareText) return false;
    }
    return true;
}

}  // namespace

bool NeedsOriginalKept(const LyricsDocument& document, const std::u16string& savePath) {
    std::string bytes;
    if (savePath != document.Path() || !ce::ReadWholeFile(savePath, bytes) || bytes.empty()) return false;
    // A byte order mark (UTF-16 in either order, or UTF-8) settles the encoding, so the code page
    // check below is not needed.
    for (const std::string_view mark : {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"}) {
        if (bytes.starts_with(mark)) return false;
    }
    unsigned codePage = document.Settings().lyricsEncode;
    if (codePage == kLyricsCodePageAutomatic) codePage = DetectLyricsCodePage(bytes);
    // An empty conversion of bytes known not to be empty means that they could not be decoded.
    return !ce::IsKnownCodePage(codePage) || ce::MultiByteToWide(codePage, bytes).empty();
}

std::vector<EditorRow> EditorRowsOf(const LyricsDocument& document) {
    std::vector<EditorRow> rows;
    if (!document.IsLoaded()) return rows;
    for (std::size_t index = 0; index < document.TagCount(); ++index) {
        const LyricTag& tag = document.TagAt(index);
        if (tag.lineIndex >= document.LineCount()) continue;
        const LyricLine& line = document.LineAt(tag.lineIndex);
        // index is the tag's place in the document, not the row's place here; the two differ once
        // a tag has been skipped.
        rows.push_back({index, line.text, line.compareText, tag.time});
    }
    return rows;
}

std::string LrcBytesOf(const std::vector<EditorRow>& rows) {
    std::string bytes = "\xFF\xFE";
    for (const EditorRow& row : rows) {
        std::u16string line = FormatTimeTag(row.time) + row.text;
        // A compare text that is present but empty still writes its backquote, which keeps it
        // apart from a line without one.
        if (row.compareText) line += u'`' + *row.compareText;
        line += u'\n';
        AppendUtf16LittleEndian(bytes, line);
    }
    return bytes;
}

std::u16string OriginalCopyPath(const std::u16string& path) {
    std::u16string copy = path + u".orig";
    // Stops at the first free name, so the copy from an earlier save is not overwritten.
    for (int number = 2; ce::PathExists(copy); ++number) {
        copy = path + u".orig-" + ce::FromUtf8(std::to_string(number));
    }
    return copy;
}

bool SaveEditorRows(const std::vector<EditorRow>& rows, const EditorSave& save, LyricsDocument& document,
                    bool& updated) {
    updated = false;
    if (rows.empty() || save.path.empty()) return false;
    const std::u16string_view folder = ce::FolderOf(save.path);
    // A bare file name has no folder part and is let through.
    if (!folder.empty() && !ce::IsFolder(folder)) return false;
    if (save.keepOriginal) {
        std::string original;
        // The copy must be complete before the lyrics file is replaced. If reading or copying
        // fails, the save stops with that file untouched.
        if (!ce::ReadWholeFile(save.path, original) || !ce::ReplaceFile(OriginalCopyPath(save.path), original)) {
            return false;
        }
    }
    if (!ce::ReplaceFile(save.path, LrcBytesOf(rows))) return false;
    if (save.sameTrack && HoldsRows(document, rows)) {
        // All the times are set before the sort, because each tagIndex refers to the order the
        // sort is about to change.
        for (const EditorRow& row : rows) document.SetTagTime(row.tagIndex, row.time);
        document.SortTagsByTime();
        updated = true;
    }
    return true;
}
