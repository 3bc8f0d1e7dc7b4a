#pragma once
// VibrationManager: the game's one way to vibrate. A request becomes the single pending one (a later request in
// between wins) and plays at the end of the frame; after a played haptic nothing plays for Interval seconds of
// game time, so bursts of requests come out as one tap. The loop starts on first use and runs for the process.
// Misuse: asking for HapticType::None (an argument error naming "type").
#include "kit/HapticType.h"

#include <functional>

namespace VerdiloxTeamQuil {

class VibrationManager {
public:
    static constexpr float Interval = 0.1f;

    static void Haptic(HapticType type);
    static void RegisterHapticAction(HapticType type, std::function<void()> hapticAction);
    static void SetHapticsActive(bool status);
    static bool HapticsSupported();
    static void StopAllHaptics();
    // Forgets the pending request and the loop; start hooks call this.
    static void Reset();
};

} // namespace VerdiloxTeamQuil
