#pragma once
// A state of SimpleStateMachineAsync: asynchronous enter and exit steps and per-frame updates.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace Game {

class IStateAsync {
public:
    virtual ~IStateAsync() = default;
    virtual Engine::Task<> EnterAsync(Engine::CancellationToken ct) = 0;
    virtual void Update(float dt) = 0;
    virtual void FixedUpdate(float dt) = 0;
    virtual Engine::Task<> ExitAsync(Engine::CancellationToken ct) = 0;
};

} // namespace Game
