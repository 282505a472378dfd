// One arrow step of a number beside an up-down: the step added or taken away, kept within the
// range.
#pragma once

#include <algorithm>

constexpr int StepWithin(int value, bool larger, int step, int lowest, int highest) {
    return larger ? std::clamp(value + step, lowest, highest) : std::clamp(value - step, lowest, highest);
}
