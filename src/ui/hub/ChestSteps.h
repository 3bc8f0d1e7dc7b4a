#pragma once
// ChestSteps: what the hub's chest dialogs share: the opening with its sound, and where a claim's coins start.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Game::UI::ChestSteps {

// Plays "ChestOpen" and, as the lid flies, the sound "chest"; ends early when the token fires.
Engine::Task<> Open(Engine::Ref<Engine::Animator> animator, Engine::CancellationToken ct);
// The world position a claim's coins fly from.
glm::vec3 PositionOf(const Engine::Component& component);

} // namespace Game::UI::ChestSteps
