/*
 * Holds one pending haptic, a type and the function that plays it, and runs a detached coroutine
 * that takes it at the end of a frame. Haptic checks the type and goes through
 * RegisterHapticAction, which starts the loop if needed.
 */
#include "kit/VibrationManager.h"

#include "engine/async/Delay.h"
#include "engine/async/Yield.h"
#include "engine/core/StartHooks.h"
#include "kit/Logging.h"
#include "platform/Services.h"

#include <stdexcept>

namespace VerdiloxTeamQuil {
namespace {

HapticType s_oneShotHapticType = HapticType::None;
std::function<void()> s_oneShotHapticAction;
bool s_loopStarted = false;

[[maybe_unused]] const bool hooked = [] {
    Engine::StartHooks::Add(Engine::StartHooks::Phase::SubsystemRegistration, [] { VibrationManager::Reset(); });
    return true;
}();

// Converts by number, so both enums must keep the same values in step: Success goes over as 2.
Platform::HapticPreset PresetOf(HapticType type) { return static_cast<Platform::HapticPreset>(type); }

Engine::Task<> HapticLoop() {
    for (;;) {
        if (s_oneShotHapticType != HapticType::None && s_oneShotHapticAction) {
            // The request is taken out before it runs, so a haptic registered from inside the
            // action stays pending for the next pass.
            auto action = std::exchange(s_oneShotHapticAction, nullptr);
            s_oneShotHapticType = HapticType::None;
            try {
                action();
            } catch (const std::exception& error) {
                // A failing motor must not end the loop; later requests still play.
                Logging::Warning(std::string("A haptic failed: ") + error.what());
            }
            co_await Engine::Delay(VibrationManager::Interval, {}, Engine::DelayType::Scaled,
                                   Engine::FrameTiming::EndOfFrame);
            continue;
        }
        // Clears half requests too, such as a type with an empty function, so no leftover pairs up
        // with a later call.
        s_oneShotHapticAction = nullptr;
        s_oneShotHapticType = HapticType::None;
        co_await Engine::Yield(Engine::FrameTiming::EndOfFrame);
    }
}

void EnsureLoop() {
    if (s_loopStarted)
        return;
    s_loopStarted = true;
    s_oneShotHapticType = HapticType::None;
    HapticLoop().Forget();
}

} // namespace

void VibrationManager::Haptic(HapticType type) {
    // Accepts 1 to 9; a new preset needs this upper bound raised as well.
    if (type == HapticType::None || static_cast<int>(type) < 0 || static_cast<int>(type) > 9)
        throw std::out_of_range("type");
    RegisterHapticAction(type, [type] { Platform::Services::Haptics().Play(PresetOf(type)); });
}

void VibrationManager::RegisterHapticAction(HapticType type, std::function<void()> hapticAction) {
    // Must come before the two stores: on first use EnsureLoop resets the type to None, which
    // would lose this request.
    EnsureLoop();
    s_oneShotHapticAction = std::move(hapticAction);
    s_oneShotHapticType = type;
}

void VibrationManager::SetHapticsActive(bool status) {
    EnsureLoop();
    Platform::Services::Haptics().SetActive(status);
}

bool VibrationManager::HapticsSupported() { return Platform::Services::Haptics().IsSupported(); }
void VibrationManager::StopAllHaptics() { Platform::Services::Haptics().StopAll(); }

void VibrationManager::Reset() {
    s_oneShotHapticType = HapticType::None;
    s_oneShotHapticAction = nullptr;
    s_loopStarted = false;
}

} // namespace VerdiloxTeamQuil
