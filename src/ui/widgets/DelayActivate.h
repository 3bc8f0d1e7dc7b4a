#pragma once
// DelayActivate: shows its object Delay seconds (game time) after its parent appears and hides it with the parent,
// for a close button that comes a moment after its dialog. The wait, once begun, runs out even if the parent is
// hidden meanwhile; the object then shows for one frame and goes with the next.
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Game::UI {

class DelayActivate : public Engine::Component {
public:
    explicit DelayActivate(float delay = 1) : _delay(delay) {}
    float Delay() const { return _delay; }

protected:
    void Start() override;

private:
    static Engine::Task<> Follow(Engine::Ref<DelayActivate> self, Engine::CancellationToken token);

    float _delay;
};

} // namespace Game::UI
