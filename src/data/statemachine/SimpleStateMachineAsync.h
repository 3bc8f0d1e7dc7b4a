#pragma once
// SimpleStateMachineAsync: states with asynchronous enter and exit steps and per-frame updates, and optional
// steps for given transitions. Changes are asked for at once or reserved for the next Update.
// Contract: a change exits the current state, runs the transition registered for the pair, then enters the new
// state, which already receives updates while it enters. Nobody awaits a change: its failure is logged, the machine
// is left without a current state, and later changes can still start. When every step finishes synchronously the
// whole change happens inside the call that asked for it. Once the token fires the machine takes no requests.
// Misuse: asking for a change while one is reserved (an error); expecting an immediate change to wait for a
// running one (it does not).
#include "data/statemachine/ActionState.h"
#include "data/statemachine/ActionTransit.h"
#include "data/statemachine/Context.h"
#include "data/statemachine/StateText.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Game {

template <typename TState, typename TContext = Game::Context>
class SimpleStateMachineAsync {
public:
    SimpleStateMachineAsync(TContext context, Engine::CancellationToken ct)
        : _core(std::make_shared<Core>(std::move(ct), std::move(context))) {}
    explicit SimpleStateMachineAsync(Engine::CancellationToken ct)
        requires std::same_as<TContext, Game::Context>
        : SimpleStateMachineAsync(Game::Context{}, std::move(ct)) {}

    TState State() const { return _core->state; }
    TState PrevState() const { return _core->prevState; }
    TContext& Context() { return _core->context; }
    void SetContext(TContext context) { _core->context = std::move(context); }

    void RegisterState(TState tstate, std::shared_ptr<IStateAsync> state) {
        if (_core->states.contains(tstate))
            throw std::runtime_error("State is already exists. state=" + StateText(tstate));
        _core->states.emplace(tstate, std::move(state));
    }
    void RegisterAction(TState tstate, EnterAction onEnter, UpdateAction onUpdate, ExitAction onExit,
                        FixedUpdateAction onFixedUpdate) {
        RegisterState(tstate, std::make_shared<ActionState>(std::move(onEnter), std::move(onUpdate), std::move(onExit),
                                                            std::move(onFixedUpdate)));
    }
    void RegisterTransition(TState fromState, TState toState, std::shared_ptr<ITransition> transition) {
        if (_core->transitions.contains({fromState, toState}))
            throw std::runtime_error("Transition is already exists. fromState=" + StateText(fromState) +
                                     ", toState=" + StateText(toState));
        _core->transitions.emplace(std::pair{fromState, toState}, std::move(transition));
    }
    void RegisterTransitionAction(TState fromState, TState toState, TransitAction onTransit) {
        RegisterTransition(fromState, toState, std::make_shared<ActionTransit>(std::move(onTransit)));
    }

    void ChangeState(TState tstate, bool immediately) {
        Core& core = *_core;
        if (core.token.IsCancellationRequested())
            throw std::runtime_error("Already cancelled");
        if (core.isReserved)
            throw std::runtime_error("Can not Change State. Duplicate request. NewState=" + StateText(tstate) +
                                     ", ReservedState=" + StateText(core.reservedState) +
                                     ", CurState=" + StateText(core.state));
        if (immediately) {
            Change(_core, tstate).Forget();
            return;
        }
        core.isReserved = true;
        core.reservedState = tstate;
    }

    void Update(float dt) {
        Core& core = *_core;
        if (core.token.IsCancellationRequested())
            return;
        if (core.isReserved && !core.isChanging) {
            core.isReserved = false;
            Change(_core, core.reservedState).Forget();
        }
        if (auto state = core.currentState)
            state->Update(dt);
    }

    void FixedUpdate(float dt) {
        if (auto state = _core->currentState)
            state->FixedUpdate(dt);
    }

private:
    struct Core {
        Core(Engine::CancellationToken token, TContext context)
            : token(std::move(token)), context(std::move(context)) {}
        Engine::CancellationToken token;
        TContext context;
        std::map<TState, std::shared_ptr<IStateAsync>> states;
        std::map<std::pair<TState, TState>, std::shared_ptr<ITransition>> transitions;
        std::shared_ptr<IStateAsync> currentState;
        TState reservedState{};
        TState state{};
        TState prevState{};
        bool isReserved = false;
        bool isChanging = false;
    };

    static Engine::Task<> Change(std::shared_ptr<Core> core, TState tstate) {
        core->isChanging = true;
        try {
            if (auto previous = std::exchange(core->currentState, nullptr)) {
                co_await previous->ExitAsync(core->token);
                if (auto it = core->transitions.find({core->state, tstate}); it != core->transitions.end()) {
                    auto transition = it->second;
                    co_await transition->Transit(core->token);
                }
            }
            auto found = core->states.find(tstate);
            if (found == core->states.end())
                throw std::runtime_error("State not found. state=" + StateText(tstate));
            core->prevState = core->state;
            core->state = tstate;
            core->currentState = found->second;
            auto entering = found->second;
            co_await entering->EnterAsync(core->token);
        } catch (...) {
            // A failed step must not block every later change.
            core->isChanging = false;
            throw;
        }
        core->isChanging = false;
    }

    std::shared_ptr<Core> _core;
};

} // namespace Game
