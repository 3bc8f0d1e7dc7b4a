#pragma once
// The delegates states and transitions are assembled from.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

#include <functional>

namespace Game {

using EnterAction = std::function<Engine::Task<>(Engine::CancellationToken)>;
using ExitAction = std::function<Engine::Task<>(Engine::CancellationToken)>;
using TransitAction = std::function<Engine::Task<>(Engine::CancellationToken)>;
using UpdateAction = std::function<void(float)>;
using FixedUpdateAction = std::function<void(float)>;

} // namespace Game
