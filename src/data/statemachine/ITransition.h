#pragma once
// A step SimpleStateMachineAsync runs between two given states.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace Game {

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual Engine::Task<> Transit(Engine::CancellationToken ct) = 0;
};

} // namespace Game
