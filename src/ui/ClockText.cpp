/*
 * Drops the fraction and wraps minutes at the hour, so 3725.9 seconds reads "02:05".
 */
#include "ui/ClockText.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Game::UI {

std::string MinutesAndSeconds(double seconds) {
    const auto whole = static_cast<long long>(std::floor(std::max(0.0, seconds)));
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

} // namespace Game::UI
