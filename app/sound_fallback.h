// Playing on without a sound device: when the device cannot be opened, the null driver takes
// its place, so the lyrics still run in time.
#pragma once

// Tries the sound device. When it cannot be opened, says so in one line on the standard error
// (the driver's reason and how to choose the silent device at start), chooses the null driver
// and returns true. False when the device opens, is busy, or the null driver is already chosen.
bool FallBackToSilentDevice();
