#include "prefs/associations/file_type_rows.h"

#include <gtest/gtest.h>

namespace {

// The lines of the shared database that concern the player's extensions.
constexpr std::string_view kGlobs =
    "# comment\n"
    "50:audio/mp2:*.mp2\n"
    "50:video/mpeg:*.mp2\n"
    "50:video/mpeg:*.mpg\n"
    "50:audio/mpeg:*.mp3\n"
    "50:audio/mpeg:*.mpga\n"
    "50:audio/ogg:*.ogg\n"
    "50:audio/ogg:*.oga\n"
    "50:audio/ogg:*.opus\n"
    "50:audio/x-vorbis+ogg:*.ogg\n"
    "50:audio/x-speex+ogg:*.ogg\n"
    "50:audio/x-opus+ogg:*.opus\n"
    "50:audio/x-wav:*.wav\n"
    "50:audio/x-mpegurl:*.m3u\n"
    "50:application/vnd.apple.mpegurl:*.m3u\n"
    "50:audio/x-scpls:*.pls\n"
    "50:audio/flac:*.flac\n";

MimeGlobs Globs() {
    MimeGlobs globs;
    globs.Add(kGlobs);
    return globs;
}

const FileTypeRow* RowOf(const std::vector<FileTypeRow>& rows, const std::string& extension) {
    for (const FileTypeRow& row : rows)
        for (const std::string& e : row.extensions)
            if (e == extension) return &row;
    return nullptr;
}

TEST(FileTypeRows, OneRowPerMimeTypeWithOurOwnTypesForWhatTheDatabaseLacks) {
    const auto rows = FileTypeRows({u".FLAC", u"opus", u"xyz", u"mp3"}, Globs());
    struct Case {
        std::string extension;
        std::vector<std::string> types;
        bool playlist;
    };
    const Case cases[] = {
        {"rmp", {"audio/x-tavorin-rmp"}, false}, {"mp3", {"audio/mpeg"}, false},
        {"mp2", {"audio/mp2"}, false},           {"ogg", {"audio/ogg", "audio/x-vorbis+ogg"}, false},
        {"wav", {"audio/x-wav"}, false},         {"m3u", {"audio/x-mpegurl"}, true},
        {"pls", {"audio/x-scpls"}, true},        {"flac", {"audio/flac"}, false},
        {"opus", {"audio/x-opus+ogg"}, false},   {"xyz", {"audio/x-tavorin-xyz"}, false},
    };
    for (const Case& c : cases) {
        const FileTypeRow* row = RowOf(rows, c.extension);
        ASSERT_NE(row, nullptr) << c.extension;
        EXPECT_EQ(row->mimeTypes, c.types) << c.extension;
        EXPECT_EQ(row->playlist, c.playlist) << c.extension;
    }
    // mpa is MPEG audio too: it shares the mp3 row, and its glob is ours to add.
    const FileTypeRow* mpeg = RowOf(rows, "mp3");
    EXPECT_EQ(mpeg, RowOf(rows, "mpa"));
    EXPECT_EQ(mpeg->extensions, (std::vector<std::string>{"mp3", "mpa"}));
    ASSERT_EQ(mpeg->definitions.size(), 1u);
    EXPECT_EQ(mpeg->definitions[0].type, "audio/mpeg");
    EXPECT_EQ(mpeg->definitions[0].extension, "mpa");
    EXPECT_EQ(rows.size(), 10u);  // a plug-in's "mp3" adds no second row
    EXPECT_EQ(RowLabel(*mpeg), u"mp3, mpa (audio/mpeg)");
}

TEST(FileTypeRows, UnknownFoldersAndMalformedGlobLinesAreSkipped) {
    MimeGlobs globs;
    globs.Add("x:audio/a:*.a\n50:audio/b\n50::*.c\n50:audio/d:*.[dD]\n60:audio/e:*.E\n");
    EXPECT_TRUE(globs.TypesOf("a").empty());
    EXPECT_TRUE(globs.TypesOf("c").empty());
    EXPECT_TRUE(globs.TypesOf("d").empty());
    EXPECT_EQ(globs.TypesOf("e"), std::vector<std::string>{"audio/e"});
}

}  // namespace
