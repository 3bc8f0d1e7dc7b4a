/*
 * Starts a particle effect at a position and polls it each frame until it has died out, then
 * raises OnStopped.
 */
#include "services/effects/EffectObject.h"

#include "engine/scene/GameObject.h"

namespace Game {

void EffectObject::Awake() { _particleSystem = GameObject().GetComponent<Engine::ParticleSystem>(); }

void EffectObject::Play(const glm::vec3& position) {
    Engine::ParticleSystem* particles = _particleSystem.Get();
    if (!particles)
        return;
    GameObject().Transform().SetPosition(position);
    particles->Play();
    _watching = true;
}

void EffectObject::Update() {
    if (!_watching || !_particleSystem || _particleSystem->IsAlive())
        return;
    // Cleared before the event, so a handler that calls Play again keeps its new watch.
    _watching = false;
    OnStopped.Invoke(*this);
}

} // namespace Game
