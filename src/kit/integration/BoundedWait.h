#pragma once
// WaitUntilOrTimeout: waits, once a frame, until the condition holds or the seconds of real time have passed.
// Answers whether the condition held. An outside service that never answers must not hold the game for good, so
// every wait on one goes through here; real time, since a paused game (time scale 0) must not stop the bound.
// Throws OperationCanceledError once the token fires.
#include "engine/async/Task.h"

#include <functional>

namespace VerdiloxTeamQuil::Integration {

inline constexpr double ServiceTimeoutSeconds = 5.0;

Engine::Task<bool> WaitUntilOrTimeout(std::function<bool()> condition, double seconds,
                                      Engine::CancellationToken token = {});

} // namespace VerdiloxTeamQuil::Integration
