#pragma once
// The haptic presets the game may ask for; None is no request.
namespace VerdiloxTeamQuil {

enum class HapticType {
    None = 0,
    Selection = 1,
    Success = 2,
    Warning = 3,
    Failure = 4,
    LightImpact = 5,
    MediumImpact = 6,
    HeavyImpact = 7,
    RigidImpact = 8,
    SoftImpact = 9,
};

} // namespace VerdiloxTeamQuil
