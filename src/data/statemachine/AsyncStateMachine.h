#pragma once
// AsyncStateMachine: every state is one asynchronous action that runs until it returns the next state.
// Contract: Begin starts the first state, ChangeState interrupts the running one (its token fires) and starts
// another, End cancels the running state and allows Begin again. Each state's token is linked to the machine's
// initial token; once that fires no change can start. Changes run as tasks nobody awaits: a failure ("State not
// found", "Already cancelled", an action's error) is logged. The next state returned by an action whose token has
// fired is dropped, so an interrupted state never starts a change of its own. Destroying the machine cancels the
// running state. Misuse: actions that ignore their token and keep working after being interrupted.
#include "data/statemachine/StateText.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Game::StateMachine {

class AsyncStateMachineContext {};

template <typename TState, typename TContext = AsyncStateMachineContext>
class AsyncStateMachine {
public:
    using AsyncStateMachineAction = std::function<Engine::Task<TState>(Engine::CancellationToken)>;

    AsyncStateMachine(Engine::CancellationToken cancellationToken, TContext context)
        : _core(std::make_shared<Core>(std::move(cancellationToken), std::move(context))) {}
    explicit AsyncStateMachine(Engine::CancellationToken cancellationToken)
        requires std::same_as<TContext, AsyncStateMachineContext>
        : AsyncStateMachine(std::move(cancellationToken), AsyncStateMachineContext{}) {}
    AsyncStateMachine(const AsyncStateMachine&) = delete;
    AsyncStateMachine& operator=(const AsyncStateMachine&) = delete;
    ~AsyncStateMachine() {
        if (_core->source)
            _core->source->Cancel();
    }

    TState State() const { return _core->state; }
    TState PrevState() const { return _core->prevState; }
    TContext& Context() { return _core->context; }
    void SetContext(TContext context) { _core->context = std::move(context); }

    void RegisterAction(TState state, AsyncStateMachineAction action) {
        if (_core->actions.contains(state))
            throw std::runtime_error("State is already exists. state=" + StateText(state));
        _core->actions.emplace(state, std::move(action));
    }

    void Begin(TState state) {
        if (!_core->isFirst)
            throw std::runtime_error("Already started");
        _core->isFirst = false;
        Run(_core, state).Forget();
    }

    void ChangeState(TState state) { Run(_core, state).Forget(); }

    void End() {
        Core& core = *_core;
        if (core.source) {
            core.source->Cancel();
            core.source.reset();
        }
        core.token = {};
        core.prevState = TState{};
        core.state = TState{};
        core.isFirst = true;
    }

private:
    struct Core {
        Core(Engine::CancellationToken initial, TContext context)
            : initialToken(std::move(initial)), context(std::move(context)) {}
        Engine::CancellationToken initialToken;
        TContext context;
        std::map<TState, AsyncStateMachineAction> actions;
        std::optional<Engine::CancellationSource> source;
        Engine::CancellationToken token;
        TState state{};
        TState prevState{};
        bool isFirst = true;
    };

    // Changes to the state, runs its action, and goes on to the state it returns, for as long as nothing
    // interrupts it.
    static Engine::Task<> Run(std::shared_ptr<Core> core, TState next) {
        for (;;) {
            if (core->token.IsCancellationRequested())
                throw std::runtime_error("Already cancelled");
            auto found = core->actions.find(next);
            if (found == core->actions.end())
                throw std::runtime_error("State not found. state=" + StateText(next));
            if (core->source) {
                core->source->Cancel();
                core->source.reset();
            }
            core->prevState = core->state;
            core->state = next;
            core->source.emplace(Engine::CancellationSource::CreateLinked({core->initialToken}));
            const Engine::CancellationToken own = core->source->Token();
            core->token = own;
            AsyncStateMachineAction action = found->second;
            next = co_await action(own);
            if (own.IsCancellationRequested() || core->token.IsCancellationRequested())
                co_return;
        }
    }

    std::shared_ptr<Core> _core;
};

} // namespace Game::StateMachine
