#pragma once
// EffectObject: a particle effect that can be played at a place and says when it has finished, so a pool can take
// it back. Misuse: an object without a ParticleSystem; Play then does nothing.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace Game {

class EffectObject : public Engine::Component {
public:
    void Awake() override;
    void Update() override;
    void Play(const glm::vec3& position);

    // Raised once after each play, when the last particle is gone.
    Engine::Event<EffectObject&> OnStopped;

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    bool _watching = false;
};

} // namespace Game
