// The ten-band equalizer's gains as the MPEG decoder applies them to the 32 subbands, for the
// decoder and for anything that shows the equalizer's response.
#pragma once

#include <cstdint>

#include "engine/map_api.h"

inline constexpr int kEqualizerSubbands = 32;

// The band (0 to 9) that drives a subband, subband 0 the lowest.
int EqualizerBandOfSubband(int subband);
// A record value (clamped to 0..63) in dB: 31 is 0 dB, 0 is +20 dB, 63 is -20 dB.
double EqualizerValueDb(std::int32_t value);
// The preamp's dB plus the subband's band dB, limited to +18 dB.
double SubbandGainDb(const MapEqualizer& equalizer, int subband);
