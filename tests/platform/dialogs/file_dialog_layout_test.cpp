// The save dialog on the device screen at 240 x 320 / 96 dpi and 480 x 640 / 192 dpi, under the
// task bar: every control inside the dialog, none over another, the list with room for rows, the
// sizes following the dpi, a long folder path cut at its front, and a turn to landscape. With TAVORIN_SCREENSHOT_FOLDER
// set, each screen is also written there as a PNG to look at.
#include <cstdlib>

#include "platform/base/dpi.h"
#include "platform/gfx/picture.h"
#include "platform/host/headless_host.h"
#include "platform/shell/shell.h"
#include "platform/shell/work_area.h"
#include "tests/platform/dialogs/file_dialog_test.h"

namespace {

using filedialogtest::Text;

struct ScreenSize {
    int width;
    int height;
    int dpi;
};

class FileDialogLayout : public filedialogtest::FileDialogTest {
protected:
    void TearDown() override {
        FileDialogTest::TearDown();
        ce::SetScreenDpi(96, 96);
        ce::Screen::Get().Resize(saved_.cx, saved_.cy);
    }

    // The dialog's controls in its client coordinates, after the script's first step let it paint.
    std::vector<ce::RECT> Measure(const ScreenSize& screen) {
        ce::HeadlessHost host;
        EXPECT_TRUE(host.Start({screen.width, screen.height, screen.dpi, 1}));
        EXPECT_TRUE(ce::StartShell(&host));
        std::vector<ce::RECT> rects;
        bartest::Script script(owner_);
        script.Then(FindDialog());
        script.Then([this, &rects, &screen] {
            uitest::Pump();
            for (const int identifier : {ce::kFileDialogNameId, ce::kFileDialogTypeId, ce::kFileDialogFolderId,
                                         ce::kFileDialogListId, int{ce::IDOK}, int{ce::IDCANCEL}}) {
                ce::RECT rect;
                const ce::HWND control = ce::GetDlgItem(dialog_, identifier);
                ce::GetWindowRect(control, &rect);
                ce::MapWindowPoints(nullptr, dialog_, reinterpret_cast<ce::POINT*>(&rect), 2);
                rects.push_back(rect);
            }
            folderShown_ = Text(ce::GetDlgItem(dialog_, ce::kFileDialogFolderId));
            ce::GetClientRect(dialog_, &client_);
            if (const char* shots = std::getenv("TAVORIN_SCREENSHOT_FOLDER")) {
                const std::string name =
                    "/file_dialog_" + std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".png";
                EXPECT_TRUE(ce::SavePng(ce::Screen::Get().Bitmap(), ce::FromUtf8(shots + name)));
            }
            bartest::Key(ce::VK_ESCAPE);
        });
        EXPECT_FALSE(Run(script));
        ce::StopShell();
        host.Stop();
        return rects;
    }

    ce::SIZE saved_ = ce::Screen::Get().Size();
    ce::RECT client_{};
    std::u16string folderShown_;
};

TEST_F(FileDialogLayout, ReadsWellAtBothScreenSizes) {
    const std::u16string deep = folder_.Child(u"Очень длинное название папки с музыкой и списками");
    ASSERT_TRUE(ce::CreateFolder(deep));
    for (const char* name : {"Утро.m3u", "Вечер.m3u", "Дорога.m3u", "старый.pls"}) {
        filedialogtest::Touch(ce::ToUtf8(deep) + "/" + name);
    }
    ASSERT_TRUE(ce::CreateFolder(deep + u"/Альбомы"));
    initialDir_ = deep;
    record_.lpstrInitialDir = initialDir_.c_str();
    ce::CopyWide(file_, u"Мой список");

    std::vector<ce::RECT> sizes[2];
    const ScreenSize screens[] = {{240, 320, 96}, {480, 640, 192}};
    for (int index = 0; index < 2; ++index) {
        sizes[index] = Measure(screens[index]);
        ASSERT_EQ(sizes[index].size(), 6u);
        for (std::size_t first = 0; first < sizes[index].size(); ++first) {
            const ce::RECT& rect = sizes[index][first];
            EXPECT_GE(rect.left, 0) << first;
            EXPECT_GE(rect.top, 0) << first;
            EXPECT_LE(rect.right, client_.right) << first;
            EXPECT_LE(rect.bottom, client_.bottom) << first;
            EXPECT_GT(rect.right - rect.left, 0) << first;
            for (std::size_t second = first + 1; second < sizes[index].size(); ++second) {
                ce::RECT overlap;
                EXPECT_FALSE(ce::IntersectRect(&overlap, &rect, &sizes[index][second])) << first << " " << second;
            }
        }
        const ce::RECT& list = sizes[index][3];
        EXPECT_GE(list.bottom - list.top, ce::ScaleY(100));  // several rows
        // The folder's path is too long for the label: its end is shown after an ellipsis.
        EXPECT_TRUE(folderShown_.starts_with(u"…")) << ce::ToUtf8(folderShown_);
        EXPECT_TRUE(deep.ends_with(folderShown_.substr(1)));
    }
    for (std::size_t control = 0; control < 6; ++control) {
        const int small = sizes[0][control].bottom - sizes[0][control].top;
        const int large = sizes[1][control].bottom - sizes[1][control].top;
        if (control != 3) {  // the list takes what is left
            EXPECT_NEAR(large, 2 * small, 3) << control;
        }
    }
}

TEST_F(FileDialogLayout, ATurnedScreenMakesTheDialogFullScreenAgain) {
    ce::HeadlessHost host;
    ASSERT_TRUE(host.Start({240, 320, 96, 1}));
    ASSERT_TRUE(ce::StartShell(&host));
    bartest::Script script(owner_);
    script.Then(FindDialog([&host] { host.ResizeScreen(320, 240); }));
    script.Then([this] {
        uitest::Pump();
        ce::RECT dialog;
        ce::RECT workArea;
        ce::GetWindowRect(dialog_, &dialog);
        ce::SystemParametersInfo(ce::SPI_GETWORKAREA, 0, &workArea, 0);
        EXPECT_TRUE(ce::EqualRect(&dialog, &workArea));
        EXPECT_EQ(workArea.right, 320);
        ce::RECT client;
        ce::RECT cancel;
        ce::GetClientRect(dialog_, &client);
        ce::GetWindowRect(ce::GetDlgItem(dialog_, ce::IDCANCEL), &cancel);
        EXPECT_EQ(cancel.right, dialog.right - ce::ScaleX(4));
        EXPECT_LE(cancel.bottom, dialog.bottom);
        bartest::Key(ce::VK_ESCAPE);
    });
    EXPECT_FALSE(Run(script));
    ce::StopShell();
    host.Stop();
}

}  // namespace
