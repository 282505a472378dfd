// URIs a client hands over, the URLs and track paths the player shows, the loop names.
#include "desktop/mpris/mpris_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

// Checks the conversions between what bus clients see and what the player uses, mostly in both
// directions. Locations are UTF-16 and URIs are escaped bytes, so decoding has to refuse what it
// cannot represent, and encoding has to give text that decodes to the same path. Serials and loop
// names are likewise read back from the text made for them, and other spellings yield nullopt.
TEST(MprisValuesTest, UriNamesAFileOrAStreamOrNothing) {
    // A byte that is not valid UTF-8 becomes a lone surrogate, 0xDC00 plus the byte: %E9 gives
    // 0xDCE9, which LocationUrl can turn back into %E9.
    struct Case {
        const char* uri;
        std::optional<std::u16string> location;
    } const cases[] = {
        {"file:///music/a%20b.mp3", u"/music/a b.mp3"},
        {"file://localhost/music/x.ogg", u"/music/x.ogg"},
        {"file:///%D0%BF%D0%B5%D1%81%D0%BD%D1%8F.mp3", u"/песня.mp3"},
        {"file:///caf%E9.mp3", u"/caf\xDCE9.mp3"},  // a Latin-1 byte stays the file's own byte
        {"http://radio.example/stream", u"http://radio.example/stream"},
        {"file://otherhost/music/x.mp3", std::nullopt},
        {"file:relative.mp3", std::nullopt},
        {"file:///bad%2", std::nullopt},
        {"file:///bad%zz.mp3", std::nullopt},
        {"file:///zero%00byte", std::nullopt},
        {"file:///a.mp3?query", std::nullopt},
        {"https://radio.example/stream", std::nullopt},
        {"ftp://host/a.mp3", std::nullopt},
        {"http://", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(LocationOfUri(c.uri), c.location) << c.uri;
    // A zero byte written as itself is refused as its escape is: the opened name would end there.
    EXPECT_EQ(LocationOfUri(std::string_view("file:///a.mp3\0.ogg", 18)), std::nullopt);
}

TEST(MprisValuesTest, FileUrlsEscapeWhatAUriCannotHoldAndReadBack) {
    EXPECT_EQ(LocationUrl(u"/music/a b#1%.mp3"), "file:///music/a%20b%231%25.mp3");
    EXPECT_EQ(LocationUrl(u"http://radio.example/s"), "http://radio.example/s");
    // The question mark must come out escaped, since a bare one is refused as a query.
    for (const std::u16string path : {u"/music/a b#1%.mp3", u"/песня/ä?.mp3", u"/caf\xDCE9.mp3"}) {
        EXPECT_EQ(LocationOfUri(LocationUrl(path)), path);
    }
}

TEST(MprisValuesTest, TrackPathsCarryTheSerialAndRefuseOthers) {
    EXPECT_EQ(TrackObjectPath(0), "/org/mpris/MediaPlayer2/TrackList/NoTrack");
    EXPECT_EQ(TrackSerialOf(TrackObjectPath(0)), 0);
    EXPECT_EQ(TrackSerialOf(TrackObjectPath(42)), 42);
    // A serial has one spelling, so 07 is refused beside 7; the long number is above the 64-bit
    // signed maximum, 9,223,372,036,854,775,807.
    for (const char* path : {"/org/tavorin/track/", "/org/tavorin/track/07", "/org/tavorin/track/1x",
                             "/org/tavorin/track/9999999999999999999", "/other/1"}) {
        EXPECT_EQ(TrackSerialOf(path), std::nullopt) << path;
    }
}

TEST(MprisValuesTest, LoopNamesMapOntoRepeat) {
    for (int repeat = 0; repeat < 3; ++repeat) EXPECT_EQ(RepeatOfLoopStatus(LoopStatusName(repeat)), repeat);
    EXPECT_STREQ(LoopStatusName(2), "Track");
    // Case matters: only "Track" names repeat 2.
    EXPECT_EQ(RepeatOfLoopStatus("track"), std::nullopt);
}

}  // namespace
