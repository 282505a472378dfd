// Bookmarks in the real player under Xvfb: a bookmark added from the menu while a track plays is
// kept across a restart, and choosing it there opens that track alone, to play from the
// bookmarked time.
#include "tests/app/generated_tracks.h"
#include "tests/prefs/chooser/player_under_xvfb.h"
#include "tests/support/json_field.h"

namespace {

using namespace std::chrono_literals;
using playertest::Track;
using testsupport::FieldText;

bool HasField(const std::string& line, const char* field, const std::string& value) {
    return FieldText(line, field) == value;
}

class BookmarkUnderXvfb : public xvfbtest::PlayerUnderXvfb {
protected:
    // Opens the soft-key bar's file menu (its first button, at the bottom left of the 240 x 320
    // screen) and walks it with the keys: down to "Закладка", into its submenu, then keys.
    bool InBookmarkMenu(const std::string& keys) const {
        return TapAt(12, 308) && Xdo("sleep 0.5 key Down Down Down Right " + keys);
    }
};

TEST_F(BookmarkUnderXvfb, BookmarkAddedFromTheMenuOpensItsTrackAtItsTimeAfterARestart) {
    {
        playertest::PlayerProcess player;
        ASSERT_TRUE(StartPlayer(player, {Track("one"), Track("two")}));
        ASSERT_TRUE(player.WaitForField("state", "1")) << player.Last();
        ASSERT_TRUE(Keys("ctrl+n"));
        ASSERT_TRUE(player.WaitFor([](const std::string& line) {
            return HasField(line, "title", "two") && HasField(line, "time", "00:03");
        })) << player.Last();
        // The submenu holds the manager and the add item: the second one.
        ASSERT_TRUE(InBookmarkMenu("Down Return"));
        ASSERT_TRUE(Xdo("sleep 0.5 key ctrl+q"));
        EXPECT_EQ(player.Child().Wait(10s), 0);
    }
    {
        playertest::PlayerProcess player;
        ASSERT_TRUE(StartPlayer(player, {Track("three"), Track("one")}));
        ASSERT_TRUE(player.WaitForField("state", "1")) << player.Last();
        // The bookmark is the submenu's first item now.
        ASSERT_TRUE(InBookmarkMenu("Return"));
        ASSERT_TRUE(player.WaitFor([](const std::string& line) {
            return HasField(line, "count", "1") && HasField(line, "title", "two") && HasField(line, "state", "0");
        })) << player.Last();
        // Played from there, the first time it shows (before, the stopped panel shows the length,
        // 00:12) is the bookmark's.
        ASSERT_TRUE(Keys("ctrl+z"));
        ASSERT_TRUE(player.WaitFor([](const std::string& line) {
            return HasField(line, "state", "1") && !HasField(line, "time", "00:12");
        })) << player.Last();
        const std::string time = FieldText(player.Last(), "time").value_or("");
        EXPECT_TRUE(time == "00:03" || time == "00:04") << player.Last();
        ASSERT_TRUE(Keys("ctrl+q"));
        EXPECT_EQ(player.Child().Wait(10s), 0);
    }
}

}  // namespace
