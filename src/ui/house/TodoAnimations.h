#pragma once
// TodoAnimations: the animator controller of the to-do list's rows, built once and shared. "Idle" rests the row,
// "Appear" pops the next entry in, and "Check" stamps the tick over the row and fades it; neither loops, so their
// normalised time reaches 1 when they end. The states move the row's "Body" and its "Tick" child.
// Misuse: showing the tick or fading the body from code (the animator sets them back at its next frame).
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/canvas/animation/AnimatorController.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Game::UI::TodoAnimations {

inline constexpr const char* Idle = "Idle";
inline constexpr const char* Appear = "Appear";
inline constexpr const char* Check = "Check";

inline constexpr const char* Body = "Body";
inline constexpr const char* Tick = "Tick";

std::shared_ptr<const Engine::AnimatorController> Row();

// After this frame's updates, plays the state and waits until it has run to its end (normalised time 1).
Engine::Task<> PlayToEndAsync(Engine::Ref<Engine::Animator> animator, const char* state, Engine::CancellationToken ct);

} // namespace Game::UI::TodoAnimations
