#pragma once
// ResultAnimations: the animator controllers of the result screens, built once and shared.
// The gauge controller answers "Idle" and "Gift"; after "Gift" it goes on to "GetIdle" by itself (the gift flow
// waits for that state), animating the gauge's "Gift" box. The stage-clear controller plays "Play" once, showing
// its "Banner" and leaving it inactive at the end.
// Misuse: sending "Gift" to an inactive gauge (the animator ignores it and the gift flow waits for good).
#include "engine/canvas/animation/AnimatorController.h"

#include <memory>

namespace Game::UI::ResultAnimations {

inline constexpr const char* GaugeGift = "Gift";
inline constexpr const char* StageBanner = "Banner";

std::shared_ptr<const Engine::AnimatorController> Gauge();
std::shared_ptr<const Engine::AnimatorController> StageClear();

} // namespace Game::UI::ResultAnimations
