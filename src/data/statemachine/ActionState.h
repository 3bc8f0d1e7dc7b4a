/*
 * Forwards the four state steps to stored delegates; the asynchronous ones hand back the
 * delegate's own task, so its errors reach whoever awaits the step.
 */
#pragma once
// ActionState: a state assembled from delegates, each of which may be absent (then that step does nothing).
#include "data/statemachine/IStateAsync.h"
#include "data/statemachine/StateCallbacks.h"

namespace Game {

class ActionState : public IStateAsync {
public:
    // onExit comes before onFixedUpdate here, unlike in the member order; onEnter and onExit share
    // one type, so swapping them still compiles.
    ActionState(EnterAction onEnter, UpdateAction onUpdate, ExitAction onExit, FixedUpdateAction onFixedUpdate)
        : _onEnter(std::move(onEnter)), _onUpdate(std::move(onUpdate)), _onFixedUpdate(std::move(onFixedUpdate)),
          _onExit(std::move(onExit)) {}

    Engine::Task<> EnterAsync(Engine::CancellationToken ct) override {
        // Calling an empty std::function throws, so a completed task stands in for it.
        return _onEnter ? _onEnter(std::move(ct)) : Engine::CompletedTask();
    }
    void Update(float dt) override {
        if (_onUpdate)
            _onUpdate(dt);
    }
    void FixedUpdate(float dt) override {
        if (_onFixedUpdate)
            _onFixedUpdate(dt);
    }
    Engine::Task<> ExitAsync(Engine::CancellationToken ct) override {
        return _onExit ? _onExit(std::move(ct)) : Engine::CompletedTask();
    }

private:
    EnterAction _onEnter;
    UpdateAction _onUpdate;
    FixedUpdateAction _onFixedUpdate;
    ExitAction _onExit;
};

} // namespace Game
