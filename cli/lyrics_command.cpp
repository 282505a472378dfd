// tavorin-cli lyrics: loads a track's lyrics with default settings and prints the tags and lines,
// then the current line at each --at position, found with the full lookup.
#include "cli/lyrics_command.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/failure.h"
#include "cli/json_line.h"
#include "cli/option_values.h"
#include "cli/track_lyrics.h"

namespace {

// Prints one summary line for a track's lyrics, then one line for each --at position in the order
// given. All arguments are parsed before the track is loaded, so a usage error prints no JSON. The
// helpers here return finished JSON values, which go in through AddRaw. Tags refer to lines by
// index, and the lookups print the same kind of index, so a reader can join the three.
std::string Number(double value) {
    char text[32];
    // Gives the shortest text that reads back as the same double, whatever the locale, such as
    // 12.5. It adds no terminator, so the string's end comes from result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Already escaped and quoted, so it belongs in AddRaw; Add would quote it a second time.
std::string String(const std::u16string& text) { return "\"" + JsonEscape(DisplayText(text)) + "\""; }

std::string TagsJson(const LyricsDocument& document) {
    std::string json = "[";
    for (std::size_t index = 0; index < document.TagCount(); ++index) {
        const LyricTag& tag = document.TagAt(index);
        if (index > 0) json += ',';
        // A tag at 12.5 seconds for the fourth line becomes [12.5,3].
        json += "[" + Number(tag.time) + "," + std::to_string(tag.lineIndex) + "]";
    }
    return json + "]";
}

// Each line is a pair of its text and its compare text, with null for the second when the line has
// none.
std::string LinesJson(const LyricsDocument& document) {
    std::string json = "[";
    for (std::size_t index = 0; index < document.LineCount(); ++index) {
        const LyricLine& line = document.LineAt(index);
        if (index > 0) json += ',';
        json += "[" + String(line.text) + "," + (line.compareText ? String(*line.compareText) : "null") + "]";
    }
    return json + "]";
}

// When no slot is current, both fields are still written, as null, so the set of fields stays the
// same.
void PrintLookup(TrackLyrics& lyrics, double position) {
    JsonLine line;
    line.AddRaw("at", Number(position));
    if (const std::optional<LyricSlot> current = lyrics.CurrentSlot(position)) {
        line.Add("current", static_cast<std::int64_t>(lyrics.LineIndex(*current->line)))
            .AddRaw("text", String(current->line->text));
    } else {
        line.AddNull("current").AddNull("text");
    }
    line.Print();
}

}  // namespace

ExitStatus RunLyricsCommand(int argc, char** argv) {
    const char* track = nullptr;
    std::vector<double> positions;
    for (int index = 0; index < argc; ++index) {
        if (std::strcmp(argv[index], "--at") == 0) {
            double seconds = 0;
            // Checked before ++index below, which would otherwise step past the last argument.
            if (index + 1 == argc) return PrintUsage();
            if (!ParseSeconds(argv[++index], &seconds)) return OptionError("--at", "SECONDS: 0 or more");
            positions.push_back(seconds);
        } else if (track == nullptr && argv[index][0] != '-') {
            track = argv[index];
        } else {
            return PrintUsage();
        }
    }
    if (track == nullptr) return PrintUsage();

    TrackLyrics lyrics(track);
    const LyricsDocument& document = lyrics.Document();
    JsonLine summary;
    const bool embedded = document.LoadedFrom() == LyricsDocument::Source::kEmbedded;
    // Embedded lyrics have no file of their own to name, so their path is null, as it is when
    // nothing was read.
    if (lyrics.WasRead() && !embedded) {
        summary.AddRaw("path", String(document.Path()));
    } else {
        summary.AddNull("path");
    }
    if (lyrics.WasRead()) summary.Add("source", embedded ? "embedded" : "file");
    // An unread document keeps one empty line for its end marker; it is no line of lyrics.
    summary.Add("loaded", document.IsLoaded())
        .AddRaw("offset", Number(document.Offset()))
        .AddRaw("tags", TagsJson(document))
        .AddRaw("lines", lyrics.WasRead() ? LinesJson(document) : "[]");
    if (!lyrics.WasRead()) ReportFailure(&summary, track, lyrics.MissingReason());
    summary.Print();
    // Runs after a failed read too, so every --at gets its line; the exit status still tells of
    // the failure.
    for (const double position : positions) PrintLookup(lyrics, position);
    return lyrics.WasRead() ? ExitStatus::kDone : ExitStatus::kFailed;
}
