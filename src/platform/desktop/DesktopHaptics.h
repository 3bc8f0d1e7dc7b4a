#pragma once
// DesktopHaptics: a desktop has no motor; played presets go to events.jsonl and are counted.
#include "platform/EventLog.h"
#include "platform/Haptics.h"

#include <vector>

namespace Platform::Desktop {

class DesktopHaptics final : public Haptics {
public:
    void Play(HapticPreset preset) override {
        if (!_active || preset == HapticPreset::None)
            return;
        Played.push_back(preset);
        EventLog::Append("haptics", "play", {{"preset", std::to_string(static_cast<int>(preset))}});
    }
    void SetActive(bool active) override { _active = active; }
    bool IsSupported() const override { return true; }
    void StopAll() override {}

    // What was felt, in order.
    std::vector<HapticPreset> Played;

private:
    bool _active = true;
};

} // namespace Platform::Desktop
