// The lyrics editor over the demo song at both device sizes (lyrics_editor_*.png): its rows of
// times and lines fill the screen above its tool bar.
#include "platform/base/wide_string.h"
#include "prefs/lyrics_editor/lyrics_editor.h"
#include "resources/control_ids.h"
#include "tests/support/dialog_screenshot.h"

namespace {

class LyricsEditorScreenshotTest : public testsupport::DialogScreenshotTest {};

TEST_P(LyricsEditorScreenshotTest, TheRowsShowTimesAndLines) {
    MainWindow& window = Open({TAVORIN_DEMO_SONG});
    ASSERT_TRUE(window.Lyrics().IsLoaded());
    EditorPlayback controls;
    controls.position = [] { return 0; };
    LyricsEditor editor(window.Handle(), window.Lyrics(), controls, ce::WidePath(TAVORIN_DEMO_SONG));
    ASSERT_TRUE(editor.Create());
    const ce::HWND list = ce::GetDlgItem(editor.Window(), kControlLyricsEditorList);
    EXPECT_GT(Shoot("lyrics_editor", list), 0.03);
    ce::RECT rect;
    ce::GetWindowRect(list, &rect);
    EXPECT_GT(rect.bottom - rect.top, GetParam().height / 2);
}

INSTANTIATE_TEST_SUITE_P(DeviceScreens, LyricsEditorScreenshotTest, ::testing::ValuesIn(testsupport::kDeviceScreens));

}  // namespace
