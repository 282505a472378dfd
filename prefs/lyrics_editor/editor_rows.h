// The lyrics editor's rows: each keeps its own copy of the line's text, compare text and time,
// so a track change while the editor is open cannot leave a row pointing into other lyrics.
// Saving writes the rows as an LRC file and gives the document the new times only when it
// still holds the lyrics the rows came from.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "lyrics/lyrics_document.h"

struct EditorRow {
    std::size_t tagIndex = 0;  // the document's tag the row was filled from
    std::u16string text;
    std::optional<std::u16string> compareText;
    double time = 0;
};

// The document's real tags in order, the end marker excluded; none when it is not loaded.
std::vector<EditorRow> EditorRowsOf(const LyricsDocument& document);

// "[mm:ss.xx]text`compare\n" per row after a UTF-16LE byte order mark.
std::string LrcBytesOf(const std::vector<EditorRow>& rows);

// Where a save keeps the original of a file the load could not decode: path + ".orig", or
// ".orig-2" and on when that exists.
std::u16string OriginalCopyPath(const std::u16string& path);

// True when savePath is the file the document's load read and that load could not decode it (a
// code page the system lacks, or bytes that are no text in the chosen one).
bool NeedsOriginalKept(const LyricsDocument& document, const std::u16string& savePath);

struct EditorSave {
    std::u16string path;  // the lyrics file of the track the rows came from
    bool keepOriginal = false;  // NeedsOriginalKept when the editor opened
    // The current track is the one the rows came from; the document then gets the new times
    // when it still holds the rows' lines at the rows' tags.
    bool sameTrack = false;
};

// Writes the rows to save.path through a temporary file renamed over it, keeping the original
// first when asked; an empty row list is never written, and a missing folder is not made. With
// the same lyrics the document's tags take the rows' times and are sorted (true in updated).
// False when nothing was written.
bool SaveEditorRows(const std::vector<EditorRow>& rows, const EditorSave& save, LyricsDocument& document,
                    bool& updated);
