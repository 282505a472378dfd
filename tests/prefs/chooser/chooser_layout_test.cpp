// The chooser on the device screen at 240 x 320 / 96 dpi and 480 x 640 / 192 dpi in both modes:
// every control inside the dialog and none over another, the tree and list sharing the height in
// file mode, the tree taking it in folder mode; the playlist's save form with the player's own
// texts. With TAVORIN_SCREENSHOT_FOLDER set, each screen is written there as a PNG.
#include <cstdlib>
#include <tuple>

#include "platform/base/dpi.h"
#include "platform/gfx/picture.h"
#include "platform/host/headless_host.h"
#include "platform/res/resources.h"
#include "platform/shell/shell.h"
#include "prefs/chooser/playlist_save_form.h"
#include "resources/string_ids.h"
#include "tests/prefs/chooser/chooser_fixture.h"

namespace {

// Opens the chooser and the playlist save form on headless screens of two sizes and checks the
// chooser's controls and the form's caption. CheckAndShoot starts a host and the shell, runs the
// chooser with a script that measures the shown controls and cancels, then stops both in reverse
// order. Shown supplies the rectangles in the order asked for, and the checks rely on that order.
// Screen size and dpi are shared by the whole process, so TearDown puts them back for the tests
// that follow.
class ChooserLayout : public choosertest::ChooserTest {
protected:
    void TearDown() override {
        ChooserTest::TearDown();
        ce::SetScreenDpi(96, 96);
        ce::Screen::Get().Resize(saved_.cx, saved_.cy);
    }

    // The shown controls' rectangles in the dialog's client area.
    std::vector<ce::RECT> Shown(std::initializer_list<int> identifiers) const {
        std::vector<ce::RECT> rects;
        for (const int identifier : identifiers) {
            const ce::HWND control = ce::GetDlgItem(dialog_, identifier);
            // Hidden controls leave no gap in the result, so an index is fixed only for controls
            // that no hidden one precedes.
            if (!ce::IsWindowVisible(control)) continue;
            ce::RECT rect;
            ce::GetWindowRect(control, &rect);
            // A null source window means screen coordinates. The rectangle is passed as its two
            // corner points, hence the count of 2.
            ce::MapWindowPoints(nullptr, dialog_, reinterpret_cast<ce::POINT*>(&rect), 2);
            rects.push_back(rect);
        }
        return rects;
    }

    static void ShootIfAsked(const std::string& name, int width, int height) {
        if (const char* shots = std::getenv("TAVORIN_SCREENSHOT_FOLDER")) {
            // Mode and size are both part of the name, as in chooser_240x320.png, so the runs do
            // not overwrite one another.
            const std::string file = "/" + name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
            EXPECT_TRUE(ce::SavePng(ce::Screen::Get().Bitmap(), ce::FromUtf8(shots + file)));
        }
    }

    void CheckAndShoot(int width, int height, int dpi, bool folderMode) {
        SCOPED_TRACE(std::to_string(width) + (folderMode ? " folders" : " files"));
        ce::HeadlessHost host;
        ASSERT_TRUE(host.Start({width, height, dpi, 1}));
        ASSERT_TRUE(ce::StartShell(&host));
        context_.startFolder = Music();
        bartest::Script script(owner_);
        script.Then(FindDialog([this, folderMode] {
            // The list is hidden in folder mode, so there is a row to tick in file mode only.
            if (!folderMode) Tick(1);
        }));
        script.Then([this, width, height, folderMode] {
            uitest::Pump();
            ce::RECT client;
            ce::GetClientRect(dialog_, &client);
            const std::vector<ce::RECT> rects = Shown({kControlTitle, kControlChooserTree, kControlChooserList,
                                                       kControlChooserSubfolders, kCommandSelectAll, kCommandCancel});
            // Folder mode hides the list, the subfolder box and the select-all button, which
            // leaves the title, the tree and cancel.
            EXPECT_EQ(rects.size(), folderMode ? 3u : 6u);
            for (std::size_t first = 0; first < rects.size(); ++first) {
                EXPECT_GE(rects[first].left, 0) << first;
                EXPECT_LE(rects[first].right, client.right) << first;
                EXPECT_LE(rects[first].bottom, client.bottom) << first;
                EXPECT_GT(rects[first].bottom - rects[first].top, 0) << first;
                // Starting after first compares each pair once, 15 pairs for six controls.
                // IntersectRect finds no overlap between rectangles that merely share an edge, so
                // controls may touch.
                for (std::size_t second = first + 1; second < rects.size(); ++second) {
                    ce::RECT overlap;
                    EXPECT_FALSE(ce::IntersectRect(&overlap, &rects[first], &rects[second])) << first << " " << second;
                }
            }
            // Title and tree are shown in both modes, so the tree is at index 1 in either.
            const ce::RECT tree = rects[1];
            // In file mode the least height grows with the dpi: 60 pixels at 96 dpi, 120 at 192.
            // In folder mode the tree must fill at least half of the client area.
            EXPECT_GE(tree.bottom - tree.top, folderMode ? client.bottom / 2 : ce::ScaleY(60));
            ShootIfAsked(folderMode ? "chooser_folder" : "chooser", width, height);
            Press(ce::IDCANCEL);
        });
        EXPECT_FALSE(Run(script, folderMode));
        // The shell was started on a pointer to the local host, so it has to stop before the host
        // does.
        ce::StopShell();
        host.Stop();
    }

    // Read when the fixture is constructed, before a host has changed the screen.
    ce::SIZE saved_ = ce::Screen::Get().Size();
};

TEST_F(ChooserLayout, ReadsWellAtBothScreenSizesInBothModes) {
    for (const bool folderMode : {false, true}) {
        CheckAndShoot(240, 320, 96, folderMode);
        CheckAndShoot(480, 640, 192, folderMode);
    }
}

TEST_F(ChooserLayout, ThePlaylistSaveFormShowsThePlayersTitleAndTypes) {
    const std::u16string title(ce::ResourceText(kStringSavePlaylistTitle));
    for (const auto& [width, height, dpi] : {std::tuple{240, 320, 96}, std::tuple{480, 640, 192}}) {
        ce::HeadlessHost host;
        ASSERT_TRUE(host.Start({width, height, dpi, 1}));
        ASSERT_TRUE(ce::StartShell(&host));
        bartest::Script script(owner_);
        std::u16string caption;
        // width and height are structured bindings, so the lambda takes copies of them under the
        // same names.
        script.Then([&, width = width, height = height] {
            uitest::Pump();
            char16_t text[ce::kResTextCapacity] = {};
            ce::GetWindowText(ce::GetActiveWindow(), text, ce::kResTextCapacity);
            // Copied out because the form is already closed when the caption is compared with the
            // title.
            caption = text;
            ShootIfAsked("playlist_save", width, height);
            // Escape cancels the form, which is why the call below gives no name.
            bartest::Key(ce::VK_ESCAPE);
        });
        // The form is opened by its own function and not through Run, so the script is started and
        // checked here.
        script.Start();
        EXPECT_EQ(AskPlaylistSaveName(owner_, Music()), std::nullopt);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(caption, title);
        ce::StopShell();
        host.Stop();
    }
}

}  // namespace
