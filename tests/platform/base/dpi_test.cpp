// Scaling of 96-dpi sizes to the screen's dpi.
#include "platform/base/dpi.h"

#include <gtest/gtest.h>

namespace ce {
namespace {

TEST(DpiTest, ScalesWithRoundingInIntegerArithmetic) {
    EXPECT_EQ(ScreenDpiX(), 96);
    EXPECT_EQ(ScreenDpiY(), 96);
    EXPECT_EQ(ScaleX(17), 17);

    struct Case {
        int dpiX, dpiY, value, scaledX, scaledY;
    };
    // The results fit (value * dpi + 48) / 96, cut toward zero: 5 at 144 gives 768 / 96 = 8, and
    // -3 at 192 gives -528 / 96 = -5. The last case has a product of 3840000000, too large for a
    // 32-bit int.
    const Case cases[] = {
        {192, 192, 24, 48, 48}, {192, 96, 7, 14, 7},
        {131, 131, 1, 1, 1},    {131, 131, 3, 4, 4},
        {120, 144, 5, 6, 8},    {72, 72, 2, 2, 2},
        {72, 72, 1, 1, 1},      {96, 96, 0, 0, 0},
        {192, 192, -3, -5, -5}, {192, 192, 20000000, 40000000, 40000000},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.dpiX << "x" << entry.dpiY << " " << entry.value);
        SetScreenDpi(entry.dpiX, entry.dpiY);
        EXPECT_EQ(ScreenDpiX(), entry.dpiX);
        EXPECT_EQ(ScreenDpiY(), entry.dpiY);
        EXPECT_EQ(ScaleX(entry.value), entry.scaledX);
        EXPECT_EQ(ScaleY(entry.value), entry.scaledY);
    }

    // Values that are not positive are ignored, so the 192 of the last case stays.
    SetScreenDpi(0, -1);
    EXPECT_EQ(ScreenDpiX(), 192);
    EXPECT_EQ(ScreenDpiY(), 192);
    // The dpi is shared by the whole process, so it is put back for other tests.
    SetScreenDpi(96, 96);
}

}  // namespace
}  // namespace ce
