// Shared by the lyrics model tests: lyrics files written into a fresh folder, and the document's
// tags and lines as plain values for comparison.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lyrics/lyrics_document.h"
#include "platform/base/path.h"
#include "tests/support/temporary_folder.h"

namespace lyrics_test {

using Tags = std::vector<std::pair<double, std::uint32_t>>;
using Lines = std::vector<std::pair<std::u16string, std::optional<std::u16string>>>;

inline void WriteBytes(const std::u16string& path, const std::string& bytes) {
    std::ofstream(ce::NativePath(path), std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::u16string& path) {
    std::ifstream stream(ce::NativePath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// UTF-16LE bytes, with the byte order mark when asked.
inline std::string Utf16Bytes(std::u16string_view text, bool mark) {
    std::string bytes = mark ? "\xFF\xFE" : "";
    for (const char16_t character : text) {
        bytes += static_cast<char>(character & 0xFF);
        bytes += static_cast<char>(character >> 8);
    }
    return bytes;
}

// Real tags only; the end marker is checked where it matters.
inline Tags TagsOf(const LyricsDocument& document) {
    Tags tags;
    for (std::size_t index = 0; index < document.TagCount(); ++index) {
        tags.emplace_back(document.TagAt(index).time, document.TagAt(index).lineIndex);
    }
    return tags;
}

inline Lines LinesOf(const LyricsDocument& document) {
    Lines lines;
    for (std::size_t index = 0; index < document.LineCount(); ++index) {
        lines.emplace_back(document.LineAt(index).text, document.LineAt(index).compareText);
    }
    return lines;
}

// A folder with a track path in it; lyrics files are written beside the track.
class LyricsFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Valid()); }
    std::u16string Track() const { return folder_.Child(u"Song.mp3"); }
    std::u16string Beside(std::u16string_view name) const { return folder_.Child(name); }

    // Writes Song.lrc and loads the track; the load must succeed.
    void LoadLrc(const std::string& bytes) {
        WriteBytes(Beside(u"Song.lrc"), bytes);
        ASSERT_TRUE(document_.Load(Track()));
    }

    // The next load reads 8-bit files in codePage, and from lyricsFolder when one is given.
    void UseSettings(unsigned codePage, std::u16string lyricsFolder = {}) {
        LyricsSettings settings;
        settings.lyricsEncode = codePage;
        settings.useFolder = lyricsFolder.empty() ? 0 : 1;
        settings.lyricsFolder = std::move(lyricsFolder);
        document_.SetSettings(settings);
    }

    ce::testing::TemporaryFolder folder_;
    LyricsDocument document_{LyricsSettings{}};
};

}  // namespace lyrics_test
