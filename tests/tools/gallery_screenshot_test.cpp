// The gallery's headless screenshot at the two device sizes: the file is the screen, and the task
// bar, the menu bar, the dialog and the popup menu it names all hold drawn content. With
// TAVORIN_SCREENSHOT_FOLDER set, the screenshots stay there to be looked at.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "tests/support/drawn_share.h"
#include "tests/support/json_field.h"
#include "tests/support/temporary_folder.h"
#include "tests/tools/gallery_session.h"

namespace {

using gallerytest::Rect;

struct DeviceScreen {
    const char* size;
    const char* dpi;
    int width;
    int height;
};

double DrawnShare(cairo_surface_t* image, const Rect& rect) {
    return testsupport::DrawnShare(image, rect.left, rect.top, rect.right, rect.bottom);
}

class GalleryScreenshotTest : public ::testing::TestWithParam<DeviceScreen> {};

TEST_P(GalleryScreenshotTest, ShowsTheBarsTheDialogAndTheMenu) {
    const DeviceScreen screen = GetParam();
    ce::testing::TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    const std::string path =
        gallerytest::ScreenshotPath(folder.Native(), std::string("gallery_") + screen.size + ".png");
    gallerytest::GallerySession gallery;
    ASSERT_TRUE(gallery.Start({"--headless", "--screen", screen.size, "--dpi", screen.dpi, "--screenshot", path}));
    const std::optional<std::string> shot = gallery.WaitFor("screenshot");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(testsupport::FieldText(*shot, "saved"), "true");
    EXPECT_EQ(gallery.Process().Wait(std::chrono::seconds(10)), 0);

    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), screen.width);
    EXPECT_EQ(cairo_image_surface_get_height(image), screen.height);
    for (const char* region : {"taskbar", "menubar", "dialog", "menu"}) {
        SCOPED_TRACE(region);
        const std::optional<Rect> rect = gallerytest::RectField(*shot, region);
        ASSERT_TRUE(rect.has_value());
        ASSERT_FALSE(rect->Empty());
        ASSERT_TRUE(rect->left >= 0 && rect->top >= 0 && rect->right <= screen.width && rect->bottom <= screen.height);
        // Text on a plain ground: a few percent of the pixels at least.
        EXPECT_GT(DrawnShare(image, *rect), 0.03);
    }
    cairo_surface_destroy(image);
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryScreenshotTest,
                         ::testing::Values(DeviceScreen{"480x640", "192", 480, 640},
                                           DeviceScreen{"240x320", "96", 240, 320}),
                         [](const auto& info) { return std::string(info.param.size); });

}  // namespace
