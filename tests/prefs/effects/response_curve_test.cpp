// The equalizer page's curve: the decoder's subband gains along the axis, off when disabled, and
// where it is drawn.
#include "prefs/effects/response_curve.h"

#include <gtest/gtest.h>

#include "platform/gfx/gdi.h"

namespace {

TEST(ResponseCurve, FollowsTheSubbandGainsAlongTheAxis) {
    const MapEqualizer equalizer{1, 31, {0, 31, 31, 31, 31, 31, 31, 31, 31, 63}};
    struct Case {
        double fraction;
        double db;
    };
    // Six octaves from the middle of subband 0: subband 0 holds the first sixth, subbands 20 to
    // 31 (band 9) the last two thirds of the last octave.
    for (const Case& test : {Case{0.0, 18.0}, Case{0.1, 18.0}, Case{0.2, 0.0}, Case{0.8, 0.0}, Case{0.9, -20.0},
                             Case{1.0, -20.0}, Case{-1.0, 18.0}, Case{2.0, -20.0}}) {
        EXPECT_NEAR(ResponseDbAt(equalizer, test.fraction), test.db, 1e-9) << test.fraction;
    }
    MapEqualizer off = equalizer;
    off.enabled = 0;
    EXPECT_EQ(ResponseDbAt(off, 0.0), 0.0);
    const MapEqualizer preamp{1, 0, {31, 31, 31, 31, 31, 31, 31, 31, 31, 31}};
    EXPECT_NEAR(ResponseDbAt(preamp, 0.5), 18.0, 1e-9);  // the preamp adds to every band, up to +18 dB
}

TEST(ResponseCurve, DrawsHighOnTheLeftForABassBoostAndLowOnTheRight) {
    const ce::HBITMAP bitmap = ce::CreateBitmap(100, 60, 1, 32, nullptr);
    const ce::HDC dc = ce::CreateCompatibleDC(nullptr);
    const ce::HGDIOBJ previous = ce::SelectObject(dc, bitmap);
    const ce::RECT whole{0, 0, 100, 60};
    ce::FillRect(dc, &whole, static_cast<ce::HBRUSH>(ce::GetStockObject(ce::WHITE_BRUSH)));
    const MapEqualizer equalizer{1, 31, {0, 31, 31, 31, 31, 31, 31, 31, 31, 63}};
    DrawResponseCurve(dc, whole, equalizer);
    const ce::COLORREF curve = ce::GetSysColor(ce::COLOR_HIGHLIGHT);
    // The topmost curve pixel of a column: +18 dB stands 2 / 40 of the height below the top.
    const auto topOfCurve = [&](int x) {
        for (int y = 0; y < 60; ++y) {
            if (ce::ColourFromPixel(ce::BitmapPixels(bitmap)[y * 100 + x]) == curve) return y;
        }
        return -1;
    };
    EXPECT_LE(topOfCurve(5), 60 * 3 / 40 + 1);
    EXPECT_GE(topOfCurve(95), 60 - 3);
    EXPECT_NEAR(topOfCurve(50), 30, 2);
    ce::SelectObject(dc, previous);
    ce::DeleteDC(dc);
    ce::DeleteObject(bitmap);
}

}  // namespace
