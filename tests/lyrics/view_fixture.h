// Shared by the lyrics view tests: a small LRC file loaded into a document, and the colours and
// font the pane pixels are checked with.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/settings/font_record.h"
#include "lyrics/lyrics_document.h"
#include "lyrics/pane_drawing.h"
#include "platform/gfx/gdi.h"
#include "resources/built_in_resources.h"
#include "tests/lyrics/lyrics_fixture.h"

namespace view_test {

inline constexpr ce::COLORREF kBackground = ce::RGB(255, 255, 255);
inline constexpr ce::COLORREF kText = ce::RGB(0, 0, 255);
inline constexpr ce::COLORREF kHighlight = ce::RGB(255, 0, 0);

// Five lines two seconds apart from 0 s; the third has a compare text.
inline constexpr char kFiveLines[] =
    "[00:00.00]Zero line\n[00:02.00]First line\n[00:04.00]Second line`Translated\n"
    "[00:06.00]Third line\n[00:08.00]Fourth line\n";

class LoadedLyrics {
public:
    explicit LoadedLyrics(const std::string& lrc = kFiveLines) : document_(LyricsSettings{}) {
        static const bool registered = (RegisterBuiltInResources(), true);
        (void)registered;
        lyrics_test::WriteBytes(folder_.Child(u"song.lrc"), lrc);
        EXPECT_TRUE(document_.Load(folder_.Child(u"song.mp3")));
    }
    LyricsDocument& Document() { return document_; }
    std::u16string Track() const { return folder_.Child(u"song.mp3"); }

private:
    ce::testing::TemporaryFolder folder_;
    LyricsDocument document_;
};

// A 16-pixel font without smoothing, so glyphs hold pixels of exactly the text colour.
class SharpFont {
public:
    SharpFont() {
        FontRecord record = DefaultLyricsFont();
        record.height = -16;
        record.quality = ce::NONANTIALIASED_QUALITY;
        font_ = ce::CreateFontIndirect(&record);
    }
    ~SharpFont() { ce::DeleteObject(font_); }
    SharpFont(const SharpFont&) = delete;
    SharpFont& operator=(const SharpFont&) = delete;
    ce::HFONT Get() const { return font_; }

private:
    ce::HFONT font_;
};

}  // namespace view_test
