#pragma once
// Haptics: the device's haptic presets, with one global switch.
namespace Platform {

enum class HapticPreset {
    None,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticPreset preset) = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool IsSupported() const = 0;
    virtual void StopAll() = 0;
};

} // namespace Platform
