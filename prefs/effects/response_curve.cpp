// The equalizer page's response curve: one step per subband on a logarithmic frequency axis.
#include "prefs/effects/response_curve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/equalizer_gains.h"
#include "platform/base/dpi.h"

namespace {

using namespace ce;

constexpr double kAxisStart = 0.5;  // in subband widths: the axis spans 0.5 to 32, six octaves
// The curve's vertical scale runs from +20 dB at the top to -20 dB at the bottom; gains beyond are
// drawn at the edge.
constexpr double kRangeDb = 20.0;

}  // namespace

double ResponseDbAt(const MapEqualizer& equalizer, double fraction) {
    if (equalizer.enabled == 0) return 0.0;
    // Equal steps of fraction multiply the position by equal factors: 0 gives 0.5, a half gives 4
    // and 1 gives 32.
    const double position = kAxisStart * std::pow(kEqualizerSubbands / kAxisStart, std::clamp(fraction, 0.0, 1.0));
    // Truncation picks the subband the position falls in; the end of the axis, 32, is brought back
    // to 31, the last one.
    const int subband = std::clamp(static_cast<int>(position), 0, kEqualizerSubbands - 1);
    return SubbandGainDb(equalizer, subband);
}

void DrawResponseCurve(HDC dc, const RECT& area, const MapEqualizer& equalizer) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // Also covers the empty area CurveArea returns on a low page.
    if (width < 2 || height < 2) return;
    FrameRect(dc, &area, GetSysColorBrush(COLOR_GRAYTEXT));
    const int middle = area.top + height / 2;
    const RECT zero{area.left + 1, middle, area.right - 1, middle + 1};
    FillRect(dc, &zero, GetSysColorBrush(COLOR_BTNFACE));

    const int line = ScaleX(1);
    const int top = area.top + line;
    // Keeps the curve one line width clear of the top and bottom edges.
    const int travel = height - 1 - 2 * line;
    std::vector<POINT> points;
    points.reserve(width);
    for (int x = area.left + 1; x < area.right - 1; ++x) {
        // Spreads the columns inside the frame over the whole axis: at width 103 they run from
        // 0/100 to 100/100.
        const double db = ResponseDbAt(equalizer, double(x - area.left - 1) / (width - 3));
        // Screen rows grow downwards, so +20 dB gives 0, 0 dB gives 0.5 and -20 dB gives 1.
        const double fromTop = (kRangeDb - std::clamp(db, -kRangeDb, kRangeDb)) / (2 * kRangeDb);
        points.push_back(POINT{x, top + static_cast<int>(std::lround(fromTop * travel))});
    }
    const HPEN pen = CreatePen(PS_SOLID, line, GetSysColor(equalizer.enabled != 0 ? COLOR_HIGHLIGHT : COLOR_GRAYTEXT));
    const HGDIOBJ previous = SelectObject(dc, pen);
    Polyline(dc, points.data(), static_cast<int>(points.size()));
    // A pen must not be deleted while it is selected into a device context, so the previous one
    // goes back first.
    SelectObject(dc, previous);
    DeleteObject(pen);
}
