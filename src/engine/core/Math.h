#pragma once
#include <cmath>

namespace Engine {

// Nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4), as the board's coordinates need.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

// An angle in degrees folded into [0, 360); within a hair of a quarter turn it reads back as that turn exactly.
inline float NormalizeDegrees(float degrees) {
    float folded = std::fmod(degrees, 360.0f);
    if (folded < 0)
        folded += 360.0f;
    const float quarter = std::nearbyint(folded / 90.0f) * 90.0f;
    if (std::fabs(folded - quarter) < 1e-3f)
        folded = quarter;
    return folded >= 360.0f ? folded - 360.0f : folded;
}

} // namespace Engine
