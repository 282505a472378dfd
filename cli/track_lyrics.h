// The lyrics of one track as tavorin-cli reads them: default settings, the lyrics file found as the
// player finds it, and the current line at a play position by the full lookup.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "lyrics/lyrics_document.h"

class TrackLyrics {
public:
    // Loads at once; see LyricsDocument::Load for what counts as read.
    explicit TrackLyrics(const char* trackArgument);

    TrackLyrics(const TrackLyrics&) = delete;
    TrackLyrics& operator=(const TrackLyrics&) = delete;

    bool WasRead() const { return read_; }
    // Why nothing was read: a lyrics file that exists but cannot be read, else that there is none.
    std::string MissingReason() const;
    LyricsDocument& Document() { return document_; }

    // The slot of the tag current at position seconds, or nothing when no tag covers it.
    std::optional<LyricSlot> CurrentSlot(double position);
    // Index of a line of the document, as the output numbers it.
    std::size_t LineIndex(const LyricLine& line) const { return &line - &document_.LineAt(0); }

private:
    const std::u16string track_;
    LyricsDocument document_{LyricsSettings{}};
    bool read_ = false;
};
