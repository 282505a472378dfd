// The lyrics file name of a track and the title part of a path.
#include <gtest/gtest.h>

#include <string>

#include "lyrics/lyrics_document.h"
#include "platform/base/wide_string.h"

namespace {

TEST(LyricsPathForTest, NamesTheLrcFileBesideOrInTheFolder) {
    const struct {
        int useFolder;
        std::u16string folder;
        std::u16string track;
        std::u16string lyrics;
    } cases[] = {
        {0, u"", u"/Storage/Music/Song.mp3", u"/Storage/Music/Song.lrc"},
        {1, u"/Lyrics/", u"/Storage/Music/Song.mp3", u"/Lyrics/Song.lrc"},
        {0, u"/Lyrics/", u"/Storage/Music/Song.mp3", u"/Storage/Music/Song.lrc"},  // folder not in use
        {1, u"", u"/Storage/Music/Song.mp3", u"/Storage/Music/Song.lrc"},  // no folder set
        {0, u"", u"/Music/Song.live.mp3", u"/Music/Song.live.lrc"},  // last full stop only
        {0, u"", u"/A/B.C/Song", u"/A/B.C/Song.lrc"},  // the folder's full stop is no extension
        {1, u"/My.Lyrics/", u"/Music/Song", u"/My.Lyrics/Song.lrc"},
        {1, u"/Lyrics/", u"Song.mp3", u"/Lyrics/Song.lrc"},  // a bare name is the file name
        {0, u"", u"Song", u"Song.lrc"},
        {1, u"/Lyrics", u"/Music/Song.mp3", u"/LyricsSong.lrc"},  // joined as stored, as designed
        {0, u"", u"/Music/.hidden", u"/Music/.hidden.lrc"},  // a leading dot starts no extension
        {0, u"", u"/Music/Song.", u"/Music/Song.lrc"},
    };
    for (const auto& testCase : cases) {
        LyricsSettings settings;
        settings.useFolder = testCase.useFolder;
        settings.lyricsFolder = testCase.folder;
        EXPECT_EQ(LyricsPathFor(settings, testCase.track), testCase.lyrics) << ce::ToUtf8(testCase.track);
    }
}

TEST(PathTitleTest, TakesTheNameUpToItsFirstFullStop) {
    const struct {
        std::u16string path;
        std::optional<std::u16string> title;
    } cases[] = {
        {u"/Music/Song.mp3", u"Song"}, {u"/Music/Song.live.mp3", u"Song"},
        {u"/Mu.sic/Song", u"Song"},    {u"/Music/", u""},
        {u"Song.mp3", std::nullopt},   {u"", std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(PathTitle(testCase.path), testCase.title) << ce::ToUtf8(testCase.path);
    }
}

}  // namespace
