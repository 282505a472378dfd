// The subband gain table of the equalizer.
#include "engine/equalizer_gains.h"

#include <algorithm>

namespace {

// Turns equalizer record values into a dB gain for each subband: the table picks the band, whose
// dB is added to the preamp's and capped.
constexpr int kFlatValue = 31;
constexpr int kMaxValue = 63;
constexpr double kMaxBoostDb = 18.0;

constexpr int kBandOfSubband[kEqualizerSubbands] = {0, 1, 2, 3, 4, 5, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8,
                                                    8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};

}  // namespace

int EqualizerBandOfSubband(int subband) { return kBandOfSubband[std::clamp(subband, 0, kEqualizerSubbands - 1)]; }

double EqualizerValueDb(std::int32_t value) {
    value = std::clamp(value, 0, kMaxValue);
    // The line alone would give 31 about +0.32 dB, so the flat value is set apart.
    return value == kFlatValue ? 0.0 : 20.0 - value * 40.0 / kMaxValue;
}

double SubbandGainDb(const MapEqualizer& equalizer, int subband) {
    const double db =
        EqualizerValueDb(equalizer.preamp) + EqualizerValueDb(equalizer.band[EqualizerBandOfSubband(subband)]);
    // Only boosts are limited: +20 and +20 give +18, while -20 and -20 stay -40.
    return std::min(db, kMaxBoostDb);
}
