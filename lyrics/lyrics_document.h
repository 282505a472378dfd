// The lyrics of the playing track: time tags sorted by time pointing into text lines, read from an
// LRC file (or a plain text file), located at a play position, shifted, re-timed and written back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lyrics/lrc_encoding.h"

// The three settings the document reads; the settings store keeps them with its other options.
struct LyricsSettings {
    // Code page of 8-bit lyrics files: 0 is the system ANSI code page, kLyricsCodePageAutomatic
    // asks for detection.
    unsigned lyricsEncode = kLyricsCodePageAutomatic;
    int useFolder = 0;  // non-zero: look in lyricsFolder instead of beside the track
    std::u16string lyricsFolder;  // kept with a trailing separator; joined to the name as it is
};

struct LyricTag {
    std::uint32_t lineIndex = 0;
    double time = 0;  // seconds, the file's offset already subtracted
};

// A word tag of the line's text: the text from start on is sung offset seconds after the line's
// own time, so a shift or a new time of the line's tag moves its words with it.
struct WordMark {
    std::uint32_t start = 0;  // UTF-16 index into the text; the text's length marks the last word's end
    double offset = 0;
};

struct LyricLine {
    std::u16string text;  // one space when the file gave none
    std::optional<std::u16string> compareText;  // the part after a backquote, for the second pane
    std::vector<WordMark> words;  // in text order; empty for a line without word tags
};

struct LyricSlot {
    const LyricLine* line = nullptr;
    double time = 0;
};

// Tags and lines as the readers build them. The last tag is the end marker once loading started.
struct LyricsContent {
    std::vector<LyricTag> tags;
    std::vector<LyricLine> lines;
    double offset = 0;  // seconds: the last offset tag read so far
};

inline constexpr double kEndMarkerTime = 1.0e30;
inline constexpr std::size_t kWindowSlots = 11;
inline constexpr std::size_t kCurrentSlot = 5;

class LyricsDocument {
public:
    explicit LyricsDocument(LyricsSettings settings) : settings_(std::move(settings)) {}

    // The next load and save follow these settings.
    void SetSettings(LyricsSettings settings) { settings_ = std::move(settings); }
    const LyricsSettings& Settings() const { return settings_; }

    // Clears, then reads the track's .lrc file, or its .txt file as plain text, or else the
    // lyrics the track carries in its tags (read only: Path() is then the .lrc file to write). True when
    // lyrics were read, even without time tags; false when there are none (then one empty line).
    bool Load(std::u16string_view trackPath);
    void Clear();

    // Make the tag at the play position current. LocateLine fills slot 5 and the time of slot 6
    // (the next tag's time, the end marker's after the last tag); LocateWindow refills all slots.
    // The incremental variants keep the slots when the position lies before the first tag.
    // False when nothing is loaded, only the end marker exists or no tag covers the position.
    bool LocateLine(double position, bool incremental);
    bool LocateWindow(double position, bool incremental);

    // Adds delta to every real tag when loaded; a non-finite delta is ignored.
    void ShiftTimes(double delta);

    // The editor's view: real tags only, the end marker excluded.
    std::size_t TagCount() const;
    const LyricTag& TagAt(std::size_t index) const { return content_.tags[index]; }
    // False for an index out of range or a time that is not finite.
    bool SetTagTime(std::size_t index, double time);
    // Ascending by time; the end marker stays last.
    void SortTagsByTime();
    std::size_t LineCount() const { return content_.lines.size(); }
    const LyricLine& LineAt(std::size_t index) const { return content_.lines[index]; }

    // Writes the given tags in their order as a UTF-16 LRC file. The old file is replaced only
    // once the new one is complete, so a failed write keeps it; a missing folder is not created.
    // Tags with no line are skipped.
    bool Write(std::u16string_view path, std::span<const LyricTag> tags) const;
    // Writes the document's own tags to the lyrics file of the track.
    bool Save(std::u16string_view trackPath) const;
    // Writes them over the file the last load read, with their times as they are now (a shift
    // made lasting); false when no file was read.
    bool SaveOverLoadedFile() const;

    bool IsLoaded() const { return loaded_; }
    // Where the last load found the lyrics.
    enum class Source { kNone, kFile, kEmbedded };
    Source LoadedFrom() const { return source_; }
    double Offset() const { return content_.offset; }
    // The file that the last load read; for embedded lyrics the lyrics file a save writes (it does
    // not exist yet); empty when none was found.
    const std::u16string& Path() const { return path_; }
    const std::array<LyricSlot, kWindowSlots>& Window() const { return window_; }

private:
    // Index of the tag current at position, or nothing; the very first tag covers all before it.
    std::optional<std::size_t> FindCurrentTag(double position) const;
    // The incremental lookups keep the slots there.
    bool IsBeforeFirstTag(double position) const;
    LyricSlot SlotOf(std::size_t tagIndex) const;

    LyricsSettings settings_;
    LyricsContent content_;
    bool loaded_ = false;
    Source source_ = Source::kNone;
    std::u16string path_;
    std::array<LyricSlot, kWindowSlots> window_{};
};

// The lyrics file of a track: beside it, or in the lyrics folder, with the extension .lrc in place
// of the track's own (cut only inside the file name, so a dotted folder stays whole).
std::u16string LyricsPathFor(const LyricsSettings& settings, std::u16string_view trackPath);

// Seconds of a time tag's text (without the brackets), or -1 when the tag is no time.
double ParseTimeTag(std::u16string_view tag);
// "[mm:ss.xx]" as written to files; a negative time is written as 0.
std::u16string FormatTimeTag(double seconds);

// How many characters of the line's text are sung elapsed seconds after its time: every word whose
// tag has come, up to the next tag's place. Words fill in text order, so a tag earlier than the one
// before it waits for that one. The whole text for a line without word tags.
std::size_t SungLength(const LyricLine& line, double elapsed);
// The time after the line's own at which the next word starts to be sung, if one is still to come.
std::optional<double> NextWordOffset(const LyricLine& line, double elapsed);

// The file name of a path without its extensions ("Song" of "/music/Song.live.mp3"); nothing when
// the path is empty or has no separator.
std::optional<std::u16string> PathTitle(std::u16string_view path);
