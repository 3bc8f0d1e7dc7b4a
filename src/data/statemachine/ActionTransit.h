#pragma once
// ActionTransit: a transition step assembled from one delegate.
#include "data/statemachine/ITransition.h"
#include "data/statemachine/StateCallbacks.h"

namespace Game {

class ActionTransit : public ITransition {
public:
    explicit ActionTransit(TransitAction onTransit) : _onTransit(std::move(onTransit)) {}
    Engine::Task<> Transit(Engine::CancellationToken ct) override { return _onTransit(std::move(ct)); }

private:
    TransitAction _onTransit;
};

} // namespace Game
