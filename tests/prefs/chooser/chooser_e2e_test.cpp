// The player under Xvfb opens a folder through the chooser and plays its first file: Ctrl+O opens
// the chooser at the home folder, Tab reaches "Выбрать все", Space ticks every row and the
// title-bar OK replaces the playlist with them and plays.
#include "tests/app/generated_tracks.h"
#include "tests/prefs/chooser/player_under_xvfb.h"
#include "tests/support/json_field.h"

namespace {

using testsupport::FieldText;

class ChooserUnderXvfb : public xvfbtest::PlayerUnderXvfb {};

TEST_F(ChooserUnderXvfb, OpensAFolderAndPlaysItsFirstFile) {
    // The chooser opens at the home folder, here the generated tracks (mp3 and wav files).
    ASSERT_TRUE(StartPlayer({"HOME=" + playertest::TrackFolder()}));
    ASSERT_TRUE(Keys("ctrl+o"));
    Settle();
    // The focus starts in the tree; the list and the box come before "Выбрать все".
    ASSERT_TRUE(Keys("Tab Tab Tab space"));
    ASSERT_TRUE(TapAt(xvfbtest::kTitleOkX, xvfbtest::kTitleOkY));
    ASSERT_TRUE(player_.WaitFor([](const std::string& line) {
        return FieldText(line, "state") == "1" && FieldText(line, "count") == "6" && FieldText(line, "entry") == "0";
    })) << player_.Last();
    EXPECT_EQ(FieldText(player_.Last(), "title"), "one");
    EXPECT_TRUE(Quit());
}

}  // namespace
